// The remote offer purchase on the screen bench over the fake backend: the
// real shop client and caches of the fixture login (12500 coins, 340 gems,
// the skin "skin_red" owned; 10 coins a gem here), real generic popups,
// recording currency popups and reward presenter. A purchase that goes
// ahead is read back from the backend's "buyRemotePack" request.

#include "ui/screens/shop/offer_purchase_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/recording_reward_handler.h"
#include "testing/screens/screen_bench.h"
#include "testing/shop/recording_shop_screens.h"

namespace shop {
namespace {

using core::Json;
using metagame::ShopClient;

// The defaults describe an offer that can be bought: the empty buyInfo makes it free, 0 of its 3
// purchases are used up and its expiry lies ahead of the fixture's clock. A test sets just the
// fields its case turns on.
struct OfferFields {
  std::string id;
  Json buyInfo = Json::object();
  Json reward = {{"items", {{"band", 1}}}};
  int limit = 3;
  int purchases = 0;
  std::string validUntil = "2026-12-29T12:00:00Z";
};

// Builds one "segmentedPacks" entry. The expiry and the purchase count sit on the offer itself,
// while limit, price and reward sit in its packInfo, so a sold-out offer takes a value from both
// levels, such as a count of 2 against a limit of 2.
Json OfferJson(const OfferFields& fields) {
  return {{"id", fields.id},
          {"validUntil", fields.validUntil},
          {"purchaseCount", fields.purchases},
          {"packInfo",
           {{"packId", "pack_" + fields.id},
            {"purchaseCountLimit", fields.limit},
            {"buyInfo", fields.buyInfo},
            {"reward", fields.reward}}}};
}

class OfferPurchaseTest : public ::testing::Test {
 protected:
  OfferPurchaseTest() {
    backend.Login().LoadAll();
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    popup = std::make_shared<testing_main_hub::RecordingPopup>(bench.World(), "OfferPopup", log);
    root = std::make_shared<testing_main_hub::RecordingPopup>(bench.World(), "Root", log);
    bench.Wireframe().ShowOnWindow(*popup);
    popup->PresentImplementation();
    // The popup writes to the same log as the shop screens, so what its presenting left there is
    // dropped; otherwise it would lead the first TakeLog of a test.
    log->clear();
  }

  // The store holds the offers; the player the given coins and gems.
  void Load(const std::vector<OfferFields>& offers, int64_t coins = 12500, int32_t gems = 340) {
    // Starts from the fixture's whole store and replaces the gem rate and the remote offers, so
    // its starter and tour offers stay available. Handler(id) searches the cache filled here, so a
    // test calls Load first.
    Json store = testing_support::FixtureLogin::Payload("store");
    store["goldPerGem"] = 10;
    store["segmentedPacks"] = Json::array();
    for (const OfferFields& fields : offers) store["segmentedPacks"].push_back(OfferJson(fields));
    caches.ShopCache->UpdateCache(store);
    caches.PlayerCache->SetSoftCurrency(coins);
    caches.PlayerCache->SetHardCurrency(gems);
  }
  // A bound handler of the offer, with Succeeded written into the log
  // with the number of requests made by then.
  std::unique_ptr<RemoteOfferPurchaseHandler> Handler(const std::string& id) {
    metagame::RemoteOffer* offer = nullptr;
    for (const metagame::RemoteOffer& held : caches.ShopCache->RemoteOffers()) {
      // The shop cache keeps its offers for its life and lets the buyer count purchases on them.
      if (held.Id() == id) offer = const_cast<metagame::RemoteOffer*>(&held);
    }
    EXPECT_NE(offer, nullptr) << id;
    return Handler(*offer);
  }
  // The same for an offer the shop cache does not list (it leaves out those that are over).
  std::unique_ptr<RemoteOfferPurchaseHandler> Handler(const OfferFields& fields) {
    // The handler keeps working on the offer it is given, so the offer has to stay where it is.
    // emplace_back on a deque leaves references to the earlier elements valid, where a growing
    // vector would move them.
    return Handler(unlisted.emplace_back(OfferJson(fields), backend.Login().Clock(), texts));
  }
  std::unique_ptr<RemoteOfferPurchaseHandler> Handler(metagame::RemoteOffer& offer) {
    auto handler = std::make_unique<RemoteOfferPurchaseHandler>(
        offer,
        OfferPurchaseServices{bench.Wireframe(), *caches.PlayerCache, *caches.InventoryCache, *caches.ShopCache,
                              shopClient, screens, *backend.Configs().SkinsConfig(), nullptr, items,
                              backend.Analytics(), rewards, texts},
        "Shop");
    // The line is put together when Succeeded fires, not when the test reads the log, so
    // "Succeeded after 0" shows that no request had been asked for at that moment. The
    // subscription stays in the fixture for the length of the test.
    subscriptions.push_back(handler->Succeeded().Subscribe(
        [this] { log->push_back("Succeeded after " + std::to_string(backend.AskedRequests().size())); }));
    // The root and this position are what the reward presenter is expected to receive in the free
    // offer's test.
    handler->Bind(*popup, *root, animator, {1.0f, 2.0f, 0.0f});
    return handler;
  }
  // The purchases sent: each "offerID/forceGems".
  std::vector<std::string> Purchases() const {
    // Requests on other routes are skipped, so a test may compare the whole list. A body with
    // offerID "coins" and forceGems true reads "coins/forceGems"; with false it reads
    // "coins/plain".
    std::vector<std::string> sent;
    for (const auto& request : backend.SentRequests()) {
      if (request.route != ShopClient::kBuyRemotePackRoute) continue;
      sent.push_back(request.body["offerID"].get<std::string>() + "/" +
                     (request.body["forceGems"].get<bool>() ? "forceGems" : "plain"));
    }
    return sent;
  }
  // Coins before gems, as the player cache holds them now: "12500/340" for the defaults of Load.
  std::string Wallet() const {
    return std::to_string(caches.PlayerCache->SoftCurrency()) + "/" +
           std::to_string(caches.PlayerCache->HardCurrency());
  }
  // Empties the vector in place, so the popup and screens sharing the pointer go on writing to the
  // same log. Each expectation therefore sees just the lines added since the last call.
  std::vector<std::string> TakeLog() { return std::exchange(*log, {}); }
  // Unlike TakeLog this consumes nothing: it returns the ids from the start of the test, and a
  // caller interested in later events has to cut off the earlier ones.
  std::vector<std::string> EventIds() {
    std::vector<std::string> ids;
    for (const auto& event : backend.AnalyticsEvents()) ids.push_back(event.event_id);
    return ids;
  }

