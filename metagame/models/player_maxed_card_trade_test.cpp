#include "metagame/models/player_maxed_card_trade.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "metagame/models/tour_champion_badges.h"

namespace metagame {
namespace {

using OptionType = PlayerMaxedCardTradeOption::PlayerMaxedCardTradeOptionType;

TEST(PlayerMaxedCardTradeTest, ReadsTheOfferAndItsOptions) {
  const PlayerMaxedCardTrade trade(core::Json::parse(R"({"playerItemId": "c0ffee00-0000-0000-0000-000000000001",
      "playerItemQuantity": 4, "tradeCost": 30, "validUntil": "2019-10-05T12:30:00Z", "locked": true,
      "tradeClaims": 2, "tradeOptions": [{"id": "o1", "itemId": "ball_fire", "quantity": 2},
                                         {"id": "o2", "quantity": 50, "tradeOptionType": 2}]})"));
  EXPECT_TRUE(trade.PlayerHasMaxedCard());
  EXPECT_EQ(trade.PlayerItemQuantity(), 4);
  EXPECT_EQ(trade.TradeCost(), 30);
  EXPECT_EQ(trade.ValidUntil(), "2019-10-05T12:30:00Z");
  EXPECT_TRUE(trade.Locked());
  EXPECT_EQ(trade.TradeClaims(), 2);
  ASSERT_EQ(trade.TradeOptions().size(), 2u);
  EXPECT_EQ(trade.TradeOptions()[0].TradeOptionType(), OptionType::TradeOptionItem);
  EXPECT_EQ(trade.TradeOptions()[1].ItemId(), "");
  EXPECT_EQ(trade.TradeOptions()[1].TradeOptionType(), OptionType::TradeOptionHardCurrency);
}

TEST(PlayerMaxedCardTradeTest, NoCardIsTheAllZeroIdentifierOrNone) {
  EXPECT_FALSE(PlayerMaxedCardTrade(core::Json::object()).PlayerHasMaxedCard());
  EXPECT_FALSE(
      PlayerMaxedCardTrade(core::Json{{"playerItemId", "00000000-0000-0000-0000-000000000000"}}).PlayerHasMaxedCard());
  const PlayerMaxedCardTrade empty(core::Json::object());
  EXPECT_TRUE(empty.TradeOptions().empty());
  EXPECT_EQ(empty.ValidUntil(), "");
  EXPECT_FALSE(empty.Locked());
  EXPECT_THROW(PlayerMaxedCardTrade(core::Json{{"tradeOptions", {{"id", "o1"}}}}), core::JsonError);
  EXPECT_THROW(PlayerMaxedCardTrade(core::Json{{"tradeOptions", {1}}}), core::JsonError);
}

TEST(TourChampionBadgesTest, LevelsClampIntoTheLadderAndAnswerByPosition) {
  core::Json ladder = core::Json::array();
  for (int level : {1, 2, 3, 4, 5}) {
    ladder.push_back(
        {{"hardCurrencyPerPoint", level * 10}, {"level", level}, {"maxHardCurrency", 1}, {"minHardCurrency", 0}});
  }
  const TourChampionBadges badges(ladder);
  EXPECT_EQ(badges.MinLevel(), 1);
  EXPECT_EQ(badges.MaxLevel(), 5);
  EXPECT_EQ(badges.GetChampionBadgeForLevel(0).Level(), 1);
  EXPECT_EQ(badges.GetChampionBadgeForLevel(9).Level(), 5);
  EXPECT_EQ(badges.GetChampionBadgeForLevel(3).HardCurrencyPerPoint(), 30);

  const TourChampionBadges empty(core::Json::array());
  EXPECT_THROW(empty.MinLevel(), std::out_of_range);
  EXPECT_THROW(empty.GetChampionBadgeForLevel(1), std::out_of_range);
  // Levels 1 and 5 only: level 5 is past the second position.
  const TourChampionBadges gaps(core::Json::array({ladder[0], ladder[4]}));
  EXPECT_EQ(gaps.GetChampionBadgeForLevel(2).Level(), 5);
  EXPECT_THROW(gaps.GetChampionBadgeForLevel(5), std::out_of_range);
  EXPECT_THROW(TourChampionBadges(core::Json::object()), core::JsonError);
}

}  // namespace
}  // namespace metagame
