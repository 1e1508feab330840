/*
 * Tests Season on a season that lasts 1000 seconds, so a window fraction reads directly as
 * thousandths. The cases cover the defaults, metadata overrides, the boundary seconds, rejected
 * input and an oversized window. A manual clock stands in for real time, which matters just to the
 * started, ended and remaining queries.
 */
#include "metagame/models/season.h"

#include <gtest/gtest.h>

#include "metagame/models/clock_test_support.h"

namespace metagame {
namespace {

using core::Json;

// Unix seconds 1000 and 2000.
Json SeasonJson() { return {{"id", "S7"}, {"start", "1970-01-01T00:16:40Z"}, {"end", "1970-01-01T00:33:20Z"}}; }

TEST(SeasonTest, DefaultWindowsAreTruncatedToSeconds) {
  const testing::ManualClock clock(0);
  const Season season(SeasonJson(), clock);
  EXPECT_EQ(season.Id(), "S7");
  EXPECT_EQ(season.StartTime(), 1000);
  EXPECT_EQ(season.EndTime(), 2000);
  EXPECT_EQ(season.TotalTime(), 1000);
  // 0.7f is slightly below 0.7, yet its float product with 1000 rounds to exactly 700. Multiplying
  // in double would give 699.99998, which truncates to 699 and would move this bound to 1699.
  EXPECT_EQ(season.ShowStartUntil(), 1700);
  EXPECT_EQ(season.ShowEndFrom(), 1750);
  EXPECT_EQ(season.MinTourIdToShowPopups(), "Tour3");
  EXPECT_EQ(season.NameKey(), "");
  EXPECT_EQ(season.Numeration(), 0);
  EXPECT_EQ(season.CustomizationAsset(), Asset(std::string(), std::string()));
  EXPECT_EQ(season.StartDate(), core::Get<core::DateTime>(Json{{"d", "1970-01-01T00:16:40Z"}}, "d"));
}

TEST(SeasonTest, MetadataSetsArtNameAndWindows) {
  Json data = SeasonJson();
  data["numeration"] = 7;
  data["metadata"] = {{"customization", {{"name", "art"}, {"bundle", "seasons"}}},
                      {"currentSeasonNameKey", "season_7"},
                      {"showStartWindow", 0.333},
                      {"showEndWindow", 0.1},
                      {"minTourIdToShowPopups", "Tour1"}};
  const testing::ManualClock clock(0);
  const Season season(data, clock);
  EXPECT_EQ(season.Numeration(), 7);
  EXPECT_EQ(season.CustomizationAsset(), Asset(std::string("art"), std::string("seasons")));
  EXPECT_EQ(season.NameKey(), "season_7");
  // 0.333 of 1000 seconds is 333 after the start; the end window of 0.1 opens 100 seconds before
  // 2000.
  EXPECT_EQ(season.ShowStartUntil(), 1333);
  EXPECT_EQ(season.ShowEndFrom(), 1900);
  EXPECT_EQ(season.MinTourIdToShowPopups(), "Tour1");
}

// The rows sit on both sides of each boundary. Second 2000 has no time remaining but still counts
// as active; the season has ended from 2001.
TEST(SeasonTest, ActiveFromStartThroughEnd) {
  struct Row {
    int64_t now;
    bool started;
    bool ended;
    int64_t remaining;
  };
  // clang-format off
  const Row rows[] = {
      {999,  false, false, 1001},
      {1000, true,  false, 1000},
      {2000, true,  false, 0},
      {2001, true,  true,  0},
  };
  // clang-format on
  testing::ManualClock clock(0);
  // One season serves all the rows: it keeps a pointer to the clock, so moving the clock changes
  // its answers without rebuilding it.
  const Season season(SeasonJson(), clock);
  for (const Row& row : rows) {
    clock.Set(row.now);
    EXPECT_EQ(season.Started(), row.started) << row.now;
    EXPECT_EQ(season.Ended(), row.ended) << row.now;
    EXPECT_EQ(season.Active(), row.started && !row.ended) << row.now;
    EXPECT_EQ(season.RemainingTime(), row.remaining) << row.now;
  }
}

TEST(SeasonTest, AMissingOrBadDateOrAWrongKindFails) {
  const testing::ManualClock clock(0);
  for (const char* member : {"start", "end"}) {
    Json missing = SeasonJson();
    // An absent date and an empty one are tried separately, since both must fail and neither may
    // fall back to a default.
    missing.erase(member);
    EXPECT_THROW(Season(missing, clock), core::JsonError) << member;
    Json empty = SeasonJson();
    empty[member] = "";
    EXPECT_THROW(Season(empty, clock), core::JsonError) << member;
  }
  Json bad_metadata = SeasonJson();
  bad_metadata["metadata"] = "none";
  EXPECT_THROW(Season(bad_metadata, clock), core::JsonError);
}

TEST(SeasonTest, AHugeWindowSaturatesInsteadOfOverflowing) {
  Json data = SeasonJson();
  // 3.0e38 still fits in a float, but multiplied by 1000 it goes beyond the float range.
  data["metadata"] = {{"showStartWindow", 3.0e38}};
  const testing::ManualClock clock(0);
  // The window is held at 9e18, so the bound is 1000 above that. A sum that wrapped around would
  // be negative and fail here.
  EXPECT_GT(Season(data, clock).ShowStartUntil(), 9'000'000'000'000'000'000);
}

}  // namespace
}  // namespace metagame
