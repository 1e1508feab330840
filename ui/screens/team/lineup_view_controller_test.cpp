// The Team tab on the screen bench over the fixture login (its second deck
// unlocked) and the fake backend, in a recording tab bar after a home tab:
// the rebuild on Present, deck switching with its single route, the deck
// names, the slot screens by slot and switch, the skins and rename
// popups, the badges, a change while another tab is shown, the tooltips
// cleared on leaving, and a deck item the catalogue lacks.

#include "ui/screens/team/lineup_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/item_attribute_test_support.h"
#include "metagame/clients/player_client.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/screens/fake_item_assets_factory.h"
#include "testing/screens/screen_bench.h"
#include "testing/team/recording_team_screens.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"
#include "ui/screens/team/change_deck_name_view_controller.h"
#include "ui/screens/team/equip_card_view_controller.h"
#include "ui/screens/team/team_test_support.h"
#include "ui/screens/team/view_templates.h"

namespace team {
namespace {

using gameplay_data::ItemType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every call goes into one list in the order it came, so a test can compare the whole sequence.
// Stop and Complete leave different entries, which tells a measurement that ended normally from
// one that was dropped.
class RecordingMonitor final : public telemetry::IGameMonitor {
 public:
  float LastMeasure() const override { return 0.0f; }
  void Start(const std::string& source) override { calls.push_back("Start(" + source + ")"); }
  void Stop() override { calls.push_back("Stop"); }
  void Complete() override { calls.push_back("Complete"); }
  std::vector<std::string> calls;
};

class CardInfoAnalytics final : public telemetry::NullAnalytics {
 public:
  void ShowCardInfo(const std::string& id) override { shown.push_back(id); }
  std::vector<std::string> shown;
};

class LineupTest : public ::testing::Test {
 protected:
  // The steps build on each other: the view builders are registered before Open makes a view, and
  // the login fills the caches before the inventory is replaced. No tab or bar exists yet, so a
  // test can still change the inventory or the screen makers before it calls Open.
  LineupTest() {
    economy::RegisterViewBuilders(bench.World());
    RegisterViewBuilders(bench.World());
    testing_main_hub::RegisterRecordingTabTemplates(bench.World());
    backend.Login().LoadAll();
    // Both decks unlocked; the second has no name.
    core::Json inventory = testing_support::FixtureFile("player")["inventory"];
    // The edit touches only this copy of the fixture's JSON and reaches the cache through
    // UpdateCache. Deck ids count from zero, so index 1 is the second deck. Tests that replace the
    // inventory again must repeat this unlock, since they start from the fixture file, where the
    // deck is locked.
    inventory["decks"][1]["locked"] = false;
    Inventory().UpdateCache(inventory);
    engine::GameObject* rig = bench.World().CreateGameObject("HubCamera");
    camera = rig->AddComponent<main_hub::MainHubCamera>();
    // The rig is put together by hand, so the hub camera's own camera field has to be filled here.
    // Both components belong to the world's object, and the fixture keeps a plain pointer for the
    // tests to query.
    camera->_camera = rig->AddComponent<engine::Camera>();
  }
  // The bar goes in the destructor's body, while the bench, backend and logs it uses are still
  // alive; the members are destroyed only afterwards. The check covers a test that never called
  // Open.
  ~LineupTest() override {
    if (bar) bar->Destroy();
  }

