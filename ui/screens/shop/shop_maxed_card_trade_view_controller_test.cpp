// The maxed-card trade section over the fake backend: the button follows
// the trade cache, the trade walks the confirmation, the opening request,
// the prism bag and the confirmation request (refusals scripted), and the
// refresh pays for gems or hands the shortfall to the shop tab.

#include "ui/screens/shop/shop_maxed_card_trade_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/shop/recording_shop_view_controller_factory.h"
#include "ui/screens/shop/shop_test_support.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {
namespace {

using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;
using State = ShopMaxedCardTradeView::ButtonActionState;
using ::testing::ElementsAre;

// Two of the player's three char_a for one of three options.
Json Offer(int32_t claims = 0, bool locked = false, int32_t cost = 10, const std::string& card = "char_a") {
  // The literal holds what no test varies: two copies traded and one option each of
  // tradeOptionType 0, 1 and 2. Of the three, o_item alone names an itemId.
  Json offer = Json::parse(R"({"playerItemQuantity": 2, "validUntil": "2026-01-02T00:00:00Z", "tradeOptions": [
      {"id": "o_item", "itemId": "coach_2", "quantity": 4, "tradeOptionType": 0},
      {"id": "o_coins", "quantity": 900, "tradeOptionType": 1},
      {"id": "o_gems", "quantity": 20, "tradeOptionType": 2}]})");
  // The defaults describe an open trade: a held card, no claims, no lock. Offer(1, true, 341) is
  // the same trade claimed once and locked, with 341 gems as the price of reopening it.
  offer["playerItemId"] = card;
  offer["tradeClaims"] = claims;
  offer["locked"] = locked;
  offer["tradeCost"] = cost;
  return offer;
}

// Builds and presents the section over a seeded cache, so each test starts with the Trade look on
// screen and an empty log. Replies are scripted per route with AnswerOnce and reach the client at
// Deliver, which lets a test look at the state between a tap and its answer.
class MaxedTradeSectionTest : public ::testing::Test {
 protected:
  MaxedTradeSectionTest() {
    backend.Login().LoadAll();
    // Builders and recording templates go into the world before any view is made from them; the
    // section's own view is built a few lines below.
    economy::RegisterViewBuilders(rig.bench.World());
    testing_shop::RegisterRecordingShopTemplates(rig.bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(rig.bench.World());
    // The offer is cached before Present, because the button takes its first look from whatever
    // the trade cache holds then.
    caches.MaxedCardTradeCache->UpdateCache(Offer());
    section = std::make_shared<ShopMaxedCardTradeViewController>(
        rig.bench.World(), rig.bench.Builder(kShopMaxedCardTradeViewTemplate),
        ShopMaxedCardTradeDependencies{*host, backend.Analytics(), client, *caches.MaxedCardTradeCache,
                                       *caches.PlayerCache, *caches.ShopCache, screens});
    section->View()->AddAsSubview(host->View());
    // Comparing addresses shows that the popup handed over is the very one the factory created: a
    // match logs "BuyGems(1, popup)", any other popup "BuyGems(1)".
    section->SetBuyGemsCallback([this](framework::IViewController& popup, int32_t missing) {
      log->push_back("BuyGems(" + std::to_string(missing) + (&popup == screens.buyRefresh.get() ? ", popup)" : ")"));
    });
    section->Present();
  }
  // Flattens the events of one id to "id key=value ...", keeping the order of the parameters. An
  // empty value still prints its key, so a success ends in "Reason=".
  std::vector<std::string> Events(const std::string& id) {
    std::vector<std::string> out;
    for (const auto& event : backend.AnalyticsEvents()) {
      if (event.event_id != id) continue;
      std::string text = id;
      for (const auto& [key, value] : event.parameters) text += " " + key + "=" + value;
      out.push_back(text);
    }
    return out;
  }
  bool Visible(const char* name) { return rig.bench.IsVisible(name); }
  // Empties the log as it returns it, so each expectation covers just the entries since the
  // previous Take.
  std::vector<std::string> Take() { return std::exchange(*log, {}); }

  // The members below are built from one another in this order: caches refers into the backend,
  // the host comes from the rig, and the client and the screens take references to what stands
  // above them. Moving one up would hand it something not yet constructed.
  FakeBackend backend;
  const metagame::CacheCollection& caches = backend.Caches();
  testing::ShopRig rig;
  std::shared_ptr<testing::ShopRig::Host> host = rig.NewHost();
  // The client writes to the same caches the section reads, which is how a prediction or a reply
  // shows up on the button and in the gem balance.
  std::shared_ptr<metagame::MaxedCardTradeClient> client = std::make_shared<metagame::MaxedCardTradeClient>(
      backend.Client(), backend.Queue(), caches.MaxedCardTradeCache.get(), caches.InventoryCache.get(),
      caches.PlayerCache.get());
  testing_screens::FakeItemAssetsFactory art{rig.bench.World()};
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, attributeTexts};
  testing_support::ArgumentLocalization texts;
  // Shared by the screens factory and the BuyGems callback, so one list shows the order of popups,
  // prism bag calls and gem shortfalls.
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  testing_shop::RecordingShopViewControllerFactory screens{
      rig.bench.World(), log,
      economy::MaxedCardTradeOpenConfirmationDependencies{backend.Analytics(), *backend.Configs().ItemsConfig(), art,
                                                          attributes, *caches.InventoryCache,
                                                          *caches.MaxedCardTradeCache},
      nullptr, texts};
  // Declared last and so destroyed first, while the caches, host and screens it refers to still
  // exist.
  std::shared_ptr<ShopMaxedCardTradeViewController> section;
};

