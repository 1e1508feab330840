/*
 * Checks the trade cache through a device clock set by hand, a config with three refresh prices
 * and a counting observer. The tests cover the cache with no offer, loads that replace it, loads
 * that are refused or carry an unreadable date, and repeated claim and unlock rounds. Most start
 * from the JSON that Offer builds and alter the parts they need.
 */
#include "metagame/caches/maxed_card_trade_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "metagame/caches/cache_test_support.h"
#include "metagame/models/config_test_support.h"
#include "metagame/models/metagame_utils.h"

namespace metagame {
namespace {

using testing::CountingObserver;

constexpr const char* kValidUntil = "2026-12-28T00:00:00Z";
// Uses the same conversion as the cache, so the expected expiry and the stored one share a single
// reading of the date.
const int64_t kValidUntilSecond = MetagameUtils::SecondsSinceStringDate(kValidUntil);

// The clock reads the shared device, so moving the device moves the time the cache sees. The cache
// refers to the clock and config and therefore comes after them, with the observer last.
class MaxedCardTradeCacheTest : public ::testing::Test {
 protected:
  MaxedCardTradeCacheTest() {
    config_.SetClaimCostProgression(std::vector<int32_t>{10, 20, 40});
    // Starts 600 seconds before the offer ends, which is the time left the load test expects.
    SetNow(kValidUntilSecond - 600);
  }

  // The device counts milliseconds while the tests and the cache work in seconds.
  void SetNow(int64_t second) { device_->SetUtcMilliseconds(second * 1000); }

  // An unlocked offer with no claims whose cost of 10 matches the first price. The second option
  // has no itemId, so the parser is also run on an option without one.
  core::Json Offer() const {
    return core::Json::parse(R"({"playerItemId": "card-9", "playerItemQuantity": 12, "tradeCost": 10,
        "validUntil": "2026-12-28T00:00:00Z", "locked": false, "tradeClaims": 0, "tradeOptions": [
          {"id": "o1", "itemId": "coach-3", "quantity": 4, "tradeOptionType": 0},
          {"id": "o2", "quantity": 900, "tradeOptionType": 1}]})");
  }

