// The hub over recording tabs, made the wireframe's root on the screen
// bench over the fixture login: the queue of presented screens, what keeps
// the hub busy, tab taps and injected swipes, the initial tab, the refresh
// checks against the fake backend, the wallet's buttons, the backdrop's
// tour and the serialised arena loads over test scenes, the menu
// character, the platform-account check, the friendly-match popup, and
// the delayed work of a dismissed hub doing nothing.

#include "ui/screens/main_hub/main_hub_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/task_barrier.h"
#include "metagame/clients/sync_provider_test_support.h"
#include "platform/engine/quality_settings.h"
#include "platform/ui/rect_transform.h"
#include "testing/factory/factory_fixture.h"
#include "testing/main_hub/bench_main_hub_factory.h"
#include "testing/main_hub/recording_banner_handler.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/main_hub/scripted_bundle_library.h"
#include "testing/screens/recording_reward_handler.h"
#include "ui/screens/main_hub/view_templates.h"

namespace main_hub {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_main_hub::RecordingPopup;

// Arena gives these three flags together to its scene, so an arena load in these tests does not
// hinge on one quality level.
constexpr assets::QualityFlags kAllLevels =
    assets::QualityFlags::kLow | assets::QualityFlags::kMid | assets::QualityFlags::kHigh;

// Holds at most one invite in memory. An empty string stands for "none", so the tests can set
// `pending` directly to stage an invite before the hub is built.
class Invites final : public services::IFriendInviteRequestHandler {
 public:
  // A later invite overwrites an earlier one; nothing is queued.
  void ReceiveInvite(const std::string& id) override { pending = id; }
  bool HasPendingInvite() const override { return !pending.empty(); }
  std::string GetPendingInvite() const override { return pending; }
  void ClearPendingInvite() override { pending.clear(); }
  std::string pending;
};

// One name drives everything here: Arena("arenaC") holds the scene "arenaCScene", which has to be
// spelled as the fixture's constructor registers it. Each call makes a new collection, and shared
// pointers compare by address, so a test that wants the same arena again must keep the pointer.
std::shared_ptr<const assets::ArenaSceneCollection> Arena(const std::string& name) {
  return std::make_shared<const assets::ArenaSceneCollection>(
      name, std::vector<assets::SceneAssetImpl>{assets::SceneAssetImpl(name + "Scene", 2, kAllLevels, name)});
}

class MainHubTest : public ::testing::Test {
 protected:
  MainHubTest() {
    // The tour a hub settles on when no override applies, asked of the same config and player
    // state the hub is built over. It is worked out here rather than written down, so the tests
    // follow the backend's login data.
    homeTour = fx.Backend()
                   .Configs()
                   .ToursConfig()
                   ->GetHighestAffordableUnlockedTour(Caches().PlayerCache->InfoPerTour(),
                                                      Caches().PlayerCache->SoftCurrency())
                   .TourId();
    // Each name gets an empty scene and a built-in bundle, the pair an arena made by Arena(name)
    // needs to load without a download.
    for (const char* name : {"arenaA", "arenaB", "arenaC", "home", "override"}) {
      World().RegisterScene(std::string(name) + "Scene", [](engine::World&, engine::Scene&) {});
      library.AddBuiltin(name);
    }
    // With loads that last two frames, a second and a third request made in the same frame find
    // the first still running, which the serialisation test relies on.
    World().SetSceneLoadFrames(2);
    // Known to the library only as a remote bundle, so a tour whose arena lies in it needs a
    // download first.
    library.AddRemote("remote", 1000);
    // The account checks start from a platform that is not logged in and that reports "gp-other"
    // once it is. Tests that store "gp-mine" for the player thus get a mismatch by default, and
    // those that want a match change `logged_id`.
    googlePlay->logged = false;
    googlePlay->logged_id = "gp-other";
    // Leaves Google Play as the one provider with something to offer, so a check yields at most
    // one popup.
    gameCenter->enabled = false;
  }

  // The root hub goes while what it was built over is still there.
  ~MainHubTest() override {
    // A destructor's body runs before any member is destroyed. Without this replacement the
    // wireframe inside `fx` would hold the hub until `fx` goes, and `fx`, declared first, goes
    // last: the pool, the library and the screens the hub refers to would already be gone.
    Bench().Wireframe().PresentViewController(std::make_shared<RecordingPopup>(World(), "End", log), nullptr);
  }

  testing_screens::ScreenBench& Bench() { return fx.Bench(); }
  engine::World& World() { return Bench().World(); }
  const metagame::CacheCollection& Caches() { return fx.Backend().Caches(); }
  // Hands over the log and leaves it empty, so each expectation sees just what happened since the
  // last call. Called without using the result, it clears the log. The recorders share this very
  // vector through the pointer, which is why it is emptied and not replaced.
  std::vector<std::string> Take() { return std::exchange(*log, {}); }

