/*
 * Runs MaxedCardTradeClient against a fake backend and checks what its observers hear and what the
 * caches hold. A call first changes the caches by prediction; Deliver then brings the answer,
 * which either replaces the offer or takes the prediction back. Session ties these together by
 * logging cache notifications and callback results into one list, so the tests can compare order
 * as well as values. An answer must be registered before the Deliver call that is meant to bring
 * it. Expected numbers start from a login with 12500 soft currency, 340 hard currency, three
 * char_a and five coach_1.
 */
#include "metagame/clients/maxed_card_trade_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// Two of the player's three char_a for one option; the config's claim costs are 10, 20, 40.
Json Offer(int32_t trade_claims = 0, int32_t trade_cost = 10) {
  // Type 0 gives copies of a card and needs an itemId, while types 1 and 2 give soft and hard
  // currency and carry only a quantity. Type 5 is there to be rejected. Changing a quantity here
  // changes sums in the tests, for example 12500 + 900 = 13400 for o_coins.
  Json offer = Json::parse(R"({"playerItemId": "char_a", "playerItemQuantity": 2, "validUntil": "2026-01-02T00:00:00Z",
    "locked": false, "tradeOptions": [
      {"id": "o_item", "itemId": "coach_2", "quantity": 4, "tradeOptionType": 0},
      {"id": "o_new", "itemId": "band", "quantity": 2, "tradeOptionType": 0},
      {"id": "o_coins", "quantity": 900, "tradeOptionType": 1},
      {"id": "o_gems", "quantity": 20, "tradeOptionType": 2},
      {"id": "o_odd", "quantity": 1, "tradeOptionType": 5}]})");
  // Claims and cost are set separately, so a test has to pass a matching pair when it wants a
  // consistent offer: two claims go with 40, the third entry of 10, 20, 40.
  offer["tradeClaims"] = trade_claims;
  offer["tradeCost"] = trade_cost;
  return offer;
}

// One login holding Offer(), a full trade client, and a log of the notifications.
struct Session {
  // The login and the offer are in place before the observers are registered, so their
  // notifications stay out of the log and a test starts with an empty one. The lambdas capture
  // this, so a Session must stay where it was built and must not be copied or moved.
  explicit Session(const Json& offer = Offer()) {
    backend.Login().LoadAll();
    caches.MaxedCardTradeCache->UpdateCache(offer);
    player_observer = core::MakeCacheObserver<IPlayerCacheReadonly>([this](const IPlayerCacheReadonly& player) {
      log.push_back("player " + std::to_string(player.SoftCurrency()) + "/" + std::to_string(player.HardCurrency()));
    });
    inventory_observer = core::MakeCacheObserver<IInventoryCacheReadonly>(
        [this](const IInventoryCacheReadonly&) { log.push_back("inventory"); });
    trade_observer =
        core::MakeCacheObserver<IMaxedCardTradeCacheReadOnly>([this](const IMaxedCardTradeCacheReadOnly& trade) {
          // The suffix exposes the client's reload flag at the moment of the notification. A
          // reload that told its observers before clearing the flag would log "trade cost 15
          // (waiting)" and fail the comparison.
          log.push_back(std::string("trade cost ") + std::to_string(trade.TradeCost()) +
                        (client.WaitingForRefresh() ? " (waiting)" : ""));
        });
    caches.PlayerCache->AddCacheObserverCallback(player_observer, true);
    caches.InventoryCache->AddCacheObserverCallback(inventory_observer, true);
    caches.MaxedCardTradeCache->AddCacheObserverCallback(trade_observer, true);
  }

  // The entry is captured by value because the returned callback runs later, during Deliver, when
  // the argument is gone.
  std::function<void()> Logs(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }
  // Keeps just the error code, so an error built from "ZET-409" and "refused" is logged as
  // "failure ZET-409".
  std::function<void(const std::string&)> LogsCode() {
    return [this](const std::string& code) { log.push_back("failure " + code); };
  }

