/*
 * Follows a quest chest through reading, filling and claiming, with a small config and a JSON
 * chest built by two helpers. The failure tests change a fresh copy of that config or chest, so
 * one test's edits do not reach another.
 */
#include "metagame/models/quest_bag.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace metagame {
namespace {

using core::Json;

// The figures below rest on this cycle: positions 0, 1 and 2 are small, medium and big, with
// targets of 50, 80 and 100.
QuestsBagConfig Config() {
  QuestsBagConfig config;
  config.Cycle = std::vector<std::string>{"small", "medium", "big"};
  config.Types.emplace();
  config.Types->emplace("small", QuestBagTypeSpec(50));
  config.Types->emplace("medium", QuestBagTypeSpec(80));
  config.Types->emplace("big", QuestBagTypeSpec(100));
  return config;
}

Json Chest(int32_t points, const char* sub_type, int32_t position) {
  return {{"tour", "Tour1"}, {"pointsFilled", points}, {"subType", sub_type}, {"positionInCycle", position}};
}

TEST(QuestBagTest, TheTargetComesFromTheConfig) {
  const QuestBag chest(Chest(100, "big", 2), Config());
  EXPECT_EQ(chest.TourID(), "Tour1");
  EXPECT_EQ(chest.PointsToClaim(), 100);
  EXPECT_TRUE(chest.IsFilled());
  QuestBag short_one(Chest(99, "big", 2), Config());
  EXPECT_FALSE(short_one.IsFilled());
  short_one.IncreasePoints(31);
  EXPECT_EQ(short_one.PointsFilled(), 130);
  // All 99 + 31 = 130 points are kept; just the displayed number stops at the target.
  EXPECT_EQ(short_one.DisplayablePointsFilled(), 100);
  short_one.SetPointsFilled(10);
  short_one.MakeFull();
  EXPECT_EQ(short_one.PointsFilled(), 100);
}

TEST(QuestBagTest, AClaimCarriesTheSurplusAndMovesAroundTheCycle) {
  QuestBag chest(Chest(130, "big", 2), Config());
  // 130 - 100 leaves 30 points, and (2 + 1) % 3 = 0 wraps round to "small" with its target of 50.
  chest.Claim("Tour3", Config());
  EXPECT_EQ(chest.TourID(), "Tour3");
  EXPECT_EQ(chest.PointsFilled(), 30);
  EXPECT_EQ(chest.PositionInCycle(), 0);
  EXPECT_EQ(chest.SubType(), "small");
  EXPECT_EQ(chest.PointsToClaim(), 50);
  // A claim does not ask whether the chest is filled: 30 points against 50 leave -20.
  chest.Claim("Tour3", Config());
  EXPECT_EQ(chest.PointsFilled(), -20);
  EXPECT_EQ(chest.SubType(), "medium");
}

TEST(QuestBagTest, ANegativePositionFromTheWireStaysInsideTheCycle) {
  QuestBag chest(Chest(60, "small", -5), Config());
  // (-5 + 1) % 3 is -1, and adding the cycle's length gives 2.
  chest.Claim("Tour1", Config());
  EXPECT_EQ(chest.PositionInCycle(), 2);
  EXPECT_EQ(chest.SubType(), "big");
}

TEST(QuestBagTest, AFailedClaimLeavesTheChestUnchanged) {
  QuestBag chest(Chest(130, "big", 2), Config());
  QuestsBagConfig no_cycle = Config();
  no_cycle.Cycle->clear();
  EXPECT_THROW(chest.Claim("Tour9", no_cycle), std::logic_error);
  QuestsBagConfig unknown_next = Config();
  // The chest stands at the last position, so the front entry is the next one and its missing
  // target makes the claim throw.
  unknown_next.Cycle->front() = "huge";
  EXPECT_THROW(chest.Claim("Tour9", unknown_next), std::out_of_range);
  EXPECT_EQ(chest.TourID(), "Tour1");
  EXPECT_EQ(chest.PointsFilled(), 130);
  EXPECT_EQ(chest.PositionInCycle(), 2);
  EXPECT_EQ(chest.SubType(), "big");
}

TEST(QuestBagTest, ASubTypeOutsideTheConfigOrAMissingMemberFailsTheParse) {
  EXPECT_THROW(QuestBag(Chest(0, "huge", 0), Config()), std::out_of_range);
  EXPECT_THROW(QuestBag(Chest(0, "small", 0), QuestsBagConfig{}), std::out_of_range);
  for (const char* member : {"pointsFilled", "subType", "positionInCycle"}) {
    Json data = Chest(0, "small", 0);
    data.erase(member);
    // Accepts whatever exception comes; the type is not part of this check.
    EXPECT_ANY_THROW(QuestBag(data, Config())) << member;
  }
}

}  // namespace
}  // namespace metagame