  // `overrideBundle` names the arena of "override-tour": passing "remote" turns the override into
  // one that needs a download, while the tour id stays the same.
  assets::TourAssetsCollection Tours(const std::string& overrideBundle = "override") {
    auto tour = [](std::shared_ptr<const assets::ArenaSceneCollection> arena) {
      auto assets = std::make_shared<assets::TourCourtAssets>();
      assets->arenaAssets = std::move(arena);
      return std::shared_ptr<const assets::TourCourtAssets>(assets);
    };
    return assets::TourAssetsCollection(
        {{homeTour, tour(Arena("home"))}, {"override-tour", tour(Arena(overrideBundle))}});
  }

  // Most entries are references into the fixture, so the hub must go before the fixture's members
  // do. Designated initialisers have to keep the order of the struct's fields; a field added there
  // belongs at the same place here. The null camera rig means the menu character is requested but
  // not placed anywhere.
  MainHubViewControllerDependencies Dependencies() {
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
        .createSyncClient =
            [this] {
              // Each check gets a new client, but all clients share the two scripted providers, so
              // a login made by one check is still in place for the next unless the test resets
              // it.
              auto client = std::make_shared<metagame::SyncClient>(
                  fx.Backend().Queue(), fx.Backend().Login().MutablePlayer(), *Caches().PlayerCache,
                  fx.Backend().Login().Runtime(), fx.Backend().Analytics());
              client->AddProviders({googlePlay, gameCenter});
              // Counts the account checks started by any hub of this fixture; compare differences,
              // not totals, once a second hub exists.
              ++syncClients;
              return std::shared_ptr<metagame::ISyncClient>(client);
            },
        .createPlayerClient = [this] { return fx.Clients().CreatePlayerClient(); },
        .createHealthcheckClient = nullptr,
        .toursConfig = *fx.Backend().Configs().ToursConfig(),
        .viewControllerFactory = hubFactory,
        .screens = screens,
        .sceneWireframe = Bench().Wireframe(),
        .routineHost = Bench().RoutineHost(),
        .configuration = fx.Backend().Login().Runtime(),
        .analytics = fx.Backend().Analytics(),
        .texts = texts,
        .mailbox = nullptr,
        .friendInvites = &invites,
        .bannerHandler = fx.Banners(),
        .rewardHandler = rewards,
        .mainHubPresentRequestPool = nullptr,
        .presentRequestPoolDependencies = nullptr,
        .restartAction = [] {},
        .devicePreferences = fx.Backend().Login().Preferences(),
        .assetBundleLibrary = library,
        .tourAssetsCollection = *tours,
        .scenePool = pool,
        .itemAssetsFactory = characters,
        .audioPlayer = Bench().AudioPlayer().get(),
        .mainHubCamera = nullptr,
        .viewTemplate = kMainHubViewBuilder,
    };
  }

  // The game hub's tab set: Social, Shop, Home (initial), LineUp; each
  // show-tab action logs "<name>.Action(<alreadyShowing>, <source>)".
  // Every hub gets a new wallet and new tabs, as in the game.
  std::shared_ptr<MainHubViewController> MakeHub() {
    // The members point at the newest hub's wallet and tabs. After a second MakeHub, `home` or
    // `shop` no longer reaches the first hub's tabs, whereas `friendly` is one popup shared by
    // both hubs.
    wallet = std::make_shared<testing_main_hub::RecordingWallet>(World(), log);
    social = std::make_shared<testing_main_hub::RecordingSocialTab>(World(), "Social", log);
    shop = std::make_shared<testing_main_hub::RecordingShopTab>(World(), "Shop", log);
    home = std::make_shared<testing_main_hub::RecordingHomeTab>(World(), "Home", log);
    lineup = std::make_shared<testing_main_hub::RecordingLineupTab>(World(), "LineUp", log);
    auto hub = std::make_shared<MainHubViewController>(World(), Dependencies());
    hub->SetWallet(wallet);
    // The inner lambda copies `name` because the hub keeps the action long after this call has
    // returned.
    const auto action = [this](const std::string& name) {
      return [this, name](bool already, const std::string& source) {
        log->push_back(name + ".Action(" + (already ? "true" : "false") + ", " + source + ")");
      };
    };
    // The order of the AddTab calls fixes the indices the tests use: Social 0, Shop 1, Home 2,
    // LineUp 3. Inserting a tab before the end shifts the ones after it.
    hub->AddTab(social, action("Social"), "Social");
    hub->SetFriendlyMatchPopupViewController(friendly);
    hub->AddTab(shop, action("Shop"), "Shop");
    // The shop's action is handed over twice, to its tab and to the wallet. That is why a wallet
    // button can log a "Wallet" entry beside the "Menu" entry of the tab switch.
    hub->SetupWallet(shop, action("Shop"));
    // TabIndex looks the tab up as "MainMenu", while its recorder writes "Home" to the log.
    hub->AddTab(home, action("Home"), "MainMenu");
    hub->SetInitialViewController(home);
    hub->AddTab(lineup, action("LineUp"), "LineUp");
    hub->SetDeckViewController(lineup);
    return hub;
  }

  // Made the wireframe's root, then the log cleared.
  std::shared_ptr<MainHubViewController> PresentedHub() {
    // Clears what Present logged. Tests that check those entries call MakeHub and present the hub
    // themselves.
    auto hub = MakeHub();
    Bench().Wireframe().PresentViewController(hub, nullptr);
    Bench().RunFrames(1);
    Take();
    return hub;
  }

