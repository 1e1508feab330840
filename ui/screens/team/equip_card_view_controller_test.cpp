// The equip card screen on the screen bench over the fixture login and the
// fake backend: the order as a table, the list of a category (owned and
// locked cards, the completion count, an unknown unlock tour), a new card's
// single seen mark, the three upgrade paths (coins, gems, gems short) with
// their popups, requests and analytics, the equip, and the camera and the
// tutorial hooks around the transitions.

#include "ui/screens/team/equip_card_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "assets/items/shop_assets_factory.h"
#include "metagame/caches/metagame_cache_utils.h"
#include "platform/engine/camera.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/recording_team_screens.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/team/team_test_support.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using gameplay_data::ItemRarity;
using test_support::MessageWireframe;
using test_support::RecordingAnalytics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Six pairs of sort keys pin the order without building a screen. A key that leaves out the last
// two fields gets the defaults isCharacter false and characterOrder 0.
TEST(EquipCardOrder, TourThenRarityThenCharacterOrderForTwoCharacters) {
  struct Case {
    EquipCardSortKey a, b;
    bool before, after;
  };
  const std::vector<Case> cases = {
      // A lower tour first, whatever the rarity.
      {{1, ItemRarity::UNIQUE}, {2, ItemRarity::COMMON}, true, false},
      // Within a tour, by rarity.
      {{1, ItemRarity::COMMON}, {1, ItemRarity::RARE}, true, false},
      {{1, ItemRarity::EPIC}, {1, ItemRarity::UNIQUE}, true, false},
      // Two characters of one tour and rarity follow their order.
      {{1, ItemRarity::RARE, true, 2}, {1, ItemRarity::RARE, true, 5}, true, false},
      // Otherwise equal: the character order counts only for two characters.
      {{1, ItemRarity::RARE, true, 2}, {1, ItemRarity::RARE, false, 5}, false, false},
      {{3, ItemRarity::RARE}, {3, ItemRarity::RARE}, false, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // Each pair is compared both ways, because a sort needs a strict order: equal keys must answer
    // false in both directions. The last row, tour 3 and RARE on both sides, checks exactly that.
    EXPECT_EQ(ComesBefore(cases[i].a, cases[i].b), cases[i].before);
    EXPECT_EQ(ComesBefore(cases[i].b, cases[i].a), cases[i].after);
  }
}

// The fixture's items and, for the screen's list alone, two coaches nobody
// owns: one of the second tour and one of a tour that does not exist.
core::Json Catalogue() {
  // The characters are merged into the coaches' own "content" object, so one catalogue holds both
  // categories; an id present in both would end up as the character.
  core::Json items = testing_support::FixtureFile("coaches");
  const core::Json characters = testing_support::FixtureFile("characters");
  for (const auto& [id, entry] : characters["content"].items()) items["content"][id] = entry;
  // Rarity and tour are the only parts that vary, since they decide where a card is sorted. The
  // one upgrade entry is the same for both coaches.
  const auto coach = [](int rarity, const char* tour) {
    return core::Json{{"metagame",
                       {{"rarity", rarity},
                        {"type", 1},
                        {"category", 3},
                        {"tour", tour},
                        {"upgrades", core::Json::array({{{"quantity", 2}, {"softCost", 5}}})}}},
                      {"physics", core::Json::array({core::Json::object(), core::Json::object()})}};
  };
  // The two are placed against their rarity: "Nowhere" resolves to tour number 0, so coach_nowhere
  // with rarity 2 is listed before coach_tour2 with rarity 0. A sort by rarity first would swap
  // them.
  items["content"]["coach_tour2"] = coach(0, "Tour2");
  items["content"]["coach_nowhere"] = coach(2, "Nowhere");
  return items;
}

// Runs the real controller and the real player client over the fake backend's caches, so a test
// can tell what changes at the tap from what changes after Deliver(). A test adjusts the caches,
// calls Open, taps, and reads back the views, the requests and the recorded analytics.
class EquipCardTest : public ::testing::Test {
 protected:
  using Host = framework::EmptyViewController<framework::MainCanvasView>;

  // The order matters: the view builders are registered before any view is built from them, and
  // the login is loaded before Open reads the configs and caches. The host is presented last,
  // ready to present the screen.
  EquipCardTest() {
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    backend.Login().LoadAll();
    catalogue->UpdateConfig(Catalogue());
    camera = NewHubCamera();
    host->Present();
  }

  // The rig belongs to the bench's world, so the returned pointer is not to be deleted. The engine
  // camera is assigned by hand because no template binds it here.
  main_hub::MainHubCamera* NewHubCamera() {
    engine::GameObject* rig = bench.World().CreateGameObject("HubCamera");
    auto* hub = rig->AddComponent<main_hub::MainHubCamera>();
    hub->_camera = rig->AddComponent<engine::Camera>();
    return hub;
  }
  // The screen listing the active deck's category in `slot`, presented.
  void Open(gameplay_data::ItemType slot) {
    // Call it after a test has set its currencies or shop data, so that the screen is built from
    // them. The client shares these caches with the screen, which is why an upgrade shows in
    // Player() and LevelOf() before any answer.
    const metagame::CacheCollection& caches = backend.Caches();
    auto client = std::make_shared<metagame::PlayerClient>(
        backend.Login().Player(), backend.Client(), backend.Queue(), caches.PlayerCache, caches.TutorialCache,
        caches.InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(), caches.ShopCache,
        backend.Analytics());
    // The catalogue passed here is the fixture's own, while the client keeps the backend's items
    // config; the two added coaches are therefore known to the screen and not to the client.
    EquipCardServices services{wireframe,
                               screens,
                               art,
                               attributes,
                               catalogue,
                               *backend.Configs().ToursConfig(),
                               *caches.InventoryCache,
                               *caches.PlayerCache,
                               *caches.ShopCache,
                               client,
                               camera,
                               analytics,
                               *wallet,
                               texts};
    screen = std::make_shared<EquipCardViewController>(bench.World(), bench.Builder(kEquipCardViewTemplate),
                                                       std::move(services));
    // Setup comes before the presentation, so the cards exist when the screen is shown. The close
    // action leaves "Closed" in the log, which shows when the exit has ended.
    screen->Setup(slot, [this] { log.push_back("Closed"); });
    host->PresentViewController(screen);
  }
  // The listed cards in order: the owned ones by id, the locked ones as
  // "locked <label>".
  std::vector<std::string> Listed() {
    // Only owned cards are in the id map, so each card starts out with its locked name and takes
    // the id if the map holds the same view. The order is that of Cards(), not the map's
    // alphabetical one.
    std::vector<std::string> listed;
    for (const auto& weak : screen->TView()->Cards()) {
      economy::ItemCardView* card = weak.Get();
      std::string name = "locked " + card->_lockedTourLabel->GetText();
      for (const auto& [id, cell] : screen->ItemIdToCell()) {
        if (cell.Get() == card) name = id;
      }
      listed.push_back(name);
    }
    return listed;
  }
  // Built through the same localization key as the card's label, so the expectation does not
  // depend on the wording.
  std::string Locked(int32_t tour) { return "locked " + economy::Localized(bench.World(), "card_unlocks_at", tour); }
  // Works for owned cards only: a locked card's id is not in the map, and at() throws for it.
  economy::ItemCardView& Card(const std::string& id) { return *screen->ItemIdToCell().at(id).Get(); }
  void TapCard(const std::string& id) { Card(id)._button->Press(); }
  // Taps a button of the open upgrade card popup.
  void TapPopup(const char* name) { bench.Driver().Get<ui::Button>(name)->Press(); }
  // Counts over the whole test, whether or not the request has been answered; the comparison adds
  // 1 for a match and 0 otherwise.
  size_t Sent(const char* route) {
    size_t n = 0;
    for (const auto& sent : backend.SentRequests()) n += sent.route == route;
    return n;
  }
  // Past a popup's reversed enter, after which its actions run.
  void Settle() { bench.RunSeconds(shared::kPopupEnterSeconds + 0.05f); }
  metagame::PlayerCache& Player() { return *backend.Caches().PlayerCache; }
  // Levels count from 0: coach_1 starts at 0 and its single upgrade takes it to 1, the maximum.
  // The item must be owned, as the result is dereferenced unchecked.
  int32_t LevelOf(const std::string& id) { return backend.Caches().InventoryCache->GetPlayerItemInfo(id)->Level(); }

  // The declaration order is a dependency order. `screens` and `attributes` are constructed from
  // members above them, and since members are destroyed in reverse, the screen and the host let go
  // before the services that the screen holds by reference.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  MessageWireframe wireframe;
  testing_support::ArgumentLocalization texts;
  testing_team::RecordingTeamScreens screens{bench, backend, wireframe, texts};
  testing_screens::FakeItemAssetsFactory art{bench.World()};
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue =
      std::make_shared<gameplay_data::ItemConfigCollection>();
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, attributeTexts};
  RecordingAnalytics analytics;
  std::shared_ptr<main_hub::NullWalletViewController> wallet = std::make_shared<main_hub::NullWalletViewController>();
  main_hub::MainHubCamera* camera = nullptr;
  std::shared_ptr<Host> host = std::make_shared<Host>(bench.World(), shared::kWindowViewBuilder);
  std::shared_ptr<EquipCardViewController> screen;
  std::vector<std::string> log;
};

