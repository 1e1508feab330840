/*
 * Runs a ShopClient against a fake backend and checks the wallet, the goods, the purchase counts,
 * the requests and the order of events. Session logs in, loads the test store and writes cache
 * notifications, client events and callbacks to one log; the TEST_F tests inherit it, while the
 * plain TEST tables build a fresh one per case. A purchase changes the caches inside the call, and
 * its answer comes when the backend delivers, so tests often look twice: after the call and after
 * the answer. Replies for a route have to be set before the delivery that uses them.
 */
#include "metagame/clients/shop_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/fixtures/fake_backend.h"

namespace metagame {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// The fixture store with deals, consumables and a coin-priced remote offer
// over cards the fixture catalogue holds, and 10 coins a gem.
Json TestStore() {
  // The deals and consumables replace the payload's own lists, while the remote offer is appended
  // to those already there. Packs the tests buy but that are not written here, such as skin_blue,
  // gold_s and bag_rare, come from the payload.
  Json store = testing_support::FixtureLogin::Payload("store");
  // Expected gem amounts rest on this rate: 500 missing coins cost 50 gems.
  store["goldPerGem"] = 10;
  // Counts and price steps are set so that the pricing rules give different results: deal_owned
  // costs 40 + 10 x 2 = 60, deal_new 25 x 2 = 50. gift_card has an initial price of 30, yet its
  // hardCurrency of 0 is what gets charged.
  store["itemPacks"] = Json::parse(R"([
    {"packInfo": {"packId": "deal_owned", "buyInfo": {"hardCurrency": 40}, "initialPurchasePrice": 40,
                  "priceDeltaPerPurchase": 10, "purchaseCountLimit": 5, "lockedMultiplier": 3,
                  "reward": {"items": {"coach_2": 1}}}, "purchaseCount": 2},
    {"packInfo": {"packId": "deal_new", "buyInfo": {"hardCurrency": 25}, "initialPurchasePrice": 25,
                  "priceDeltaPerPurchase": 5, "purchaseCountLimit": 5, "lockedMultiplier": 2,
                  "reward": {"items": {"band": 1}}}, "purchaseCount": 1},
    {"packInfo": {"packId": "gift_card", "buyInfo": {"hardCurrency": 0}, "initialPurchasePrice": 30,
                  "lockedMultiplier": 2, "purchaseCountLimit": 1, "reward": {"items": {"coach_1": 1}}}},
    {"packInfo": {"packId": "gift_plain", "buyInfo": {"hardCurrency": 0}, "purchaseCountLimit": 1,
                  "reward": {"softCurrency": 250, "hardCurrency": 3, "items": {"diet": 2}}}},
    {"packInfo": {"packId": "gift_bags", "buyInfo": {"hardCurrency": 0}, "purchaseCountLimit": 1,
                  "reward": {"softCurrency": 50, "chests": {"gold": 1, "silver": 2}}}}])");
  store["consumablePacks"] = Json::parse(R"([
    {"packInfo": {"packId": "strings_3", "buyInfo": {"hardCurrency": 15}, "reward": {"items": {"string_new": 3}}}}])");
  // The price is 500 coins above the 12500 the player starts with, so the offer can be had only
  // when gems may cover the missing coins.
  store["segmentedPacks"].push_back(Json::parse(R"(
    {"id": "r_coins", "validUntil": "2026-12-29T12:00:00Z", "purchaseCount": 0,
     "packInfo": {"packId": "seg_coins", "purchaseCountLimit": 3, "buyInfo": {"softCurrency": 13000, "hardCurrency": 5},
                  "reward": {"hardCurrency": 20, "items": {"band": 2}, "chests": {"gold": 1}}}})"));
  return store;
}

// Body of a successful answer to the open-chest route. The coin amount doubles as a marker: a test
// recognises its own answer by it in the callback.
Json Prize(int32_t coins) {
  return {{"reward", {{"softCurrency", coins}, {"hardCurrency", 0}, {"items", Json::array()}}}};
}

// One login with the test store, a shop client over it, and a log of what
// the caches, the client's events and the callbacks did, in order.
struct Session {
  // The store is put in the cache before the observers are attached, so that update leaves no
  // entry and tests can expect an empty log until they act.
  Session() {
    backend.Login().LoadAll();
    caches.ShopCache->UpdateCache(TestStore());
    player_observer = core::MakeCacheObserver<IPlayerCacheReadonly>([this](const IPlayerCacheReadonly& player) {
      Log("player " + std::to_string(player.SoftCurrency()) + "/" + std::to_string(player.HardCurrency()));
    });
    inventory_observer =
        core::MakeCacheObserver<IInventoryCacheReadonly>([this](const IInventoryCacheReadonly&) { Log("inventory"); });
    // Notes the waiting flag as it stands during the notification, which lets a test tell that the
    // cache changed before the refresh was declared over.
    shop_observer = core::MakeCacheObserver<IShopCacheReadonly>(
        [this](const IShopCacheReadonly&) { Log(client.WaitingForRefresh() ? "shop (waiting)" : "shop"); });
    caches.PlayerCache->AddCacheObserverCallback(player_observer, true);
    caches.InventoryCache->AddCacheObserverCallback(inventory_observer, true);
    caches.ShopCache->AddCacheObserverCallback(shop_observer, true);
    subscriptions.push_back(client.TransactionFinished().Subscribe([this] { Log("finished"); }));
  }

