/*
 * Lets a test drive the real hub and tour selection and read back what they did. A test derives
 * from HubBenchTest and calls Open, or runs BuildHub, AddTabsAndPresent and BuildSelection itself
 * in that order, since each step uses what the one before it made. Play and PlayFree then act as
 * the player, the scripted ads and strings popup hold their callbacks until the test runs them,
 * and the recording screens write to one shared log that Take empties. The order of the fixture's
 * members matters, because many are built from earlier ones and are still in use while later ones
 * are destroyed.
 */
#pragma once

// The hub's test world over the fixture login on the screen bench: the
// hub's dependencies with recording stand-ins, a hub made the wireframe's
// root with a home tab and a line-up tab, and the hub's one tour selection
// with the real view and cards over scripted ads, strings and tour art;
// FactoryHubBenchTest adds the client's real screen factory over that world.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/task_barrier.h"
#include "services/app_preferences.h"
#include "testing/factory/factory_fixture.h"
#include "testing/fixtures/argument_localization.h"
#include "testing/main_hub/bench_main_hub_factory.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "testing/main_hub/scripted_bundle_library.h"
#include "testing/match_screen/recording_match_factory.h"
#include "testing/screens/recording_reward_handler.h"
#include "testing/startup/recording_generic_popup.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/main_hub/tour_info_view_controller.h"
#include "ui/screens/main_hub/tour_selection_view_controller.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shop/view_templates.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"

namespace main_hub::testing {

using testing_main_hub::RecordingPopup;

// Keeps the free-coins and free-strings requests' answers for the test to run.
class ScriptedAds final : public services::IAds {
 public:
  void Initialize(const std::string&) override {}
  // Neither callback runs here: the request stays open until the test calls coinsSuccess or
  // coinsError. A second request replaces the callbacks of the first.
  void GetFreeCoins(services::FreeCoinsSuccess success, services::AdsError error) override {
    coinsSuccess = std::move(success);
    coinsError = std::move(error);
  }
  // Held apart from the coins pair, so a coins request and a strings request can be open at the
  // same time.
  void GetFreeStrings(services::FreeStringsSuccess success, services::AdsError error) override {
    stringsSuccess = std::move(success);
    stringsError = std::move(error);
  }
  void BagSpeedUp(int32_t, services::BagSpeedUpSuccess, services::AdsError) override {}
  // The three Can... answers come from the switches below, whatever arguments are passed; a test
  // flips a switch to change what is on offer.
  bool CanGetFreeCoins(int64_t) override { return canGetFreeCoins; }
  bool CanGetFreeStrings(int32_t) override { return canGetFreeStrings; }
  bool CanSpeedUpBags() override { return canSpeedUpBags; }
  void Dispose() override {}
  int32_t GetSpeedUpMinutes() override { return 0; }

  // By default only free coins can be had.
  bool canGetFreeCoins = true;
  bool canGetFreeStrings = false;
  bool canSpeedUpBags = false;
  services::FreeCoinsSuccess coinsSuccess;
  services::AdsError coinsError;
  services::FreeStringsSuccess stringsSuccess;
  services::AdsError stringsError;
};

// The out-of-strings popup as the shared handler hands it out: its success and close first close it.
class StringsPopup final : public RecordingPopup, public shared::IOutOfStringsPopupViewController {
 public:
  using RecordingPopup::RecordingPopup;
  // Only keeps the two actions. The test runs one of them by calling success or close.
  void Setup(std::function<void()> successAction, std::function<void()> closeAction) override {
    success = std::move(successAction);
    close = std::move(closeAction);
  }
  std::function<void()> success, close;
};

// Stands in for the out-of-strings check: the test sets `lacking` to choose the answer and finds
// the last popup handed out in `popup`.
class Strings final : public shared::IOutOfStringsHandler {
 public:
  Strings(engine::World& world, testing_main_hub::TabLog log) : world_(world), log_(std::move(log)) {}
  bool IsLacking() const override { return lacking; }
  // Makes a new popup on each call, named after the location, so a location "X" gives
  // "OutOfStrings(X)". The string count and the wallet are ignored. `popup` shares ownership, so
  // the test can still run its actions after the screen has let it go, until the next call
  // replaces it.
  shared::OutOfStringsPopupPtr GetPopup(const std::string& location, int32_t, shared::IWalletViewController*,
                                        std::function<void()> success, std::function<void()> close) override {
    popup = std::make_shared<StringsPopup>(world_, "OutOfStrings(" + location + ")", log_);
    popup->Setup(std::move(success), std::move(close));
    return popup;
  }
  bool lacking = false;
  std::shared_ptr<StringsPopup> popup;