TEST_F(EquipCardTest, ACategoryListsEveryItemInOrderAndALockedCardTellsItsTour) {
  Open(gameplay_data::ItemType::Coach);
  // Tour 0 (none, or one no tour has) by rarity, then the second tour.
  EXPECT_THAT(Listed(), ElementsAre("coach_1", "coach_2", Locked(0), Locked(2)));
  EXPECT_EQ(bench.TextOf("EquipCardCategory"), "type_racket_string");
  // Two owned of four: coach_1 and coach_2 from the login, plus the two coaches Catalogue() adds.
  EXPECT_EQ(bench.TextOf("EquipCardCompletion"), "2/4");
  EXPECT_TRUE(Card("coach_1")._equippedTag->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Card("coach_2")._equippedTag->GetGameObject().ActiveSelf());

  // The last card is coach_tour2, so the message carries tour 2. A locked card has no entry in the
  // id map and is reached by position instead.
  screen->TView()->Cards().back()->_button->Press();
  EXPECT_THAT(wireframe.messages, ElementsAre("overlay_card_locked(2)"));
  EXPECT_THAT(screens.built, IsEmpty());
  EXPECT_EQ(screen->PresentedViewController(), nullptr);
}

TEST_F(EquipCardTest, ANewCardIsMarkedSeenOnceAndACharacterIsNeverShownEquipped) {
  Open(gameplay_data::ItemType::Character);
  EXPECT_THAT(Listed(), ElementsAre("char_a", "char_b"));
  // The deck's character, but the equipped ids leave the character slot out.
  EXPECT_FALSE(Card("char_a")._equippedTag->GetGameObject().ActiveSelf());
  EXPECT_TRUE(Card("char_b")._newTag->GetGameObject().ActiveSelf());

  TapCard("char_b");
  // A second tap in the same frame opens no second popup over the first.
  TapCard("char_a");
  EXPECT_THAT(screens.built, ElementsAre("UpgradeCharacter"));
  EXPECT_EQ(screen->PresentedViewController(), screens.cardPopup);
  // The tag goes and the request is out while nothing has been delivered yet, so the seen mark
  // does not wait for the answer.
  EXPECT_FALSE(Card("char_b")._newTag->GetGameObject().ActiveSelf());
  EXPECT_EQ(Sent(metagame::PlayerClient::kItemSeenRoute), 1u);
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"itemId", "char_b"}}));

  // Closed through its sequence, then opened again: no second mark.
  screens.cardPopup->Close();
  // The controller drops its popup only when the reversed enter has ended; without this wait the
  // next tap would still find the first popup open.
  Settle();
  EXPECT_EQ(screen->CardInfoViewController(), nullptr);
  EXPECT_EQ(screen->PresentedViewController(), nullptr);
  TapCard("char_b");
  // Delivered before counting, so the total also covers whatever the answer to the first mark
  // might trigger.
  backend.Deliver();
  EXPECT_EQ(Sent(metagame::PlayerClient::kItemSeenRoute), 1u);
}