  void Log(std::string entry) { log.push_back(std::move(entry)); }
  // The returned callback copies the entry but keeps a plain pointer to the session, so it may run
  // only while the session lives.
  std::function<void()> Logs(std::string entry) {
    return [this, entry] { Log(entry); };
  }
  // Coins, then gems, in the same form as the "player" log entries: "12500/340" at the start.
  std::string Wallet() const {
    return std::to_string(caches.PlayerCache->SoftCurrency()) + "/" +
           std::to_string(caches.PlayerCache->HardCurrency());
  }
  // Needs at least one request asked for, since back() on an empty list is undefined.
  const FakeBackend::Asked& LastAsked() const { return backend.AskedRequests().back(); }
  // Reads the attempts sent, not the requests asked for. They differ once something is retried: a
  // single refresh whose transport keeps failing leaves four sent entries.
  Json LastBody() const { return backend.SentRequests().back().body; }
  std::vector<std::string> AskedRoutes() const {
    std::vector<std::string> routes;
    for (const FakeBackend::Asked& asked : backend.AskedRequests()) routes.push_back(asked.route);
    return routes;
  }
  // Returns the cache's own offer rather than a copy, so the count that a purchase raises can be
  // read from it afterwards. An id the cache does not hold throws and ends the test.
  RemoteOffer& HeldRemoteOffer(const std::string& id) {
    for (const RemoteOffer& held : caches.ShopCache->RemoteOffers()) {
      // The shop cache keeps its offers for its life and lets the buyer count purchases on them.
      if (held.Id() == id) return const_cast<RemoteOffer&>(held);
    }
    throw std::out_of_range(id);
  }

  // Members are built in the order declared: the client is made from the backend and the caches,
  // so both must stay above it. Destruction runs the other way, so the client goes before them.
  FakeBackend backend;
  const CacheCollection& caches = backend.Caches();
  ShopClient client{backend.Login().Player(), backend.Client(),          backend.Queue(),        *caches.PlayerCache,
                    *caches.ShopCache,        *caches.OneTimeOfferCache, *caches.InventoryCache, *caches.BagCache,
                    backend.Analytics(),      backend.Login().Runtime()};
  std::vector<std::string> log;
  core::CacheObserver<IPlayerCacheReadonly> player_observer;
  core::CacheObserver<IInventoryCacheReadonly> inventory_observer;
  core::CacheObserver<IShopCacheReadonly> shop_observer;
  std::vector<core::Subscription> subscriptions;
};

// GoogleTest builds a new fixture for each TEST_F, so each starts with its own login, store and
// empty log. Protected inheritance lets the test bodies use the session's members by their bare
// names.
class ShopClientTest : public ::testing::Test, protected Session {
 protected:
  // The one-time offer "ot-1" of Tour2 held: its coins and gems given, then taken.
  void HoldOffer(int32_t coinsGiven, int32_t gemsGiven, int32_t coinsTaken, int32_t gemsTaken) {
    // Costs are passed as positive amounts: (300, 0, 0, 20) gives 300 coins for 20 gems and takes
    // the starting wallet to 12800/320.
    networking::MatchEndOfferMessage offer;
    offer.Id = "ot-1";
    offer.SoftCurrencyReward = coinsGiven;
    offer.HardCurrencyReward = gemsGiven;
    offer.SoftCurrencyCost = coinsTaken;
    offer.HardCurrencyCost = gemsTaken;
    caches.OneTimeOfferCache->AddOneTimeOffer("Tour2", &offer);
  }
};

// The fixture player starts with 12500 coins and 340 gems.
TEST(ShopClient, EveryPurchasePaysAndGrantsInTheCallAndSendsItsItemId) {
  // Each "player" entry shows the wallet after the change, so prices can be read off: the skin
  // leaves 220 of 340 gems and costs 120. Cards, skins and strings charge first and grant second;
  // the coin pack grants first, hence 13000/340 before 13000/330. A skin causes no "inventory"
  // entry, and the gift writes its coins and gems in one update.
  struct Case {
    const char* name;
    std::function<void(ShopClient&, std::function<void()> success)> buy;
    std::string item_id;
    std::vector<std::string> log;  // what the call itself caused
    std::function<void(const CacheCollection&)> check;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"skin", [](ShopClient& c, auto s) { c.BuySkinWithId("skin_blue", s, nullptr); }, "skin_blue",
       {"player 12500/220", "finished"},
       [](const CacheCollection& k) { EXPECT_TRUE(k.InventoryCache->HasSkin("skin_blue")); }},
      {"owned card", [](ShopClient& c, auto s) { c.BuyCardWithId("deal_owned", s, nullptr); }, "deal_owned",
       {"player 12500/280", "inventory", "finished"},  // 40 + 10 x 2
       [](const CacheCollection& k) {
         EXPECT_EQ(k.InventoryCache->GetCopiesOwned("coach_2"), 1);
         // The price was taken with the count still at 2; had the count risen first, the deal
         // would have cost 70 gems instead of 60.
         EXPECT_EQ(k.ShopCache->GetStoreItem("deal_owned").PurchaseCount(), 3);
       }},
      {"card not owned", [](ShopClient& c, auto s) { c.BuyCardWithId("deal_new", s, nullptr); }, "deal_new",
       {"player 12500/290", "inventory", "finished"},  // 25 x 2
       [](const CacheCollection& k) {
         // While the card is not owned the price is the initial 25 times the multiplier 2; the
         // step of 5 and the count of 1 do not enter it.
         EXPECT_EQ(k.InventoryCache->GetCopiesOwned("band"), 1);
         EXPECT_EQ(k.ShopCache->GetStoreItem("deal_new").PurchaseCount(), 2);
       }},
      {"gift card, owned", [](ShopClient& c, auto s) { c.BuyCardWithId("gift_card", s, nullptr); }, "gift_card",
       {"inventory", "finished"},  // a gift costs its Cost, 0
       [](const CacheCollection& k) { EXPECT_EQ(k.InventoryCache->GetCopiesOwned("coach_1"), 6); }},
      {"consumable", [](ShopClient& c, auto s) { c.BuyConsumableWithId("strings_3", s, nullptr); }, "strings_3",
       {"player 12500/325", "inventory", "finished"},
       [](const CacheCollection& k) { EXPECT_EQ(k.InventoryCache->GetCopiesOwned("string_new"), 3); }},
      {"coins", [](ShopClient& c, auto s) { c.BuyCoinsPackWithId("gold_s", s); }, "gold_s",
       {"player 13000/340", "player 13000/330", "finished"}, nullptr},
      {"gift without bags", [](ShopClient& c, auto s) {
         // The adapter passes success on only when the prize is empty, so a prize reported for a
         // gift without bags would leave the final "success" entry out and fail the case.
         c.BuyGiftPackWithId("gift_plain", [s](const std::optional<BagPrize>& prize) { if (!prize) s(); }, nullptr); },
       "gift_plain", {"inventory", "player 12750/343", "finished"},
       [](const CacheCollection& k) {
         EXPECT_EQ(k.InventoryCache->GetCopiesOwned("diet"), 2);
         EXPECT_EQ(k.ShopCache->GetStoreItem("gift_plain").PurchaseCount(), 1);
       }},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;  // a fresh login per case
    c.buy(session.client, session.Logs("success"));
    // Compared before the answer is delivered, so a success callback run too early would show up
    // here as an extra entry.
    EXPECT_EQ(session.log, c.log);
    if (c.check) c.check(session.caches);
    // An assertion that stops the test, because LastAsked and LastBody below need an element to
    // read.
    ASSERT_EQ(session.backend.AskedRequests().size(), 1u);
    EXPECT_EQ(session.LastAsked().route, ShopClient::kBuyPackRoute);
    EXPECT_FALSE(session.LastAsked().options.has_value());  // default options: strategy Abort
    EXPECT_EQ(session.LastBody(), Json({{"itemID", c.item_id}}));
    // With the log cleared, the exact match after delivery also shows that the answer does not
    // apply the purchase a second time: no further wallet, inventory or "finished" entry may
    // appear.
    session.log.clear();
    session.backend.Deliver();
    EXPECT_EQ(session.log, std::vector<std::string>{"success"});
  }
}