  metagame::InventoryCache& Inventory() { return *backend.Caches().InventoryCache; }
  // Each call makes a new client, but over the same caches and request queue. A change made
  // through the tab's client is therefore seen by a slot screen that was given another one.
  std::shared_ptr<metagame::PlayerClient> PlayerClient() {
    const metagame::CacheCollection& caches = backend.Caches();
    return std::make_shared<metagame::PlayerClient>(
        backend.Login().Player(), backend.Client(), backend.Queue(), caches.PlayerCache, caches.TutorialCache,
        caches.InventoryCache, backend.Configs().ItemsConfig(), backend.Configs().PacksConfig().get(), caches.ShopCache,
        backend.Analytics());
  }
  // The tab after a home tab in a bar on the window, shown once.
  void Open() {
    // The services are matched by position, not by name, so this list has to follow the order in
    // which LineupServices takes them.
    LineupServices services{PlayerClient(),
                            screens,
                            art,
                            viewAssets,
                            attributes,
                            backend.Configs().ItemsConfig(),
                            *backend.Configs().ToursConfig(),
                            tourArt,
                            Inventory(),
                            *backend.Caches().PlayerCache,
                            analytics,
                            monitor,
                            bench.Configuration(),
                            texts,
                            nullptr,
                            camera};
    tab = std::make_shared<LineupViewController>(bench.World(), kLineupViewBuilder, std::move(services));
    home = std::make_shared<testing_main_hub::RecordingTab>(bench.World(), "Home", tabLog);
    bar = std::make_shared<testing_main_hub::RecordingTabBar>(bench.World(), tabLog);
    bar->AddTab(home);
    bar->AddTab(tab);
    // The bar is put on the window with both tabs already in it. It starts on home at index 0 and
    // then moves to index 1, so the Team tab is reached by a switch, as it is when a test later
    // calls Show(1) again.
    bench.Wireframe().ShowOnWindow(*bar);
    bar->ShowInitial(0);
    bar->Show(1);
  }
  LineupView& View() { return *tab->TView(); }
  // Gives one string per tab, its label followed by a star when selected. With two unlocked decks
  // and the first one active the result is "1*", "2", so a single comparison checks the count, the
  // order and the selection.
  std::vector<std::string> TabStates() {
    std::vector<std::string> states;
    for (const auto& weak : View().Tabs()) {
      DeckTabItem* item = weak.Get();
      states.push_back(item->_selectedIndexLabel->GetText() + (item->IsSelected() ? "*" : ""));
    }
    return states;
  }
  std::string DeckName() { return View()._deckNameText->GetText(); }
  // Counts by route, so unrelated requests from the login or the tab don't disturb the result. The
  // comparison adds 1 for a match and 0 otherwise.
  size_t EquipDeckRequests() {
    size_t count = 0;
    for (const auto& asked : backend.AskedRequests()) count += asked.route == metagame::PlayerClient::kEquipDeckRoute;
    return count;
  }
  // The slot card's badge as "<text> red|green", or "none".
  std::string Badge(ItemType type) {
    // A card without a badge component and a card whose badge object is switched off both read as
    // "none". The colour is told by the sprite alone: whatever is not the red sprite counts as
    // green.
    economy::ItemCardView* card = View()._deckView->GetItemCardByType(type);
    economy::LineupViewCardBadge* badge =
        card->GetGameObject().GetComponentInChildren<economy::LineupViewCardBadge>(true);
    if (!badge || !badge->Badge()->GetGameObject().ActiveSelf()) return "none";
    return badge->textBadge->GetText() + (badge->Badge()->GetSprite() == badge->imageBadgeRed ? " red" : " green");
  }