TEST_F(EquipCardTest, CoinsEqualToTheCostUpgradeAtOnceAndTheAnswerSendsTheAnalytics) {
  // Exactly the cost of coach_1's upgrade, the boundary case: 5 coins for a cost of 5 must take
  // the coin path, with no buy-coins popup in the list of built screens.
  Player().SetSoftCurrency(5);
  Open(gameplay_data::ItemType::Coach);
  TapCard("coach_1");
  TapPopup("UpgradeCardUpgrade");
  EXPECT_THAT(screens.built, ElementsAre("UpgradeCard", "UpgradeItem"));
  // The result is presented over the card popup, not over the screen, so closing it leads back to
  // the refilled card.
  EXPECT_EQ(screens.cardPopup->PresentedViewController(), screens.upgradeResult);
  EXPECT_EQ(backend.SentRequests().back().route, metagame::PlayerClient::kUpgradeItemRoute);
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"itemId", "coach_1"}, {"useGem", false}}));
  // Paid and refilled before the answer: the card and the popup at the maximum level.
  EXPECT_EQ(Player().SoftCurrency(), 0);
  EXPECT_EQ(LevelOf("coach_1"), 1);
  EXPECT_TRUE(bench.IsVisible("UpgradeCardUpgradeMax"));
  EXPECT_FALSE(bench.IsVisible("UpgradeCardUpgrade"));
  EXPECT_THAT(analytics.events, IsEmpty());

  backend.Deliver();
  // The figures are coins, then gems: 5 and 0. As no gems were spent, there is a coins variation
  // and no gems variation.
  EXPECT_THAT(analytics.events, ElementsAre("BuyUpgrade coach_1 5 0 Inventory", "UpgradeCard coach_1 5 0",
                                            "CoinsVariation -5 UpgradeCard"));
}