  // The order of the members matters, since they are built from top to bottom: items and screens
  // take the bench's world, caches refers into the backend, and the shop client is made from both
  // the backend and its caches.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  const metagame::CacheCollection& caches = backend.Caches();
  testing_support::ArgumentLocalization texts;
  testing_screens::FakeItemAssetsFactory items{bench.World()};
  testing_screens::RecordingRewardHandler rewards;
  main_hub::NullCurrencyAnimator animator;
  // Has to stand above screens, whose initializer copies this pointer.
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  testing_shop::RecordingShopScreens screens{bench.World(), bench.Screens(), log};
  ShopClient shopClient{backend.Login().Player(), backend.Client(),  backend.Queue(),
                        *caches.PlayerCache,      *caches.ShopCache, *caches.OneTimeOfferCache,
                        *caches.InventoryCache,   *caches.BagCache,  backend.Analytics(),
                        backend.Login().Runtime()};
  std::shared_ptr<testing_main_hub::RecordingPopup> popup;
  std::shared_ptr<testing_main_hub::RecordingPopup> root;
  std::vector<core::Subscription> subscriptions;
  std::deque<metagame::RemoteOffer> unlisted;
};

// The first case is both sold out and expired and expects the sold-out text, which fixes the order
// of the two checks; the others meet one condition each.
TEST_F(OfferPurchaseTest, ASoldOutOrExpiredOfferIsRefusedWithAMessageSoldOutFirst) {
  struct Case {
    OfferFields offer;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{.id = "both", .limit = 1, .purchases = 1, .validUntil = "2025-06-01T00:00:00Z"}, "offer_sold_out_error"},
      {{.id = "sold", .limit = 2, .purchases = 2}, "offer_sold_out_error"},
      {{.id = "late", .validUntil = "2025-06-01T00:00:00Z"}, "offer_expired_error"},
  };
  for (const Case& c : cases) {
    // The handler is a temporary, gone at the end of this statement, so the message has to stay on
    // screen without it.
    Handler(c.offer)->RequestPurchase();
    EXPECT_EQ(bench.TextOf("ShortLivedMessage"), c.message) << c.offer.id;
    // Gives the message time to leave, so that the next case does not read the text of this one.
    bench.RunSeconds(3.0f);
  }
  EXPECT_TRUE(Purchases().empty());
  EXPECT_TRUE(TakeLog().empty());
}

// The reward holds one outfit the player lacks, "skin_blue", and the owned "skin_red". The warning
// must name the owned one, although it comes second in the list.
TEST_F(OfferPurchaseTest, AnOwnedOutfitIsNamedBeforeBuyingAndConfirmingBuysWithoutCheckingAgain) {
  Load({{.id = "outfits", .reward = {{"skins", {"skin_blue", "skin_red"}}}}});
  auto handler = Handler("outfits");

  handler->RequestPurchase();
  EXPECT_EQ(bench.TextOf("PopupMessage"), "outfit_owned_warning(prize_outfit(skinname_skin_red(name_char_a)))");
  EXPECT_EQ(bench.TextOf("PopupButton1Label"), "popup_button_no");
  ASSERT_TRUE(bench.Tap("PopupButton1"));
  bench.RunSeconds(1.0f);
  EXPECT_FALSE(bench.Exists("PopupMessage"));
  EXPECT_TRUE(Purchases().empty());

  // Declining leaves the handler usable: the same one asks again. Confirming then sends one
  // purchase and no second warning stays open, though the outfit is still owned.
  handler->RequestPurchase();
  ASSERT_TRUE(bench.Tap("PopupButton2"));
  bench.RunSeconds(1.0f);
  EXPECT_FALSE(bench.Exists("PopupMessage"));
  EXPECT_EQ(Purchases(), std::vector<std::string>({"outfits/plain"}));
}

// The price is 300 coins and the player has 100. The purchase waits until the popup's buy callback
// runs, and then goes out with forceGems set.
TEST_F(OfferPurchaseTest, MissingCoinsArePaidInGemsAfterTheBuyCoinsPopup) {
  Load({{.id = "coins", .buyInfo = {{"softCurrency", 300}}}}, 100, 340);
  auto handler = Handler("coins");
  handler->RequestPurchase();
  // 200 coins missing at 10 a gem.
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"BuyCoins.SetupView(200, 20)", "BuyCoins.Present"}));
  EXPECT_TRUE(Purchases().empty());

  screens.buyCoins->buy();
  // The popup closes before Succeeded fires, and both come before the request.
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"BuyCoins.Dismiss", "Succeeded after 0"}));
  EXPECT_EQ(Purchases(), std::vector<std::string>({"coins/forceGems"}));
  // The 100 coins held are spent along with 20 gems for the missing 200: 100 - 100 = 0 and 340 -
  // 20 = 320.
  EXPECT_EQ(Wallet(), "0/320");
}