  // The declaration order matters. The bench comes first because later members take it or its
  // world in their initialisers, and screens also needs the backend, wireframe and texts above it.
  // Destruction runs in reverse, so the bench outlives all of them.
  testing_screens::ScreenBench bench;
  testing_support::FakeBackend backend;
  test_support::MessageWireframe wireframe;
  testing_support::ArgumentLocalization texts;
  testing_team::RecordingTeamScreens screens{bench, backend, wireframe, texts};
  testing_screens::FakeItemAssetsFactory art{bench.World()};
  shared::ViewAssetsFactory viewAssets{bench.Views()};
  assets::testing::FakeLocalization attributeTexts;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, attributeTexts};
  assets::TourAssetsCollection tourArt{std::vector<assets::TourCourtAssetsPair>{}};
  CardInfoAnalytics analytics;
  RecordingMonitor monitor;
  main_hub::MainHubCamera* camera = nullptr;
  testing_main_hub::TabLog tabLog = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<testing_main_hub::RecordingTab> home;
  std::shared_ptr<testing_main_hub::RecordingTabBar> bar;
  std::shared_ptr<LineupViewController> tab;
};

TEST_F(LineupTest, PresentBuildsTheActiveDeckWithATabPerUnlockedDeck) {
  Open();
  EXPECT_THAT(monitor.calls, ElementsAre("Start(Deck)"));
  // Present has taken in the current inventory, so no change is left waiting. The test with
  // another tab shown relies on this starting point.
  EXPECT_FALSE(tab->HasCacheChanged());
  EXPECT_EQ(DeckName(), "Main");
  EXPECT_THAT(TabStates(), ElementsAre("1*", "2"));
  EXPECT_EQ(View()._deckView->GetItemCardByType(ItemType::Coach)->Name(), "name_coach_1");
  // The expected power is worked out from the cache with the same attribute factory the tab uses,
  // so the check follows the fixture's items and needs no fixed number.
  EXPECT_EQ(View().labelDeckPower->GetText(),
            std::to_string(assets::DeckExtensions::GetDeckPower(Inventory().Decks()[0], attributes)));
  // The cards stand in the deck order, the string card last.
  engine::Transform& deck = View()._deckView->GetTransform();
  EXPECT_EQ(&deck.GetChild(deck.ChildCount() - 1), View()._deckView->GetCardTransform(ItemType::String));
  EXPECT_EQ(tab->GetName(), "tab_team_label");
}

TEST_F(LineupTest, TheActiveTabSendsNothingAndAnotherSwitchesTheDeckBeforeTheAnswer) {
  Open();
  // Deck 0 is already active, so the click must end before any request is made. The next step goes
  // through the second tab's own item, which covers the path from the item to the view as well.
  View().OnDeckTabClicked(0);
  EXPECT_EQ(EquipDeckRequests(), 0u);
  View().Tabs()[1]->OnTabSelected();
  EXPECT_EQ(EquipDeckRequests(), 1u);
  const auto sent = backend.SentRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().route, metagame::PlayerClient::kEquipDeckRoute);
  // The body carries the zero-based deck id, 1, while the tab's label and the fallback name show 2
  // for the same deck.
  EXPECT_EQ(sent.back().body["deck"], 1);
  // Not answered yet, already shown: the unnamed deck by its number.
  EXPECT_EQ(Inventory().ActiveDeckId(), 1);
  EXPECT_THAT(TabStates(), ElementsAre("1", "2*"));
  EXPECT_EQ(DeckName(), "tournament_deck_number(2)");
  // The rename popup starts from the same text.
  tab->OnChangeDeckNameClicked();
  // The cast gives null both when nothing is presented and when another screen is, so the
  // assertion covers the two cases before the popup's view is read.
  auto popup = std::dynamic_pointer_cast<ChangeDeckNameViewController>(bar->PresentedViewController());
  ASSERT_NE(popup, nullptr);
  // The field keeps what a name may hold of it.
  EXPECT_EQ(popup->TView()->_nameInput->GetText(), "tournamentdec");
}

TEST_F(LineupTest, ASlotOpensItsScreenByTypeAndSwitchAndAnEmptySlotOpensNothing) {
  Open();
  // The field built lists the screens asked of the factory, and shown the ids reported to
  // analytics. Both stay empty for a slot that must open nothing.
  struct Case {
    ItemType slot;
    bool deckCharacter;
    std::vector<std::string> built;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {ItemType::Character, false, {"EquipCard"}, {"char_a"}},
      {ItemType::Character, true, {"EquipCharacter"}, {"char_a"}},
      {ItemType::String, false, {"EquipConsumable"}, {gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID}},
      {ItemType::Coach, false, {"EquipCard"}, {"coach_1"}},
      {ItemType::KneePad, false, {}, {}},
  };
  for (const Case& c : cases) {
    // The switch is flipped while the tab is already open, and the two Character rows differ only
    // in it. They pass only if the click sees the current config and not a value kept from Open.
    bench.ChangeRemoteConfig([&c](core::RemoteConfig& config) { config.SetEnableDeckCharacter(c.deckCharacter); });
    screens.built.clear();
    analytics.shown.clear();
    tab->OnItemClicked(c.slot);
    EXPECT_EQ(screens.built, c.built) << static_cast<int>(c.slot) << c.deckCharacter;
    EXPECT_EQ(analytics.shown, c.shown) << static_cast<int>(c.slot) << c.deckCharacter;
  }
}

