// Purchases and claims driven through the screens the factory builds over a
// hub of the hub bench, with the real clients and caches of the fixture login
// (12500 coins, 340 gems, the skin "skin_red" owned) and bad answers from
// the fake backend: a popup that owns the purchase handler closing from
// inside the purchase, refusals, double taps and answers that never come.
// Each case reads the wallet, the held offer and the requests sent.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/config/remote_config.h"
#include "match/networking/match_ended_message.h"
#include "metagame/clients/shop_client.h"
#include "metagame/models/remote_offer.h"
#include "ui/screens/economy/bag_open_view_controller.h"
#include "ui/screens/economy/double_loss_offer_view_controller.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/shop/offer_info_view_controller.h"
#include "ui/screens/shop/shop_buy_card_view_controller.h"
#include "ui/screens/shop/shop_view_controller.h"
#include "ui/screens/social/view_templates.h"

namespace screens {
namespace {

using core::Json;
using Reply = testing_support::FakeBackend::Reply;

// A remote offer of the store, as the backend lists it.
Json OfferJson(const std::string& id, Json buyInfo, Json reward) {
  return {{"id", id},
          {"validUntil", "2026-12-29T12:00:00Z"},
          {"purchaseCount", 0},
          {"packInfo",
           {{"packId", "pack_" + id},
            {"purchaseCountLimit", 3},
            {"buyInfo", std::move(buyInfo)},
            {"reward", std::move(reward)}}}};
}

class PurchaseFaultsTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  void SetUp() override {
    BuildHub();
    AddTabsAndPresent(std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log));
    Bench().RunFrames(2);
    presentations = factory->CreateMainHubPresentations(*hub, factory->CreateMainHubPopupEvents());
  }

  // The store sells `offers` at 10 coins a gem; the player holds `coins` and `gems`.
  void Store(const std::vector<Json>& offers, int64_t coins, int32_t gems) {
    Json store = testing_support::FixtureLogin::Payload("store");
    store["goldPerGem"] = 10;
    store["segmentedPacks"] = offers;
    Caches().ShopCache->UpdateCache(store);
    Caches().PlayerCache->SetSoftCurrency(coins);
    Caches().PlayerCache->SetHardCurrency(gems);
  }
  const metagame::RemoteOffer& Offer(const std::string& id) {
    for (const metagame::RemoteOffer& offer : Caches().ShopCache->RemoteOffers()) {
      if (offer.Id() == id) return offer;
    }
    throw std::logic_error("no offer " + id);
  }
  // The purchases of remote offers sent, each "offerID/forceGems".
  std::vector<std::string> RemotePurchases() {
    std::vector<std::string> sent;
    for (const auto& request : fx.Backend().SentRequests()) {
      if (request.route != metagame::ShopClient::kBuyRemotePackRoute) continue;
      sent.push_back(request.body["offerID"].get<std::string>() + "/" +
                     (request.body["forceGems"].get<bool>() ? "forceGems" : "plain"));
    }
    return sent;
  }
  size_t Requests(const std::string& route) {
    size_t count = 0;
    for (const auto& request : fx.Backend().SentRequests()) count += request.route == route;
    return count;
  }
  std::string Wallet() {
    return std::to_string(Caches().PlayerCache->SoftCurrency()) + "/" +
           std::to_string(Caches().PlayerCache->HardCurrency());
  }
  template <typename T>
  T* Shown() {
    return dynamic_cast<T*>(hub->PresentedViewController().get());
  }

  std::shared_ptr<main_hub::MainHubPresentations> presentations;
};

// ---- The hub's offer popup, the only owner of its purchase handler ----