TEST_F(EquipCardTest, OneCoinShortBuysTheRestWithGemsRecordingTheCoinsHeld) {
  // One below the cost of 5, so exactly 1 coin is missing and its gem price is what the popup asks
  // for.
  Player().SetSoftCurrency(4);
  Open(gameplay_data::ItemType::Coach);
  TapCard("coach_1");
  TapPopup("UpgradeCardUpgrade");
  ASSERT_EQ(screens.cardPopup->PresentedViewController(), screens.buyCoins);
  Settle();
  // Opening the popup spends nothing; the upgrade goes out only once the purchase is confirmed.
  EXPECT_EQ(Sent(metagame::PlayerClient::kUpgradeItemRoute), 0u);
  // Computed with the same conversion and shop cache that the screen uses, so the test holds for
  // any rate in the fixture. The check below makes sure that even a single coin costs at least one
  // gem.
  const int32_t price =
      *metagame::MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(*backend.Caches().ShopCache, 1);
  EXPECT_GE(price, 1);
  const int32_t gems = Player().HardCurrency();

  TapPopup("BuyCoinsBuy");
  // The popup runs its buy action after its reversed enter, so the upgrade is not requested until
  // this wait is over.
  Settle();
  EXPECT_THAT(screens.built, ElementsAre("UpgradeCard", "BuyCoins", "UpgradeItem"));
  EXPECT_EQ(screens.cardPopup->PresentedViewController(), screens.upgradeResult);
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"itemId", "coach_1"}, {"useGem", true}}));
  EXPECT_EQ(Player().HardCurrency(), gems - price);
  EXPECT_EQ(LevelOf("coach_1"), 1);
  backend.Deliver();
  // The coins recorded are the 4 that were held, not the cost of 5; the fifth coin appears only as
  // its gem price. Both currencies changed, so both variations are expected.
  const std::string costs = "coach_1 4 " + std::to_string(price);
  EXPECT_THAT(analytics.events,
              ElementsAre("BuyUpgrade " + costs + " Inventory", "UpgradeCard " + costs, "CoinsVariation -4 UpgradeCard",
                          "GemsVariation -" + std::to_string(price) + " UpgradeCard"));
}