// The 200 missing coins cost 20 gems and the player has 5, so the promotion asks for the other 15.
// That shortage shows up after the player agrees to pay in gems; the buy-coins popup opens
// regardless.
TEST_F(OfferPurchaseTest, WhenTheGemsForTheMissingCoinsLackThePromotionOpensAndNothingIsSent) {
  Load({{.id = "coins", .buyInfo = {{"softCurrency", 300}}}}, 100, 5);
  auto handler = Handler("coins");
  handler->RequestPurchase();
  TakeLog();
  screens.buyCoins->buy();
  EXPECT_EQ(TakeLog(), std::vector<std::string>(
                           {"BuyCoins.Dismiss", "GemsPromotion.SetupView(15, Offer)", "GemsPromotion.Present"}));
  screens.gemsPromotion->close();
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"GemsPromotion.Dismiss"}));
  EXPECT_TRUE(Purchases().empty());
  EXPECT_EQ(Wallet(), "100/5");

  // Closing the buy-coins popup buys nothing either.
  handler->RequestPurchase();
  screens.buyCoins->close();
  EXPECT_EQ(TakeLog(),
            std::vector<std::string>({"BuyCoins.SetupView(200, 20)", "BuyCoins.Present", "BuyCoins.Dismiss"}));
  EXPECT_TRUE(Purchases().empty());
}

// A gem price needs no popup in between. For 400 gems against 340 the promotion asks for 60; for
// 40 the purchase goes out and leaves 340 - 40 = 300 gems, with the coins untouched.
TEST_F(OfferPurchaseTest, GemsGoStraightToThePurchaseOrToThePromotionForWhatLacks) {
  Load({{.id = "gems", .buyInfo = {{"hardCurrency", 400}}}, {.id = "cheap", .buyInfo = {{"hardCurrency", 40}}}});
  Handler("gems")->RequestPurchase();
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"GemsPromotion.SetupView(60, Offer)", "GemsPromotion.Present"}));
  EXPECT_TRUE(Purchases().empty());

  Handler("cheap")->RequestPurchase();
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"Succeeded after 0"}));
  EXPECT_EQ(Purchases(), std::vector<std::string>({"cheap/plain"}));
  EXPECT_EQ(Wallet(), "12500/300");
}