TEST_F(PurchaseFaultsTest, AHubOfferBoughtThroughAPopupOfItsHandlerOutlivesThePopupItCloses) {
  struct Case {
    const char* name;
    Json buyInfo;
    Json reward;
    int64_t coins;
    // What the player presses after the offer's buy: the buy-coins popup's buy, the warning's confirm, nothing.
    enum class Then { BuyCoins, ConfirmOutfit, Nothing } then;
    std::string purchase;
    std::string wallet;
  };
  const std::vector<Case> cases = {
      // 200 coins missing, bought with 20 gems: the coins go to 0.
      {"coins",
       {{"softCurrency", 300}},
       {{"items", {{"band", 1}}}},
       100,
       Case::Then::BuyCoins,
       "coins/forceGems",
       "0/320"},
      {"outfit",
       {{"hardCurrency", 40}},
       {{"skins", {"skin_red"}}},
       12500,
       Case::Then::ConfirmOutfit,
       "outfit/plain",
       "12500/300"},
      {"gems",
       {{"hardCurrency", 40}},
       {{"items", {{"band", 1}}}},
       12500,
       Case::Then::Nothing,
       "gems/plain",
       "12500/300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store({OfferJson(c.name, c.buyInfo, c.reward)}, c.coins, 340);
    fx.Backend().Answer(metagame::ShopClient::kBuyRemotePackRoute, Reply::Success(Json::object()));
    const size_t purchases = RemotePurchases().size();
    int finished = 0;
    presentations->ShowRemoteOffer(nullptr, Offer(c.name), "MainMenu", nullptr, [&finished] { ++finished; });
    ASSERT_NE(Shown<shop::OfferInfoViewController>(), nullptr);
    Bench().RunFrames(2);

    ASSERT_TRUE(Bench().Tap("OfferBuy"));
    Bench().RunSeconds(1.0f);
    if (c.then == Case::Then::BuyCoins) {
      ASSERT_TRUE(Bench().Tap("BuyCoinsBuy"));
    } else if (c.then == Case::Then::ConfirmOutfit) {
      ASSERT_FALSE(popups->popups.empty());
      ASSERT_EQ(popups->popups.back()->buttons.size(), 2u);
      popups->popups.back()->Press(1);
    }
    Bench().RunSeconds(1.0f);
    fx.Backend().Deliver();
    Bench().RunSeconds(1.0f);

    const std::vector<std::string> sent = RemotePurchases();
    ASSERT_EQ(sent.size(), purchases + 1);
    EXPECT_EQ(sent.back(), c.purchase);
    EXPECT_EQ(Wallet(), c.wallet);
    EXPECT_EQ(finished, 1) << "the popup backs out once the purchase goes ahead";
    EXPECT_EQ(Shown<shop::OfferInfoViewController>(), nullptr);
    // The prizes the reward presenter shows over the hub.
    while (framework::ViewControllerPtr shown = hub->PresentedViewController()) {
      shown->DismissViewController();
      shown->Destroy();
      Bench().RunFrames(1);
    }
  }
}

// The reward presenter is the purchase handler's, which goes with the popup:
// the bag the offer brought still opens once its fixed prize is left.
TEST_F(PurchaseFaultsTest, AHubOffersBagOpensAfterItsFixedPrizeWhenThePopupThatStartedItIsGone) {
  Store({OfferJson("bagged", {{"hardCurrency", 40}}, {{"softCurrency", 50}, {"chests", {{"gold", 1}}}})}, 12500, 340);
  while (Caches().BagCache->DequePendingBag()) {
  }
  fx.Backend().Answer(metagame::ShopClient::kBuyRemotePackRoute, Reply::Success(Json::object()));
  presentations->ShowRemoteOffer(nullptr, Offer("bagged"), "MainMenu", nullptr, nullptr);
  Bench().RunFrames(2);
  ASSERT_TRUE(Bench().Tap("OfferBuy"));
  Bench().RunSeconds(1.0f);
  EXPECT_EQ(Shown<shop::OfferInfoViewController>(), nullptr);
  EXPECT_EQ(Caches().BagCache->CountPendingChests(), 1);
  const std::weak_ptr<framework::IViewController> fixed = hub->PresentedViewController();
  ASSERT_NE(Shown<economy::BagOpenViewController>(), nullptr) << "the fixed prize: coins, always shown on the hub";

  // The player leaves the fixed prize.
  for (int tap = 0; tap < 6 && hub->PresentedViewController() == fixed.lock(); ++tap) {
    Bench().Tap("BagNextButton");
    Bench().RunSeconds(1.0f);
  }
  EXPECT_NE(hub->PresentedViewController(), fixed.lock());
  EXPECT_NE(Shown<economy::BagOpenViewController>(), nullptr) << "then the offer's bag";
}

// ---- The double-loss offer: one purchase in flight, a refusal undone ----

enum class Answer { Accepted, Refused, DoubleTap, Lost };

// What the backend answers for `answer`, `accepted` when it accepts.
Reply ReplyFor(Answer answer, const Json& accepted) {
  switch (answer) {
    case Answer::Refused:
      return Reply::Error("ZET-503");
    case Answer::Lost:
      return Reply::Silence();
    case Answer::Accepted:
    case Answer::DoubleTap:
      break;
  }
  return Reply::Success(accepted);
}

struct DoubleLossCase {
  Answer answer;
  // The wallet after the answer, and whether the offer is still held.
  std::string wallet;
  bool held;
  size_t purchases;

  friend void PrintTo(const DoubleLossCase& c, std::ostream* os) {
    static constexpr const char* kNames[] = {"accepted", "refused", "double tap", "answer lost"};
    *os << kNames[static_cast<int>(c.answer)];
  }
};

class DoubleLossFaultsTest : public PurchaseFaultsTest, public ::testing::WithParamInterface<DoubleLossCase> {
 protected:
  static constexpr int32_t kCoins = 1000;
  static constexpr int32_t kGems = 10;

  void HoldOffer() {
    networking::MatchEndOfferMessage offer;
    offer.Id = "double_loss";
    offer.SoftCurrencyReward = kCoins;
    offer.HardCurrencyCost = kGems;
    Caches().OneTimeOfferCache->AddOneTimeOffer(Tours().GetTours().front().TourId(), &offer);
  }
  // Opens the popup over the hub, presses buy and lets it close.
  void OpenAndBuy() {
    presentations->ShowDoubleLossOffer(nullptr);
    ASSERT_NE(Shown<economy::DoubleLossOfferViewController>(), nullptr);
    Bench().RunSeconds(1.0f);
    ASSERT_TRUE(Bench().Tap("DoubleLossBuy"));
    Bench().RunSeconds(1.0f);
    EXPECT_EQ(Shown<economy::DoubleLossOfferViewController>(), nullptr);
  }
};

TEST_P(DoubleLossFaultsTest, TheWalletEndsAtWhatTheBackendAccepted) {
  const DoubleLossCase& c = GetParam();
  HoldOffer();
  const auto route = metagame::ShopClient::kBuyTemporaryPackRoute;
  const Json accepted = {{"pack",
                          {{"buyInfo", {{"softCurrency", 0}, {"hardCurrency", kGems}}},
                           {"reward", {{"softCurrency", kCoins}, {"hardCurrency", 0}}}}}};
  fx.Backend().Answer(route, ReplyFor(c.answer, accepted));
  OpenAndBuy();
  EXPECT_EQ(Wallet(), "13500/330") << "credited at once";
  if (c.answer == Answer::DoubleTap || c.answer == Answer::Lost) {
    // The offer is held until the answer: the player opens it again and buys again.
    ASSERT_TRUE(Caches().OneTimeOfferCache->HasValidOffer());
    OpenAndBuy();
    EXPECT_EQ(Wallet(), "13500/330") << "not credited twice";
  }
  fx.Backend().Deliver();
  Bench().RunFrames(2);
  EXPECT_EQ(Wallet(), c.wallet);
  EXPECT_EQ(Caches().OneTimeOfferCache->HasValidOffer(), c.held);
  EXPECT_EQ(Requests(route), c.purchases);
}

INSTANTIATE_TEST_SUITE_P(Answers, DoubleLossFaultsTest,
                         ::testing::Values(DoubleLossCase{Answer::Accepted, "13500/330", false, 1},
                                           DoubleLossCase{Answer::Refused, "12500/340", true, 1},
                                           DoubleLossCase{Answer::DoubleTap, "13500/330", false, 1},
                                           DoubleLossCase{Answer::Lost, "13500/330", true, 1}));

// ---- The game hub's shop tab, as the factory builds it ----

enum class ShopFlow { DealCard, Gift };

class ShopTabFaultsTest : public main_hub::testing::FactoryHubBenchTest,
                          public ::testing::WithParamInterface<std::tuple<ShopFlow, Answer>> {
 protected:
  void SetUp() override {
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    record->SetMinimumMatchesToUnlockShop(0);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(std::move(record));
    social::RegisterViewBuilders(World());
    gameHub = factory->CreateGameMainHubViewController();
    gameHub->SetSuppressPresentRequestPool(true);
    Bench().Wireframe().PresentViewController(gameHub, nullptr);
    Bench().RunFrames(2);
    gameHub->Show(gameHub->TabIndex(ViewControllerFactory::shopTabName));
    Bench().RunFrames(2);
    tab = dynamic_cast<shop::ShopViewController*>(gameHub->ViewControllerAtIndex(0).get());
    ASSERT_NE(tab, nullptr);
  }
  // The game hub goes while what it shows lives.
  void TearDown() override {
    tab = nullptr;
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "Next", log),
                                              nullptr);
  }
  shop::ShopCardsInfo Deal(const std::string& packId) {
    for (const shop::ShopCardsInfo& info : tab->Sections().deals->GetCellsInfo()) {
      if (info.packId == packId) return info;
    }
    ADD_FAILURE() << "no deal " << packId;
    return {};
  }
  // The wallet, the deal's card and the two deals' purchase counts.
  std::string Held(const std::string& card) {
    const metagame::CacheCollection& caches = Caches();
    return std::to_string(caches.PlayerCache->SoftCurrency()) + "/" +
           std::to_string(caches.PlayerCache->HardCurrency()) + " " + card + "=" +
           (caches.InventoryCache->HasItem(card) ? std::to_string(caches.InventoryCache->GetCopiesOwned(card))
                                                 : "none") +
           " deal#" + std::to_string(caches.ShopCache->GetStoreItem("deal_coach").PurchaseCount()) + " gift#" +
           std::to_string(caches.ShopCache->GetStoreItem("deal_gift").PurchaseCount());
  }
  // The tap of the flow: the deal's popup and its buy, or the gift's cell.
  void Tap(ShopFlow flow) {
    if (flow == ShopFlow::Gift) {
      tab->GiftCardsClickedCallback(Deal("deal_gift"), nullptr);
      return;
    }
    if (!dynamic_cast<shop::ShopBuyCardViewController*>(gameHub->PresentedViewController().get())) {
      tab->ItemCardsClickedCallback(Deal("deal_coach"), nullptr);
    }
    auto* popup = dynamic_cast<shop::ShopBuyCardViewController*>(gameHub->PresentedViewController().get());
    ASSERT_NE(popup, nullptr);
    popup->OnBuyClicked();
  }

  std::shared_ptr<main_hub::MainHubViewController> gameHub;
  shop::ShopViewController* tab = nullptr;
};

