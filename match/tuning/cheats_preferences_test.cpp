// How tuning values are encoded in the stored settings.

#include "match/tuning/cheats_preferences.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tuning {
namespace {

// The store and the tests look at the same settings_: a test writes on one side and checks on the
// other, so that an encoding error can't cancel itself out.
class CheatsPreferencesTest : public ::testing::Test {
 protected:
  // Declared before prefs_, which keeps a pointer to it: members are built in this order and
  // destroyed in reverse.
  engine::Preferences settings_;
  CheatsPreferences prefs_{settings_};
};

TEST_F(CheatsPreferencesTest, BoolIsTrueOnlyForTheStoredIntOne) {
  const struct {
    int32_t stored;
    bool expected;
  } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (const auto& c : cases) {
    settings_.SetInt("UseGoals", c.stored);
    EXPECT_EQ(prefs_.UseGoals(), c.expected) << c.stored;
    // The caller's default of true must not show for 0, 2 or -1: an int is present, so it alone
    // decides.
    EXPECT_EQ(prefs_.GetBool("UseGoals", true), c.expected) << c.stored;
  }
  settings_.SetFloat("UseGoals", 1.0f);  // not an int: the default decides
  // The named accessor falls back to false, while GetBool below falls back to the caller's true.
  // Together they show that a float 1.0 counts as missing, not as 1.
  EXPECT_FALSE(prefs_.UseGoals());
  EXPECT_TRUE(prefs_.GetBool("UseGoals", true));
  EXPECT_TRUE(prefs_.GetBool("Missing", true));
  EXPECT_FALSE(prefs_.GetBool("Missing"));

  prefs_.SetUseGoals(true);
  // The fallback -5 is neither encoding of a bool, so a write that stored nothing, or stored
  // another type, would show here.
  EXPECT_EQ(settings_.GetInt("UseGoals", -5), 1);
  prefs_.SetUseGoals(false);
  EXPECT_EQ(settings_.GetInt("UseGoals", -5), 0);
}

TEST_F(CheatsPreferencesTest, VectorsAreStoredPerComponentAndMissingOnesReadZero) {
  settings_.SetFloat("Player0FieldMinBounds_x", -7.0f);
  EXPECT_EQ(prefs_.Player0FieldMinBounds(), (Vector3{-7.0f, 0.0f, 0.0f}));

  prefs_.SetJoystickScale({1.5f, 2.5f});
  EXPECT_EQ(settings_.GetFloat("JoystickScale_x"), 1.5f);
  EXPECT_EQ(settings_.GetFloat("JoystickScale_y"), 2.5f);
  EXPECT_FALSE(settings_.HasKey("JoystickScale"));
  EXPECT_FALSE(settings_.HasKey("JoystickScale_z"));
  EXPECT_EQ(prefs_.GetVector2("JoystickScale"), (Vector2{1.5f, 2.5f}));
}

// The accessors keep where each value sits: a read after the settings gained, changed, lost or got back a key, or
// lost every key, still answers what the settings hold, another store over other settings its own.
TEST_F(CheatsPreferencesTest, ReadsFollowEveryChangeOfTheSettingsMadeBesideThem) {
  // This read comes before the key exists, so what the accessor keeps is a miss. Adding the key
  // next must make it look again.
  EXPECT_EQ(prefs_.TimeShrink(), 0.0f);
  settings_.SetFloat("TimeShrink", 0.5f);
  EXPECT_EQ(prefs_.TimeShrink(), 0.5f);
  // Changes a key that is already there. No key is added, so the read goes through the place
  // already kept and must still see 0.25.
  settings_.SetFloat("TimeShrink", 0.25f);
  EXPECT_EQ(prefs_.TimeShrink(), 0.25f);
  settings_.SetInt("TimeShrink", 3);
  EXPECT_EQ(prefs_.TimeShrink(), 0.0f) << "a value of another type reads as missing";
  // One key goes and another comes, so the settings hold one key before and after. A kept place
  // that was checked by the number of keys alone would wrongly look current.
  settings_.DeleteKey("TimeShrink");
  settings_.SetFloat("StepDuration", 0.02f);
  EXPECT_EQ(prefs_.TimeShrink(), 0.0f);
  settings_.SetFloat("TimeShrink", 2.0f);
  settings_.SetFloat("TrajectoryDamp_y", 0.9f);
  EXPECT_EQ(prefs_.TimeShrink(), 2.0f);
  EXPECT_EQ(prefs_.TrajectoryDamp(), (Vector3{0.0f, 0.9f, 0.0f}));
  // A second store with its own settings. DeleteAll on the first must leave its 7.0 readable.
  engine::Preferences other_settings;
  other_settings.SetFloat("TimeShrink", 7.0f);
  const CheatsPreferences other(other_settings);
  EXPECT_EQ(other.TimeShrink(), 7.0f);
  settings_.DeleteAll();
  EXPECT_EQ(prefs_.TimeShrink(), 0.0f);
  EXPECT_EQ(prefs_.TrajectoryDamp(), (Vector3{}));
  EXPECT_EQ(other.TimeShrink(), 7.0f);
}

TEST_F(CheatsPreferencesTest, EnumerationsAreStoredByValue) {
  prefs_.SetSelectedInputMode(NewInputPresets::ModeD);
  EXPECT_EQ(settings_.GetInt("SelectedInputMode"), 3);
  // Counting from None as 0, HardHigh is 7.
  settings_.SetInt("BotDifficultyMode", 7);
  EXPECT_EQ(prefs_.BotDifficultyMode(), BotDifficulty::HardHigh);
  EXPECT_EQ(prefs_.InputDMode(), InputDType::Version1);  // absent: the zero enumerator
}

TEST_F(CheatsPreferencesTest, MissingKeysReadAsZeroValues) {
  EXPECT_EQ(prefs_.BallGravity(), 0.0f);
  EXPECT_EQ(prefs_.Goals(), 0);
  EXPECT_EQ(prefs_.Arena(), "");
  EXPECT_EQ(prefs_.TrajectoryDamp(), Vector3{});
  // The generic getters return the caller's fallback, where the named accessors above give zero
  // values.
  EXPECT_EQ(prefs_.GetFloat("Missing", 2.5f), 2.5f);
  EXPECT_EQ(prefs_.GetInt("Missing", 9), 9);
}

TEST_F(CheatsPreferencesTest, SixtyFourBitValuesAreDecimalTextWithTheCallersFallback) {
  // Too large for 32 bits, so a narrowing anywhere on the way would change the text.
  prefs_.Put("Big", int64_t{-9'000'000'000});
  EXPECT_EQ(settings_.GetString("Big"), "-9000000000");
  EXPECT_EQ(prefs_.GetLong("Big", 1), -9'000'000'000);
  EXPECT_EQ(prefs_.GetULong("Big", 7), 7u);  // negative: not an unsigned number

  // The largest unsigned 64-bit number, 2^64 - 1. The signed limit is 2^63 - 1, so GetLong must
  // fall back instead of wrapping to -1.
  prefs_.Put("Huge", uint64_t{18'446'744'073'709'551'615u});
  EXPECT_EQ(prefs_.GetULong("Huge", 0), 18'446'744'073'709'551'615u);
  EXPECT_EQ(prefs_.GetLong("Huge", 3), 3);  // too wide for signed

  // Texts that a lenient parser would accept in part, such as 12 from "12a", or skip blanks for.
  // Each must give the fallback 42.
  for (const char* text : {"", "12a", " 12", "1.5", "+"}) {
    settings_.SetString("Text", text);
    EXPECT_EQ(prefs_.GetLong("Text", 42), 42) << '"' << text << '"';
  }
  EXPECT_EQ(prefs_.GetLong("Missing", 5), 5);
}

TEST_F(CheatsPreferencesTest, EveryWriteSavesOnceVectorsIncluded) {
  prefs_.SetBallGravity(-9.8f);
  EXPECT_EQ(settings_.SaveCount(), 1);
  // Three components are written but the count rises by one, from 1 to 2.
  prefs_.SetPlayer0FieldMinBounds({-7.0f, 0.0f, -20.3f});
  EXPECT_EQ(settings_.SaveCount(), 2);
  // A literal needs the const char* overload: without it the pointer would convert to bool in
  // preference to std::string, and the int 1 would be stored.
  prefs_.Put("Name", "text");
  EXPECT_EQ(settings_.GetString("Name"), "text");
  EXPECT_EQ(settings_.SaveCount(), 3);
  (void)prefs_.BallGravity();
  EXPECT_EQ(settings_.SaveCount(), 3);
}

}  // namespace
}  // namespace tuning
