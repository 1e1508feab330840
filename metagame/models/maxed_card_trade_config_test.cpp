/*
 * Checks how MaxedCardTradeConfig reads JSON through UpdateConfig. One test fills it from the
 * shared fixture, the other feeds it an empty content object and then malformed elements. Both
 * look only at the getters afterwards, so they pin what a caller sees after a good, a sparse and a
 * failed update.
 */
#include "metagame/models/maxed_card_trade_config.h"

#include <gtest/gtest.h>

#include "metagame/models/config_test_support.h"

namespace metagame {
namespace {

using gameplay_data::ItemRarity;
using FallbackType = MaxedCardTradeFallbackOptionConfig::TradeOptionType;

TEST(MaxedCardTradeConfigTest, FillsFromTheFixtureWithUnknownRaritiesAndTypes) {
  MaxedCardTradeConfig config;
  // Before the first update the value is empty; an update without the member gives -1 instead, as
  // the next test shows.
  EXPECT_FALSE(config.RefreshTime().has_value());
  config.UpdateConfig(testing::ReadFixture("maxed_card_trade.json"));
  EXPECT_EQ(config.Hash(), "trade-h1");
  EXPECT_EQ(config.RefreshTime(), 86400);
  ASSERT_EQ(config.MinExceedingQuantity()->size(), 2u);
  EXPECT_EQ((*config.MinExceedingQuantity())[1].Rarity(), ItemRarity::UNIQUE);
  const auto& options = *config.TradeOptions();
  ASSERT_EQ(options.size(), 3u);
  EXPECT_EQ(options[0].Rarity(), ItemRarity::RARE);
  EXPECT_EQ(options[1].Rarity(), ItemRarity::UNKNOWN);
  EXPECT_EQ(options[2].Rarity(), ItemRarity::UNKNOWN);
  EXPECT_EQ(options[2].Quantity(), 3);
  const auto& fallbacks = *config.FallbackOptions();
  ASSERT_EQ(fallbacks.size(), 3u);
  EXPECT_EQ(fallbacks[0].Id(), "ball_fire");
  EXPECT_EQ(fallbacks[0].Type(), FallbackType::Item);
  // An option without an id stays in the list with an empty optional.
  EXPECT_FALSE(fallbacks[1].Id().has_value());
  EXPECT_EQ(fallbacks[1].Type(), FallbackType::HardCurrency);
  EXPECT_EQ(fallbacks[2].Type(), FallbackType::Unknown);
  EXPECT_EQ(fallbacks[2].Quantity(), 0);
  EXPECT_EQ(config.ClaimCostProgression(), (std::vector<int32_t>{10, 20, 40}));
}

TEST(MaxedCardTradeConfigTest, AbsentMembersFallBackAndBadElementsKeepTheConfig) {
  MaxedCardTradeConfig config;
  config.UpdateConfig({{"content", core::Json::object()}});
  EXPECT_EQ(config.RefreshTime(), -1);
  EXPECT_TRUE(config.ClaimCostProgression()->empty());
  EXPECT_TRUE(config.TradeOptions()->empty());
  config.UpdateConfig(testing::ReadFixture("maxed_card_trade.json"));
  const std::vector<core::Json> bad{
      {{"content", {{"tradeOptions", {nullptr}}}}},
      {{"content", {{"fallbackTradeOptions", {3}}}}},
      {{"content", {{"claimsCostProgression", {10, 2.5}}}}},
      {{"content", {{"claimsCostProgression", {"10"}}}}},
  };
  // None of the bad files carries a refresh time, so a half-applied update would show as -1 here
  // rather than the fixture's 86400.
  for (const core::Json& file : bad) {
    EXPECT_THROW(config.UpdateConfig(file), core::JsonError) << file.dump();
    EXPECT_EQ(config.RefreshTime(), 86400);
    EXPECT_EQ(config.ClaimCostProgression()->size(), 3u);
  }
}

}  // namespace
}  // namespace metagame