 private:
  engine::World& world_;
  testing_main_hub::TabLog log_;
};

// A bag row that shows what it was given as "<sprite>: <cards>".
class TextRow final : public engine::Component, public IBagRewardRow {
 public:
  // Starts the text afresh, while SetSummary appends to it, so the sprite has to be set first. A
  // sprite named "silver" and then a summary of 12 cards give "silver: 12"; without a sprite the
  // result is "none: 12".
  void SetSprite(const assets::SpriteField& sprite) override { shown = sprite ? sprite->name : "none"; }
  void SetSummary(const metagame::BagSummary& summary) override { shown += ": " + std::to_string(summary.TotalItems); }
  std::string shown;
};

// The hub and its tour selection over the fixture's login. The constructor prepares templates,
// tour art and the tour popup but builds no screen: wallet, home, lineup, hub and selection stay
// null until the build steps run.
class HubBenchTest : public ::testing::Test {
 protected:
  HubBenchTest() {
    RegisterViewBuilders(World());
    World().RegisterTemplate("TestBagRow", [](engine::GameObject& root) { root.AddComponent<TextRow>(); });
    // Refers to the row by name, so the tour popup's bag rows are TextRows whose text a test can
    // read.
    World().RegisterTemplate("TestTourInfo", [](engine::GameObject& root) { BuildTourInfoView(root, "TestBagRow"); });
    // Every tour of the fixture has art, with no arena to load.
    std::vector<assets::TourCourtAssetsPair> art;
    // The art is keyed by tour id, and its sprite is named after the tour, as in "Tour1_bg", so a
    // test can tell from a sprite which tour it belongs to.
    for (const metagame::TourConfig& tour : Tours().GetTours()) {
      auto assets = std::make_shared<assets::TourCourtAssets>();
      assets->tourSelectionBg = std::make_shared<engine::Sprite>(engine::Sprite::Named(tour.TourId() + "_bg"));
      art.push_back({tour.TourId(), std::move(assets)});
    }
    // The collection is built from the finished list, hence the optional. HubDependencies and
    // BuildSelection dereference it, so it must be filled before either runs.
    tourArt.emplace(std::move(art));
    Caches().PlayerCache->SetSeenCapLevel(true);
    // Each request makes a new popup of the real class. The lambda reads the fixture through
    // `this`, so it may run only while the fixture lives.
    screens.tourInfo = [this](const metagame::TourConfig& tour) {
      return std::make_shared<TourInfoViewController>(World(), "TestTourInfo", bagArt,
                                                      *fx.Backend().Configs().BagsConfig(), texts, tour);
    };
  }

  ~HubBenchTest() override {
    selection.reset();
    Bench().Wireframe().PresentViewController(std::make_shared<RecordingPopup>(World(), "End", log), nullptr);
  }

  testing_screens::ScreenBench& Bench() { return fx.Bench(); }
  engine::World& World() { return Bench().World(); }
  const metagame::CacheCollection& Caches() { return fx.Backend().Caches(); }
  const metagame::IToursConfig& Tours() { return *fx.Backend().Configs().ToursConfig(); }
  metagame::TourConfig Tour(const std::string& id) { return Tours().GetTourById(id); }
  // Empties the vector but keeps the shared object, so screens that hold the log go on writing to
  // the same one.
  std::vector<std::string> Take() { return std::exchange(*log, {}); }

