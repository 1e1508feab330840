/*
 * Runs LeaguesConfig through a good file, several bad ones and one without content, and looks at
 * the hash, duration, list and type lookup after each kind. The cases start from the same fixture,
 * whose leagues are bronze, silver and gold by rising difficulty.
 */
#include "metagame/models/leagues_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

using std::chrono::hours;

// Lists the types in stored order, which makes the sort visible. The config must already hold a
// list, because the optional is dereferenced unchecked.
std::vector<std::string> Types(const LeaguesConfig& config) {
  std::vector<std::string> types;
  for (const LeagueInfoHolder& league : *config.LeaguesInfo()) types.push_back(league.Type());
  return types;
}

TEST(LeaguesConfigTest, FillsFromTheFixtureSortedByDifficulty) {
  LeaguesConfig config;
  // Absent rather than empty: a reader can tell a config never filled from one with no leagues.
  EXPECT_FALSE(config.LeaguesInfo().has_value());
  config.UpdateConfig(testing::ReadFixture("leagues.json"));
  EXPECT_EQ(config.Hash(), "leagues-h1");
  EXPECT_EQ(config.Duration(), hours(24 * 7));
  EXPECT_EQ(Types(config), (std::vector<std::string>{"bronze", "silver", "gold"}));
  const LeagueInfoHolder& gold = config.GetLeagueInfo("gold");
  EXPECT_EQ(gold.FullLeagueSize(), 30);
  EXPECT_EQ(gold.NameKey(), "league_gold");
  EXPECT_FLOAT_EQ(gold.RewardMultiplier(), 1.5f);
  ASSERT_EQ(gold.RewardInfos().RewardsInfo().size(), 2u);
  EXPECT_EQ(gold.RewardInfos().RewardsInfo()[1].Chests().at("silver"), 1);
  EXPECT_EQ(gold.RewardInfos().RewardsInfo()[1].ChestTourId(), "Tour2");
  EXPECT_EQ(config.GetLeagueInfo("silver").NameKey(), "");
  // Found by "type" only, never by the member name.
  EXPECT_THROW(config.GetLeagueInfo("gold_member"), std::out_of_range);
}

TEST(LeaguesConfigTest, AFailedUpdateKeepsWhatTheConfigHad) {
  LeaguesConfig config;
  config.UpdateConfig(testing::ReadFixture("leagues.json"));
  // In order: a duration that is no time span, no duration at all, a league without a type, and
  // types given as an array instead of an object. The empty rewards array in the third file is
  // valid, so reading gets as far as the type check.
  const std::vector<core::Json> bad{
      {{"hash", "h2"}, {"content", {{"duration", "7 days"}, {"types", core::Json::object()}}}},
      {{"hash", "h2"}, {"content", {{"types", core::Json::object()}}}},
      {{"hash", "h2"},
       {"content",
        {{"duration", "1"},
         {"types",
          {{"x", {{"total", 1}, {"difficulty", 1}, {"rewardMultiplier", 1}, {"rewards", core::Json::array()}}}}}}}},
      {{"hash", "h2"}, {"content", {{"duration", "1"}, {"types", core::Json::array()}}}},
  };
  for (const core::Json& file : bad) {
    EXPECT_THROW(config.UpdateConfig(file), core::JsonError) << file.dump();
    // Every bad file carries h2, so the old hash shows that nothing was stored before the content
    // had been read. One config serves the whole loop, so a change that slipped through would also
    // show in later rounds.
    EXPECT_EQ(config.Hash(), "leagues-h1");
    EXPECT_EQ(Types(config), (std::vector<std::string>{"bronze", "silver", "gold"}));
    // The list and the lookup are separate stores, so each is checked.
    EXPECT_EQ(config.GetLeagueInfo("gold").Difficulty(), 3);
  }
}

TEST(LeaguesConfigTest, AFileWithoutContentEmptiesOnlyTheTypeLookup) {
  LeaguesConfig config;
  config.UpdateConfig(testing::ReadFixture("leagues.json"));
  config.UpdateConfig({{"hash", "h3"}});
  EXPECT_EQ(config.Hash(), "h3");
  // The list still holds three leagues although the lookup no longer finds gold.
  EXPECT_EQ(config.LeaguesInfo()->size(), 3u);
  EXPECT_EQ(config.Duration(), hours(24 * 7));
  EXPECT_THROW(config.GetLeagueInfo("gold"), std::out_of_range);
}

}  // namespace
}  // namespace metagame
