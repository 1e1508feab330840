/*
 * Reads and writes the player's switches and language through the world's preferences, with no
 * cached copy, so each read reflects what is stored at that moment. Music and effects changes go
 * to the sound engine as well as to storage, and the constructor brings the engine in line with
 * the stored values. The language passes through SafeGetLanguage on every read.
 */
#include "services/app_preferences.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "services/localization_manager.h"

namespace services {

AppPreferences::AppPreferences(engine::World& world, const core::IRuntimeConfiguration& configuration,
                               ISoundEngineSwitches& sound_engine)
    : world_(world), configuration_(configuration), sound_engine_(sound_engine) {
  // On a fresh install both keys are missing, the default 1 applies and both switches are turned
  // on.
  sound_engine_.EnableSFX(GetSfxEnabled());
  sound_engine_.EnableMusic(GetMusicEnabled());
}

bool AppPreferences::IsOn(const char* key, int32_t default_value) {
  // The default stands in for a missing key only: with default 1, a missing key reads as on but a
  // stored 2 as off.
  return world_.GetPreferences().GetInt(key, default_value) == 1;
}

void AppPreferences::Store(const char* key, int32_t value) {
  engine::Preferences& preferences = world_.GetPreferences();
  preferences.SetInt(key, value);
  preferences.Save();
}

bool AppPreferences::GetMusicEnabled() { return IsOn(MusicKey, 1); }

void AppPreferences::EnableMusic() {
  sound_engine_.EnableMusic(true);
  Store(MusicKey, 1);
}

void AppPreferences::DisableMusic() {
  sound_engine_.EnableMusic(false);
  Store(MusicKey, 0);
}

bool AppPreferences::GetSfxEnabled() { return IsOn(SfxKey, 1); }

std::pair<bool, bool> AppPreferences::GetStrokeTypeIndicatorEnabled() {
  return {IsOn(StrokeTypeIndicatorKey, 1), world_.GetPreferences().HasKey(StrokeTypeIndicatorKey)};
}

void AppPreferences::EnableStrokeTypeIndicator() { Store(StrokeTypeIndicatorKey, 1); }

void AppPreferences::DisableStrokeTypeIndicator() { Store(StrokeTypeIndicatorKey, 0); }

void AppPreferences::EnableSfx() {
  sound_engine_.EnableSFX(true);
  Store(SfxKey, 1);
}

void AppPreferences::DisableSfx() {
  sound_engine_.EnableSFX(false);
  Store(SfxKey, 0);
}

std::string AppPreferences::SystemLanguageId() {
  LocalizationManager* manager = LocalizationManager::Instance(world_);
  // A missing manager and a manager that knows no system language both end as an empty optional,
  // hence English.
  const std::optional<LocalizationLanguage> system = manager ? manager->GetSystemLanguage() : std::nullopt;
  return system ? system->Id() : LocalizationManager::EnglishLangId;
}

std::string AppPreferences::GetLanguage() {
  engine::Preferences& preferences = world_.GetPreferences();
  // The key's presence decides, not its content, so a stored empty text still counts as a choice.
  // The device language is looked up only without the key.
  const std::string stored = preferences.HasKey(LanguageKey) ? preferences.GetString(LanguageKey) : SystemLanguageId();
  return SafeGetLanguage(stored);
}

void AppPreferences::SetLanguage(std::string language) {
  engine::Preferences& preferences = world_.GetPreferences();
  preferences.SetString(LanguageKey, std::move(language));
  preferences.Save();
}

bool AppPreferences::GetChatMuted() { return IsOn(ChatKey, 0); }

// Goes by the muted state as read, not the raw number: a stored 2 reads as not muted, so toggling
// stores 1.
void AppPreferences::ToggleChat() { Store(ChatKey, GetChatMuted() ? 0 : 1); }

std::string AppPreferences::SafeGetLanguage(const std::string& language) const {
  const core::RemoteConfigPtr config = configuration_.RemoteConfig();
  const core::TextList& enabled = config->EnableLanguages();
  // An empty list allows every language. Entries are compared whole, so "pt" does not match
  // "pt-BR".
  const bool listed = enabled.empty() || std::find(enabled.begin(), enabled.end(), language) != enabled.end();
  // The fallback is answered as configured, without being looked up in the list itself.
  if (!config->EnableLocalization() || !listed) return config->FallbackLanguage();
  return language;
}

}  // namespace services