  std::shared_ptr<RecordingPopup> Popup(const std::string& name) {
    return std::make_shared<RecordingPopup>(World(), name, log);
  }
  // Goes through a real tap on the tab's item, so the tab bar's input and sounds take part, unlike
  // a direct Show.
  void TapTab(MainHubViewController& hub, int32_t index) {
    Bench().Driver().Tap(hub.TView()->GetItemViewAtIndex(index)->GetGameObject());
  }

  // First, because the initialisers of later members call into it, and because members are
  // destroyed in reverse order, so it outlives them.
  testing_factory::FactoryFixture fx;
  // Before the members that build screens.
  const bool registered = (testing_main_hub::RegisterRecordingTabTemplates(fx.Bench().World()), true);
  // Declared ahead of `screens` and `friendly`, whose initialisers copy the pointer.
  testing_main_hub::TabLog log = std::make_shared<std::vector<std::string>>();
  testing_main_hub::CultureTexts texts;
  std::string homeTour;
  testing_main_hub::ScriptedBundleLibrary library;
  // Optional so that a test can swap the whole collection with emplace. The hub holds a reference
  // to what is inside, so the swap comes before the hub is built.
  std::optional<assets::TourAssetsCollection> tours{Tours()};
  core::TaskBarrierFactory barriers;
  // Takes a reference to `barriers`, which therefore has to stay declared above it.
  assets::ScenePool<assets::ArenaSceneType> pool{World(), barriers};
  testing_main_hub::BenchMainHubViewControllerFactory hubFactory{World(), *Bench().Views(), texts};
  testing_main_hub::RecordingMainHubScreens screens{World(), log};
  testing_main_hub::RecordingMenuCharacterFactory characters;
  testing_screens::RecordingRewardHandler rewards;
  Invites invites;
  // The hub receives references to these clients, so the fixture owns them, and successive hubs of
  // one test share them.
  std::shared_ptr<metagame::IShopClient> shopClient = fx.Clients().CreateShopClient();
  std::shared_ptr<metagame::IBagsClient> bagsClient = fx.Clients().CreateBagsClient();
  std::shared_ptr<metagame::IQuestsClient> questsClient = fx.Clients().CreateQuestsClient();
  std::shared_ptr<metagame::ITicketsClient> ticketsClient = fx.Clients().CreateTicketsClient();
  std::shared_ptr<metagame::IMaxedCardTradeClient> maxedClient = fx.Clients().CreateMaxedCardTradeClient();
  std::shared_ptr<metagame::testing::ScriptedSyncProvider> googlePlay =
      std::make_shared<metagame::testing::ScriptedSyncProvider>(metagame::SyncProviderType::GooglePlay, "GooglePlay");
  std::shared_ptr<metagame::testing::ScriptedSyncProvider> gameCenter =
      std::make_shared<metagame::testing::ScriptedSyncProvider>(metagame::SyncProviderType::GameCenter, "GameCenter");
  int syncClients = 0;
  std::shared_ptr<testing_main_hub::RecordingWallet> wallet;
  std::shared_ptr<testing_main_hub::RecordingSocialTab> social;
  std::shared_ptr<testing_main_hub::RecordingShopTab> shop;
  std::shared_ptr<testing_main_hub::RecordingHomeTab> home;
  std::shared_ptr<testing_main_hub::RecordingLineupTab> lineup;
  std::shared_ptr<testing_main_hub::RecordingFriendlyMatchPopup> friendly =
      std::make_shared<testing_main_hub::RecordingFriendlyMatchPopup>(World(), log);
};

TEST_F(MainHubTest, PresentRunsItsStepsAndShowsTheHomeTab) {
  auto hub = MakeHub();
  EXPECT_EQ(hub->TabIndex("MainMenu"), 2);
  // The refused duplicate leaves the hub usable: the steps below still present it and show Home at
  // index 2.
  EXPECT_THROW(hub->AddTab(home, nullptr, "MainMenu"), std::invalid_argument);
  // Drops whatever building the hub logged, so the exact list below covers Present alone.
  Take();
  Bench().Wireframe().PresentViewController(hub, nullptr);
  EXPECT_EQ(Bench().Wireframe().RootViewController(), hub);
  // The order matters: the wallet is on the view before the first tab appears, and the friendly
  // popup registers only after that tab is up.
  EXPECT_THAT(Take(), ElementsAre("Wallet.AddOnView", "Home.Present", "Friendly.Register"));
  EXPECT_EQ(hub->ShownIndex(), 2);
  EXPECT_EQ(rewards.boundRoot, hub.get());
  // Previews load no arena: the background image stays in front of the backdrop.
  ASSERT_NE(hub->BackgroundScene(), nullptr);
  EXPECT_TRUE(hub->BackgroundScene()->IsPresenting());
  EXPECT_TRUE(hub->WaitingTourSceneLoad);
  EXPECT_EQ(hub->MainHubTourId(), homeTour);
}

