/*
 * Exercises a config fed from two sources: the fixture file loaded through UpdateConfig, and a
 * remote configuration that supplies the switch and the player's group. The fixture class owns
 * both objects, and SetGroup replaces the remote side between assertions without reloading the
 * file. The last test feeds broken files and checks that the earlier values survive.
 */
#include "metagame/models/champion_badge_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

// The config is built from runtime_, so runtime_ must stay declared before config_: members are
// initialised in declaration order and destroyed in reverse.
class ChampionBadgeConfigTest : public ::testing::Test {
 protected:
  void SetGroup(const std::string& group, bool enabled) {
    core::Json payload = {{"ChampionBadge", {{"Enabled", enabled}, {"Group", group}}}};
    runtime_.UpdateRemoteConfiguration(core::RemoteConfig::FromJson(payload));
  }

  core::ReleaseRuntimeConfiguration runtime_;
  ChampionBadgeConfig config_{runtime_};
};

TEST_F(ChampionBadgeConfigTest, FillsFromTheFixture) {
  config_.UpdateConfig(testing::ReadFixture("champion_badge.json"));
  EXPECT_EQ(config_.Hash(), "");
  EXPECT_EQ(config_.MinWinCountOnboarding(), 3);
  EXPECT_EQ(config_.ExpireTime(), std::chrono::hours(72));
  EXPECT_EQ(config_.TourChampionBadgesPerGroup().size(), 2u);
  EXPECT_EQ(config_.TourChampionBadgesPerGroup().at("A").at("Tour1").MaxLevel(), 5);
}

TEST_F(ChampionBadgeConfigTest, SwitchAndGroupAreReadLiveFromTheRemoteConfiguration) {
  config_.UpdateConfig(testing::ReadFixture("champion_badge.json"));
  EXPECT_FALSE(config_.Enabled());
  // No group has been set remotely yet, so there is no entry to select even though the file is
  // loaded.
  EXPECT_THROW(config_.ChampionBadgesPerTour(), std::out_of_range);
  SetGroup("A", true);
  EXPECT_TRUE(config_.Enabled());
  // Level 9 lies above the MaxLevel of 5 that group A has for Tour1, and the lookup still yields a
  // badge.
  EXPECT_EQ(config_.ChampionBadgesPerTour().at("Tour1").GetChampionBadgeForLevel(9).HardCurrencyPerPoint(), 5);
  SetGroup("B", false);
  EXPECT_FALSE(config_.Enabled());
  EXPECT_EQ(config_.Group(), "B");
  // The same tour and level now give 9 instead of 5 with no second UpdateConfig, and the group
  // still selects badges while the switch is off.
  EXPECT_EQ(config_.ChampionBadgesPerTour().at("Tour1").GetChampionBadgeForLevel(9).HardCurrencyPerPoint(), 9);
}

TEST_F(ChampionBadgeConfigTest, AFailedUpdateKeepsWhatTheConfigHad) {
  config_.UpdateConfig(testing::ReadFixture("champion_badge.json"));
  const core::Json badges = testing::ReadFixture("champion_badge.json")["content"]["championBadges"];
  // In order: no badges, no expiry, an unreadable expiry, a number in place of a tour's badges, a
  // number in place of a group's tours.
  const std::vector<core::Json> bad{
      {{"content", {{"timeToExpire", "1h"}}}},
      {{"content", {{"championBadges", badges}}}},
      {{"content", {{"championBadges", badges}, {"timeToExpire", "xh"}}}},
      {{"content", {{"championBadges", {{"A", {{"Tour1", 1}}}}}, {"timeToExpire", "1h"}}}},
      {{"content", {{"championBadges", {{"A", 1}}}, {"timeToExpire", "1h"}}}},
  };
  for (const core::Json& file : bad) {
    EXPECT_THROW(config_.UpdateConfig(file), core::JsonError) << file.dump();
    // Three of the bad files carry a well-formed "1h", so still reading 72 hours shows that no
    // part of a rejected file was stored.
    EXPECT_EQ(config_.ExpireTime(), std::chrono::hours(72));
    EXPECT_EQ(config_.TourChampionBadgesPerGroup().size(), 2u);
  }
  config_.UpdateConfig({{"code", "304"}});
  EXPECT_EQ(config_.MinWinCountOnboarding(), 3);
}

}  // namespace
}  // namespace metagame