TEST_F(LineupTest, TheSlotScreenComesOverTheTabBarAndItsCloseDismissesAndDestroysIt) {
  std::shared_ptr<EquipCardViewController> opened;
  auto wallet = std::make_shared<main_hub::NullWalletViewController>();
  // The maker hands the tab a real controller, so closing runs the true path. The assignment in
  // the return also keeps a shared pointer in opened, which lets the test look at the controller
  // after the bar has let go of it.
  screens.equipCardMaker = [&] {
    const metagame::CacheCollection& caches = backend.Caches();
    EquipCardServices services{wireframe,
                               screens,
                               art,
                               attributes,
                               backend.Configs().ItemsConfig(),
                               *backend.Configs().ToursConfig(),
                               Inventory(),
                               *caches.PlayerCache,
                               *caches.ShopCache,
                               PlayerClient(),
                               camera,
                               analytics,
                               *wallet,
                               texts};
    return opened =
               std::make_shared<EquipCardViewController>(bench.World(), kEquipCardViewBuilder, std::move(services));
  };
  Open();
  tab->OnItemClicked(ItemType::Coach);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(bar->PresentedViewController(), opened);
  opened->Close();
  // The bench runs two seconds before the checks, so a dismissal that takes several frames has
  // finished. The controller is still held by opened, and its missing view shows that the close
  // destroyed the view itself.
  bench.RunSeconds(2.0f);
  EXPECT_EQ(bar->PresentedViewController(), nullptr);
  EXPECT_EQ(opened->TView(), nullptr);
}

TEST_F(LineupTest, TheSkinsButtonShowsOnlyWithSkinsAndItsScreenTurnsTheCameraBack) {
  Open();
  EXPECT_FALSE(View()._deckSkinsButton->GetGameObject().ActiveSelf());
  bench.ChangeRemoteConfig([](core::RemoteConfig& config) { config.SetEnableSkins(true); });
  Inventory().EquipItem("char_a");  // any change rebuilds the shown tab
  EXPECT_TRUE(View()._deckSkinsButton->GetGameObject().ActiveSelf());
  std::function<void()> exit;
  // No screen is built here. The maker only keeps the callback the tab passed in, so the test can
  // play the part of the skins screen leaving.
  screens.skinSelectionMaker = [&exit](std::function<void()> callback) {
    exit = std::move(callback);
    return nullptr;
  };
  View()._deckSkinsButton->_button->OnClick.Raise();
  EXPECT_THAT(screens.built, ElementsAre("SkinSelection"));
  ASSERT_TRUE(exit);
  // The camera is first turned away from the deck view, so the value checked below can only come
  // from the exit callback.
  camera->ChangeTopHierarchy(false);
  exit();
  EXPECT_TRUE(camera->IsOnTopHierarchy()) << "back to the deck view";
}

