/*
 * Checks the reward totals against real config collections filled from small JSON, not mocks. The
 * fixture loads one string item, one other item and one gold bag with a single tour; the tests
 * build rewards over these and compare totals or expect a throw.
 */
#include "metagame/models/rewards_summary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace metagame {
namespace {

using core::Json;
using gameplay_data::ItemRarity;

// An item config in which only the type varies: 7 for the item expected to count as a string, 1
// for the one that must not.
Json Item(int type) {
  return {{"physics", Json::array()},
          {"metagame", {{"rarity", 0}, {"type", type}, {"category", 0}, {"upgrades", Json::array()}}}};
}

class RewardsSummaryTest : public ::testing::Test {
 protected:
  RewardsSummaryTest() {
    items_.UpdateConfig({{"hash", "i"}, {"content", {{"string-1", Item(7)}, {"coach-1", Item(1)}}}});
    // A gold bag gives 4 cards in Tour2: 3 common, 1 rare.
    bags_.UpdateConfig(Json::parse(R"({"hash": "b", "content": {
      "match": {"subType": {"gold": {"unlockTime": 60, "itemProbabilities": {"common": 0.75, "rare": 0.25},
                                     "tours": {"Tour2": {"maxSoftCurrency": 1, "minSoftCurrency": 1,
                                                         "minHardCurrency": 0, "maxHardCurrency": 0,
                                                         "numberOfRandomItems": 4}}}},
                "accelerationCost": [{"hoursRemaining": 0, "secondsPerGem": 60}]},
      "victory": {"pointsToUnlock": 10, "questChestPointsDifficulty": "easy", "rewardTrackClaimScore": 4},
      "free": {"claimInterval": 60, "tourTrophiesThreshold": 0.5, "itemProbabilities": {"common": 1}, "tours": {}},
      "quest": {"types": {"q": {"pointsToClaim": 50}}, "cycle": ["q"]},
      "maxRerollsPerTour": {}}})"));
  }

  PackReward Reward(Json data) { return PackReward(data); }

  gameplay_data::ItemConfigCollection items_;
  BagsConfig bags_;
};

// Two gold bags at 3 common and 1 rare make 6 and 2. The 7 coach-1 items leave no trace in the
// totals, and the currencies come from the second reward, so the sums must run across the list.
TEST_F(RewardsSummaryTest, BagsCountTheirCardsPerRarityAndOnlyStringsCountAsItems) {
  const std::vector<PackReward> rewards = {
      Reward({{"chests", {{"gold", 2}}}, {"chestsTourId", "Tour2"}, {"items", {{"string-1", 5}, {"coach-1", 7}}}}),
      Reward({{"softCurrency", 30}, {"hardCurrency", 4}}),
  };
  // With no tour given, the bags are counted for the reward's own Tour2.
  const RewardsSummary summary(rewards, items_, bags_, std::nullopt);
  EXPECT_EQ(summary.TotalPerRarity(), (std::map<ItemRarity, int32_t>{{ItemRarity::COMMON, 6},
                                                                     {ItemRarity::RARE, 2},
                                                                     {ItemRarity::EPIC, 0},
                                                                     {ItemRarity::UNIQUE, 0},
                                                                     {ItemRarity::UNKNOWN, 0}}));
  EXPECT_EQ(summary.TotalStrings(), 5);
  EXPECT_EQ(summary.TotalSoftCurrency(), 30);
  EXPECT_EQ(summary.TotalHardCurrency(), 4);
}

TEST_F(RewardsSummaryTest, UnknownBagsToursOrItemsFail) {
  // The gold bag is configured for Tour2 only, so Tour9 finds the bag but not the tour.
  const PackReward gold = Reward({{"chests", {{"gold", 1}}}, {"chestsTourId", "Tour9"}});
  EXPECT_THROW(RewardsSummary({gold}, items_, bags_, std::nullopt), std::out_of_range);
  // The given tour overrides the reward's own.
  EXPECT_EQ(RewardsSummary({gold}, items_, bags_, "Tour2").TotalPerRarity().at(ItemRarity::COMMON), 3);
  // A configured tour is passed here, so what fails is the bag type.
  EXPECT_THROW(RewardsSummary({Reward({{"chests", {{"iron", 1}}}})}, items_, bags_, "Tour2"), std::out_of_range);
  // No chests here, so the throw comes from the item lookup.
  EXPECT_THROW(RewardsSummary({Reward({{"items", {{"nope", 1}}}})}, items_, bags_, "Tour2"), std::out_of_range);
}

}  // namespace
}  // namespace metagame