TEST_F(MainHubTest, ScreensOverTheHubShowOneAtATimeInOrder) {
  auto hub = PresentedHub();
  auto first = Popup("First"), second = Popup("Second"), third = Popup("Third"), fourth = Popup("Fourth");
  for (const auto& popup : {first, second, third, fourth}) hub->PresentViewController(popup);
  // One entry for four calls: the other three screens are queued without being presented.
  EXPECT_THAT(Take(), ElementsAre("First.Present"));
  EXPECT_FALSE(second->Shown());
  EXPECT_FALSE(third->Shown());
  // The queue counts the waiting screens only, four presented less the one shown.
  EXPECT_EQ(hub->EnqueuedViewControllers().size(), 3u);

  // A dequeued screen is never shown; dequeuing the shown one shows the next.
  EXPECT_TRUE(hub->DequeueViewController(second));
  // The second call finds nothing, as the first already took the screen out; the result tells
  // whether the screen was there.
  EXPECT_FALSE(hub->DequeueViewController(second));
  EXPECT_TRUE(hub->DequeueViewController(first));
  // With Second gone the queue is Third, Fourth, so dismissing First brings Third.
  EXPECT_THAT(Take(), ElementsAre("First.Dismiss", "Third.Present"));
  EXPECT_TRUE(third->Shown());

  // A screen closing itself shows the next one.
  third->SelfDismiss();
  EXPECT_THAT(Take(), ElementsAre("Third.Dismiss", "Fourth.Present"));
  fourth->SelfDismiss();
  EXPECT_THAT(Take(), ElementsAre("Fourth.Dismiss"));
  EXPECT_FALSE(hub->Presenting());

  // Screens still queued at destruction are destroyed unseen.
  hub->PresentViewController(Popup("Shown"));
  auto never = Popup("Never");
  hub->PresentViewController(never);
  hub->Destroy();
  Bench().RunFrames(1);
  EXPECT_EQ(never->View(), nullptr);
  EXPECT_THAT(Take(), Contains("Shown.Present"));
}

TEST_F(MainHubTest, TheHubIsBusyWithAScreenOverItTheHomeTabsScreenOrANonWalletAttached) {
  auto hub = PresentedHub();
  EXPECT_FALSE(hub->IsPresenting());  // the wallet alone is attached

  auto popup = Popup("Popup");
  hub->PresentViewController(popup);
  EXPECT_TRUE(hub->IsPresenting());
  popup->SelfDismiss();
  EXPECT_FALSE(hub->IsPresenting());

  // Nothing lies over the hub here: the home tab itself reports a screen of its own, and the hub
  // has to ask it.
  home->presenting = true;
  EXPECT_TRUE(hub->IsPresenting());
  home->presenting = false;

  // Attached, not presented, so neither the queue nor the shown screen knows of it; the hub still
  // counts as busy because something besides the wallet is attached.
  hub->AttachViewController(Popup("Attached"));
  EXPECT_TRUE(hub->IsPresenting());
}

TEST_F(MainHubTest, TappingTabsSwitchesThroughTheShowTabActionsWithTheirSounds) {
  auto hub = PresentedHub();
  Bench().ClearSounds();
  TapTab(*hub, 3);
  // The action runs before the switch and gets false because Home is still shown; then the old tab
  // goes and the new one comes.
  EXPECT_THAT(Take(), ElementsAre("LineUp.Action(false, Menu)", "Home.Dismiss", "LineUp.Present"));
  EXPECT_EQ(hub->ShownIndex(), 3);
  // A copy, since the sounds are cleared for the second tap and both sets are compared at the end.
  const std::vector<std::string> switchSounds = Bench().Sounds();
  Bench().ClearSounds();

  // The shown tab's button: already showing, what is over the hub is dismissed.
  hub->PresentViewController(Popup("Popup"));
  Take();
  TapTab(*hub, 3);
  EXPECT_THAT(Take(), ElementsAre("LineUp.Action(true, Menu)", "Popup.Dismiss"));
  // The switch plays the camera transition (silent in the built-in sounds), the re-selection the default button.
  EXPECT_THAT(switchSounds, testing::Not(Contains("Button_Default")));
  EXPECT_THAT(Bench().Sounds(), ElementsAre("Button_Default"));

  // Four tabs have the actions 0 to 3, so 4 is the first index without one.
  EXPECT_THROW(hub->Show(4), std::out_of_range);
}