  // Declaration order matters from here on: caches refers into backend, and client is built from
  // both. The client takes its cache pointers before the constructor body logs in, so the login
  // has to fill those same cache objects.
  FakeBackend backend;
  const CacheCollection& caches = backend.Caches();
  MaxedCardTradeClient client{backend.Client(), backend.Queue(), caches.MaxedCardTradeCache.get(),
                              caches.InventoryCache.get(), caches.PlayerCache.get()};
  std::vector<std::string> log;
  // The observers are members so that they live as long as the log and the client their lambdas
  // use. Being declared last, they are destroyed first.
  core::CacheObserver<IPlayerCacheReadonly> player_observer;
  core::CacheObserver<IInventoryCacheReadonly> inventory_observer;
  core::CacheObserver<IMaxedCardTradeCacheReadOnly> trade_observer;
};

// Checks the log twice, before and after Deliver. The first list shows the prediction and its
// order: currency, then inventory, then the trade offer. The second shows that the answer touches
// the offer alone, so a reward is not added a second time.
TEST(MaxedCardTradeClient, ConfirmingAnOptionIsPredictedRightAfterQueueingAndTheAnswerReplacesTheOffer) {
  struct Case {
    const char* option;
    std::vector<std::string> log;  // the call's own notifications
    // May be null when the log already proves the reward, as for o_gems, where 340 + 20 shows up
    // as 360.
    std::function<void(const CacheCollection&)> check;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"o_item", {"inventory", "trade cost 20"},
       [](const CacheCollection& k) { EXPECT_EQ(k.InventoryCache->GetCopiesOwned("coach_2"), 4); }},
      {"o_new", {"inventory", "inventory", "trade cost 20"},  // a card not held is earned
       [](const CacheCollection& k) { EXPECT_EQ(k.InventoryCache->GetCopiesOwned("band"), 2); }},
      {"o_coins", {"player 13400/340", "inventory", "trade cost 20"},
       [](const CacheCollection& k) { EXPECT_EQ(k.InventoryCache->GetCopiesOwned("coach_2"), 0); }},
      {"o_gems", {"player 12500/360", "inventory", "trade cost 20"}, nullptr},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // A fresh session for each option keeps one prediction from feeding into the next.
    Session session;
    session.client.ConfirmPlayerMaxedCardTradeOption(c.option, session.Logs("success"), session.LogsCode());
    EXPECT_EQ(session.log, c.log);
    // The offer takes two of the three char_a whatever the reward is; coach_1 is no part of the
    // trade and must keep its five copies.
    EXPECT_EQ(session.caches.InventoryCache->GetCopiesOwned("char_a"), 1);
    EXPECT_EQ(session.caches.InventoryCache->GetCopiesOwned("coach_1"), 5);
    // The prediction locks the trade although the offer came in unlocked.
    EXPECT_TRUE(session.caches.MaxedCardTradeCache->TradeLocked());
    if (c.check) c.check(session.caches);
    EXPECT_EQ(session.backend.AskedRequests().back().route, MaxedCardTradeClient::kConfirmRoute);
    EXPECT_FALSE(session.backend.AskedRequests().back().options.has_value());
    // The request has already been sent here, while its answer is not registered until below. That
    // gap is what proves the cache changes above did not wait for the server.
    EXPECT_EQ(session.backend.SentRequests().back().body, Json({{"tradeOptionID", c.option}}));

    session.log.clear();
    session.backend.Answer(MaxedCardTradeClient::kConfirmRoute, Reply::Success(Offer(1, 20)));
    session.backend.Deliver();
    // The offer is replaced before the success callback runs, so a callback can read the new offer
    // from the cache. The observers are told even though the cost is the predicted 20 again.
    EXPECT_EQ(session.log, (std::vector<std::string>{"trade cost 20", "success"}));
    EXPECT_FALSE(session.caches.MaxedCardTradeCache->TradeLocked());  // the server's offer
  }
}