  // Designated initialisers must follow the order in which the struct declares its members, so a
  // new entry goes in at its declared place. The three null creators leave the hub without sync,
  // player and healthcheck clients. The events client is made anew on each call, while the other
  // clients are the fixture's own.
  MainHubViewControllerDependencies HubDependencies() {
    return MainHubViewControllerDependencies{
        .inventory = *Caches().InventoryCache,
        .playerCache = *Caches().PlayerCache,
        .bagCache = *Caches().BagCache,
        .shopCache = *Caches().ShopCache,
        .piggyBankCache = *Caches().PiggyBankCache,
        .questsCache = *Caches().QuestsCache,
        .ticketsCache = *Caches().TicketsCache,
        .maxedCardTradeCache = *Caches().MaxedCardTradeCache,
        .shopClient = *shopClient,
        .bagsClient = *bagsClient,
        .questsClient = *questsClient,
        .ticketsClient = *ticketsClient,
        .maxedCardTradeClient = *maxedClient,
        .eventsClient = fx.Clients().CreateEventsClient(),
        .createSyncClient = nullptr,
        .createPlayerClient = nullptr,
        .createHealthcheckClient = nullptr,
        .toursConfig = Tours(),
        .viewControllerFactory = hubFactory,
        .screens = hubScreens,
        .sceneWireframe = Bench().Wireframe(),
        .routineHost = Bench().RoutineHost(),
        .configuration = fx.Backend().Login().Runtime(),
        .analytics = fx.Backend().Analytics(),
        .texts = texts,
        .bannerHandler = fx.Banners(),
        .rewardHandler = rewards,
        .restartAction = [] {},
        .devicePreferences = fx.Backend().Login().Preferences(),
        .assetBundleLibrary = library,
        .tourAssetsCollection = *tourArt,
        .scenePool = pool,
        .itemAssetsFactory = characters,
        .audioPlayer = Bench().AudioPlayer().get(),
        .viewTemplate = kMainHubViewBuilder,
    };
  }

  // The hub made the root, the tour selection built over it and presented
  // by the home tab, one frame run and the log cleared.
  void Open() {
    // The hub is presented before the selection exists. A test that needs its own home tab, or has
    // to change something between the steps, calls them itself.
    BuildHub();
    home = std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log);
    AddTabsAndPresent(home);
    BuildSelection();
    home->PresentViewController(selection);
    // Two frames let the work started by presenting run before the log and the analytics events
    // are cleared, so a test sees only what it causes itself.
    Bench().RunFrames(2);
    Take();
    fx.Backend().AnalyticsEvents().clear();
  }

  // The wallet and the hub, not yet presented.
  void BuildHub() {
    // The wallet is made first and set on the hub before anything is presented. BuildSelection
    // passes the same wallet on, so both screens share it.
    wallet = std::make_shared<testing_main_hub::RecordingWallet>(World(), log);
    hub = std::make_shared<MainHubViewController>(World(), HubDependencies());
    hub->SetWallet(wallet);
  }

  // `homeTab` as the initial tab "MainMenu", the line-up tab, and the hub made the root.
  void AddTabsAndPresent(const std::shared_ptr<IMainHubTabBarItemViewController>& homeTab) {
    // The home tab's action does nothing, while the line-up tab's writes "LineUp.Action", so a
    // test can see in the log when that action ran. The hub is presented last, once both tabs and
    // the initial one are set.
    lineup = std::make_shared<testing_main_hub::RecordingLineupTab>(World(), "LineUp", log);
    hub->AddTab(
        homeTab, [](bool, const std::string&) {}, "MainMenu");
    hub->SetInitialViewController(homeTab);
    hub->AddTab(
        lineup, [this](bool, const std::string&) { log->push_back("LineUp.Action"); }, "LineUp");
    Bench().Wireframe().PresentViewController(hub, nullptr);
  }