TEST_F(LineupTest, NewCardsWinOverUpgradesOnTheTabAndTheCardsButNotTheString) {
  core::Json inventory = testing_support::FixtureFile("player")["inventory"];
  inventory["decks"][1]["locked"] = false;
  // The large quantity gives coach_1 an upgrade, and coach_2 is marked new in the same slot type.
  // The Coach badge then has both reasons to show and must pick the new card.
  inventory["items"]["coach_1"]["quantity"] = 500;
  inventory["items"]["coach_2"]["new"] = true;
  inventory["items"]["string_gold"]["new"] = true;
  Inventory().UpdateCache(inventory);
  Open();
  // Index 1 is the Team tab's button, since home was added to the bar first.
  main_hub::MainHubTabBarItemView* button = bar->TView()->tabBar->GetItemViewAtIndex(1);
  const int32_t newCards = Inventory().GetNewCardsCount();
  ASSERT_GE(newCards, 3);
  EXPECT_EQ(button->textBadge->GetText(), std::to_string(newCards));
  EXPECT_EQ(button->imageBadge->GetSprite(), button->imageBadgeRed);
  // Nothing above marks char_b as new: the flag comes with the fixture, which is why it is cleared
  // by hand further down.
  EXPECT_EQ(Badge(ItemType::Character), "1 red");  // char_b
  EXPECT_EQ(Badge(ItemType::Coach), "1 red") << "the new coach wins over the upgrade";
  EXPECT_EQ(Badge(ItemType::Diet), "none");
  // Nothing new: upgrades show green; with neither, no badge.
  inventory["items"]["char_b"]["new"] = false;
  inventory["items"]["coach_2"]["new"] = false;
  inventory["items"]["string_gold"]["new"] = false;
  // The tab is still shown, so this update alone must redraw the badges. With the new flags gone,
  // the coach upgrade that was hidden behind the red badge appears as "1 green".
  Inventory().UpdateCache(inventory);
  EXPECT_EQ(Badge(ItemType::Coach), "1 green");
  EXPECT_EQ(Badge(ItemType::Character), "2 green");
  EXPECT_EQ(button->imageBadge->GetSprite(), button->imageBadgeGreen);
}

TEST_F(LineupTest, AChangeWhileAnotherTabIsShownWaitsForTheNextPresent) {
  Open();
  bar->Show(0);
  // The cache is changed directly while home is shown. The tab only notes the change: its view
  // stays on deck 0 until Show(1) presents it again and rebuilds it for deck 1.
  Inventory().EquipDeck(1);
  EXPECT_TRUE(tab->HasCacheChanged());
  EXPECT_EQ(View().ActiveDeckId(), 0);
  bar->Show(1);
  EXPECT_EQ(View().ActiveDeckId(), 1);
  EXPECT_EQ(DeckName(), "tournament_deck_number(2)");
}

TEST_F(LineupTest, LeavingRemovesEveryOpenTooltip) {
  Open();
  engine::GameObject* tooltips = View()._tooltipContainer.Get();
  engine::GameObject* first = bench.World().CreateGameObject("Tooltip1", tooltips);
  engine::GameObject* second = bench.World().CreateGameObject("Tooltip2", tooltips);
  // Weak handles are needed because the raw pointers can't be used once the objects are gone. The
  // container is empty as soon as the tab is left, while the objects themselves are checked after
  // one more frame.
  const engine::Weak<engine::GameObject> a(first), b(second);
  bar->Show(0);
  EXPECT_EQ(tooltips->GetTransform().ChildCount(), 0);
  bench.RunFrames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_THAT(monitor.calls, ElementsAre("Start(Deck)", "Complete"));
}

TEST_F(LineupTest, ADeckItemTheCatalogueLacksShowsAnEmptyCardAndOpensNothing) {
  core::Json inventory = testing_support::FixtureFile("player")["inventory"];
  inventory["decks"][0]["sunglasses"] = "no_such_item";
  // The player owns the item and the active deck names it, so only the catalogue lookup fails. The
  // slot must still have its card, with an empty name, and a tap on it must neither open a screen
  // nor report an id.
  inventory["items"]["no_such_item"] = {
      {"id", "no_such_item"}, {"quantity", 1}, {"level", 0}, {"equipped", true}, {"new", false}};
  Inventory().UpdateCache(inventory);
  Open();
  EXPECT_EQ(View()._deckView->GetItemCardByType(ItemType::Sunglasses)->Name(), "");
  tab->OnItemClicked(ItemType::Sunglasses);
  EXPECT_THAT(screens.built, IsEmpty());
  EXPECT_THAT(analytics.shown, IsEmpty());
}

}  // namespace
}  // namespace team