// Covers the rollback for each kind of reward. The second choice is the real proof: a leftover
// claim would move the cost on to 40 instead of 20, and a leftover card deduction would leave
// fewer than one char_a.
TEST(MaxedCardTradeClient, ARefusedConfirmationTakesItsPredictionBackSoChoosingAgainAppliesOnce) {
  for (const char* option : {"o_item", "o_new", "o_coins", "o_gems"}) {
    SCOPED_TRACE(option);
    Session session;
    const CacheCollection& k = session.caches;
    // The refusal is used up by the first confirmation, so the second one below is judged on its
    // prediction alone.
    session.backend.AnswerOnce(MaxedCardTradeClient::kConfirmRoute, Reply::Error("ZET-409", "refused"));
    session.client.ConfirmPlayerMaxedCardTradeOption(option, session.Logs("success"), session.LogsCode());
    session.backend.Deliver();
    EXPECT_EQ(session.log.back(), "failure ZET-409");
    EXPECT_EQ(k.InventoryCache->GetCopiesOwned("char_a"), 3);
    EXPECT_EQ(k.InventoryCache->GetCopiesOwned("coach_2"), 0);
    // Zero copies would not be enough: the entry made for the new card has to disappear from the
    // inventory too.
    EXPECT_FALSE(k.InventoryCache->HasItem("band")) << "an earned card is dropped again";
    EXPECT_EQ(k.PlayerCache->SoftCurrency(), 12500);
    EXPECT_EQ(k.PlayerCache->HardCurrency(), 340);
    EXPECT_FALSE(k.MaxedCardTradeCache->TradeLocked());
    EXPECT_EQ(k.MaxedCardTradeCache->TradeCost(), 10);

    session.client.ConfirmPlayerMaxedCardTradeOption(option, nullptr, nullptr);
    EXPECT_EQ(k.InventoryCache->GetCopiesOwned("char_a"), 1) << "the second choice applies once";
    EXPECT_EQ(k.MaxedCardTradeCache->TradeCost(), 20);
  }
}