  // The hub's tour selection, handed to the hub.
  void BuildSelection() {
    // The handler moves into the selection, so its raw pointer is taken beforehand. buttonState is
    // valid only as long as the selection keeps the handler. BuildHub must have run, as the hub is
    // dereferenced here.
    auto buttons = std::make_unique<testing_main_hub::RecordingButtonsStateHandler>();
    buttonState = buttons.get();
    selection = std::make_shared<TourSelectionViewController>(World(), TourSelectionViewControllerDependencies{
                                                                           .hub = *hub,
                                                                           .viewControllerFactory = screens,
                                                                           .practiceFactory = practice,
                                                                           .playerCache = *Caches().PlayerCache,
                                                                           .shopCache = *Caches().ShopCache,
                                                                           .ticketsCache = *Caches().TicketsCache,
                                                                           .inventory = *Caches().InventoryCache,
                                                                           .playerClient = *playerClient,
                                                                           .shopClient = *shopClient,
                                                                           .toursConfig = Tours(),
                                                                           .itemAssetsFactory = nullptr,
                                                                           .tourAssetsCollection = *tourArt,
                                                                           .assetBundleLibrary = library,
                                                                           .scenePool = pool,
                                                                           .bannerHandler = fx.Banners(),
                                                                           .audioPlayer = Bench().AudioPlayer(),
                                                                           .sceneWireframe = Bench().Wireframe(),
                                                                           .analytics = fx.Backend().Analytics(),
                                                                           .ads = ads,
                                                                           .routineHost = Bench().RoutineHost(),
                                                                           .outOfStringsHandler = strings,
                                                                           .wallet = wallet,
                                                                           .clock = clock,
                                                                           .texts = texts,
                                                                           .highscore = highscore,
                                                                           .buttonsStateHandler = std::move(buttons),
                                                                           .viewTemplate = kTourSelectionViewBuilder,
                                                                       });
    // The hub gets a plain pointer; the fixture's `selection` is the owner.
    hub->SetTourSelectionViewController(selection.get());
  }