  std::shared_ptr<core::ManualDeviceClock> device_ = std::make_shared<core::ManualDeviceClock>();
  core::SystemClock clock_{device_};
  MaxedCardTradeConfig config_;
  MaxedCardTradeCache cache_{clock_, config_};
  CountingObserver<IMaxedCardTradeCacheReadOnly> observer_{cache_};
};

TEST_F(MaxedCardTradeCacheTest, WithoutAnOfferTheTradeIsLockedAndEmpty) {
  EXPECT_TRUE(cache_.TradeLocked());
  EXPECT_EQ(cache_.TradeCost(), 0);
  EXPECT_FALSE(cache_.CanPlayerTrade());
  EXPECT_FALSE(cache_.PlayerHasMaxedCardOnce());
  EXPECT_FALSE(cache_.PlayerHasToClaimRefresh());
  EXPECT_FALSE(cache_.Expired());
  EXPECT_EQ(cache_.TimeLeft(), 0);
  EXPECT_EQ(cache_.ExpirationTime(), 0);
  EXPECT_EQ(cache_.TradeOptions(), nullptr);
  EXPECT_THROW(cache_.PlayerItemId(), std::logic_error);
  EXPECT_THROW(cache_.ClaimTrade(), std::logic_error);
  // Unlocking with no offer does nothing, and the trade still reads as locked.
  cache_.UnlockTrade();
  EXPECT_TRUE(cache_.TradeLocked());
}

TEST_F(MaxedCardTradeCacheTest, AnAnswerReplacesTheOfferAndNotifies) {
  cache_.UpdateCache(Offer());
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_EQ(cache_.PlayerItemId(), "card-9");
  EXPECT_EQ(cache_.PlayerItemQuantity(), 12);
  EXPECT_EQ(cache_.TradeCost(), 10);
  EXPECT_FALSE(cache_.TradeLocked());
  EXPECT_TRUE(cache_.CanPlayerTrade());
  ASSERT_EQ(cache_.TradeOptions()->size(), 2u);
  EXPECT_EQ((*cache_.TradeOptions())[1].TradeOptionType(),
            PlayerMaxedCardTradeOption::PlayerMaxedCardTradeOptionType::TradeOptionSoftCurrency);
  EXPECT_EQ(cache_.ExpirationTime(), kValidUntilSecond);
  EXPECT_EQ(cache_.TimeLeft(), 600);
  // At the exact end second time left is 0 yet the offer is not expired, because expiry needs the
  // clock to be strictly past it.
  SetNow(kValidUntilSecond);
  EXPECT_FALSE(cache_.Expired());
  SetNow(kValidUntilSecond + 1);
  EXPECT_TRUE(cache_.Expired());
  EXPECT_EQ(cache_.TimeLeft(), 0);

  // Without a card the offer is held but cannot be traded.
  cache_.UpdateCache(core::Json{{"validUntil", kValidUntil}});
  EXPECT_EQ(observer_.Take(), 1);
  EXPECT_TRUE(cache_.PlayerHasMaxedCardOnce());
  EXPECT_FALSE(cache_.CanPlayerTrade());
  EXPECT_EQ(cache_.PlayerItemId(), PlayerMaxedCardTrade::kNoCardId);
  EXPECT_TRUE(cache_.TradeOptions()->empty());
}

TEST_F(MaxedCardTradeCacheTest, NullOrMalformedAnswersChangeNothing) {
  cache_.UpdateCache(Offer());
  observer_.Take();
  // The array is refused by the object check and the two bad objects while the trade is parsed, in
  // each case before a member is assigned. Null returns early without throwing.
  for (const core::Json& answer : {core::Json(nullptr), core::Json::parse(R"({"tradeOptions": 3})"),
                                   core::Json::parse(R"({"tradeClaims": "many"})"), core::Json::array()}) {
    SCOPED_TRACE(answer.dump());
    if (answer.is_null()) {
      cache_.UpdateCache(answer);
    } else {
      EXPECT_THROW(cache_.UpdateCache(answer), core::JsonError);
    }
    EXPECT_EQ(observer_.Take(), 0);
    EXPECT_EQ(cache_.PlayerItemId(), "card-9");
    EXPECT_EQ(cache_.ExpirationTime(), kValidUntilSecond);
  }
}

TEST_F(MaxedCardTradeCacheTest, AnUnreadableEndReadsAsZeroWithOneLoggedError) {
  // Covers an empty string, a date without seconds or zone, and one with fractional seconds; all
  // three are stored as expiry 0.
  for (const char* valid_until : {"", "2026-12-28 00:00", "2026-12-28T00:00:00.250Z"}) {
    SCOPED_TRACE(valid_until);
    // A fresh recorder in each round keeps the count of one error separate per date.
    testing::LogRecorder log;
    core::Json answer = Offer();
    answer["validUntil"] = valid_until;
    cache_.UpdateCache(answer);
    EXPECT_EQ(cache_.ExpirationTime(), 0);
    EXPECT_EQ(cache_.TimeLeft(), 0);
    // An expiry of 0 lies before the current time, so the offer is held but already expired.
    EXPECT_TRUE(cache_.Expired());
    ASSERT_EQ(log.Events().size(), 1u);
    EXPECT_EQ(log.Events()[0].level, core::LogEventLevel::Error);
  }
  testing::LogRecorder log;
  // A missing validUntil behaves like an unreadable one: expiry 0 and one logged error.
  cache_.UpdateCache(core::Json{{"playerItemId", "card-1"}});
  EXPECT_EQ(cache_.ExpirationTime(), 0);
  EXPECT_EQ(log.Events().size(), 1u);
}

TEST_F(MaxedCardTradeCacheTest, ClaimsWalkTheCostProgressionThenLockForGood) {
  cache_.UpdateCache(Offer());
  observer_.Take();
  // clang-format off
  struct Step { int32_t claims; int32_t cost; bool locked_after_unlock; };
  // Each claim looks up 10, 20, 40 at its new count: claim 1 gives 20, claim 2 gives 40, and claim
  // 3 is past the end and gives 0. Three claims do not exceed three prices, so unlocking still
  // works; the fourth does, and the offer stays locked.
  const std::vector<Step> steps = {{1, 20, false}, {2, 40, false}, {3, 0, false}, {4, 0, true}};
  // clang-format on
  for (const Step& step : steps) {
    SCOPED_TRACE(step.claims);
    cache_.ClaimTrade();
    EXPECT_TRUE(cache_.TradeLocked());
    EXPECT_TRUE(cache_.PlayerHasToClaimRefresh());
    EXPECT_EQ(cache_.TradeCost(), step.cost);
    cache_.UnlockTrade();
    EXPECT_EQ(cache_.TradeLocked(), step.locked_after_unlock);
  }
  // Neither claiming nor unlocking notifies, so a client that changes the offer this way calls
  // NotifyObservers itself.
  EXPECT_EQ(observer_.Count(), 0);

  // Without a progression in the config the first claim already passes it.
  config_.SetClaimCostProgression(std::nullopt);
  // The reload replaces the offer, so the four earlier claims are gone and counting restarts at 0.
  cache_.UpdateCache(Offer());
  cache_.ClaimTrade();
  EXPECT_EQ(cache_.TradeCost(), 0);
  cache_.UnlockTrade();
  EXPECT_TRUE(cache_.TradeLocked());
}

}  // namespace
}  // namespace metagame