TEST_F(MaxedTradeSectionTest, TheButtonFollowsTheTradeCache) {
  struct Case {
    Json offer;
    State state;
    const char* shown;
  };
  // The cases run in sequence on one section, so they also cover the changes between looks:
  // locking moves Trade to Refresh, and unlocking moves it back although tradeClaims stays 1.
  const Case cases[] = {
      {Offer(), State::Trade, "MaxedTradeButton"},
      {Offer(1, true, 1000), State::Refresh, "MaxedTradeRefreshButton"},
      {Offer(1, false), State::Trade, "MaxedTradeButton"},
      // No maxed card: unavailable, even with a refresh due.
      {Offer(1, true, 1000, metagame::PlayerMaxedCardTrade::kNoCardId), State::TradeUnavailable,
       "MaxedTradeUnavailableButton"},
  };
  for (const Case& c : cases) {
    caches.MaxedCardTradeCache->UpdateCache(c.offer);
    EXPECT_EQ(section->GetButtonActionState(), c.state) << c.offer.dump();
    // Checking all three looks catches a stale button left visible beside the right one.
    for (const char* look : {"MaxedTradeButton", "MaxedTradeRefreshButton", "MaxedTradeUnavailableButton"}) {
      EXPECT_EQ(Visible(look), std::string(look) == c.shown) << look << " for " << c.offer.dump();
    }
  }
  // The last case left the section unavailable. This offer brings the refresh look back for its
  // price, and it is also the look that must survive the dismissal below.
  caches.MaxedCardTradeCache->UpdateCache(Offer(1, true, 1000));
  EXPECT_EQ(rig.bench.TextOf("MaxedTradeRefreshGems"), "1000") << "plain digits";
  section->Dismiss();
  // An open offer would switch an observing section to MaxedTradeButton, so the refresh button
  // staying visible shows that Dismiss ended the observation.
  caches.MaxedCardTradeCache->UpdateCache(Offer());
  EXPECT_TRUE(Visible("MaxedTradeRefreshButton")) << "no redraw once dismissed";
}