TEST_F(MainHubTest, TheSocialLineUpAndEventsTabsAreShownThroughTheirTabSwitchAndAnAbsentOneDoesNothing) {
  {
    // The game hub without the events tab (switched off remotely).
    auto hub = PresentedHub();
    hub->PresentEventTab();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(hub->ShownIndex(), 2);
  }
  auto hub = MakeHub();
  auto events = std::make_shared<testing_main_hub::RecordingTab>(World(), "Events", log);
  // Added before the hub is presented and after the four usual tabs, so it gets index 4 and leaves
  // theirs unchanged.
  hub->AddTab(
      events,
      [this](bool already, const std::string& source) {
        log->push_back(std::string("Events.Action(") + (already ? "true" : "false") + ", " + source + ")");
      },
      MainHubViewController::kEventsTabName);
  Bench().Wireframe().PresentViewController(hub, nullptr);
  Bench().RunFrames(1);
  Take();
  hub->PresentEventTab();
  // The source is "Menu", the same as for a tap: the tab is reached through the ordinary switch
  // and not by a path of its own.
  EXPECT_THAT(Take(), ElementsAre("Events.Action(false, Menu)", "Home.Dismiss", "Events.Present"));
  EXPECT_EQ(hub->ShownIndex(), 4);
  hub->PresentLineUpTab();
  EXPECT_THAT(Take(), ElementsAre("LineUp.Action(false, Menu)", "Events.Dismiss", "LineUp.Present"));
  hub->PresentSocialTab();
  EXPECT_THAT(Take(), ElementsAre("Social.Action(false, Menu)", "LineUp.Dismiss", "Social.Present"));
  EXPECT_EQ(hub->ShownIndex(), 0);
}

TEST_F(MainHubTest, TheScreenReferenceIsTheViewsRectangleScaledByItsLocalScale) {
  auto hub = PresentedHub();
  MainHubView& view = *hub->TView();
  // Different factors for x and y, so a mixed-up axis or an ignored scale cannot pass.
  view.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
  const engine::Rect rect = ui::RectTransform::Of(view.GetGameObject())->GetRect();
  const engine::Rect reference = hub->rectScreenReference();
  EXPECT_FLOAT_EQ(reference.x, rect.x * 2.0f);
  EXPECT_FLOAT_EQ(reference.y, rect.y * 0.5f);
  EXPECT_FLOAT_EQ(reference.width, rect.width * 2.0f);
  EXPECT_FLOAT_EQ(reference.height, rect.height * 0.5f);
  // An empty rectangle would meet the four equalities above as 0 = 0; this rules that out.
  EXPECT_GT(reference.width, 0.0f);
}