// The wallet is set to 0/0 to show that an offer without a price needs no funds and opens neither
// the buy-coins popup nor the promotion.
TEST_F(OfferPurchaseTest, AFreeOfferIsSentAtOnceAndItsPrizesAndBagsAreShownAndReported) {
  Load({{.id = "free", .reward = {{"softCurrency", 50}, {"chests", {{"gold", 1}}}}}}, 0, 0);
  auto handler = Handler("free");
  handler->RequestPurchase();
  // Succeeded comes before the purchase is queued.
  EXPECT_EQ(TakeLog(), std::vector<std::string>({"Succeeded after 0"}));
  EXPECT_EQ(Purchases(), std::vector<std::string>({"free/plain"}));
  ASSERT_EQ(rewards.shown.size(), 1u);
  EXPECT_EQ(rewards.shown[0].reward.PackReward.SoftCurrency(), 50);
  // The reward is shown without a position of its own; the one given to Bind reaches the presenter
  // separately, as boundPosition.
  EXPECT_EQ(rewards.shown[0].position, std::nullopt);
  EXPECT_EQ(rewards.boundRoot, root.get());
  EXPECT_EQ(rewards.boundPosition, engine::Vector3(1.0f, 2.0f, 0.0f));

  std::vector<std::string> ids = EventIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "OfferBuy"), ids.end()) << ::testing::PrintToString(ids);

  // Events pile up over the test, so the count before the bag is opened marks where to cut. What
  // is left must hold "OpenOfferBagReward", which ties that event to the opening and not to the
  // purchase.
  const size_t before = backend.AnalyticsEvents().size();
  rewards.OpenBag(metagame::BagPrize(30, 2, {}));
  ids = EventIds();
  ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(before));
  EXPECT_NE(std::find(ids.begin(), ids.end(), "OpenOfferBagReward"), ids.end()) << ::testing::PrintToString(ids);
}

// Succeeded fires inside RequestPurchase and the listener destroys the handler there and then.
// Whatever follows in that call, the request and the showing of the reward, must not depend on the
// handler's own members any more.
TEST_F(OfferPurchaseTest, ThePurchaseGoesOutEvenWhenASucceededListenerDropsTheHandler) {
  Load({{.id = "free"}});
  std::unique_ptr<RemoteOfferPurchaseHandler> handler = Handler("free");
  // As the offer popup does: it closes and drops the handler it holds.
  const core::Subscription drop = handler->Succeeded().Subscribe([&handler] { handler.reset(); });
  RemoteOfferPurchaseHandler* buying = handler.get();
  buying->RequestPurchase();
  EXPECT_EQ(handler, nullptr);
  EXPECT_EQ(Purchases(), std::vector<std::string>({"free/plain"}));
  EXPECT_EQ(rewards.shown.size(), 1u);
}

// The starter and tour offers have no purchase route: past the shared checks, buying one says so, charges
// nothing, sends nothing and keeps the offer's popup open.
TEST_F(OfferPurchaseTest, AStarterOrTourOfferIsShownAsNotForSaleAndNothingIsCharged) {
  Load({});
  // The cache hands out const offers, so the handlers get copies. The vectors are declared before
  // the handlers and so outlive them.
  std::vector<metagame::SpecialOfferPackData> specials;
  for (const metagame::SpecialOfferPackData& offer : caches.ShopCache->SpecialOffers()) specials.push_back(offer);
  std::vector<metagame::ArenaOfferPackData> arenas;
  for (const metagame::ArenaOfferPackData& offer : caches.ShopCache->ArenaOffers()) arenas.push_back(offer);
  ASSERT_FALSE(specials.empty());
  ASSERT_FALSE(arenas.empty());
  const OfferPurchaseServices services{bench.Wireframe(),
                                       *caches.PlayerCache,
                                       *caches.InventoryCache,
                                       *caches.ShopCache,
                                       shopClient,
                                       screens,
                                       *backend.Configs().SkinsConfig(),
                                       nullptr,
                                       items,
                                       backend.Analytics(),
                                       rewards,
                                       texts};
  SpecialOfferPurchaseHandler special(specials.front(), services, "Shop");
  ArenaOfferPurchaseHandler arena(arenas.front(), services, "Shop");
  const std::string wallet = Wallet();
  // The casts give both pointers one type, without which the braced list has no common element
  // type to loop over.
  for (IOfferPurchaseHandler* handler :
       {static_cast<IOfferPurchaseHandler*>(&special), static_cast<IOfferPurchaseHandler*>(&arena)}) {
    handler->Bind(*popup, *root, animator, {1.0f, 2.0f, 0.0f});
    subscriptions.push_back(handler->Succeeded().Subscribe([this] { log->push_back("Succeeded"); }));
    handler->RequestPurchase();
    EXPECT_EQ(bench.TextOf("ShortLivedMessage"), SpecialOfferPurchaseHandler::kNotForSaleKey);
    bench.RunSeconds(3.0f);
  }
  backend.Deliver();
  EXPECT_TRUE(backend.SentRequests().empty());
  EXPECT_EQ(Wallet(), wallet);
  // The popup and the Succeeded listener both write to this log, so an empty one shows that
  // Succeeded did not fire for either offer.
  EXPECT_TRUE(TakeLog().empty());
}

}  // namespace
}  // namespace shop