  // The bag cache with these match-bag slots; nothing else waits.
  void LoadSlots(std::vector<core::Json> slots, core::Json freeChests = core::Json::array()) {
    // `slots` must hold at least one entry, since the refresh time is written into the first.
    // Besides the match bags the cache gets one small quest bag with no points, and the free bags
    // if the caller passes some; the other lists are empty.
    slots.front()["speedUpRefreshTime"] = "2026-01-02T00:00:00Z";
    Caches().BagCache->UpdateCache(
        {{"matchChests", slots},
         {"victoryChests", core::Json::array()},
         {"freeChests", std::move(freeChests)},
         {"pendingChests", core::Json::array()},
         {"questChests", core::Json::array({core::Json{
                             {"tour", "Tour1"}, {"pointsFilled", 0}, {"subType", "q_small"}, {"positionInCycle", 1}}})},
         {"openingChestQueue", core::Json::array()}});
  }
  // A silver bag of Tour1 whose unlock ends at `lockedUntil` (the zero date: not started).
  static core::Json Slot(const std::string& lockedUntil, bool isNew = false, int32_t speedUps = 0) {
    // `speedUps` fills both the total and today's count, so with three speed-ups both read 3. A
    // test that needs them to differ has to change the returned object.
    return {{"occupied", true}, {"tour", "Tour1"},          {"lockedUntil", lockedUntil},   {"subType", "silver"},
            {"isNew", isNew},   {"speedUpCount", speedUps}, {"todaySpeedUpCount", speedUps}};
  }
  static constexpr const char* kNotStarted = "0001-01-01T00:00:00Z";
  // For these names to hold, the time the screens see must be the midnight one hour before
  // kInAnHour; kUnlocked lies a full day before that midnight.
  static constexpr const char* kUnlocked = "2025-12-31T00:00:00Z";
  static constexpr const char* kInAnHour = "2026-01-01T01:00:00Z";
  // Has no tour, type or unlock time, which an occupied slot carries.
  static core::Json EmptySlot() { return {{"occupied", false}, {"todaySpeedUpCount", 0}}; }
  // A reward of 25 soft and 3 hard currency without items, so the expected balance changes are
  // plain sums.
  static core::Json Prize() {
    return {{"openingChestId", "o1"},
            {"reward", {{"softCurrency", 25}, {"hardCurrency", 3}, {"items", core::Json::array()}}}};
  }
  // A reference into the view's own list, so the selection's view must exist, and the reference
  // should not be kept across a rebuild of the cards.
  const std::vector<TourCardData>& Cards() { return selection->TView()->Cards(); }
  // `tourId` must be the id of a card in the list: the search result is dereferenced directly,
  // with no fallback for an unknown id.
  const TourCardData& Card(const std::string& tourId) {
    const auto& cards = Cards();
    return *std::find_if(cards.begin(), cards.end(),
                         [&](const TourCardData& card) { return card.TourInfo.TourId() == tourId; });
  }
  // Calls the card's handler directly with the matching tour and card, without going through a
  // press on the button. PlayFree does the same for the free entry.
  void Play(const std::string& tourId) { selection->OnCardPlayClick(Tour(tourId), Card(tourId)); }
  void PlayFree(const std::string& tourId) { selection->OnFreeEntryClicked(Tour(tourId), Card(tourId)); }
  // The last short message on the wireframe.
  // The short message shown, then let it go.
  std::string Message() {
    // One frame brings the message up; the ten seconds after reading let it run out, so that the
    // next call reads the next message. Each call therefore moves the bench's time on by more than
    // ten seconds, which countdowns in a test will notice.
    Bench().RunFrames(1);
    std::string text = Bench().TextOf("ShortLivedMessage");
    Bench().RunSeconds(10.0f);
    return text;
  }
  // The ids in the order they were recorded. Unlike Take this does not clear them, so a second
  // call includes the earlier events again.
  std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& event : fx.Backend().AnalyticsEvents()) names.push_back(event.event_id);
    return names;
  }
  bool CarouselShown() { return !selection->TView()->_panelTourCard->IsHidden; }

  // Declared first because the initialisers below use its bench, backend and clients; for the same
  // reason it is destroyed last.
  testing_factory::FactoryFixture fx;
  // The flag only gives the registration a place in the initialisation order: the comma expression
  // registers the recording templates and then yields true, ahead of the recording members
  // declared below.
  const bool registered = (testing_main_hub::RegisterRecordingTabTemplates(fx.Bench().World()), true);
  // Must come before hubScreens, screens and strings, which take a copy of this pointer when they
  // are constructed.
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  testing_support::ArgumentLocalization texts;
  testing_main_hub::ScriptedBundleLibrary library;
  std::optional<assets::TourAssetsCollection> tourArt;
  core::TaskBarrierFactory barriers;
  // Takes `barriers`, so it has to stay below it.
  assets::ScenePool<assets::ArenaSceneType> pool{World(), barriers};
  testing_main_hub::BenchMainHubViewControllerFactory hubFactory{World(), *Bench().Views(), texts};
  testing_main_hub::RecordingMainHubScreens hubScreens{World(), log};
  testing_main_hub::RecordingMenuCharacterFactory characters;
  testing_screens::RecordingRewardHandler rewards;
  testing_main_hub::RecordingTourSelectionScreens screens{World(), log, hubFactory};
  testing_support::RecordingPracticeFactory practice;
  Strings strings{World(), log};
  ScriptedAds ads;
  core::NullClock clock;
  metagame::PlayerHighscore highscore{fx.Backend().Login().Preferences()};
  assets::BagAssetsFactory bagArt;
  // The clients are made once. The hub and the selection both use this shop client.
  std::shared_ptr<metagame::IShopClient> shopClient = fx.Clients().CreateShopClient();
  std::shared_ptr<metagame::IPlayerClient> playerClient = fx.Clients().CreatePlayerClient();
  std::shared_ptr<metagame::IBagsClient> bagsClient = fx.Clients().CreateBagsClient();
  std::shared_ptr<metagame::IQuestsClient> questsClient = fx.Clients().CreateQuestsClient();
  std::shared_ptr<metagame::ITicketsClient> ticketsClient = fx.Clients().CreateTicketsClient();
  std::shared_ptr<metagame::IMaxedCardTradeClient> maxedClient = fx.Clients().CreateMaxedCardTradeClient();
  std::shared_ptr<testing_main_hub::RecordingWallet> wallet;
  std::shared_ptr<testing_main_hub::RecordingHomeTab> home;
  std::shared_ptr<testing_main_hub::RecordingLineupTab> lineup;
  std::shared_ptr<MainHubViewController> hub;
  std::shared_ptr<TourSelectionViewController> selection;
  // Points into the selection's handler, so it is of use only between BuildSelection and the end
  // of that selection.
  testing_main_hub::RecordingButtonsStateHandler* buttonState = nullptr;
};

