/*
 * Checks when bags open, using a manual clock set around one fixed instant, and which JSON is
 * refused. VictoryJson supplies a complete victory bag whose "tours" each test varies, so a
 * failure can be traced to that one member.
 */
#include "metagame/models/free_bag.h"

#include <gtest/gtest.h>

#include "metagame/models/clock_test_support.h"

namespace metagame {
namespace {

using core::Json;

// 2026-01-01T00:00:00Z.
constexpr int64_t kAvailableAt = 1767225600;

// Passing an empty object for `tours` is valid and gives a bag with 0 points.
Json VictoryJson(Json tours) {
  return {{"tour", "Tour2"}, {"unavailableUntil", "2026-01-01T00:00:00Z"}, {"isNew", true}, {"tours", tours}};
}

// The boundary is inclusive: one second before the date, unlock time minus now is 1 and the bag
// stays shut; at the date it is 0 and the bag opens. The left-out "tour" reads as empty text.
TEST(FreeBagTest, AFreeBagOpensOnceItsTimeIsReached) {
  const FreeBag bag(Json{{"unavailableUntil", "2026-01-01T00:00:00Z"}, {"isNew", false}});
  EXPECT_EQ(bag.TourId(), "");
  EXPECT_EQ(bag.UnlockAt(), kAvailableAt);
  EXPECT_FALSE(bag.IsReadyToOpen(testing::ManualClock(kAvailableAt - 1)));
  EXPECT_TRUE(bag.IsReadyToOpen(testing::ManualClock(kAvailableAt)));
}

TEST(FreeBagTest, AVictoryBagSumsItsToursPoints) {
  const VictoryBag bag(10, VictoryJson({{"Tour1", 3}, {"Tour2", 4}}));
  EXPECT_EQ(bag.Points(), 7);
  EXPECT_EQ(bag.PointsToUnlock(), 10);
  EXPECT_EQ(bag.TourId(), "Tour2");
  EXPECT_TRUE(bag.IsNew());
  // Summed wide and held to the int range.
  EXPECT_EQ(VictoryBag(10, VictoryJson({{"a", 2147483647}, {"b", 5}})).Points(), 2147483647);
}

// The rows cross points below and at the required 10 with times before and at the unlock instant.
// Cooldown needs both conditions unmet, so the last row, with 10 points but one second early, is
// neither ready to open nor on cooldown.
TEST(FreeBagTest, AVictoryBagNeedsBothTimeAndPoints) {
  struct Row {
    int32_t points;
    int64_t now;
    bool ready_to_open;
    bool on_cooldown;
  };
  // clang-format off
  const Row rows[] = {
      {7,  kAvailableAt,     false, false},
      {7,  kAvailableAt - 1, false, true},
      {10, kAvailableAt,     true,  false},
      {10, kAvailableAt - 1, false, false},
  };
  // clang-format on
  for (const Row& row : rows) {
    // Starts from 0 points so that SetPoints alone decides the row's count.
    VictoryBag bag(10, VictoryJson(Json::object()));
    bag.SetPoints(row.points);
    const testing::ManualClock clock(row.now);
    EXPECT_EQ(bag.IsReadyToOpen(clock), row.ready_to_open) << row.points << " at " << row.now;
    EXPECT_EQ(bag.IsOnCooldown(clock), row.on_cooldown) << row.points << " at " << row.now;
    // Through the base, the override still asks for the points.
    EXPECT_EQ(static_cast<const FreeBag&>(bag).IsReadyToOpen(clock), row.ready_to_open);
  }
}

// Each required member is dropped in turn. "tours" must be present even though it may be empty,
// and a textual point count fails like a missing member.
TEST(FreeBagTest, MissingMembersFailTheParse) {
  EXPECT_THROW(FreeBag(Json{{"isNew", true}}), core::JsonError);
  EXPECT_THROW(FreeBag(Json{{"unavailableUntil", "2026-01-01T00:00:00Z"}}), core::JsonError);
  Json no_tours = VictoryJson(Json::object());
  no_tours.erase("tours");
  EXPECT_THROW(VictoryBag(10, no_tours), core::JsonError);
  EXPECT_THROW(VictoryBag(10, VictoryJson({{"Tour1", "many"}})), core::JsonError);
}

// The date is parsed before it is assigned, so "soon" throws with the old time intact. The valid
// date one minute later then moves it by exactly 60 seconds.
TEST(FreeBagTest, SetOpenDateRefusesABadDateAndKeepsTheTime) {
  FreeBag bag(Json{{"unavailableUntil", "2026-01-01T00:00:00Z"}, {"isNew", false}});
  EXPECT_THROW(bag.SetOpenDate("soon"), core::JsonError);
  EXPECT_EQ(bag.UnlockAt(), kAvailableAt);
  bag.SetOpenDate("2026-01-01T00:01:00Z");
  EXPECT_EQ(bag.UnlockAt(), kAvailableAt + 60);
}

}  // namespace
}  // namespace metagame
