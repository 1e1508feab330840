/*
 * Stores the music and effects switches, then passes each setting to the config. The value is
 * stored before HasConfig is asked, so it is kept even when there is no config to act on it.
 */
#include "assets/audio/sound_engine.h"

#include "platform/engine/world.h"

namespace assets {

bool SoundEngine::HasConfig() const {
  if (config_) return true;
  GetWorld().GetConsole().LogError("Audio error: " + Name() + " has no audio config");
  return false;
}

void SoundEngine::SetEnableSFX(bool value) {
  enableSFX_ = value;
  if (!HasConfig()) return;
  value ? config_->EnableEffects() : config_->DisableEffects();
}

void SoundEngine::SetEnableMusic(bool value) {
  enableMusic_ = value;
  if (!HasConfig()) return;
  value ? config_->EnableMusic() : config_->DisableMusic();
}

}  // namespace assets