// The wallet, the goods and the deals' counts the table below can change.
std::string Held(const CacheCollection& k) {
  // Builds one string, so two states compare with a single equality and a mismatch prints legibly.
  // Pending bags and remote offers are not part of it; the tests concerned with those check them
  // on their own.
  std::string held =
      std::to_string(k.PlayerCache->SoftCurrency()) + "/" + std::to_string(k.PlayerCache->HardCurrency());
  for (const char* item : {"coach_1", "coach_2", "band", "diet", "string_new"}) {
    // "none" differs from 0 copies on purpose of the comparison: undoing the purchase of a card
    // not held before has to remove the card itself, not just bring its copies down to 0.
    held += std::string(" ") + item + "=" +
            (k.InventoryCache->HasItem(item) ? std::to_string(k.InventoryCache->GetCopiesOwned(item)) : "none");
  }
  held += k.InventoryCache->HasSkin("skin_blue") ? " skin_blue" : " no skin_blue";
  for (const char* deal : {"deal_owned", "deal_new", "gift_card", "gift_plain"}) {
    held += std::string(" ") + deal + "#" + std::to_string(k.ShopCache->GetStoreItem(deal).PurchaseCount());
  }
  return held;
}

// Refused by an error code or by the transport: what the call applied is
// given back, then the failure runs; the request waits at the head of the
// queue, and an acceptance of it, sent again, applies it once more.
TEST(ShopClient, ARefusedPurchaseGivesBackWhatItsCallChangedAndARetriedOneTakesItAgain) {
  using Failed = std::function<void()>;
  // Some failure callbacks carry an error code and others take nothing, so each entry adapts its
  // call to a plain Failed. The conversion takes no failure callback at all, which is what hears =
  // false stands for.
  struct Case {
    const char* name;
    const char* route;
    std::function<void(ShopClient&, Failed failed)> buy;
    bool hears;  // the call takes a failure
  };
  const std::vector<Case> cases = {
      {"skin", ShopClient::kBuyPackRoute, [](ShopClient& c, Failed f) { c.BuySkinWithId("skin_blue", nullptr, f); },
       true},
      {"owned card", ShopClient::kBuyPackRoute,
       [](ShopClient& c, Failed f) { c.BuyCardWithId("deal_owned", nullptr, [f](const std::string&) { f(); }); }, true},
      {"card not owned", ShopClient::kBuyPackRoute,
       [](ShopClient& c, Failed f) { c.BuyCardWithId("deal_new", nullptr, [f](const std::string&) { f(); }); }, true},
      {"gift card", ShopClient::kBuyPackRoute,
       [](ShopClient& c, Failed f) { c.BuyCardWithId("gift_card", nullptr, [f](const std::string&) { f(); }); }, true},
      {"strings", ShopClient::kBuyPackRoute,
       [](ShopClient& c, Failed f) { c.BuyConsumableWithId("strings_3", nullptr, f); }, true},
      {"free gift", ShopClient::kBuyPackRoute,
       [](ShopClient& c, Failed f) { c.BuyGiftPackWithId("gift_plain", nullptr, [f](const std::string&) { f(); }); },
       true},
      // 13,000 coins with 12,500 held: 50 gems.
      {"gems for coins", ShopClient::kConvertGemsToPayCoinsRoute,
       [](ShopClient& c, Failed) { c.ConvertGemsToPayCoins(13000, nullptr); }, false},
  };
  const std::vector<std::pair<const char*, Reply>> refusals = {{"code", Reply::Error("ZET-503")},
                                                               {"transport", Reply::Transport("UNAVAILABLE")}};
  for (const Case& c : cases) {
    for (const auto& [how, refusal] : refusals) {
      SCOPED_TRACE(std::string(c.name) + ", " + how);
      Session session;
      // The refusal is used up by the first attempt. The resent one gets the backend's default
      // answer, an acceptance.
      session.backend.AnswerOnce(c.route, refusal);
      const std::string before = Held(session.caches);
      // A counter rather than a flag, so a failure callback run twice would be noticed.
      int failed = 0;
      c.buy(session.client, [&failed] { ++failed; });
      const std::string applied = Held(session.caches);
      // Without this check, a call that did nothing would pass the comparison with the earlier
      // state below.
      EXPECT_NE(applied, before) << "applied at the call";
      session.backend.Deliver();
      EXPECT_EQ(Held(session.caches), before);
      EXPECT_EQ(failed, c.hears ? 1 : 0);
      // The refusal stopped the queue once; the request stays in it until ResumeRequests.
      EXPECT_EQ(session.backend.Aborts().size(), 1u);

      // Resumed, the queue sends it again and the backend accepts it now.
      session.backend.RealQueue().ResumeRequests();
      session.backend.Deliver();
      // Equal to the state right after the call, so the accepted retry has charged and granted
      // exactly once, not on top of an earlier charge.
      EXPECT_EQ(Held(session.caches), applied);
    }
  }
}

