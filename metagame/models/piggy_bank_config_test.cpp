/*
 * Checks the piggy-bank config through its public getters: a filled config gives the fixture's
 * values, lookups beyond the ladders throw, and a rejected update leaves the old values readable.
 * Every test starts from Filled, so a change to piggy_bank.json can shift expected numbers in
 * several tests at once.
 */
#include "metagame/models/piggy_bank_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

PiggyBankConfig Filled() {
  PiggyBankConfig config;
  config.UpdateConfig(testing::ReadFixture("piggy_bank.json"));
  return config;
}

TEST(PiggyBankConfigTest, FillsFromTheFixture) {
  const PiggyBankConfig config = Filled();
  EXPECT_EQ(config.Hash(), "");
  EXPECT_EQ(config.TimeToExpire(), 5400);
  EXPECT_EQ(config.MinTourID(), "Tour3");
  EXPECT_DOUBLE_EQ(config.ThresholdToOpen(), 0.5);
  EXPECT_EQ(config.GetMaxLevel(), 2);
  EXPECT_EQ(config.GetMaxScore("Tour3", 1), 100);
  EXPECT_EQ(config.GetCostToOpen("Tour3", 2), 90);
  EXPECT_EQ(config.GetCostToOpen("Tour4", 1), 70);
  EXPECT_TRUE(config.IsValidChest("gold"));
  EXPECT_FALSE(config.IsValidChest("bronze"));
  EXPECT_EQ(config.GetChestPoints("gold"), 5);
  EXPECT_EQ(config.GetBagType(), "piggyBank");
}

TEST(PiggyBankConfigTest, RewardsComeInCurrencyRarityFixedOrder) {
  const PiggyBankConfig config = Filled();
  const std::vector<PiggyBankReward>& rewards = config.GetMaxRewards("Tour3", 1);
  // Stops the test on a wrong count, because the indexed reads below would run past the end of the
  // vector.
  ASSERT_EQ(rewards.size(), 4u);
  EXPECT_EQ(rewards[0].Type, "hardCurrency");
  EXPECT_EQ(rewards[0].Amount, 120);
  EXPECT_EQ(rewards[1].Type, "rare");
  EXPECT_EQ(rewards[2].Type, "epic");
  EXPECT_FALSE(rewards[2].SubType.has_value());
  EXPECT_EQ(rewards[3].Type, "string");
  EXPECT_EQ(rewards[3].SubType, "ball_fire");
  EXPECT_EQ(rewards[3].Amount, 2);
}

TEST(PiggyBankConfigTest, LookupsOutsideTheLaddersFail) {
  const PiggyBankConfig config = Filled();
  // Levels count from 1 and the fixture has two, so 0 and 3 are the nearest misses on either side.
  EXPECT_THROW(config.GetMaxScore("Tour3", 0), std::out_of_range);
  EXPECT_THROW(config.GetMaxScore("Tour3", 3), std::out_of_range);
  EXPECT_THROW(config.GetMaxScore("Tour9", 1), std::out_of_range);
  EXPECT_THROW(config.GetChestPoints("bronze"), std::out_of_range);
  EXPECT_THROW(PiggyBankConfig().GetMaxLevel(), std::out_of_range);
  EXPECT_FALSE(PiggyBankConfig().IsValidChest("gold"));
}

TEST(PiggyBankConfigTest, AFailedUpdateKeepsWhatTheConfigHad) {
  PiggyBankConfig config = Filled();
  const core::Json good = testing::ReadFixture("piggy_bank.json");
  // Copies the good file and replaces one member of its content, so a rejection can come only from
  // that member.
  const auto with = [&good](const char* key, core::Json value) {
    core::Json file = good;
    file["content"][key] = std::move(value);
    return file;
  };
  core::Json no_threshold = good;
  no_threshold["content"].erase("thresholdToOpen");
  const std::vector<core::Json> bad{
      with("pointsPerChest", {{"silver", 2.0}}),
      with("pointsPerChest", {{"silver", "2"}}),
      with("timeToExpire", "1d"),
      with("timeToExpire", "1h1h"),
      with("piggyBanks", {{"Tour3", {{"costToOpen", 1}}}}),
      with("piggyBanks", {{"Tour3", {1}}}),
      no_threshold,
  };
  for (const core::Json& file : bad) {
    EXPECT_THROW(config.UpdateConfig(file), core::JsonError) << file["content"].dump();
    // One config goes through the whole loop, so a value leaked by any rejected file would show
    // here or in a later round.
    EXPECT_EQ(config.TimeToExpire(), 5400);
    EXPECT_EQ(config.GetChestPoints("silver"), 2);
    EXPECT_EQ(config.GetMaxLevel(), 2);
    EXPECT_DOUBLE_EQ(config.ThresholdToOpen(), 0.5);
  }
  // An update without content must not throw and must leave the ladders in place.
  config.UpdateConfig({{"code", "304"}});
  EXPECT_EQ(config.GetMaxScore("Tour3", 1), 100);
}

}  // namespace
}  // namespace metagame