TEST_F(MainHubTest, SwipesMoveToTheNeighbourTabUnlessTheHubIsBusy) {
  auto hub = PresentedHub();
  // Swipes start in the middle of the screen, clear of the tab bar, which captures the touches
  // that begin on it.
  const engine::Vector2 middle{testing_screens::ScreenBench::kScreenWidth / 2.0f,
                               testing_screens::ScreenBench::kScreenHeight / 2.0f};
  // `to` equal to `from` means the drag must change nothing.
  struct Case {
    const char* what;
    int32_t from;
    engine::Vector2 delta;
    int32_t to;
  };
  // A drag to the right lowers the index, 2 to 1, and one to the left raises it, 2 to 3. {-500,
  // 500} has equal parts and still counts as horizontal; {300, -600} does not. The ends do not
  // wrap: 0 stays 0 and 3 stays 3.
  const std::vector<Case> cases = {
      {"right goes to the left neighbour", 2, {600.0f, 0.0f}, 1},
      {"left goes to the right neighbour", 2, {-600.0f, 0.0f}, 3},
      {"45 degrees counts as horizontal", 2, {-500.0f, 500.0f}, 3},
      {"more vertical than horizontal", 2, {300.0f, -600.0f}, 2},
      {"right on the first tab", 0, {600.0f, 0.0f}, 0},
      {"left on the last tab", 3, {-600.0f, 0.0f}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Showing the tab that is already shown would run its re-selection, so the switch is made only
    // when needed.
    if (hub->ShownIndex() != c.from) hub->Show(c.from);
    Bench().Driver().DragFrom(middle, c.delta);
    Bench().RunFrames(1);
    EXPECT_EQ(hub->ShownIndex(), c.to);
  }

  // Home has a neighbour on both sides, so an unchanged index below means that the swipe was
  // refused and not that there was nowhere to go.
  hub->Show(2);
  auto popup = Popup("Popup");
  hub->PresentViewController(popup);
  Bench().Driver().DragFrom(middle, {600.0f, 0.0f});
  EXPECT_EQ(hub->ShownIndex(), 2);
  popup->SelfDismiss();

  home->presenting = true;
  Bench().Driver().DragFrom(middle, {600.0f, 0.0f});
  EXPECT_EQ(hub->ShownIndex(), 2);
  home->presenting = false;

  // A touch that starts on the tab bar is captured: tapping tabs never swipes.
  Bench().Driver().Drag(hub->TView()->GetItemViewAtIndex(2)->GetGameObject(), {600.0f, 0.0f});
  EXPECT_EQ(hub->ShownIndex(), 2);
}

TEST_F(MainHubTest, TheInitialTabFollowsAFriendInviteUnlessAFriendlyRequestWaits) {
  invites.pending = "friend";
  auto hub = MakeHub();
  Bench().Wireframe().PresentViewController(hub, nullptr);
  EXPECT_EQ(hub->ShownIndex(), 0);
  // The invite moves the initial index as well as the shown tab, so whatever is tied to the
  // initial tab follows it.
  EXPECT_EQ(hub->InitialIndex(), 0);

  // A waiting friendly request wins over the invite, and the tab chosen at set-up stands. This
  // takes a new hub, as a hub is presented once.
  friendly->requestsWaiting = true;
  auto next = MakeHub();
  Bench().Wireframe().PresentViewController(next, nullptr);
  EXPECT_EQ(next->ShownIndex(), 2);
}

TEST_F(MainHubTest, EachFrameRefreshesAnExpiredCacheOnceWhileItsClientWaits) {
  auto hub = PresentedHub();
  // 400 days ahead, far enough for the caches checked here to have expired.
  fx.Backend().Login().Clock().Advance(400 * 24 * 3600);
  // No answer is delivered during these four frames, so the caches stay expired and their clients
  // stay busy. A hub that ignored the busy clients would ask up to four times per route.
  Bench().RunFrames(4);
  std::map<std::string, int> perRoute;
  for (const auto& asked : fx.Backend().AskedRequests()) ++perRoute[asked.route];
  // Without this the loop below would pass on an empty map.
  EXPECT_GE(perRoute.size(), 3u);  // at least the shop, the bags and the quests
  for (const auto& [route, count] : perRoute) EXPECT_EQ(count, 1) << route;
  EXPECT_EQ(shop->cellUpdates, 1);
}

TEST_F(MainHubTest, TheWalletsButtonsOpenTheShopSectionsAndTheGlobalRanking) {
  auto hub = PresentedHub();
  // Starts away from the shop, so that the first wallet button has to switch tabs and the second
  // finds the shop already shown.
  hub->Show(3);
  hub->PresentViewController(Popup("Popup"));
  Take();
  wallet->buttons[1]();
  // The screen over the hub goes first, then the wallet's action runs, then the tab switch with
  // its own "Menu" action, and the scroll comes last, when the shop is up. The "Wallet" entry
  // carries false for both buttons; the "Menu" entry is the one that tells whether the shop was
  // already shown.
  EXPECT_THAT(Take(), ElementsAre("Popup.Dismiss", "Shop.Action(false, Wallet)", "Shop.Action(false, Menu)",
                                  "LineUp.Dismiss", "Shop.Present", "Shop.ScrollToCoins(true)"));
  wallet->buttons[2]();
  EXPECT_THAT(Take(), ElementsAre("Shop.Action(false, Wallet)", "Shop.Action(true, Menu)", "Shop.ScrollToGems(false)"));

  wallet->buttons[3]();
  EXPECT_THAT(Take(), ElementsAre("League(1).Present"));
  // Calling an empty std::function throws, so the test stops here if the callback was not set.
  ASSERT_TRUE(screens.lastLeagueHub->closeCallback);
  screens.lastLeagueHub->closeCallback();
  EXPECT_THAT(Take(), ElementsAre("League(1).Dismiss"));
  EXPECT_FALSE(hub->Presenting());
}

TEST_F(MainHubTest, TheBackdropIsTheOverrideTourWhenItsArenaIsThere) {
  struct Case {
    const char* what;
    std::string overrideId;
    std::string bundle;
    bool expectOverride;
  };
  // The override is taken only when its tour has assets and their bundle is already there; the
  // other rows each break one condition and fall back to the home tour.
  const std::vector<Case> cases = {
      {"downloaded override", "override-tour", "override", true},
      {"override that needs a download", "override-tour", "remote", false},
      {"override without assets", "no-such-tour", "override", false},
      {"no override", "", "override", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tours.emplace(Tours(c.bundle));
    // Edits a copy of the current record and then publishes it, so the other remote settings stay
    // as they were.
    auto record = std::make_shared<core::RemoteConfig>(*fx.Backend().Login().Runtime().RemoteConfig());
    core::MainHubConfiguration mainHub;
    mainHub.SetMenuArenaOverrideId(c.overrideId);
    record->SetMainHub(mainHub);
    fx.Backend().Login().Runtime().UpdateRemoteConfiguration(record);
    // The hub chooses its tour while it is being built, so the configuration must be in place by
    // now and the hub need not be presented.
    auto hub = MakeHub();
    EXPECT_EQ(hub->MainHubTourId(), c.expectOverride ? c.overrideId : homeTour);
  }
}

TEST_F(MainHubTest, ArenaLoadsAreSerialisedAndANewerRequestDropsTheWaitingOne) {
  auto hub = PresentedHub();
  // Each callback owns its text, because it runs frames after this statement.
  const auto note = [this](std::string what) { return [this, what] { log->push_back(what); }; };
  // A starts at once and B waits; C then takes B's place, and B's completion goes with it, so "B
  // done" never appears in the log.
  hub->LoadTourArena(Arena("arenaA"), note("A done"), engine::ThreadPriority::kLow);
  hub->LoadTourArena(Arena("arenaB"), note("B done"), engine::ThreadPriority::kLow);
  const auto c = Arena("arenaC");
  hub->LoadTourArena(c, note("C done"), engine::ThreadPriority::kLow);
  // Ample for two loads of two frames each, one after the other.
  Bench().RunFrames(30);
  EXPECT_THAT(Take(), ElementsAre("A done", "C done"));
  EXPECT_EQ(pool.ArenaAssets(), c);
  ASSERT_NE(World().ActiveScene(), nullptr);
  EXPECT_EQ(World().ActiveScene()->Name(), "arenaCScene");

  // The arena in place: no new load, the completion as soon as the pool is idle.
  hub->LoadTourArena(c, note("C again"), engine::ThreadPriority::kLow);
  // No frame runs between the request and this check, so the completion ran inside the call.
  EXPECT_THAT(Take(), ElementsAre("C again"));
}

TEST_F(MainHubTest, AnUnknownTourEndsThroughTheCancelPath) {
  auto hub = PresentedHub();
  hub->LoadTourArena(
      "no-such-tour", [this] { log->push_back("done"); }, [this] { log->push_back("cancel"); }, std::nullopt);
  // The cancel callback has run by the time the call returns, and the completion has not run at
  // all.
  EXPECT_THAT(Take(), ElementsAre("cancel"));
}

// Previews load no arenas: the backdrop's own request ends through its cancel, a match waiting for its arena goes on.
TEST_F(MainHubTest, AMatchWaitingForItsArenaGoesOnWhenThereIsNothingToLoad) {
  auto hub = PresentedHub();
  Take();
  const auto note = [this](std::string what) { return [this, what] { log->push_back(what); }; };
  hub->LoadTourArena(homeTour, note("done"), note("cancel"), std::nullopt);
  EXPECT_THAT(Take(), ElementsAre("cancel"));
  hub->LoadTourArenaBeforeMatch(homeTour, note("match goes on"), note("match cancelled"), std::nullopt);
  EXPECT_THAT(Take(), ElementsAre("match goes on"));
}

TEST_F(MainHubTest, TheMenuCharacterIsAskedForOnlyWhenTheDecksItemsOrSkinChange) {
  auto hub = PresentedHub();
  // Present made this first request; the counts below build on it.
  ASSERT_EQ(characters.requests.size(), 1u);
  hub->SetupCameraCharacter();  // an inventory change that leaves the deck as it was
  EXPECT_EQ(characters.requests.size(), 1u);

  // A replacement for the earlier request, arriving after the skin switch, is ignored.
  const IMenuCharacterFactory::ReplaceAction stale = characters.onReplace;
  // The hub hears of the new skin by observing the inventory, with no call from the test. `stale`
  // was copied beforehand because the second request puts its own callback into `onReplace`.
  Caches().InventoryCache->EquipSkin("other-skin");
  ASSERT_EQ(characters.requests.size(), 2u);
  EXPECT_THAT(characters.requests.back(), testing::EndsWith("|other-skin)"));
  // Belongs to request 1 while request 2 is the latest, so its asset must not be assembled.
  stale("old-skin-asset");
  EXPECT_THAT(characters.assembled, IsEmpty());
  characters.onReplace("skin-asset");
  EXPECT_THAT(characters.assembled, ElementsAre(testing::StartsWith("skin-asset(")));
}

TEST_F(MainHubTest, TheAccountCheckOffersTheSwitchOnTheInitialTabOnly) {
  // The player is tied to "gp-mine" while the platform reports "gp-other": together with the
  // account found below, this is the conflict that leads to an offer.
  Caches().PlayerCache->SetSyncProviderId(metagame::SyncProviderType::GooglePlay, "gp-mine");
  googlePlay->found = {metagame::PlayerRecoveryInfo("other-player", "token", "Other", 10)};
  auto hub = PresentedHub();
  hub->Show(3);
  Take();
  // Just past the two-second delay of the check.
  Bench().RunSeconds(2.1f);
  fx.Backend().Deliver();
  EXPECT_THAT(Take(), IsEmpty());  // not on the initial tab: checked again later

  hub->Show(2);
  Take();
  // Puts the provider back to its starting state, so the second check goes through the login
  // again.
  googlePlay->logged = false;
  Bench().RunSeconds(2.1f);
  fx.Backend().Deliver();
  EXPECT_THAT(Take(), ElementsAre("Sync(other-player).Present"));
}

TEST_F(MainHubTest, TheAccountCheckTakesThePlatformNameWhenTheAccountsMatch) {
  Caches().PlayerCache->SetSyncProviderId(metagame::SyncProviderType::GooglePlay, "gp-mine");
  // The platform's id now equals the stored one, so there is no conflict to offer and the check
  // goes on to the player's name.
  googlePlay->logged_id = "gp-mine";
  auto hub = PresentedHub();
  Bench().RunSeconds(2.1f);
  const auto& asked = fx.Backend().AskedRequests();
  // Other requests may be among those asked, so the test looks for the route anywhere in the list.
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](const auto& request) {
    return request.route == metagame::PlayerClient::kChangeNameRoute;
  }));
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(MainHubTest, AFriendlyRequestShowsAtPresentAndTheNextOneTwoSecondsAfterAClose) {
  friendly->requestsWaiting = true;
  auto hub = MakeHub();
  Bench().Wireframe().PresentViewController(hub, nullptr);
  // The log also holds the entries of the hub's own presentation, hence a superset and not an
  // exact list.
  EXPECT_THAT(Take(), testing::IsSupersetOf({"Friendly.SetupRequest", "Friendly.Present"}));

  ASSERT_TRUE(friendly->closeAction);
  friendly->closeAction();
  // The next request is set up as soon as the popup closes; only its presentation waits for the
  // two seconds.
  EXPECT_THAT(Take(), ElementsAre("Friendly.Dismiss", "Friendly.SetupRequest"));
  Bench().RunSeconds(2.1f);
  EXPECT_THAT(Take(), ElementsAre("Friendly.Present"));
}