TEST_F(EquipCardTest, WithoutACoinRateNoPurchaseIsOfferedAndNothingIsSpent) {
  core::Json store = testing_support::FixtureFile("store");
  // With a rate of 0 the missing coin has no gem price. The coins are again one short, so the tap
  // reaches the conversion and must stop there, leaving the card popup on top.
  store["goldPerGem"] = 0;
  backend.Caches().ShopCache->UpdateCache(store);
  Player().SetSoftCurrency(4);
  Open(gameplay_data::ItemType::Coach);
  TapCard("coach_1");
  TapPopup("UpgradeCardUpgrade");
  EXPECT_THAT(screens.built, ElementsAre("UpgradeCard"));
  EXPECT_EQ(screens.cardPopup->PresentedViewController(), nullptr);
  EXPECT_EQ(Sent(metagame::PlayerClient::kUpgradeItemRoute), 0u);
  EXPECT_EQ(Player().SoftCurrency(), 4);
}

TEST_F(EquipCardTest, GemsShortOfferThePromotionAndAClosedBuyRecordsTheRejection) {
  // With no coins the whole cost of 5 has to be bought, and with no gems any price is too high, so
  // confirming the purchase leads to the promotion.
  Player().SetSoftCurrency(0);
  Player().SetHardCurrency(0);
  Open(gameplay_data::ItemType::Coach);
  TapCard("coach_1");
  TapPopup("UpgradeCardUpgrade");
  Settle();
  const std::string price =
      std::to_string(*metagame::MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(*backend.Caches().ShopCache, 5));
  TapPopup("BuyCoinsBuy");
  Settle();
  EXPECT_EQ(screens.cardPopup->PresentedViewController(), screens.promotion);
  // A cancelled upgrade records the coins held, 0, and the gem price that was asked, followed by
  // the reason. There are no variation events, since nothing was spent.
  EXPECT_THAT(analytics.events, ElementsAre("CancelBuyUpgrade coach_1 0 " + price + " NotEnoughGems Inventory",
                                            "CancelUpgradeCard coach_1 0 " + price + " NotEnoughGems"));
  EXPECT_EQ(Sent(metagame::PlayerClient::kUpgradeItemRoute), 0u);
  EXPECT_EQ(LevelOf("coach_1"), 0);

  // The promotion closes back to the card popup, where the buy is refused.
  screens.promotion->CloseView();
  Settle();
  EXPECT_EQ(screens.cardPopup->PresentedViewController(), nullptr);
  // Cleared so that the next list holds the events of the second attempt alone; the same card and
  // price then differ only in the reason.
  analytics.events.clear();
  TapPopup("UpgradeCardUpgrade");
  Settle();
  // Back is the refusal: the player turns the price down before the gems are checked, so the
  // reason is RejectBuyWithGems although the gems are still 0.
  TapPopup("BuyCoinsBack");
  Settle();
  EXPECT_EQ(screens.cardPopup->PresentedViewController(), nullptr);
  EXPECT_THAT(analytics.events, ElementsAre("CancelBuyUpgrade coach_1 0 " + price + " RejectBuyWithGems Inventory",
                                            "CancelUpgradeCard coach_1 0 " + price + " RejectBuyWithGems"));
  EXPECT_EQ(Sent(metagame::PlayerClient::kUpgradeItemRoute), 0u);
}

