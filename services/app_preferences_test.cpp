// App preferences: stored switches, the sound engine's state, the language checked by the remote
// configuration.

#include "services/app_preferences.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/config/runtime_configuration.h"
#include "services/localization_test_support.h"

namespace services {
namespace {

using services_testing::LocalizationWorld;

// Keeps the calls as text in one list, so a test can check the order between music and effects as
// well as the values.
struct RecordingSoundEngine final : ISoundEngineSwitches {
  std::vector<std::string> calls;
  void EnableMusic(bool enabled) override { calls.push_back(std::string("music ") + (enabled ? "on" : "off")); }
  void EnableSFX(bool enabled) override { calls.push_back(std::string("sfx ") + (enabled ? "on" : "off")); }
};

class AppPreferencesTest : public ::testing::Test {
 protected:
  engine::Preferences& Stored() { return w_.World().GetPreferences(); }
  // Construction already drives the sound engine, so sound_.calls holds two entries after each
  // Make. Stored values that should affect them must be set beforehand.
  AppPreferences Make() { return AppPreferences(w_.World(), configuration_, sound_); }
  // The preferences hold a reference to configuration_, so an object made earlier sees the new
  // payload at its next GetLanguage.
  void SetRemote(const char* payload) {
    configuration_.UpdateRemoteConfiguration(core::RemoteConfig::FromJson(core::Json::parse(payload)));
  }

  LocalizationWorld w_;
  core::ReleaseRuntimeConfiguration configuration_;
  RecordingSoundEngine sound_;
};

TEST_F(AppPreferencesTest, FreshInstallHasEverythingOnAndTheSystemLanguage) {
  w_.Device().language_code = "pt";
  w_.Device().region_code = "BR";
  w_.Manager().Initialize("en-US");
  AppPreferences preferences = Make();
  EXPECT_EQ(sound_.calls, (std::vector<std::string>{"sfx on", "music on"}));
  EXPECT_TRUE(preferences.GetSfxEnabled());
  EXPECT_TRUE(preferences.GetMusicEnabled());
  // On by the default, but not stored: the second value stays false until a switch is written.
  EXPECT_EQ(preferences.GetStrokeTypeIndicatorEnabled(), std::make_pair(true, false));
  EXPECT_FALSE(preferences.GetChatMuted());
  EXPECT_EQ(preferences.GetLanguage(), "pt-BR");
}

TEST_F(AppPreferencesTest, OnlyOneCountsAsOn) {
  // Written straight to the store, since the switches themselves write just 0 or 1, and before
  // Make, whose constructor reads them.
  Stored().SetInt(AppPreferences::SfxKey, 2);
  Stored().SetInt(AppPreferences::MusicKey, 0);
  Stored().SetInt(AppPreferences::ChatKey, 2);
  Stored().SetInt(AppPreferences::StrokeTypeIndicatorKey, 5);
  AppPreferences preferences = Make();
  EXPECT_EQ(sound_.calls, (std::vector<std::string>{"sfx off", "music off"}));
  EXPECT_FALSE(preferences.GetChatMuted());
  // The stored 5 is not 1, so the indicator is off, yet its key exists, so it counts as chosen.
  EXPECT_EQ(preferences.GetStrokeTypeIndicatorEnabled(), std::make_pair(false, true));
}

TEST_F(AppPreferencesTest, ChangesDriveTheSoundEngineAndAreSavedAtOnce) {
  AppPreferences preferences = Make();
  // Drops the two calls made by the constructor, leaving those of the changes below.
  sound_.calls.clear();
  // A baseline, so that saves made before this point do not disturb the count.
  const int saves = Stored().SaveCount();
  preferences.DisableMusic();
  preferences.DisableSfx();
  preferences.EnableSfx();
  preferences.DisableStrokeTypeIndicator();
  EXPECT_EQ(sound_.calls, (std::vector<std::string>{"music off", "sfx off", "sfx on"}));
  EXPECT_FALSE(preferences.GetMusicEnabled());
  EXPECT_TRUE(preferences.GetSfxEnabled());
  EXPECT_EQ(preferences.GetStrokeTypeIndicatorEnabled(), std::make_pair(false, true));
  // Four changes, four saves: the indicator is saved too, although it makes no sound engine call.
  EXPECT_EQ(Stored().SaveCount(), saves + 4);

  // Starts from a missing key, which reads as not muted, so the stored value goes to 1 and then
  // back to 0.
  preferences.ToggleChat();
  EXPECT_TRUE(preferences.GetChatMuted());
  EXPECT_EQ(Stored().GetInt(AppPreferences::ChatKey), 1);
  preferences.ToggleChat();
  EXPECT_EQ(Stored().GetInt(AppPreferences::ChatKey), 0);
}

TEST_F(AppPreferencesTest, LanguageOutsideTheEnabledListReadsAsTheFallback) {
  AppPreferences preferences = Make();
  // Accepted although no list has been checked; the configuration matters when the language is
  // read.
  preferences.SetLanguage("ar");
  SetRemote(R"({"EnableLanguages": ["pt-BR", "en-US"], "FallbackLanguage": "en-US"})");
  EXPECT_EQ(preferences.GetLanguage(), "en-US");
  // The fallback replaced the answer, not the stored choice.
  EXPECT_EQ(Stored().GetString(AppPreferences::LanguageKey), "ar");
  SetRemote(R"({"EnableLanguages": [], "FallbackLanguage": "en-US"})");
  // With the list emptied, the earlier choice comes back without a new SetLanguage.
  EXPECT_EQ(preferences.GetLanguage(), "ar");
  // The empty list would let "ar" through, so the fallback here is due to localization being off.
  SetRemote(R"({"EnableLocalization": false, "EnableLanguages": [], "FallbackLanguage": "pt-BR"})");
  EXPECT_EQ(preferences.GetLanguage(), "pt-BR");
}

TEST_F(AppPreferencesTest, WithoutAManagerTheSystemLanguageIsEnglish) {
  // With the manager's object destroyed, SystemLanguageId has no manager to ask and answers its
  // English id.
  w_.World().DestroyImmediate(&w_.Manager().GetGameObject());
  // The empty list lets any language pass, so the "en-US" below comes from SystemLanguageId and
  // not from the fallback.
  SetRemote(R"({"EnableLanguages": []})");
  EXPECT_EQ(Make().GetLanguage(), "en-US");
}

}  // namespace
}  // namespace services