TEST_F(MaxedTradeSectionTest, ATradeWalksTheConfirmationAndTheBagAndARefusedOptionIsTakenBack) {
  rig.bench.Tap("MaxedTradeButton");
  rig.bench.RunSeconds(1.0f);
  EXPECT_THAT(Take(), ElementsAre("Create OpenConfirmation"));
  // The reply is scripted before the tap that leads to the request, so it is waiting whenever the
  // request goes out.
  backend.AnswerOnce(metagame::MaxedCardTradeClient::kOpenBagRoute, Reply::Success(Offer()));
  rig.bench.Tap("MaxedTradeConfirmTrade");
  rig.bench.RunSeconds(1.0f);
  backend.Deliver();
  // The Setup entry shows what the bag received from the reply: the card, its quantity and the
  // three options in the order of the JSON.
  EXPECT_THAT(Take(),
              ElementsAre("Create PrismBag", "PrismBag.Setup(char_a x2: o_item,o_coins,o_gems)", "PrismBag.Present"));
  EXPECT_EQ(host->PresentedViewController(), screens.prismBag);
  EXPECT_THAT(Events("MaxedCardTradeOpenConfirmationPopupTrade"),
              ElementsAre("MaxedCardTradeOpenConfirmationPopupTrade Success=True Reason="));

  backend.AnswerOnce(metagame::MaxedCardTradeClient::kConfirmRoute, Reply::Error("ZET-500", "refused"));
  screens.prismBag->Choose("o_gems");
  backend.Deliver();
  EXPECT_THAT(Take(), ElementsAre("PrismBag.OnConfirmationFail(ZET-500)"));
  EXPECT_THAT(Events("MaxedCardTradeConfirmation"),
              ElementsAre("MaxedCardTradeConfirmation Success=False Reason=Error: code = ZET-500"));
  // Choosing o_gems predicts its 20 gems, 340 to 360; the error must bring the balance back to
  // 340.
  EXPECT_EQ(caches.PlayerCache->HardCurrency(), 340) << "the refused prediction is taken back";

  EXPECT_TRUE(Visible("MaxedTradeButton")) << "the trade is open again";
}

TEST_F(MaxedTradeSectionTest, AConfirmedOptionReachesThePrismBag) {
  rig.bench.Tap("MaxedTradeButton");
  rig.bench.RunSeconds(1.0f);
  backend.AnswerOnce(metagame::MaxedCardTradeClient::kOpenBagRoute, Reply::Success(Offer()));
  rig.bench.Tap("MaxedTradeConfirmTrade");
  rig.bench.RunSeconds(1.0f);
  backend.Deliver();
  // Drops the entries of the opening steps, which the test above already checks, so the next Take
  // holds the confirmation alone.
  Take();
  // The reply is locked, and that is what turns the button to Refresh at the end of the test.
  backend.AnswerOnce(metagame::MaxedCardTradeClient::kConfirmRoute, Reply::Success(Offer(1, true, 20)));
  screens.prismBag->Choose("o_gems");
  backend.Deliver();
  EXPECT_THAT(Take(), ElementsAre("PrismBag.OnConfirmationSuccess"));
  // 340 plus the 20 gems of o_gems. The reply's tradeCost is also 20 but is just the price of a
  // later refresh; charging it here would leave 340.
  EXPECT_EQ(caches.PlayerCache->HardCurrency(), 360);
  EXPECT_TRUE(Visible("MaxedTradeRefreshButton"));
}

TEST_F(MaxedTradeSectionTest, AFailedOpeningClosesTheConfirmationAndTellsOnlyAnalytics) {
  rig.bench.Tap("MaxedTradeButton");
  rig.bench.RunSeconds(1.0f);
  backend.AnswerOnce(metagame::MaxedCardTradeClient::kOpenBagRoute, Reply::Error("ZET-500", "boom"));
  rig.bench.Tap("MaxedTradeConfirmTrade");
  rig.bench.RunSeconds(1.0f);
  backend.Deliver();
  EXPECT_FALSE(host->Presenting());
  // No prism bag entry follows, neither a creation nor a failure, so the error reached nobody but
  // analytics.
  EXPECT_THAT(Take(), ElementsAre("Create OpenConfirmation"));
  EXPECT_THAT(Events("MaxedCardTradeOpenConfirmationPopupTrade"),
              ElementsAre("MaxedCardTradeOpenConfirmationPopupTrade Success=False Reason=Error: code = ZET-500"));
}