// A screen presented while it is shown or queued keeps its place: a friend's Play while a friend's challenge waits
// its turn (behind another screen, or due after a close) sets the challenge up in the popup as it comes, shown, and
// nothing waits behind it.
TEST_F(MainHubTest, AFriendsPlayWhileAFriendsChallengeWaitsShowsTheChallenge) {
  // Takes the whole log and keeps the popup's entries, so the tab switches and other screens in
  // between are dropped, not left for the next check.
  const auto friendlyCalls = [this] {
    std::vector<std::string> calls;
    for (const std::string& call : Take()) {
      if (call.starts_with("Friendly.")) calls.push_back(call);
    }
    return calls;
  };
  auto hub = PresentedHub();
  // An offer asked for twice shows once.
  const auto offer = Popup("Offer");
  hub->PresentViewController(offer);
  hub->PresentViewController(offer);
  EXPECT_TRUE(offer->Shown());
  friendly->requestsWaiting = true;
  // Even with no delay the popup is only set up, as Offer is still over the hub and the popup has
  // to queue behind it.
  hub->FriendlyMatchPopupSetupRequest(0.0f);
  EXPECT_THAT(friendlyCalls(), ElementsAre("Friendly.SetupRequest"));
  // The Play's way to the home tab closes the screen over the hub: the challenge comes, then the friend's.
  hub->FriendlyMatchPopupSetupAndPlay("friend-1");
  // Present comes first here: closing Offer shows the queued popup, and only then is the friend's
  // Play set up in it.
  EXPECT_THAT(friendlyCalls(), ElementsAre("Friendly.Present", "Friendly.SetupPlay(friend-1)"));
  EXPECT_EQ(hub->PresentedViewController(), friendly);
  EXPECT_TRUE(friendly->Shown());

  // Closed, the next challenge is due in two seconds; the friend's Play comes first.
  friendly->closeAction();
  EXPECT_THAT(friendlyCalls(), ElementsAre("Friendly.Dismiss", "Friendly.SetupRequest"));
  hub->FriendlyMatchPopupSetupAndPlay("friend-1");
  // The other way round from before: the challenge was still waiting for its delay and not in the
  // queue, so the Play is set up first and then presents the popup.
  EXPECT_THAT(friendlyCalls(), ElementsAre("Friendly.SetupPlay(friend-1)", "Friendly.Present"));
  // Lets the delayed presentation of the challenge come due; the popup is already shown, so it is
  // not presented a second time.
  Bench().RunSeconds(2.1f);
  EXPECT_THAT(friendlyCalls(), IsEmpty());
  EXPECT_EQ(hub->PresentedViewController(), friendly);
  EXPECT_TRUE(friendly->Shown());

  // Closed for good, nothing of it is left to present.
  friendly->requestsWaiting = false;
  friendly->closeAction();
  Bench().RunSeconds(2.1f);
  EXPECT_THAT(friendlyCalls(), ElementsAre("Friendly.Dismiss"));
  EXPECT_EQ(hub->PresentedViewController(), nullptr);
}

