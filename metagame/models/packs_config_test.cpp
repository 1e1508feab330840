/*
 * Loads the packs fixture and checks pack lookups, the rename rule and what survives a later
 * update. Three kinds of second update are told apart: one with content replaces both parts, one
 * that throws changes neither, and one without content empties the catalogue but leaves the rule.
 */
#include "metagame/models/packs_config.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

TEST(PacksConfigTest, OnlyConsumablePacksEnterAndAnUnknownIdLogsBeforeFailing) {
  PacksConfig config;
  config.UpdateConfig(testing::ReadFixture("packs.json"));
  EXPECT_EQ(config.Hash(), "packs-h1");
  const PackConfig& coins = config.GetPackConfig("coins_big");
  EXPECT_EQ(coins.Id, "coins_big");
  EXPECT_EQ(coins.BuyInfo.HardCurrency(), 100);
  EXPECT_EQ(coins.Reward.SoftCurrency(), 5000);
  EXPECT_EQ(config.GetPackConfig("gems_small").Reward.HardCurrency(), 80);
  EXPECT_EQ(config.GetNameChangeConfig().FreeNameChangeCount(), 1);
  EXPECT_EQ(config.GetNameChangeConfig().NameChangeCost(), 150);

  // Set up after the successful lookups, just before the one that must fail and log a single
  // event.
  testing::LogRecorder log;
  EXPECT_THROW(config.GetPackConfig("starter"), std::out_of_range);
  const auto events = log.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].message_template, "Error while getting pack id = {packId}");
  EXPECT_EQ(events[0].level, core::LogEventLevel::Error);
  EXPECT_NE(log.Lines().at(0).find("starter"), std::string::npos);
}

TEST(PacksConfigTest, TheRenameRuleDefaultsToNothingForFree) {
  PacksConfig config;
  EXPECT_EQ(config.GetNameChangeConfig().FreeNameChangeCount(), 0);
  EXPECT_EQ(config.GetNameChangeConfig().NameChangeCost(), 0);
  config.UpdateConfig(testing::ReadFixture("packs.json"));
  // This content has no "nameChange", so zeros replace the fixture's one free rename and cost of
  // 150.
  config.UpdateConfig({{"content", {{"byPackId", core::Json::object()}}}});
  EXPECT_EQ(config.GetNameChangeConfig().FreeNameChangeCount(), 0);
  EXPECT_EQ(config.GetNameChangeConfig().NameChangeCost(), 0);
}

TEST(PacksConfigTest, AFailedUpdateKeepsTheCatalogue) {
  PacksConfig config;
  config.UpdateConfig(testing::ReadFixture("packs.json"));
  // In order: content that is a number, a pack that is a number, a pack without "type", a
  // catalogue pack without "buyInfo", and a rename rule without "hardCurrency". The last fails
  // after its empty pack list was read, so it proves that the new catalogue is not stored early.
  const std::vector<core::Json> bad{
      {{"content", 3}},
      {{"content", {{"byPackId", {{"p", 3}}}}}},
      {{"content", {{"byPackId", {{"p", {{"buyInfo", core::Json::object()}}}}}}}},
      {{"content", {{"byPackId", {{"p", {{"type", "consumables"}, {"reward", core::Json::object()}}}}}}}},
      {{"content", {{"byPackId", core::Json::object()}, {"nameChange", {{"freeQuantity", 1}}}}}},
  };
  for (const core::Json& file : bad) {
    EXPECT_THROW(config.UpdateConfig(file), core::JsonError) << file.dump();
    EXPECT_EQ(config.GetPackConfig("coins_big").BuyInfo.HardCurrency(), 100);
    EXPECT_EQ(config.GetNameChangeConfig().NameChangeCost(), 150);
  }
  // A file with only a hash removes coins_big, yet the rename cost is still 150 below.
  config.UpdateConfig({{"hash", "h2"}});
  testing::LogRecorder log;
  EXPECT_THROW(config.GetPackConfig("coins_big"), std::out_of_range);
  EXPECT_EQ(config.GetNameChangeConfig().NameChangeCost(), 150);
}

}  // namespace
}  // namespace metagame