TEST_P(ShopTabFaultsTest, TheCachesEndAtWhatTheBackendAccepted) {
  const auto& [flow, answer] = GetParam();
  const std::string card = *Deal("deal_coach").itemId;
  const std::string before = Held(card);
  const auto route = metagame::ShopClient::kBuyPackRoute;
  fx.Backend().Answer(route, ReplyFor(answer, Json::object()));
  Tap(flow);
  Bench().RunFrames(2);
  std::string applied = Held(card);
  EXPECT_NE(applied, before) << "applied at the tap";
  const bool twice = answer == Answer::DoubleTap && flow == ShopFlow::DealCard;
  if (answer == Answer::DoubleTap) {
    // The card's popup stays open and buys again; a gift is claimed once, so its second tap claims nothing more.
    Tap(flow);
    Bench().RunFrames(2);
    if (twice) {
      EXPECT_NE(Held(card), applied) << "the second buy applied at its tap";
      applied = Held(card);
    } else {
      EXPECT_EQ(Held(card), applied);
    }
  }
  fx.Backend().Deliver();
  Bench().RunFrames(2);
  size_t sent = 0;
  for (const auto& request : fx.Backend().SentRequests()) sent += request.route == route;
  EXPECT_EQ(sent, twice ? 2u : 1u);
  EXPECT_EQ(Held(card), answer == Answer::Refused ? before : applied);
  if (answer == Answer::Refused) {
    EXPECT_FALSE(Deal(flow == ShopFlow::Gift ? "deal_gift" : "deal_coach").purchaseLimitReached)
        << "there to be had again";
  }
}

INSTANTIATE_TEST_SUITE_P(FlowsAndAnswers, ShopTabFaultsTest,
                         ::testing::Combine(::testing::Values(ShopFlow::DealCard, ShopFlow::Gift),
                                            ::testing::Values(Answer::Accepted, Answer::Refused, Answer::DoubleTap,
                                                              Answer::Lost)));

}  // namespace
}  // namespace screens