// A shared pointer that owns nothing: the aliasing constructor pairs an empty owner with the
// object's address. get() returns the object, but the use count is 0 and nothing is deleted, so
// the object must outlive every copy. A weak pointer made from it is expired from the start.
template <typename T>
std::shared_ptr<T> Unowned(T& object) {
  return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

// The bench's hub world with the real screen factory over it: its match
// machinery from a recording factory builder, its basic popups recorded, the
// bench's ads, scene pool and tour art, and the view
// builders of the economy, shop and home widgets registered.
class FactoryHubBenchTest : public HubBenchTest {
 protected:
  // Runs after the base constructor, so the tour art that MakeFactory points to is already there.
  // The practice factory is set on the builder before the first factory is made.
  FactoryHubBenchTest() {
    economy::RegisterViewBuilders(World());
    shop::RegisterViewBuilders(World());
    RegisterHomeWidgetBuilders(World());
    builder->practiceFactory = std::make_shared<testing_support::RecordingPracticeFactory>();
    team::RegisterViewBuilders(World());
    // The game hub's friendly-match popup and its social and events tabs.
    social::RegisterViewBuilders(World());
    progression::RegisterViewBuilders(World());
    factory = MakeFactory();
  }

  // A new factory over the bench; it reads the premium switch as it stands now.
  std::shared_ptr<screens::ViewControllerFactory> MakeFactory() {
    // Begins with the fixture's full set of services and then replaces the ones the bench scripts
    // or records.
    screens::ViewControllerFactoryDependencies d = fx.Dependencies();
    d.factoryBuilder = builder;
    // Always the pool of the factory made last, so a test that makes another factory reads that
    // one's requests here.
    presentRequests = d.mainHubPresentRequester;
    d.ads = Unowned<services::IAds>(ads);
    d.scenePool = Unowned(pool);
    d.tourAssetsCollection = Unowned<const assets::TourAssetsCollection>(*tourArt);
    d.basicFactory = popups;
    // The bench's wireframe shows the overlay messages, as the program's scene wireframe does.
    d.overlayMessageDisplayer = Unowned<framework::IOverlayMessageDisplayer>(Bench().Wireframe());
    // The player's own profile has the settings tab.
    d.preferences = std::make_shared<services::AppPreferences>(World(), Bench().Configuration(), soundSwitches);
    // The game hub's shop and line-up tabs show cards, as the program's do.
    itemArt.Apply(d);
    // The season pass's reward track shows currencies.
    d.currencyAssetsFactory = std::make_shared<assets::CurrencyAssetsFactory>(*fx.Backend().Caches().ShopCache,
                                                                              d.shopGemsFactory, d.shopCoinsFactory);
    // Runs after the replacements above, so a test's hook can override any of them. It is still
    // empty when the constructor makes its factory; a test sets it, calls MakeFactory again and
    // uses the returned factory, as `factory` is not updated by itself.
    if (moreDependencies) moreDependencies(d);
    return std::make_shared<screens::ViewControllerFactory>(World(), std::move(d));
  }

  // What a test adds to the factory's services before MakeFactory builds it.
  std::function<void(screens::ViewControllerFactoryDependencies&)> moreDependencies;

  // Built from the base's fx, which is complete before the members of this class are initialised.
  screens::testing::ItemArt itemArt{fx};
  // Handed to the preferences in MakeFactory, so it is declared above the factory and is destroyed
  // after it.
  services::NullSoundEngineSwitches soundSwitches;
  std::shared_ptr<testing_support::RecordingFactoryBuilder> builder =
      std::make_shared<testing_support::RecordingFactoryBuilder>();
  std::shared_ptr<testing_startup::RecordingBasicViewControllerFactory> popups =
      std::make_shared<testing_startup::RecordingBasicViewControllerFactory>();
  // The factory's automatic-popup pool.
  std::shared_ptr<MainHubPresentRequestPool> presentRequests;
  // Declared last, so it is released before the members above it and before the base's ads, pool
  // and tour art, which it reaches through pointers that do not own them.
  std::shared_ptr<screens::ViewControllerFactory> factory;
};

}  // namespace main_hub::testing
