/*
 * Checks the events config against the events.json fixture: plain reads, defaults, enrolment, and
 * what partial or broken updates leave behind. Each test gets its own config from Filled, so an
 * update in one cannot affect another. The later tests apply further files on top of the filled
 * state and compare it with the fixture's values.
 */
#include "metagame/models/events_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

EventsConfig Filled() {
  EventsConfig config;
  config.UpdateConfig(testing::ReadFixture("events.json"));
  return config;
}

// Sub-league names are not league names: "bronze" is listed under "rookie", yet LeagueExists
// denies it because only the map's keys count.
TEST(EventsConfigTest, FillsFromTheFixture) {
  const EventsConfig config = Filled();
  EXPECT_EQ(config.Hash(), "events-h1");
  EXPECT_EQ(config.MinTournamentTourId(), "Tour3");
  const LeagueInfo rookie = config.GetLeagueInfo("rookie");
  EXPECT_EQ(rookie.CapLevel(), 4);
  EXPECT_EQ(rookie.Difficulty(), 2);
  EXPECT_EQ(rookie.LeagueType(), "rookie");
  EXPECT_FLOAT_EQ(rookie.SlowdownFactor(), 0.9f);
  EXPECT_EQ(rookie.SubLeagues(), (std::vector<std::string>{"bronze", "silver"}));
  EXPECT_EQ(config.GetLeagueInfo("pro").SubLeagues(), (std::vector<std::string>{"gold", ""}));
  EXPECT_TRUE(config.LeagueExists("open"));
  EXPECT_FALSE(config.LeagueExists("bronze"));
}

// "open" is in the file without values and takes the parsing defaults, while "legend" is not in
// the file and gets a default-constructed LeagueInfo. Cap level 1 against 0 tells the two apart.
TEST(EventsConfigTest, AnEmptyEntryHasCapOneAndAnUnlistedLeagueAllZero) {
  const EventsConfig config = Filled();
  const LeagueInfo open = config.GetLeagueInfo("open");
  EXPECT_EQ(open.CapLevel(), 1);
  EXPECT_EQ(open.Difficulty(), 0);
  EXPECT_FLOAT_EQ(open.SlowdownFactor(), 1.0f);
  EXPECT_EQ(open.LeagueType(), "");
  EXPECT_TRUE(open.SubLeagues().empty());
  EXPECT_EQ(config.GetCapLevel("open"), 1);
  EXPECT_EQ(config.GetCapLevel("legend"), 0);
  EXPECT_FLOAT_EQ(config.GetSlowdownFactor("legend"), 0.0f);
  EXPECT_FLOAT_EQ(config.GetSlowdownFactor("pro"), 0.75f);
}

// "silver" belongs to "rookie" with difficulty 2, which is below that of "pro", so it is refused.
// "gold" belongs to "pro" itself, and equal difficulty is enough. An unknown current sub-league
// throws rather than answering false.
TEST(EventsConfigTest, EnrolmentComparesTheDifficultyOfTheHoldingLeague) {
  const EventsConfig config = Filled();
  EXPECT_EQ(config.GetLeagueInfoBySubleague("silver").LeagueType(), "rookie");
  EXPECT_FALSE(config.CanEnrollToLeague("pro", "silver"));
  EXPECT_TRUE(config.CanEnrollToLeague("pro", "gold"));
  EXPECT_TRUE(config.CanEnrollToLeague("rookie", "gold"));
  EXPECT_THROW(config.GetLeagueInfoBySubleague("diamond"), std::out_of_range);
  EXPECT_THROW(config.CanEnrollToLeague("pro", "diamond"), std::out_of_range);
}

// The first update has content but no leagues, so the whole map is replaced by an empty one
// instead of being merged. The second has no content, so only the hash moves.
TEST(EventsConfigTest, NoLeaguesEmptiesTheMapAndStillSetsTheTour) {
  EventsConfig config = Filled();
  config.UpdateConfig({{"content", {{"tournaments", {{"minTourId", "Tour5"}}}}}});
  EXPECT_EQ(config.MinTournamentTourId(), "Tour5");
  EXPECT_FALSE(config.LeagueExists("rookie"));
  config.UpdateConfig({{"hash", "h9"}});
  EXPECT_EQ(config.MinTournamentTourId(), "Tour5");
  EXPECT_EQ(config.Hash(), "h9");
}

// The same config takes every bad file in turn, so each row starts from what the earlier failures
// left.
TEST(EventsConfigTest, AFailedUpdateKeepsWhatTheConfigHad) {
  EventsConfig config = Filled();
  // The last three rows hold a valid tour "T" and fail only in the leagues. Still reading "Tour3"
  // proves that the tour is not stored before the leagues have parsed.
  const std::vector<core::Json> bad{
      {{"content", {{"leagues", core::Json::object()}}}},
      {{"content", {{"tournaments", {{"minTourId", "T"}}}, {"leagues", {{"x", {{"subLeagues", {1}}}}}}}}},
      {{"content", {{"tournaments", {{"minTourId", "T"}}}, {"leagues", {{"x", {{"capLevel", "high"}}}}}}}},
      {{"content", {{"tournaments", {{"minTourId", "T"}}}, {"leagues", {{"x", 3}}}}}},
  };
  for (const core::Json& file : bad) {
    EXPECT_THROW(config.UpdateConfig(file), core::JsonError) << file.dump();
    EXPECT_EQ(config.MinTournamentTourId(), "Tour3");
    EXPECT_EQ(config.GetCapLevel("rookie"), 4);
  }
}

}  // namespace
}  // namespace metagame
