#pragma once

// SoundEngine is the scene component that holds the user's music and
// effects switches and turns each change into sound-engine states through
// its ConfigAudioCollection (setting a value again sets the state again).
// Its object is also the source of the menu sounds. The stored preferences
// drive it through ISoundEngineSwitches. A component without a config
// stores the values and writes an "Audio error: " line. Frame-loop only.

#include <memory>

#include "assets/audio/config_audio_collection.h"
#include "platform/engine/component.h"
#include "services/app_preferences.h"

namespace assets {

class SoundEngine final : public engine::Component, public services::ISoundEngineSwitches {
 public:
  explicit SoundEngine(std::shared_ptr<const ConfigAudioCollection> config = nullptr) : config_(std::move(config)) {}

  const ConfigAudioCollection* Config() const { return config_.get(); }
  bool EnableMusic() const { return enableMusic_; }
  void SetEnableMusic(bool value);
  bool EnableSFX() const { return enableSFX_; }
  void SetEnableSFX(bool value);

  // services::ISoundEngineSwitches.
  void EnableMusic(bool enabled) override { SetEnableMusic(enabled); }
  void EnableSFX(bool enabled) override { SetEnableSFX(enabled); }

 private:
  bool HasConfig() const;

  std::shared_ptr<const ConfigAudioCollection> config_;
  bool enableMusic_ = true;
  bool enableSFX_ = true;
};

}  // namespace assets
