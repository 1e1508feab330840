#include "metagame/models/player_season.h"

#include <gtest/gtest.h>

#include <set>

#include "metagame/models/clock_test_support.h"

namespace metagame {
namespace {

using core::Json;

// Seen flags in memory, by full name.
class MemoryLifetimeEvents final : public IPlayerLifetimeEvents {
 public:
  bool HasSeen(const std::string& name) const override { return seen_.contains(name); }
  bool HasSeen(const std::vector<std::string>&) const override { return false; }
  bool HasSeenAny(const std::vector<std::string>&) const override { return false; }
  void MarkSeen(const std::string& name, bool seen) override {
    if (seen) {
      seen_.insert(name);
    } else {
      seen_.erase(name);
    }
  }
  void MarkSeen(const std::vector<std::string>&, bool) override {}
  void SetStringData(const std::string&, const std::string&) override {}
  std::string GetStringData(const std::string&) const override { return ""; }
  void SetLongData(const std::string&, int64_t) override {}
  int64_t GetLongData(const std::string&) const override { return 0; }

 private:
  std::set<std::string> seen_;
};

class Tours final : public ISeasonTourUnlocks {
 public:
  bool HasUnlockedTour(const std::string& tour_id) const override { return unlocked.contains(tour_id); }
  std::set<std::string> unlocked{"Tour1", "Tour3"};
};

// Season S from 1000 to 2000; a free track of two milestones of 100.
Json PlayerSeasonJson() {
  const Json milestone = {{"scoreToReach", 100}, {"tier", 0}};
  return {{"season", {{"id", "S"}, {"start", "1970-01-01T00:16:40Z"}, {"end", "1970-01-01T00:33:20Z"}}},
          {"rewardsTrack",
           {{"lastClaimedMilestone", {{"free", -1}, {"premium", -1}}},
            {"lastUnlockedMilestone", {{"free", -1}, {"premium", -1}}},
            {"milestones", {{"free", {milestone, milestone}}, {"premium", {milestone, milestone}}}}}}};
}

class PlayerSeasonTest : public ::testing::Test {
 protected:
  testing::ManualClock clock_{1000};
  MemoryLifetimeEvents events_;
  Tours tours_;
  PlayerSeason season_{PlayerSeasonJson(), clock_, events_, [] { return std::string("Tour3"); }};
};

TEST_F(PlayerSeasonTest, TheStartIsAnnouncedInItsWindowOnceForAPlayerWhoReachedTheTour) {
  struct Row {
    int64_t now;
    bool start;
    bool end;
  };
  // clang-format off
  const Row rows[] = {
      {999,  false, false},  // before the start, even with nothing seen
      {1000, true,  false},
      {1699, true,  false},
      {1700, false, false},
      {1750, false, true},
      {2000, false, true},
      {2001, false, false},
  };
  // clang-format on
  for (const Row& row : rows) {
    clock_.Set(row.now);
    EXPECT_EQ(season_.ShouldShowSeasonStart(tours_), row.start) << row.now;
    EXPECT_EQ(season_.ShouldShowSeasonEnd(tours_), row.end) << row.now;
  }
  clock_.Set(1000);
  tours_.unlocked.erase("Tour3");
  EXPECT_FALSE(season_.ShouldShowSeasonStart(tours_));
  tours_.unlocked.insert("Tour3");
  season_.SetSeenSeasonStart(true);
  EXPECT_TRUE(events_.HasSeen("seen_season_start_S"));
  EXPECT_FALSE(season_.ShouldShowSeasonStart(tours_));
}

TEST_F(PlayerSeasonTest, OnlyAnActiveSeasonTakesPointsAndAnUnlockIsAnnouncedAgain) {
  season_.SetSeenUnlockedMilestone(true);
  EXPECT_EQ(season_.IncrementScore(50, true), (RewardsTrack::Progress{0, 50, 50, false}));
  EXPECT_TRUE(season_.SeenUnlockedMilestone());
  EXPECT_EQ(season_.IncrementScore(60, true), (RewardsTrack::Progress{50, 10, 60, true}));
  EXPECT_FALSE(events_.HasSeen("seen_milestone_unlocked_S"));

  clock_.Set(2001);
  EXPECT_EQ(season_.IncrementScore(500, true), RewardsTrack::Progress{});
  EXPECT_EQ(season_.RewardsTrack().Score(), 10);
}

TEST_F(PlayerSeasonTest, NamesAndTrackUpdates) {
  EXPECT_EQ(season_.Id(), "S");
  EXPECT_EQ(season_.EventIdentifier("season_popup"), "season_popup_S");
  EXPECT_EQ(PlayerSeason::BuildEventIdentifier("a", "b"), "a_b");
  Json track = PlayerSeasonJson()["rewardsTrack"];
  track["score"] = 42;
  season_.UpdateRewardsTrack(track);
  EXPECT_EQ(season_.RewardsTrack().Score(), 42);
  track.erase("milestones");
  EXPECT_THROW(season_.UpdateRewardsTrack(track), core::JsonError);
  EXPECT_EQ(season_.RewardsTrack().Score(), 42);
}

TEST_F(PlayerSeasonTest, MissingSeasonOrTrackFails) {
  for (const char* member : {"season", "rewardsTrack"}) {
    Json data = PlayerSeasonJson();
    data.erase(member);
    EXPECT_THROW(PlayerSeason(data, clock_, events_, {}), core::JsonError) << member;
  }
}

}  // namespace
}  // namespace metagame
