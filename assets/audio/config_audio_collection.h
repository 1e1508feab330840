#pragma once

// ConfigAudioCollection is the editor-filled asset that turns the user's
// music and effects switches into sound-engine states: one state group for
// each, keyed On and Off. It sets the states directly, with no validity test
// and no master switch. A key without a binding writes an "Audio error: "
// line to the engine's error log and sets nothing. Frame-loop only.

#include <cstdint>
#include <memory>

#include "assets/audio/binding_group.h"
#include "assets/audio/sound_engine_wrappers.h"

namespace assets {

class ConfigAudioCollection {
 public:
  enum class MusicState : int32_t { kOn = 0, kOff = 1 };
  enum class EffectsState : int32_t { kOn = 0, kOff = 1 };

  // The first binding of the key in the group's list, or null.
  const SoundEngineWrappers::SoundState* GetStateFromType(MusicState state) const;
  const SoundEngineWrappers::SoundState* GetStateFromType(EffectsState state) const;

  void EnableMusic() const;
  void DisableMusic() const;
  void EnableEffects() const;
  void DisableEffects() const;

  BindingGroup<MusicState, SoundEngineWrappers::SoundState> _musicStateGroup{"MusicState"};
  BindingGroup<EffectsState, SoundEngineWrappers::SoundState> _effectsStateGroup{"EffectsState"};
  // Where a missing binding is reported (set when the asset is read).
  std::weak_ptr<audio::AudioEngine> Engine;

 private:
  template <typename Key>
  void Set(const BindingGroup<Key, SoundEngineWrappers::SoundState>& group, Key key) const;
};

}  // namespace assets