// Two purchases or claims of one thing in flight at once, answered in every
// order the queue allows (it resends a refused request, restart on errors
// off): once every request is answered the caches hold what a session in
// which only the accepted requests ran holds.
TEST(ShopClient, OverlappingPurchasesOfOneThingEndAtWhatTheBackendAccepted) {
  using Buy = std::function<void(ShopClient&)>;
  // Overlap matters for this deal because its price depends on what earlier buys left behind: the
  // first one makes the card owned and raises the count. Undoing the first while the second is
  // still open must therefore not disturb what the second ends up costing.
  const Buy card = [](ShopClient& c) { c.BuyCardWithId("deal_new", nullptr, nullptr); };
  const Buy gift = [](ShopClient& c) { c.BuyGiftPackWithId("gift_plain", nullptr, nullptr); };
  const Reply ok = Reply::Success(Json::object());
  const Reply spent = Reply::Error("ZET-409", "spent");
  struct Case {
    const char* name;
    Buy buy;
    bool second_after_first_answer;  // else both before any answer
    std::vector<Reply> replies;      // in the order the attempts are sent
    Reply then;                      // every later attempt
    int accepted;
  };
  // In the fourth case, for example, attempt 1 is the first purchase and gets ZET-503. Once
  // resumed, attempt 2 is the same purchase and is accepted. Attempt 3 is the second purchase,
  // refused as spent however often it is resent, so one purchase counts as accepted.
  const std::vector<Case> cases = {
      {"card: first refused, both resent and accepted", card, false, {Reply::Error("ZET-503")}, ok, 2},
      {"card: first lost, both accepted after it", card, false, {Reply::Transport("UNAVAILABLE")}, ok, 2},
      {"card: first accepted, second refused", card, false, {ok}, spent, 1},
      {"card: first refused, resent and accepted, second refused",
       card,
       false,
       {Reply::Error("ZET-503"), ok},
       spent,
       1},
      {"gift: refused, claimed again, first accepted, second spent",
       gift,
       true,
       {Reply::Error("ZET-503"), ok},
       spent,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs just the accepted number of buys, one answered before the next begins, with default
    // replies. No overlap or refusal can affect this result, so it serves as the expected state.
    Session reference;
    for (int i = 0; i < c.accepted; ++i) {
      c.buy(reference.client);
      reference.backend.Deliver();
    }
    Session session;
    // The single-use replies are consumed first, in the order given; the standing answer covers
    // the attempts after them.
    for (const Reply& reply : c.replies) session.backend.AnswerOnce(ShopClient::kBuyPackRoute, reply);
    session.backend.Answer(ShopClient::kBuyPackRoute, c.then);
    c.buy(session.client);
    if (!c.second_after_first_answer) c.buy(session.client);
    session.backend.Deliver();
    // A gift whose claim is unanswered cannot be claimed again, so its second claim has to wait
    // until the refusal has undone the first.
    if (c.second_after_first_answer) c.buy(session.client);
    // A refusal stops the queue, so several rounds let the refused request go out again and the
    // one behind it get its answer. Further rounds resend a purchase that stays refused, and that
    // must not be undone twice.
    for (int resume = 0; resume < 3; ++resume) {
      session.backend.RealQueue().ResumeRequests();
      session.backend.Deliver();
    }
    EXPECT_EQ(Held(session.caches), Held(reference.caches));
  }
}

// A purchase the wallet cannot cover, of a skin owned already, or of goods
// the catalogue does not know changes nothing and sends nothing.
TEST(ShopClient, APurchaseThatCannotBeHadChangesAndSendsNothing) {
  Json rookie_pack = TestStore();
  // At 15 gems out of 340 this pack is affordable, which leaves the unknown card as the sole
  // reason for the purchase to fail.
  rookie_pack["consumablePacks"].push_back(
      Json::parse(R"({"packInfo": {"packId": "strings_x", "buyInfo": {"hardCurrency": 15},
                                   "reward": {"items": {"no_such_card": 3}}}})"));
  // The gems are set below each price: 80 against 90 for the bag, 20 against 50 for the card, 10
  // against 15 for the strings, 0 against 120 for the skin. The last two cases have plenty and
  // fail for another reason.
  struct Case {
    const char* name;
    int32_t gems;
    std::function<void(ShopClient&)> buy;
    bool throws;
    bool owned_first = false;
  };
  const std::vector<Case> cases = {
      {"a bag beyond the gems", 80, [](ShopClient& c) { c.BuyBagPackWithId("bag_rare", nullptr, nullptr); }, false},
      {"a card beyond the gems", 20, [](ShopClient& c) { c.BuyCardWithId("deal_new", nullptr, nullptr); }, false},
      {"strings beyond the gems", 10, [](ShopClient& c) { c.BuyConsumableWithId("strings_3", nullptr, nullptr); },
       false},
      {"a skin beyond the gems", 0, [](ShopClient& c) { c.BuySkinWithId("skin_blue", nullptr, nullptr); }, false},
      // Bought once first: the second buy must change nothing after it.
      {"a skin owned", 340, [](ShopClient& c) { c.BuySkinWithId("skin_blue", nullptr, nullptr); }, false, true},
      {"strings of a card the catalogue lacks", 340,
       [](ShopClient& c) { c.BuyConsumableWithId("strings_x", nullptr, nullptr); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session session;
    session.caches.ShopCache->UpdateCache(rookie_pack);
    session.caches.PlayerCache->SetHardCurrency(c.gems);
    // Comes before the snapshot and the request count, so the comparison covers the second buy
    // alone. The first leaves 220 gems, enough for another 120, so ownership and not the price is
    // what stops the second.
    if (c.owned_first) c.buy(session.client);
    const std::string before = Held(session.caches);
    const size_t asked = session.backend.AskedRequests().size();
    if (c.throws) {
      // Types derived from std::logic_error, such as std::out_of_range, also satisfy this.
      EXPECT_THROW(c.buy(session.client), std::logic_error);
    } else {
      c.buy(session.client);
    }
    EXPECT_EQ(Held(session.caches), before);
    EXPECT_EQ(session.backend.AskedRequests().size(), asked);
  }
}

TEST_F(ShopClientTest, AFreeGiftIsClaimedOnceWhileItsClaimIsOnItsWay) {
  client.BuyGiftPackWithId("gift_plain", nullptr, nullptr);
  const std::string claimed = Held(caches);
  // Called before any delivery, so the first claim is still unanswered. The gift costs nothing, so
  // no wallet check could hold the second claim back.
  client.BuyGiftPackWithId("gift_plain", nullptr, nullptr);
  EXPECT_EQ(Held(caches), claimed);
  EXPECT_EQ(backend.AskedRequests().size(), 1u);
}

TEST_F(ShopClientTest, ARefusedCoinPackTakesBackTheCoinsAndGivesBackTheGems) {
  // This purchase takes no failure callback, so the wallet is where the refusal shows: the 500
  // coins go back and the 10 gems return.
  backend.Answer(ShopClient::kBuyPackRoute, Reply::Error("ZET-503"));
  client.BuyCoinsPackWithId("gold_s", Logs("success"));
  EXPECT_EQ(Wallet(), "13000/330");
  backend.Deliver();
  EXPECT_EQ(Wallet(), "12500/340");
  EXPECT_NE(log.back(), "success");
}

TEST_F(ShopClientTest, AnUnknownPackThrowsBeforeAnythingChanges) {
  EXPECT_THROW(client.BuySkinWithId("no_such", nullptr, nullptr), std::out_of_range);
  EXPECT_THROW(client.BuyCardWithId("no_such", nullptr, nullptr), std::out_of_range);
  // gold_s and bag_rare do exist, but as packs of another kind: an id is looked up only among the
  // packs the called method sells.
  EXPECT_THROW(client.BuyBagPackWithId("gold_s", nullptr, nullptr), std::out_of_range);
  EXPECT_THROW(client.BuyCoinsPackWithId("bag_rare", nullptr), std::out_of_range);
  EXPECT_EQ(Wallet(), "12500/340");
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(backend.AskedRequests().empty());
}

TEST_F(ShopClientTest, ABagPackIsOpenedOnceBoughtAndFinishesOnlyThen) {
  client.BuyBagPackWithId(
      "bag_rare",
      [this](const BagPrize& prize, const std::string& bag) { Log(bag + " " + std::to_string(prize.SoftCurrency())); },
      nullptr);
  // No "finished" yet, unlike the purchases that grant their goods in the call: a bag pack is
  // complete once its bag has been opened.
  EXPECT_EQ(log, std::vector<std::string>{"player 12500/250"});
  // Can still be set here, since the open request is not asked for until the purchase has been
  // accepted.
  backend.Answer(ShopClient::kOpenPendingChestRoute, Reply::Success(Prize(77)));
  backend.Deliver();
  EXPECT_EQ(AskedRoutes(), (std::vector<std::string>{ShopClient::kBuyPackRoute, ShopClient::kOpenPendingChestRoute}));
  const FakeBackend::Asked& open = LastAsked();
  ASSERT_TRUE(open.options.has_value());
  EXPECT_EQ(open.options->ErrorHandlingStrategy, core::MetagameErrorHandlingStrategy::Recover);
  // Neither this body nor the answer names the bag; the "rare" handed to the callback comes from
  // the client's side.
  EXPECT_EQ(LastBody(), Json::object());
  EXPECT_EQ(log, (std::vector<std::string>{"player 12500/250", "rare 77", "finished"}));
}

TEST_F(ShopClientTest, ARefusedBagPackGivesTheGemsBackAndTakesThemAgainWhenTheResentPurchaseIsAnswered) {
  backend.AnswerOnce(ShopClient::kBuyPackRoute, Reply::Error("ZET-503"));
  std::string code;
  std::vector<int32_t> prizes;
  client.BuyBagPackWithId(
      "bag_rare", [&](const BagPrize& prize, const std::string&) { prizes.push_back(prize.SoftCurrency()); },
      [&](const std::string& c) { code = c; });
  EXPECT_EQ(Wallet(), "12500/250");
  backend.Deliver();
  EXPECT_EQ(code, "ZET-503");
  EXPECT_EQ(Wallet(), "12500/340");
  // The refused purchase must not lead to an open request, as there is no bag to open yet.
  EXPECT_EQ(AskedRoutes(), std::vector<std::string>{ShopClient::kBuyPackRoute});

  // The queue keeps a refused purchase and sends it again on a resume: accepted then, it is paid for once.
  backend.Answer(ShopClient::kOpenPendingChestRoute, Reply::Success(Prize(5)));
  backend.RealQueue().ResumeRequests();
  backend.Deliver();
  // Gems go 340, 250, 340 and 250 again. The prize callback given at the first call still serves
  // the resent purchase, even though the failure callback has already run.
  EXPECT_EQ(Wallet(), "12500/250");
  EXPECT_EQ(prizes, std::vector<int32_t>{5});
}

TEST_F(ShopClientTest, AGiftWithBagsOpensItsFirstBagTypeOnly) {
  std::vector<int32_t> prizes;
  client.BuyGiftPackWithId(
      "gift_bags",
      [&](const std::optional<BagPrize>& prize) {
        // Leaves the lambda alone when it fails, not the test, and so keeps an empty prize from
        // being dereferenced on the next line.
        ASSERT_TRUE(prize.has_value());
        prizes.push_back(prize->SoftCurrency());
      },
      nullptr);
  // "finished" comes within the call here, before the bag is opened, in contrast to a bought bag
  // pack. The reward has no items, so there is no "inventory" entry.
  EXPECT_EQ(log, (std::vector<std::string>{"player 12550/340", "finished"}));
  backend.Answer(ShopClient::kOpenPendingChestRoute, Reply::Success(Prize(9)));
  backend.Deliver();
  EXPECT_EQ(AskedRoutes(), (std::vector<std::string>{ShopClient::kBuyPackRoute, ShopClient::kOpenPendingChestRoute}));
  EXPECT_EQ(prizes, std::vector<int32_t>{9});
  EXPECT_EQ(log.back(), "finished");
}

TEST_F(ShopClientTest, ABoughtBagWhosePrizeDoesNotReadCallsNobody) {
  bool called = false;
  client.OpenBoughtBag("gold", [&](const BagPrize&, const std::string&) { called = true; });
  // The reward is a string where an object belongs, so no prize can be read from it. Neither the
  // callback nor "finished" may follow, although the request itself succeeded.
  backend.Answer(ShopClient::kOpenPendingChestRoute, Reply::Success({{"reward", "none"}}));
  backend.Deliver();
  EXPECT_FALSE(called);
  EXPECT_TRUE(log.empty());
}

TEST_F(ShopClientTest, ATemporaryPackGrantsThenChargesAndReportsTheServersPack) {
  HoldOffer(300, 0, 0, 20);

  // Checks that the call throws at all, since the try block below would pass silently if it did
  // not; that block is there to read the message.
  EXPECT_THROW(client.BuyTemporaryPack("ot-2", nullptr, nullptr), std::logic_error);
  try {
    client.BuyTemporaryPack("ot-2", nullptr, nullptr);
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "trying to buy a one time offer ot-2 that is different from current offer ot-1");
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(backend.AskedRequests().empty());

  std::vector<int32_t> reported;
  client.BuyTemporaryPack(
      "ot-1",
      [&](int32_t a, int32_t b, int32_t c, int32_t d) {
        reported = {a, b, c, d};
      },
      nullptr);
  // Zero amounts are skipped: one write for the coins given, one for the gems taken.
  EXPECT_EQ(log, (std::vector<std::string>{"player 12800/340", "player 12800/320", "finished"}));
  EXPECT_EQ(LastAsked().route, ShopClient::kBuyTemporaryPackRoute);
  EXPECT_EQ(LastBody(), Json({{"itemID", "ot-1"}}));
  // The answer differs from the held offer, which asks no coins and gives no gems. Reporting 1 and
  // 4 therefore proves that the numbers come from the answer, in the order price coins, price
  // gems, reward coins, reward gems.
  backend.Answer(ShopClient::kBuyTemporaryPackRoute,
                 Reply::Success({{"pack",
                                  {{"buyInfo", {{"softCurrency", 1}, {"hardCurrency", 20}}},
                                   {"reward", {{"softCurrency", 300}, {"hardCurrency", 4}}}}}}));
  backend.Deliver();
  EXPECT_EQ(reported, (std::vector<int32_t>{1, 20, 300, 4}));
}

TEST_F(ShopClientTest, ATemporaryPackWithoutAHeldOfferThrowsAndChangesNothing) {
  EXPECT_THROW(client.BuyTemporaryPack("ot-1", nullptr, nullptr), std::logic_error);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(backend.AskedRequests().empty());
}

TEST_F(ShopClientTest, ATemporaryPackIsBoughtOnceAtATimeAndARefusalUndoesExactlyWhatItChanged) {
  HoldOffer(1000, 2, 14000, 30);
  std::vector<std::string> failures;
  backend.AnswerOnce(ShopClient::kBuyTemporaryPackRoute, Reply::Error("ZET-503"));

  client.BuyTemporaryPack("ot-1", nullptr, [&](const std::string& code) { failures.push_back(code); });
  // The coins cost more than held: they stop at 0, and the refusal gives back only what was taken.
  EXPECT_EQ(Wallet(), "0/312");
  EXPECT_TRUE(client.BuyingTemporaryPack());
  // Ignored without a word while the first purchase is open: no charge, no request and no failure
  // callback, which is why failures holds a single code at the end.
  client.BuyTemporaryPack("ot-1", nullptr, [&](const std::string& code) { failures.push_back(code); });
  EXPECT_EQ(Wallet(), "0/312");
  EXPECT_EQ(AskedRoutes(), std::vector<std::string>{ShopClient::kBuyTemporaryPackRoute});

  backend.Deliver();
  EXPECT_EQ(failures, std::vector<std::string>{"ZET-503"});
  EXPECT_EQ(Wallet(), "12500/340");
  EXPECT_FALSE(client.BuyingTemporaryPack());
  EXPECT_TRUE(caches.OneTimeOfferCache->HasValidOffer()) << "a refused offer can be bought again";
}

TEST_F(ShopClientTest, ConvertingGemsTopsTheCoinsUpAndAlwaysSendsTheRoute) {
  struct Case {
    int64_t balance;
    int32_t coins;
    double coins_per_gem;
    std::string wallet;
  };
  // The balance ends at exactly the coins asked for, even when the gems are rounded up: with 31
  // held, 7 gems are worth 70 coins but 69 are added. The conversion tops up and does not spend
  // the coins.
  const std::vector<Case> cases = {
      {30, 100, 10, "100/333"},   // 70 coins lacking: 7 gems
      {31, 100, 10, "100/333"},   // 69 lacking: rounded up
      {150, 100, 10, "150/340"},  // enough: nothing changes
      {100, 100, 10, "100/340"},  // exactly enough
      {30, 100, 0, "30/340"},     // no rate to price the coins: nothing is given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallet);
    // The cases share one session, so the rate and both balances are set anew for each.
    Json store = TestStore();
    store["goldPerGem"] = c.coins_per_gem;
    caches.ShopCache->UpdateCache(store);
    caches.PlayerCache->SetSoftCurrency(c.balance);
    caches.PlayerCache->SetHardCurrency(340);
    bool succeeded = false;
    client.ConvertGemsToPayCoins(c.coins, [&] { succeeded = true; });
    EXPECT_EQ(Wallet(), c.wallet);
    EXPECT_EQ(LastAsked().route, ShopClient::kConvertGemsToPayCoinsRoute);
    EXPECT_EQ(LastBody(), Json({{"coins", c.coins}}));
    // Answered inside the loop, so no conversion is still open when the next case overwrites the
    // balances.
    backend.Deliver();
    EXPECT_TRUE(succeeded);
  }
}

TEST_F(ShopClientTest, ARemoteOfferIsPaidClaimedAndReportedBeforeAnyAnswer) {
  RemoteOffer* offer = &HeldRemoteOffer("r_coins");
  // Compared as a difference, so bags already pending after the login do not matter.
  const int32_t bags_before = caches.BagCache->CountPendingChests();
  int32_t paid_coins = -1;
  int32_t paid_gems = -1;
  // The true flag lets gems cover missing coins and travels in the request as forceGems.
  client.BuyRemoteOfferWithCurrency(*offer, true, [&](const ClaimedReward& reward, int32_t coins, int32_t gems) {
    Log("success");
    paid_coins = coins;
    paid_gems = gems;
    EXPECT_EQ(reward.PackReward.HardCurrency(), 20);
  });
  // 13000 coins with 12500 held: the 500 lacking cost 50 gems, on top of the 5.
  EXPECT_EQ(paid_coins, 12500);
  EXPECT_EQ(paid_gems, 55);
  // 340 gems less the 55 paid plus the 20 rewarded make 305.
  EXPECT_EQ(Wallet(), "0/305");
  EXPECT_EQ(offer->PurchaseCount(), 1);
  EXPECT_EQ(caches.InventoryCache->GetCopiesOwned("band"), 2);
  EXPECT_EQ(caches.BagCache->CountPendingChests(), bags_before + 1);
  EXPECT_EQ(log.back(), "finished");
  // Nothing has been delivered in this test, so both entries come from the call itself, the
  // callback ahead of the event.
  EXPECT_EQ(log[log.size() - 2], "success");
  EXPECT_EQ(LastAsked().route, ShopClient::kBuyRemotePackRoute);
  EXPECT_EQ(LastBody(), Json({{"offerID", "r_coins"}, {"packID", "seg_coins"}, {"forceGems", true}}));
}

TEST_F(ShopClientTest, ARefusedRemoteOfferPutsBackThePriceAndTheRewardsCurrencies) {
  backend.Answer(ShopClient::kBuyRemotePackRoute, Reply::Error("ZET-503"));
  client.BuyRemoteOfferWithCurrency(HeldRemoteOffer("r_coins"), true, nullptr);
  EXPECT_EQ(Wallet(), "0/305");
  // The undo takes off the rewarded 20 gems and returns the 55 paid, 305 - 20 + 55 = 340, along
  // with the 12500 coins.
  backend.Deliver();
  EXPECT_EQ(Wallet(), "12500/340");
}

TEST_F(ShopClientTest, ARemoteOfferThatCannotBePaidGrantsAndSendsNothing) {
  RemoteOffer* offer = &HeldRemoteOffer("r_coins");
  bool called = false;
  // With the flag off, 12500 coins cannot meet the price of 13000, although the 340 gems would
  // have covered the gap.
  client.BuyRemoteOfferWithCurrency(*offer, false, [&](const ClaimedReward&, int32_t, int32_t) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(Wallet(), "12500/340");
  EXPECT_EQ(offer->PurchaseCount(), 0);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(backend.AskedRequests().empty());
}

TEST_F(ShopClientTest, TryRefreshShopRaisesLoadingThenLoadedAroundTheCacheRefresh) {
  subscriptions.push_back(
      client.LoadingShop().Subscribe([this] { Log(client.WaitingForRefresh() ? "loading (waiting)" : "loading"); }));
  subscriptions.push_back(
      client.LoadedShop().Subscribe([this] { Log(client.WaitingForRefresh() ? "loaded (waiting)" : "loaded"); }));
  client.TryRefreshShop();
  EXPECT_TRUE(client.WaitingForRefresh());
  const FakeBackend::Asked& asked = LastAsked();
  EXPECT_EQ(asked.route, ShopClient::kGetPlayerStoreRoute);
  EXPECT_EQ(asked.way, FakeBackend::Way::Queued);
  ASSERT_TRUE(asked.options.has_value());
  EXPECT_EQ(asked.options->MaxRetries, 3);
  EXPECT_FALSE(asked.options->ErrorHandlingStrategy.has_value());
  EXPECT_EQ(LastBody(),
            Json({{"playerId", backend.Login().PlayerId()}, {"accessToken", caches.PlayerCache->PlayerAccessToken()}}));
  Json store = TestStore();
  store["itemPacksValidUntil"] = "2026-12-31T00:00:00Z";
  backend.Answer(ShopClient::kGetPlayerStoreRoute, Reply::Success(store));
  backend.Deliver();
  // Loading is raised before the flag is set, the cache is updated while it is up, and loaded
  // comes after it is cleared. A listener to loaded can thus rely on a filled cache and no refresh
  // under way.
  EXPECT_EQ(log, (std::vector<std::string>{"loading", "shop (waiting)", "loaded"}));
  EXPECT_FALSE(client.WaitingForRefresh());
  EXPECT_EQ(caches.ShopCache->ExpirationDate(), core::Get<core::DateTime>(store, "itemPacksValidUntil"));
}

TEST_F(ShopClientTest, ARefreshThatFailsForGoodOrDoesNotReadClearsTheFlagAndChangesNothing) {
  subscriptions.push_back(client.LoadedShop().Subscribe([this] { Log("loaded"); }));
  const core::DateTime expiry = caches.ShopCache->ExpirationDate();
  backend.Answer(ShopClient::kGetPlayerStoreRoute, Reply::Transport("timeout"));
  client.TryRefreshShop();
  // Retries need time to pass, so the backend is run for a while instead of delivering once.
  backend.RunFor(30.0f);
  EXPECT_EQ(backend.SentRequests().size(), 4u);  // the first attempt and 3 retries
  EXPECT_FALSE(client.WaitingForRefresh());

  backend.Reconnect();
  // A string where a list belongs makes the store unreadable, and the cache must keep its former
  // expiry rather than take over part of the answer.
  backend.Answer(ShopClient::kGetPlayerStoreRoute, Reply::Success({{"itemPacks", "none"}}));
  client.TryRefreshShop();
  backend.Deliver();
  EXPECT_FALSE(client.WaitingForRefresh());
  EXPECT_EQ(caches.ShopCache->ExpirationDate(), expiry);
  // Neither failure may notify the shop observers or raise loaded, which would announce a store
  // that did not arrive.
  EXPECT_TRUE(log.empty());
}

TEST_F(ShopClientTest, UpdateShopGoesStraightToTheConnectionAndRefreshShopAppliesTheAnswer) {
  Json store = TestStore();
  store["itemPacksValidUntil"] = "2026-12-30T00:00:00Z";
  backend.Answer(ShopClient::kGetPlayerStoreRoute, Reply::Success(store));
  Json handed;
  client.UpdateShop([&](const Json& answer) { handed = answer; }, nullptr);
  backend.Deliver();
  EXPECT_EQ(LastAsked().way, FakeBackend::Way::Direct);
  EXPECT_EQ(handed, store);
  EXPECT_TRUE(log.empty());  // UpdateShop leaves the caches to its caller
  client.RefreshShop();
  backend.Deliver();
  // The entry lacks "(waiting)": RefreshShop, unlike TryRefreshShop, does not have the flag raised
  // while the cache updates.
  EXPECT_EQ(log, std::vector<std::string>{"shop"});
  EXPECT_EQ(caches.ShopCache->ExpirationDate(), core::Get<core::DateTime>(store, "itemPacksValidUntil"));

  backend.Answer(ShopClient::kGetPlayerStoreRoute, Reply::Error("ZET-401", "", {{"why", "token"}}));
  std::string code;
  Json data;
  client.UpdateShop(nullptr, [&](const Json& d, const std::string& c) {
    data = d;
    code = c;
  });
  backend.Deliver();
  EXPECT_EQ(code, "ZET-401");
  // The error's extra data reaches the callback under the "payload" key, not as the top-level
  // object.
  EXPECT_EQ(data["payload"], Json({{"why", "token"}}));
}

TEST_F(ShopClientTest, AnswersArrivingAfterTheClientIsGoneReachNobody) {
  bool called = false;
  {
    // A second client over the same caches and queue, destroyed at the end of the block with both
    // its requests unanswered. called lives outside the block, so the callback's reference stays
    // valid.
    ShopClient gone(backend.Login().Player(), backend.Client(), backend.Queue(), *caches.PlayerCache, *caches.ShopCache,
                    *caches.OneTimeOfferCache, *caches.InventoryCache, *caches.BagCache, backend.Analytics(),
                    backend.Login().Runtime());
    gone.BuyBagPackWithId(
        "bag_rare", [&](const BagPrize&, const std::string&) { called = true; }, nullptr);
    gone.TryRefreshShop();
  }
  backend.Deliver();
  EXPECT_FALSE(called);
  // The bag purchase is answered, yet no open request follows, because the client that would have
  // asked for it is gone.
  EXPECT_EQ(AskedRoutes(), (std::vector<std::string>{ShopClient::kBuyPackRoute, ShopClient::kGetPlayerStoreRoute}));
}

}  // namespace
}  // namespace metagame
