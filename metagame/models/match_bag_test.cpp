/*
 * Covers how a MatchBag is read from JSON, built directly, and judged against the clock. Time
 * comes from a ManualClock set per case, so no result depends on when the tests run. Occupied
 * supplies a complete valid slot that single cases then extend, damage or give another date.
 */
#include "metagame/models/match_bag.h"

#include <gtest/gtest.h>

#include "metagame/models/clock_test_support.h"

namespace metagame {
namespace {

using core::Json;

// 2026-01-01T00:00:00Z.
constexpr int64_t kNow = 1767225600;

// Has no tutorialId, which is optional; the case that needs one adds it.
Json Occupied(const char* locked_until) {
  return {{"occupied", true}, {"tour", "Tour2"},   {"lockedUntil", locked_until}, {"subType", "gold"},
          {"isNew", false},   {"speedUpCount", 1}, {"todaySpeedUpCount", 4}};
}

TEST(MatchBagTest, AnEmptySlotReadsOnlyItsFlagAndTodaysSpeedUps) {
  // Members an empty slot carries are ignored, even malformed ones.
  const MatchBag bag(2, Json{{"occupied", false}, {"todaySpeedUpCount", 2}, {"lockedUntil", "garbage"}});
  const testing::ManualClock clock(kNow);
  // An unlock time of 0 lies long before this clock, yet the state is Empty, so the flag takes
  // precedence over the time.
  EXPECT_EQ(bag.GetBagState(clock), MatchBagState::Empty);
  EXPECT_EQ(bag.BagId(), 2);
  EXPECT_TRUE(bag.IsEmpty());
  EXPECT_EQ(bag.TodaySpeedUpCount(), 2);
  EXPECT_EQ(bag.Type(), "");
  EXPECT_EQ(bag.TourId(), "");
  EXPECT_EQ(bag.TutorialId(), std::nullopt);
  EXPECT_EQ(bag.UnlockAt(), 0);
  EXPECT_FALSE(bag.IsNew());
  EXPECT_EQ(bag.SpeedUpCount(), 0);
}

TEST(MatchBagTest, AnOccupiedSlotReadsEveryMember) {
  Json data = Occupied("2026-01-01T00:00:10Z");
  data["tutorialId"] = "step-3";
  const MatchBag bag(0, data);
  EXPECT_FALSE(bag.IsEmpty());
  EXPECT_EQ(bag.Type(), "gold");
  EXPECT_EQ(bag.TourId(), "Tour2");
  EXPECT_EQ(bag.TutorialId(), "step-3");
  // Ten seconds past midnight gives kNow + 10.
  EXPECT_EQ(bag.UnlockAt(), kNow + 10);
  EXPECT_EQ(bag.SpeedUpCount(), 1);
  EXPECT_EQ(bag.TodaySpeedUpCount(), 4);
}

TEST(MatchBagTest, StateFollowsTheUnlockTimeAndTheNotStartedMark) {
  // The second row's clock stands 100 seconds before the mark, so by subtraction alone the bag
  // would still be Opening. The last three rows step across the boundary: one second past and
  // exactly now both give Collect, one second ahead gives Opening.
  struct Row {
    const char* locked_until;
    int64_t now;
    MatchBagState state;
  };
  // clang-format off
  const Row rows[] = {
      {"0001-01-01T00:00:00Z", kNow,                MatchBagState::ReadyToOpen},
      // The mark wins even on a clock set before year 1.
      {"0001-01-01T00:00:00Z", -62135596800 - 100,  MatchBagState::ReadyToOpen},
      {"2025-12-31T23:59:59Z", kNow,                MatchBagState::Collect},
      {"2026-01-01T00:00:00Z", kNow,                MatchBagState::Collect},
      {"2026-01-01T00:00:01Z", kNow,                MatchBagState::Opening},
  };
  // clang-format on
  for (const Row& row : rows) {
    const testing::ManualClock clock(row.now);
    EXPECT_EQ(MatchBag(0, Occupied(row.locked_until)).GetBagState(clock), row.state) << row.locked_until;
  }
}

TEST(MatchBagTest, APendingBagIsAlwaysCollect) {
  const MatchBag bag(3, "gold", "Tour4");
  EXPECT_EQ(bag.UnlockAt(), -1);
  EXPECT_TRUE(bag.IsNew());
  EXPECT_FALSE(bag.IsEmpty());
  EXPECT_EQ(bag.TutorialId(), std::nullopt);
  // Even at clock 0 the difference is -1 - 0 = -1, which counts as elapsed.
  for (int64_t now : {int64_t{0}, kNow}) {
    const testing::ManualClock clock(now);
    EXPECT_EQ(bag.GetBagState(clock), MatchBagState::Collect) << now;
    EXPECT_TRUE(bag.IsReadyToOpen(clock)) << now;
  }
}

TEST(MatchBagTest, SpeedUpsCountOnTheBagAndOnTheDay) {
  // The bag starts with 2 speed-ups of its own and 5 for the day, and one increment raises both,
  // to 3 and 6. The final 9 is the reroll limit and has no getter.
  MatchBag bag(0, "gold", false, false, "Tour1", std::nullopt, kNow, 2, 5, 9);
  bag.IncrementSpeedUpCount();
  EXPECT_EQ(bag.SpeedUpCount(), 3);
  EXPECT_EQ(bag.TodaySpeedUpCount(), 6);
}

TEST(MatchBagTest, MissingRequiredMembersFailTheParse) {
  // Each round removes one member from an otherwise valid slot, so the exception can only come
  // from that absence. The tour and subType are not listed because a bag may lack them.
  for (const char* member : {"occupied", "todaySpeedUpCount", "lockedUntil", "isNew", "speedUpCount"}) {
    Json data = Occupied("2026-01-01T00:00:00Z");
    data.erase(member);
    EXPECT_THROW(MatchBag(0, data), core::JsonError) << member;
  }
  // Empty text and a date without a time of day are both rejected.
  EXPECT_THROW(MatchBag(0, Occupied("")), core::JsonError);
  EXPECT_THROW(MatchBag(0, Occupied("2026-01-01")), core::JsonError);
}

}  // namespace
}  // namespace metagame
