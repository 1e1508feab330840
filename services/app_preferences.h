#pragma once

// AppPreferences keeps the player's device-level settings in the world's
// stored preferences: sound effects and music on or off, the shot-type
// indicator of the match view, the chosen language and the muted state of
// the in-match chat. Every change is saved at once. A stored switch counts
// as on only when it is exactly 1. The language read is checked against the
// remote configuration: when localization is off, or the enabled languages
// do not list it, the configuration's fallback language is answered (the
// stored choice stays as it was). Frame-loop only.
//
// Stored keys: "SFXEnabled", "MusicEnabled", "StrokeTypeIndicatorEnabled"
// (int, default 1), "SelectedLanguage" (text, default the device's language
// from the localization manager), "ChatEnabled" (int, default 0; 1 means
// muted).

#include <string>
#include <utility>

#include "core/config/runtime_configuration.h"

namespace engine {
class World;
}

namespace services {

// The two switches of the sound engine that the preferences drive.
class ISoundEngineSwitches {
 public:
  virtual ~ISoundEngineSwitches() = default;
  virtual void EnableMusic(bool enabled) = 0;
  virtual void EnableSFX(bool enabled) = 0;
};

class NullSoundEngineSwitches final : public ISoundEngineSwitches {
 public:
  void EnableMusic(bool) override {}
  void EnableSFX(bool) override {}
};

class IAppPreferences {
 public:
  virtual ~IAppPreferences() = default;
  virtual bool GetMusicEnabled() = 0;
  virtual void EnableMusic() = 0;
  virtual void DisableMusic() = 0;
  virtual bool GetSfxEnabled() = 0;
  // (enabled, stored): stored tells whether the player ever chose.
  virtual std::pair<bool, bool> GetStrokeTypeIndicatorEnabled() = 0;
  virtual void EnableStrokeTypeIndicator() = 0;
  virtual void DisableStrokeTypeIndicator() = 0;
  virtual void EnableSfx() = 0;
  virtual void DisableSfx() = 0;
  virtual std::string GetLanguage() = 0;
  // Stores the id unchecked.
  virtual void SetLanguage(std::string language) = 0;
  virtual bool GetChatMuted() = 0;
  virtual void ToggleChat() = 0;
};

class AppPreferences final : public IAppPreferences {
 public:
  static constexpr const char* SfxKey = "SFXEnabled";
  static constexpr const char* MusicKey = "MusicEnabled";
  static constexpr const char* StrokeTypeIndicatorKey = "StrokeTypeIndicatorEnabled";
  static constexpr const char* LanguageKey = "SelectedLanguage";
  static constexpr const char* ChatKey = "ChatEnabled";

  // Applies the stored states to the sound engine at once (effects, then music).
  // REQUIRES: the three outlive the preferences.
  AppPreferences(engine::World& world, const core::IRuntimeConfiguration& configuration,
                 ISoundEngineSwitches& sound_engine);

  bool GetMusicEnabled() override;
  void EnableMusic() override;
  void DisableMusic() override;
  bool GetSfxEnabled() override;
  std::pair<bool, bool> GetStrokeTypeIndicatorEnabled() override;
  void EnableStrokeTypeIndicator() override;
  void DisableStrokeTypeIndicator() override;
  void EnableSfx() override;
  void DisableSfx() override;
  std::string GetLanguage() override;
  void SetLanguage(std::string language) override;
  bool GetChatMuted() override;
  void ToggleChat() override;

 private:
  bool IsOn(const char* key, int32_t default_value);
  void Store(const char* key, int32_t value);
  // The device's language from the world's localization manager; "en-US" without one.
  std::string SystemLanguageId();
  std::string SafeGetLanguage(const std::string& language) const;

  // Fixed after construction.
  engine::World& world_;
  const core::IRuntimeConfiguration& configuration_;
  ISoundEngineSwitches& sound_engine_;
};

}  // namespace services
