/*
 * Each of the four enable and disable methods passes a fixed key and its group to Set, which looks
 * up the state and either sets it or logs the group's name with the key's number.
 */
#include "assets/audio/config_audio_collection.h"

#include "assets/audio/sound_engine_player.h"

namespace assets {

const SoundEngineWrappers::SoundState* ConfigAudioCollection::GetStateFromType(MusicState state) const {
  return _musicStateGroup.Find(state);
}

const SoundEngineWrappers::SoundState* ConfigAudioCollection::GetStateFromType(EffectsState state) const {
  return _effectsStateGroup.Find(state);
}

template <typename Key>
void ConfigAudioCollection::Set(const BindingGroup<Key, SoundEngineWrappers::SoundState>& group, Key key) const {
  if (const SoundEngineWrappers::SoundState* state = group.Find(key)) {
    state->Set();
  } else {
    // DisableMusic without a kOff binding reports the group name MusicState and the number 1.
    LogMissingBinding(Engine, group.Name, static_cast<int32_t>(key));
  }
}

void ConfigAudioCollection::EnableMusic() const { Set(_musicStateGroup, MusicState::kOn); }
void ConfigAudioCollection::DisableMusic() const { Set(_musicStateGroup, MusicState::kOff); }
void ConfigAudioCollection::EnableEffects() const { Set(_effectsStateGroup, EffectsState::kOn); }
void ConfigAudioCollection::DisableEffects() const { Set(_effectsStateGroup, EffectsState::kOff); }

}  // namespace assets
