#pragma once

// AudioSource is a plain sound source on an object: one clip at a volume,
// looping or not, played, paused, resumed and stopped. No sound is made:
// the state is kept for tests to read, and a clip that does not loop stops
// by itself once its length of game time has passed (a length of 0 plays
// until stopped). Frame-loop only.

#include <memory>
#include <string>

#include "platform/engine/component.h"

namespace audio {

struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds
};

class AudioSource final : public engine::Component {
 public:
  std::shared_ptr<const AudioClip> Clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // From the start; does nothing without a clip.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  // Seconds into the clip.
  float Time() const { return time_; }

 protected:
  void Update() override;

 private:
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
};

}  // namespace audio