TEST_F(MainHubTest, ADismissedHubIgnoresItsDelayedChecksPopupsAndLateLoads) {
  Caches().PlayerCache->SetSyncProviderId(metagame::SyncProviderType::GooglePlay, "gp-mine");
  googlePlay->found = {metagame::PlayerRecoveryInfo("other-player", "token", "Other", 10)};
  // Makes the popup show at Present, so that closing it below leaves a delayed presentation
  // pending in the old hub.
  friendly->requestsWaiting = true;
  auto hub = PresentedHub();
  friendly->closeAction();
  hub->LoadTourArena(
      Arena("arenaA"), [this] { log->push_back("A done"); }, engine::ThreadPriority::kLow);

  // The next hub replaces it as the root.
  friendly->requestsWaiting = false;
  auto next = MakeHub();
  Bench().Wireframe().PresentViewController(next, nullptr);
  Take();
  // The old hub may have made clients of its own, so only the increase from here on is compared.
  const int checksBefore = syncClients;
  // Long enough for the pending work of both hubs to come due. `hub` still holds the old one, so
  // what stops its callbacks is that it was dismissed, not that the object is gone.
  Bench().RunSeconds(2.1f);
  // The old hub's friendly popup, arena completion and account check do
  // nothing; the live hub checks (one client per provider) and offers.
  EXPECT_THAT(Take(), ElementsAre("Sync(other-player).Present"));
  // One check for Google Play and one for Game Center, both from the live hub; a check by the old
  // hub would raise the number.
  EXPECT_EQ(syncClients - checksBefore, 2);
}

}  // namespace
}  // namespace main_hub