TEST_F(MaxedTradeSectionTest, ARefreshPaysWithExactlyTheBalanceThenOpensTheTradeAndAShortfallGoesToTheShopTab) {
  // One gem more than the balance of 340, the smallest possible shortfall.
  caches.MaxedCardTradeCache->UpdateCache(Offer(1, true, 341));
  rig.bench.Tap("MaxedTradeRefreshButton");
  rig.bench.RunSeconds(1.0f);
  EXPECT_THAT(Take(), ElementsAre("Create BuyRefresh"));
  EXPECT_EQ(rig.bench.TextOf("MaxedTradeInfoGems"), "341");
  // No frames run and nothing is delivered before the next check: the shortfall is found and
  // handed over within the tap itself.
  rig.bench.Tap("MaxedTradeInfoRefresh");
  EXPECT_THAT(Take(), ElementsAre("BuyGems(1, popup)")) << "the promotion gets what is missing";
  EXPECT_THAT(Events("RefreshMaxedCardTradeClicked"),
              ElementsAre("RefreshMaxedCardTradeClicked Success=False HardCurrencyCost=341 Reason=Not enough gems. "
                          "Missing gems = 1"));
  EXPECT_TRUE(host->Presenting()) << "the popup stays open";
  EXPECT_TRUE(backend.AskedRequests().empty());

  // The shortfall left the popup open, so it has to be closed by hand before the section's button
  // can open a new one.
  rig.bench.Tap("MaxedTradeInfoClose");
  rig.bench.RunSeconds(1.0f);
  EXPECT_FALSE(host->Presenting());
  caches.MaxedCardTradeCache->UpdateCache(Offer(1, true, 340));
  rig.bench.Tap("MaxedTradeRefreshButton");
  rig.bench.RunSeconds(1.0f);
  // The answer is unlocked, which makes the offer tradable again and lets the confirmation follow.
  backend.AnswerOnce(metagame::MaxedCardTradeClient::kBuyRefreshRoute, Reply::Success(Offer(1, false, 340)));
  rig.bench.Tap("MaxedTradeInfoRefresh");
  // Read before Deliver: the 340 gems are taken as a prediction when the request is made, not when
  // the answer comes.
  EXPECT_EQ(caches.PlayerCache->HardCurrency(), 0) << "balance >= cost is enough";
  backend.Deliver();
  // The confirmation appears with no further tap; the refresh reply alone leads to it.
  EXPECT_THAT(Take(), ElementsAre("Create BuyRefresh", "Create OpenConfirmation"));
  EXPECT_EQ(host->PresentedViewController(), screens.confirmation) << "the trade opens at once";
  // The refused attempt in the first half logged the same event id, so the newest entry is the one
  // to compare.
  EXPECT_EQ(Events("RefreshMaxedCardTradeClicked").back(),
            "RefreshMaxedCardTradeClicked Success=True HardCurrencyCost=340 Reason=");
}

// Nothing is scripted or delivered here: the rules popup opens and closes without the backend.
TEST_F(MaxedTradeSectionTest, TheInfoButtonOpensTheRulesThatCloseThemselves) {
  rig.bench.Tap("MaxedTradeInfo");
  rig.bench.RunSeconds(1.0f);
  EXPECT_THAT(Take(), ElementsAre("Create Info"));
  EXPECT_TRUE(Visible("MaxedTradeInfoGotIt"));
  rig.bench.Tap("MaxedTradeInfoGotIt");
  rig.bench.RunSeconds(1.0f);
  EXPECT_FALSE(host->Presenting());
}

}  // namespace
}  // namespace shop
