#pragma once

// AudioManager plays named sounds of a scene: each AudioFile entry gets a
// sound source on the manager's object when it is created (looping unless
// `singlePlay`, started at once when `playOnAwake`). Operations find the
// first entry of the name; an unknown name logs "[AudioManager] SFX <name>
// not found" and does nothing. One fade-out and one fade-in run at a time:
// a second one stops its own sound at once and leaves the running fade
// alone. A fade of 0 s or less jumps to its end volume. It plays the world's
// play-sound scene event from Start until destroyed. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

namespace front_end {

class AudioFile final : public engine::Component {
 public:
  std::string name;
  float volume = 1.0f;
  std::shared_ptr<const audio::AudioClip> clip;
  audio::AudioSource* source = nullptr;
  bool singlePlay = false;
  bool playOnAwake = false;
};

class AudioManager final : public engine::Component {
 public:
  void PlaySound(const std::string& name);
  void StopSound(const std::string& name);
  void PauseSound(const std::string& name);
  void UnPauseSound(const std::string& name);
  void FadeOut(const std::string& name, float duration);
  void FadeIn(const std::string& name, float duration, float targetVolume);
  // The first entry of that name, or null (with the warning).
  AudioFile* GetAudioFile(const std::string& name);

  std::vector<AudioFile*> _audioFiles;
  bool fadeOut = false;
  bool fadeIn = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { playSound_.Reset(); }

 private:
  engine::Routine FadeOutRoutine(audio::AudioSource* source, float duration);
  engine::Routine FadeInRoutine(audio::AudioSource* source, float duration, float targetVolume);

  core::Subscription playSound_;
};

}  // namespace front_end