TEST_F(EquipCardTest, EquipMovesTheMarkAndClosesThePopupAtOnce) {
  std::vector<std::string> hooks;
  Open(gameplay_data::ItemType::Coach);
  // The two upgrade hooks are left empty, which the controller accepts. Only the card popup's open
  // and close are recorded.
  screen->UpgradeCallbackSetup(
      nullptr, nullptr, [&] { hooks.push_back("CardInfoOpen"); }, [&] { hooks.push_back("CardInfoClose"); });
  TapCard("coach_2");
  TapPopup("UpgradeCardEquip");
  // No frame has run since the tap, so the popup is closed directly and not through its reversed
  // enter, and the close hook still runs.
  EXPECT_THAT(hooks, ElementsAre("CardInfoOpen", "CardInfoClose"));
  EXPECT_EQ(screen->PresentedViewController(), nullptr);
  EXPECT_EQ(screen->CardInfoViewController(), nullptr);
  EXPECT_EQ(backend.SentRequests().back().route, metagame::PlayerClient::kEquipItemRoute);
  EXPECT_EQ(backend.SentRequests().back().body, core::Json({{"itemId", "coach_2"}, {"deck", 0}}));
  // The deck and both tags change without a Deliver(), so they come from the client's immediate
  // cache write.
  EXPECT_EQ(*backend.Caches().InventoryCache->ActiveDeck()[gameplay_data::ItemType::Coach]->ItemId(), "coach_2");
  EXPECT_TRUE(Card("coach_2")._equippedTag->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Card("coach_1")._equippedTag->GetGameObject().ActiveSelf());
}

TEST_F(EquipCardTest, TheCameraGoesOffAfterTheContentEntersAndOnAtClose) {
  std::vector<std::string> hooks;
  Open(gameplay_data::ItemType::Coach);
  EquipCardView& view = *screen->TView();
  const double enter = view._enterTransition->GetDuration();
  // The content starts at a third of the enter.
  EXPECT_DOUBLE_EQ(view._contentEnterTransition->ElapsedTime(), -enter / 3.0);
  EXPECT_TRUE(camera->GetCameraActive());
  // The wait covers the content's delay plus its own length, with a small margin. The camera has
  // to stay on until then, because the hub is still visible behind the incoming screen.
  bench.RunSeconds(static_cast<float>(enter / 3.0 + kEquipCardContentSeconds) + 0.05f);
  EXPECT_FALSE(camera->GetCameraActive());

  // The tutorial closes the card popup through its sequence.
  screen->UpgradeCallbackSetup(nullptr, nullptr, nullptr, [&] { hooks.push_back("CardInfoClose"); });
  TapCard("coach_1");
  screen->CloseCardInfoViewIfAlive();
  Settle();
  EXPECT_THAT(hooks, ElementsAre("CardInfoClose"));
  EXPECT_EQ(screen->CardInfoViewController(), nullptr);
  // With the popup already gone the call must do nothing, so the tutorial may call it without
  // checking first.
  screen->CloseCardInfoViewIfAlive();

  ASSERT_TRUE(bench.Tap("EquipCardClose"));
  // The camera is on as soon as the close is tapped, so the hub is drawn while the screen slides
  // away; the owner's action waits for the reversed enter to end.
  EXPECT_TRUE(camera->GetCameraActive());
  EXPECT_THAT(log, IsEmpty());
  bench.RunSeconds(static_cast<float>(enter) + 0.05f);
  EXPECT_THAT(log, ElementsAre("Closed"));
}

}  // namespace
}  // namespace team