// The checks have to come before the request and the prediction, since an exception halfway would
// leave a queued call or a partly changed cache behind.
TEST(MaxedCardTradeClient, AnOptionThatCannotBeTradedThrowsBeforeAnythingIsQueuedOrChanged) {
  struct Case {
    Json offer;
    const char* option;
    const char* message;
  };
  // This case picks the coin reward, which needs no card of its own, so the error can come only
  // from the card being given away.
  Json unowned_card = Offer();
  unowned_card["playerItemId"] = "card-9";
  const std::vector<Case> cases = {
      {Offer(), "o_missing", "Maxed card trade option id not found"},
      {Offer(), "o_odd", "Maxed card trade option o_odd is of no known kind"},
      {unowned_card, "o_coins", "The maxed card card-9 is not in the inventory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Session session(c.offer);
    try {
      session.client.ConfirmPlayerMaxedCardTradeOption(c.option, nullptr, nullptr);
      // Reached when nothing was thrown; without it, a call that silently succeeds would skip the
      // message check.
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    EXPECT_TRUE(session.log.empty());
    EXPECT_TRUE(session.backend.AskedRequests().empty());
    EXPECT_EQ(session.caches.InventoryCache->GetCopiesOwned("char_a"), 3);
    EXPECT_FALSE(session.caches.MaxedCardTradeCache->TradeLocked());
  }
}

// The cost is taken once, 340 - 10 = 330, before the answer arrives, and the refusal restores 340.
// The unlock leaves the trade cost at 10, because the cost moves on with a claim, not with an
// unlock.
TEST(MaxedCardTradeClient, AnUnlockTakesTheTradeCostOnceAndARefusalGivesItBackAndLocksAgain) {
  Session session;
  // Read before the purchase, so the final check compares with the state the rollback must
  // restore.
  const bool locked = session.caches.MaxedCardTradeCache->TradeLocked();
  session.backend.Answer(MaxedCardTradeClient::kBuyRefreshRoute, Reply::Error("ZET-500", "boom"));
  session.client.BuyRefreshPlayerMaxedCardTrade(session.Logs("success"), session.LogsCode());
  EXPECT_EQ(session.log, (std::vector<std::string>{"player 12500/330", "trade cost 10"}));
  EXPECT_EQ(session.backend.SentRequests().back().body, Json::object());
  EXPECT_FALSE(session.caches.MaxedCardTradeCache->TradeLocked());
  session.backend.Deliver();
  EXPECT_EQ(session.log.back(), "failure ZET-500");
  EXPECT_EQ(session.caches.PlayerCache->HardCurrency(), 340);
  EXPECT_EQ(session.caches.MaxedCardTradeCache->TradeLocked(), locked);
}

// With two claims made, confirming a third steps past the end of 10, 20, 40, and the cost becomes
// 0 instead of repeating 40.
TEST(MaxedCardTradeClient, PastTheLastClaimCostTheNextUnlockIsFree) {
  Session session(Offer(2, 40));
  session.client.ConfirmPlayerMaxedCardTradeOption("o_item", nullptr, nullptr);
  EXPECT_EQ(session.caches.MaxedCardTradeCache->TradeCost(), 0);
  session.log.clear();
  session.client.BuyRefreshPlayerMaxedCardTrade(nullptr, nullptr);
  EXPECT_EQ(session.log, std::vector<std::string>{"trade cost 0"});  // no gems, no player write
  EXPECT_EQ(session.caches.PlayerCache->HardCurrency(), 340);
}

// Takes the reload through a good answer, a successful answer with unreadable content, and an
// error. In the last two the flag must still drop, or the client would report a pending refresh
// forever, and the cost of 15 from the first answer must survive.
TEST(MaxedCardTradeClient, TheReloadClearsItsFlagBeforeTheTradeObserversAndAlsoWhenItFails) {
  Session session;
  session.backend.AnswerOnce(MaxedCardTradeClient::kGetRoute, Reply::Success(Offer(0, 15)));
  session.client.TryRefreshPlayerMaxedCardTrade();
  EXPECT_TRUE(session.client.WaitingForRefresh());
  EXPECT_FALSE(session.backend.AskedRequests().back().options.has_value());
  EXPECT_EQ(session.backend.SentRequests().back().body, Json::object());
  session.backend.Deliver();
  EXPECT_EQ(session.log, std::vector<std::string>{"trade cost 15"});

  // The reply counts as a success, but tradeOptions is a string where a list is expected, so the
  // failure arises while reading it.
  session.backend.AnswerOnce(MaxedCardTradeClient::kGetRoute, Reply::Success({{"tradeOptions", "none"}}));
  session.client.TryRefreshPlayerMaxedCardTrade();
  session.backend.Deliver();
  EXPECT_FALSE(session.client.WaitingForRefresh());
  EXPECT_EQ(session.caches.MaxedCardTradeCache->TradeCost(), 15);  // an answer that does not read changes nothing

  session.backend.AnswerOnce(MaxedCardTradeClient::kGetRoute, Reply::Error("ZET-503", "down"));
  session.client.TryRefreshPlayerMaxedCardTrade();
  session.backend.Deliver();
  EXPECT_FALSE(session.client.WaitingForRefresh());
  EXPECT_EQ(session.caches.MaxedCardTradeCache->TradeCost(), 15);
}

// Contrasts two ways of handling an offer: the session's client writes it to the cache before
// calling back, while a client built without caches passes the raw answer to its caller.
TEST(MaxedCardTradeClient, OpeningTheTradeBagAppliesTheOfferAndALoadInstanceOnlyHandsItOn) {
  Session session;
  session.backend.Answer(MaxedCardTradeClient::kOpenBagRoute, Reply::Success(Offer(0, 12)));
  session.client.OpenPlayerMaxedCardTradeBag(session.Logs("success"), session.LogsCode());
  session.backend.Deliver();
  EXPECT_EQ(session.log, (std::vector<std::string>{"trade cost 12", "success"}));

  session.log.clear();
  // It shares the session's backend but gets null for its three caches, so this call must work
  // without touching them.
  MaxedCardTradeClient loader(session.backend.Client(), session.backend.Queue(), nullptr, nullptr, nullptr);
  session.backend.Answer(MaxedCardTradeClient::kGetRoute, Reply::Success(Offer(0, 30)));
  Json handed;
  loader.UpdatePlayerMaxedCardTrade([&](const Json& answer) { handed = answer; }, nullptr);
  session.backend.Deliver();
  EXPECT_EQ(session.backend.AskedRequests().back().way, FakeBackend::Way::Direct);
  EXPECT_EQ(handed["tradeCost"], 30);
  EXPECT_TRUE(session.log.empty());
  // Still the 12 from the opened bag, not the 30 that was just loaded: the second client left the
  // session's cache alone.
  EXPECT_EQ(session.caches.MaxedCardTradeCache->TradeCost(), 12);
}

}  // namespace
}  // namespace metagame
