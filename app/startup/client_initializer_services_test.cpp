// A login's services of the app, offline over the built-in content: the
// stored account, the provisional caches the first analytics and the load's
// clients share, the strings download that gives up on no network, the
// connection that follows the debug throttling switch, and the real failure
// popups of a login whose environment brings none, from the earliest failure
// to a ban from the fake backend whose retry logs in again, and a refused
// login on the client's real screens, read and tapped on the window.

#include "app/startup/client_initializer_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content/builtin_content.h"
#include "app/content/scene_references.h"
#include "app/startup/app_delegate.h"
#include "app/startup/client_services_test_support.h"
#include "app/startup/startup_test_support.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/item_asset_readers.h"
#include "core/config/defines.h"
#include "core/connection/metagame_client_throttle.h"
#include "match/front_end/factory_builder.h"
#include "metagame/clients/log_capture_test_support.h"
#include "platform/native/native_popup_manager.h"
#include "platform/native/protected_store.h"
#include "platform/net/scripted_round_trip_probe.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/startup_backend.h"
#include "testing/startup/headless_basic_screens.h"
#include "testing/startup/recording_connection_ui_handler.h"
#include "testing/startup/recording_generic_popup.h"
#include "ui/screens/shared/generic_popup_view.h"
#include "ui/screens/shared/main_scene_wireframe.h"

namespace startup {
namespace {

using testing::ContentWorld;
using Status = services::RemoteAssetsClient::LocalizationStatus;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Report = testing_startup::RecordingConnectionUIHandler::Report;
using Kind = testing_startup::RecordingConnectionUIHandler::Kind;

// RunUntil steps both the world and the backend by this amount, so its default limit of 1200
// frames is 20 seconds of game time, however fast the test really runs.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The loading bar's fill at the end of a phase.
constexpr float kForceCompletionSeconds = 0.1f;

// The world's window and loading view, with recorded generic popups.
std::shared_ptr<testing_startup::HeadlessBasicScreens> RecordedScreens(
    engine::World& world, const std::shared_ptr<testing_startup::RecordingBasicViewControllerFactory>& recorded) {
  // The maker holds its own reference to the recording factory, so the recorder lives as long as
  // the screens that ask it for popups, even when the caller passed a temporary.
  return std::make_shared<testing_startup::HeadlessBasicScreens>(
      world, kForceCompletionSeconds, [recorded] { return recorded->CreateGenericPopupViewController(); });
}

// The least a login's services need, without an initializer or a server: a test fills in further
// services as it goes and calls the steps of ClientInitializerServices itself, in the order a
// login needs them.
struct Login {
  Login() {
    services.runtimeConfiguration = std::make_shared<core::ReleaseRuntimeConfiguration>();
    services.routineHost = std::make_shared<core::CoroutineWrapper>(content.World(), "ClientCoroutineWrapper");
    services.loadingState = std::make_shared<telemetry::AnalyticsLoadingState>();
    content.Startup().InitializeLocalization("en-US");
  }
  // Each call replaces the services object of the call before, so a reference from an earlier call
  // must not be used after it. The startup pointer is set here whatever the caller passed, because
  // the services require one that outlives them.
  ClientInitializerServices& Make(ClientInitializerEnvironment environment = {}) {
    environment.startup = &content.Startup();
    made = std::make_unique<ClientInitializerServices>(content.World(), services, std::move(environment));
    return *made;
  }
  // Runs one strings download with a timeout of 3 seconds to its end. The completion only runs
  // while frames run, hence the wait; if it never comes, the result is empty and equals no Status,
  // so the caller's comparison fails as well.
  std::optional<Status> Download(ClientInitializerServices& outside) {
    std::optional<Status> status;
    services.routineHost->StartRoutine(outside.DownloadStrings(3, [&status](Status s) { status = s; }));
    EXPECT_TRUE(content.RunUntil([&] { return status.has_value(); }));
    return status;
  }

  // The order matters at the end of a test: members are destroyed last to first, so the made
  // services go while the world and the ClientServices they refer to still exist.
  ContentWorld content;
  ClientServices services;
  std::unique_ptr<ClientInitializerServices> made;
};

TEST(ClientInitializerServices, TheAccountIsTheOneStoredForTheEnvironment) {
  Login login;
  // The token comes before the id here. The account is filed under the environment's id in the
  // same preferences and protected store that the login reads, so it must be saved before
  // LoadAccount.
  metagame::Player::SaveAccount(
      {login.content.World().GetPreferences(), native::ProtectedStoreOf(login.content.World())},
      core::Defines::Environment().Id(), "stored-token", "stored-id");
  const auto account = login.Make().LoadAccount();
  EXPECT_EQ(account->Id(), "stored-id");
  EXPECT_EQ(account->AccessToken(), "stored-token");
}

TEST(ClientInitializerServices, TheFirstAnalyticsAndTheLoadShareEmptyProvisionalCaches) {
  Login login;
  ClientInitializerServices& outside = login.Make();
  // The account comes first because the analytics are made for a player, and the provisional
  // caches are looked at only after that call. The test owns the account and keeps it to the end,
  // as the services hold just a plain pointer to a player.
  const auto account = outside.LoadAccount();
  const auto analytics = outside.CreateProvisionalAnalytics(*account);
  ASSERT_NE(analytics, nullptr);
  const metagame::CacheCollection* caches = outside.ProvisionalCaches();
  ASSERT_NE(caches, nullptr);
  ASSERT_NE(caches->PlayerCache, nullptr);
  // With empty configs and nothing loaded the cache still answers, with zero trophies, so
  // analytics can read it this early.
  EXPECT_EQ(caches->PlayerCache->Trophies(), 0);
  // The device logs of the start go through it before anything is loaded.
  analytics->LogDeviceSettings();
  // These calls have no expectation of their own: what is tested is that they get through on
  // caches without any player data.
  analytics->LogDeviceMemory("GameInit", "None");
  analytics->LogDeviceBattery("Init");
}

TEST(ClientInitializerServices, TheStringsDownloadEndsAsANetworkErrorOfflineAndAsLatestWithoutAClient) {
  Login login;
  ClientInitializerServices& outside = login.Make();
  // No remote-assets client is set yet, so there is nothing to download from and the strings count
  // as the latest. The services keep a reference to login.services, so the client assigned next is
  // seen by the same object without a new Make.
  EXPECT_EQ(login.Download(outside), Status::Latest);
  login.services.remoteAssetsClient = login.content.Startup().CreateRemoteAssetsClient(1234);
  EXPECT_EQ(login.Download(outside), Status::NetworkError);
}

TEST(ClientInitializerServices, TheConnectionIsThrottledOnlyWhenTheDebugSwitchIsOn) {
  Login login;
  MetagameConnectionSettings settings;
  // The test looks only at the type of the connection it gets and never asks it to connect, so no
  // server has to listen at this address.
  settings.host = "127.0.0.1";
  settings.port = 1;
  const auto plain = login.Make().CreateMetagameClient(settings);
  EXPECT_EQ(dynamic_cast<core::MetagameClientThrottle*>(plain.get()), nullptr);
  // Kept in a variable of the concrete type, since the switch is set through the debug
  // configuration before it goes into the services. The second CreateMetagameClient then differs
  // from the first only in its configuration.
  auto debug = std::make_shared<core::DebugRuntimeConfiguration>(login.content.World().GetPreferences());
  debug->SetMetagameThrottling(true);
  login.services.runtimeConfiguration = debug;
  const auto throttled = login.Make().CreateMetagameClient(settings);
  EXPECT_NE(dynamic_cast<core::MetagameClientThrottle*>(throttled.get()), nullptr);
}

// ---- The failure popups of a login whose environment brings none

TEST(ClientInitializerServices, AFailureBeforeTheLoginHasAWindowIsLoggedAndTheRealPopupsComeWithTheWindow) {
  Login login;
  metagame::testing::LogCapture log;
  ClientInitializerServices& outside = login.Make();
  testing::Journal journal;
  testing::ScriptedConnection connection(journal);
  // Asked for with no wireframe, handler or analytics made, so this lands in the popups that only
  // log. The null DefaultPopups below shows that asking too early does not build the real ones.
  outside.Popups().PresentServerErrorPopup("ZET-500", connection);
  EXPECT_THAT(log.All(), HasSubstr("before the login has a window: the server error ZET-500"));
  EXPECT_EQ(outside.DefaultPopups(), nullptr);

  login.services.startGame.basicViewControllerFactory =
      RecordedScreens(login.content.World(), std::make_shared<testing_startup::RecordingBasicViewControllerFactory>());
  login.services.taskBarrierFactory = std::make_shared<core::TaskBarrierFactory>();
  login.services.androidKeyInput = std::make_shared<framework::NullAndroidKeyInput>();
  // The order follows the dependencies: the analytics need the account, and the handler needs the
  // wireframe. The services hold the wireframe and the handler by weak pointers only, so these
  // locals must stay alive until Popups is called; dropping one would leave the real popups
  // without a part they need.
  const auto account = outside.LoadAccount();
  const auto analytics = outside.CreateProvisionalAnalytics(*account);
  const auto wireframe = outside.CreateWireframe(login.services);
  const auto handler = outside.CreateConnectionUIHandler(login.services, *wireframe);
  IStartupFailurePopups& popups = outside.Popups();
  EXPECT_EQ(&popups, outside.DefaultPopups());
}

// The app on the built-in content with the fake backend as its server; no login's environment brings popups.
struct App {
  // `real_screens`: the client's basic screen factory over the built-in templates instead of recorded popups.
  explicit App(std::function<void(ClientInitializerEnvironment&)> adjust = {}, bool real_screens = false) {
    engine::World& world = content.World();
    services::MainThreadDispatcher::Initialize(world);
    native::InstallNativePopupManager(world, std::make_shared<native::DesktopNativePopupManager>(true));
    testing_support::AnswerStartupLoads(backend);
    // Both sets of readers are registered before the scene references are loaded, because the
    // loading goes through them. The same readers are then handed to the entry object.
    auto readers = std::make_shared<assets::EditorAssetReaders>();
    assets::RegisterItemAssetReaders(*readers);
    assets::RegisterArtTableReaders(*readers);
    core::Parsed<content::SceneReferences> references =
        content::LoadSceneReferences(content::BuiltinContentFolder(), *readers);
    EXPECT_TRUE(references) << references.Error();

    AppDelegateDependencies deps;
    deps.references = *std::move(references);
    // Owned by the content world, which outlives the entry object (see the destructor).
    deps.services = std::shared_ptr<IStartupServices>(std::shared_ptr<void>(), &content.Startup());
    deps.readers = readers;
    deps.taskBarrierFactory = std::make_shared<core::TaskBarrierFactory>();
    deps.createFactoryBuilder = [](const ClientServices&) { return std::make_shared<front_end::NullFactoryBuilder>(); };
    // The entry object calls these makers after the constructor has returned, so real_screens and
    // adjust are captured by value. The captured this pointer stays good because the destructor
    // removes the entry object before the members go.
    deps.createStartGameServices = [this, real_screens](const ClientServices& services) {
      StartGameServices made;
      made.basicViewControllerFactory = real_screens
                                            ? MakeBasicViewControllerFactory(content.World(), services, nullptr)
                                            : RecordedScreens(content.World(), recorded);
      return made;
    };
    deps.createGameInitializer = [this, adjust](ClientServices& services) {
      ClientInitializerEnvironment environment;
      environment.startup = &content.Startup();
      environment.probe = probe;
      // The connection talks to the fake backend and hands its deferred actions to the later
      // queue, which only RunUntil empties. A reply that depends on one therefore needs another
      // turn of that loop.
      environment.connect = [this](const MetagameConnectionSettings&) {
        return std::make_shared<testing_support::BackendConnection>(
            backend.Client(), [this](std::function<void()> action) { later.push_back(std::move(action)); });
      };
      // Runs after the defaults are in place, so a test can replace any of them, such as the
      // connection maker, and runs again for each initializer the entry object makes.
      if (adjust) adjust(environment);
      auto initializer = std::make_unique<ClientGameInitializer>(content.World(), services, std::move(environment));
      // A plain pointer to the newest initializer; the entry object owns it. It is null until the
      // first login is made, so tests run frames before they use it.
      current = initializer.get();
      return initializer;
    };
    app = world.CreateGameObject("AppDelegate")->AddComponent<AppDelegate>(std::move(deps));
  }
  // The entry object is destroyed by hand, first. The content world is the first member and so is
  // destroyed last; left to it, the entry object would outlive the backend, the recorder and the
  // queue that its makers use.
  ~App() { content.World().DestroyImmediate(&app->GetGameObject()); }

  // The condition is tested before each frame, so one that already holds runs no frame, and once
  // more after the last. One turn moves the world, then the backend by the same time, then runs
  // the deferred actions.
  bool RunUntil(const std::function<bool()>& done, int max_frames = 1200) {
    for (int frame = 0; frame < max_frames && !done(); ++frame) {
      content.World().RunFrame(kFrameSeconds);
      backend.RunFor(kFrameSeconds);
      // The queue is moved into a local first, which leaves the member empty. An action that
      // defers another one then adds to the member without disturbing this loop, and the new one
      // runs in the next turn.
      for (auto actions = std::move(later); auto& action : actions) action();
    }
    return done();
  }
  // Stays empty in an App with real screens, as the recorder is then never asked for a popup.
  std::vector<std::shared_ptr<testing_startup::RecordingGenericPopup>>& Popups() { return recorded->popups; }

  ContentWorld content;
  testing_support::FakeBackend backend;
  std::shared_ptr<testing_startup::RecordingBasicViewControllerFactory> recorded =
      std::make_shared<testing_startup::RecordingBasicViewControllerFactory>();
  std::shared_ptr<net::ScriptedRoundTripProbe> probe = std::make_shared<net::ScriptedRoundTripProbe>();
  std::vector<std::function<void()>> later;
  AppDelegate* app = nullptr;
  ClientGameInitializer* current = nullptr;
};

TEST(ClientGameInitializer, ALoginWithoutPopupsOfItsOwnShowsTheBanAndItsRetryLogsInAgain) {
  App app;
  // Taken as Unix milliseconds, the time sent along falls 31 days before the end of the ban, so
  // the ban is still running by the server's own clock.
  const core::Json ban = {{"bannedUntilDate", "2026-02-01T00:00:00Z"}, {"time", "1767225600000"}};
  // Refused once only: the retry gets the usual answer set up by AnswerStartupLoads and can finish
  // loading. The rooms answer below is a lasting one.
  app.backend.AnswerOnce("metagame.playerHandler.getPlayer",
                         testing_support::FakeBackend::Reply::Error("ZET-403", "", ban));
  app.backend.Answer("metagame.matchmakingHandler.getRoomsForPing",
                     testing_support::FakeBackend::Reply::Success({{"ips", {{"eu", {"eu.rooms.test"}}}}}));
  ASSERT_TRUE(app.RunUntil([&] { return !app.Popups().empty(); }));
  ASSERT_NE(app.current->Services().DefaultPopups(), nullptr);
  EXPECT_EQ(app.current->Services().DefaultPopups()->RefreshingPopups(), 1u);
  testing_startup::RecordingGenericPopup& popup = *app.Popups().front();
  ClientStartupServices& startup = app.content.Startup();
  EXPECT_EQ(popup.title, startup.Localize("build_popup_banned_title"));
  EXPECT_EQ(popup.Labels(), (std::vector<std::string>{startup.Localize("build_popup_try_again_button"),
                                                      startup.Localize("build_popup_support_button")}));
  EXPECT_FALSE(app.current->Initializer().Loaded());

  // Button 0 is the try-again button, as the labels above show. The recorder keeps the popup
  // object after it is closed, so the reference can still be read for the destroyed flag.
  popup.Press(0);
  EXPECT_TRUE(popup.destroyed);
  ASSERT_TRUE(app.RunUntil([&] { return app.current->Initializer().Loaded(); }));
  // One loader for the banned attempt and one for the retry, both made by the same initializer.
  // The popup count still at one shows that the second attempt raised no failure.
  EXPECT_EQ(app.current->Initializer().LoadersMade(), 2);
  EXPECT_EQ(app.Popups().size(), 1u);
  // The logged-in login pings the rooms through the environment's probe.
  EXPECT_TRUE(app.RunUntil([&] { return !app.probe->Started().empty(); }));
  EXPECT_THAT(app.probe->Started(), ::testing::Contains("eu.rooms.test"));
}

// The resync's sync client is made over the load's queue with the sign-in providers; its retry logs in again.
TEST(ClientGameInitializer, ARefusedAccountShowsTheResyncPopupWhoseSupportButtonLogsInAgain) {
  App app;
  engine::World& world = app.content.World();
  // Stored before any frame is run by the test, so the login finds an account to authenticate. The
  // refusal comes from the scripted answer below, not from the token's text.
  metagame::Player::SaveAccount({world.GetPreferences(), native::ProtectedStoreOf(world)},
                                core::Defines::Environment().Id(), "refused-token", testing_support::FixturePlayerId());
  app.backend.AnswerOnce("metagame.playerHandler.authenticate", testing_support::FakeBackend::Reply::Error("ZET-401"));
  ASSERT_TRUE(app.RunUntil([&] { return !app.Popups().empty(); }));
  ASSERT_TRUE(app.current->Services().DefaultPopups()->ResyncPopupShown());
  const std::shared_ptr<core::IMetagameClient>& connection = app.current->Initializer().Connection();
  // While the resync popup is up, the connection's handler is not the login's
  // MetagameClientHandler. The opposite check after the press, with no frame in between, shows
  // that the retry puts one back at once.
  EXPECT_EQ(dynamic_cast<MetagameClientHandler*>(connection->Handler().get()), nullptr);
  testing_startup::RecordingGenericPopup& popup = *app.Popups().front();
  // Guards both uses of the last button: with no buttons, back() would have no element and size()
  // - 1 would wrap round to a huge index.
  ASSERT_FALSE(popup.buttons.empty());
  EXPECT_EQ(popup.Labels().back(), app.content.Startup().Localize("build_popup_support_button"));

  popup.Press(popup.buttons.size() - 1);
  EXPECT_NE(dynamic_cast<MetagameClientHandler*>(connection->Handler().get()), nullptr);
  ASSERT_TRUE(app.RunUntil([&] { return app.current->Initializer().Loaded(); }));
  EXPECT_EQ(app.current->Initializer().LoadersMade(), 2);
}

// The earliest a login can fail: its connection reports before any frame of the login has run.
TEST(ClientGameInitializer, AConnectionFailingAsTheLoginStartsGetsTheRealPopupWhoseRetryReconnects) {
  testing::Journal journal;
  std::shared_ptr<testing::ScriptedConnection> connection;
  const auto handler = std::make_shared<testing_startup::RecordingConnectionUIHandler>();
  // The lambdas refer to the journal and the connection above, so the App is declared after them
  // and destroyed before them. The maker keeps the connection it made, which lets the test play
  // the server's part through its handler.
  App app([&](ClientInitializerEnvironment& environment) {
    environment.connect = [&](const MetagameConnectionSettings&) {
      connection = std::make_shared<testing::ScriptedConnection>(journal);
      return connection;
    };
    environment.createConnectionUIHandler = [handler](const ClientServices&, framework::ISceneWireframe&) {
      return handler;
    };
  });
  ASSERT_TRUE(app.RunUntil([&] { return connection != nullptr; }));
  EXPECT_EQ(app.current->Services().DefaultPopups(), nullptr);

  // Reported straight to the handler, in the frame where the wait stopped. The real popups, still
  // null just before, are built by this very report, and the recording handler gets it under the
  // name "metagame".
  connection->Handler()->OnFailedToConnect(*connection, veskel::NetworkError{"ECONNREFUSED", "refused"});
  EXPECT_THAT(handler->Reports(), ElementsAre(Report{Kind::ConnectionError, "metagame"}));
  EXPECT_NE(app.current->Services().DefaultPopups(), nullptr);
  ASSERT_TRUE(handler->PressButton());
  // The whole journal is compared: one connect from the login and one reconnect from the button,
  // with nothing else between or after them.
  EXPECT_EQ(journal, (testing::Journal{"connect", "reconnect"}));
}

// The login's real screens: the server's refusal shows the connection-error popup on the window, in the shipped
// texts, and its try-again button, tapped, logs in again.
TEST(ClientGameInitializer, ARefusedLoginShowsTheRealErrorPopupOnTheWindowWhoseTryAgainLogsInAgain) {
  App app({}, true);
  engine::World& world = app.content.World();
  world.GetScreen().SetSize(1125, 2436);
  world.CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
  ui::UiDriver driver(world, kFrameSeconds);
  app.backend.AnswerOnce("metagame.playerHandler.getPlayer", testing_support::FakeBackend::Reply::Error("ZET-500"));
  // Can be polled from the first frame: it gives null until the login, its wireframe and its
  // window exist. Only a popup whose parent is the window counts, so one that exists elsewhere in
  // the world does not end the wait.
  auto popup_on_window = [&]() -> shared::GenericPopupView* {
    if (app.current == nullptr || !app.current->Initializer().Wireframe()) return nullptr;
    const framework::View* window = app.current->Initializer().Wireframe()->Window();
    for (shared::GenericPopupView* popup : world.FindObjectsOfType<shared::GenericPopupView>()) {
      if (window != nullptr && popup->Parent() == window) return popup;
    }
    return nullptr;
  };
  ASSERT_TRUE(app.RunUntil([&] { return popup_on_window() != nullptr; }));
  EXPECT_NE(dynamic_cast<shared::MainSceneWireframe*>(app.current->Initializer().Wireframe().get()), nullptr);
  // Compared with the literal English texts instead of Localize, so a missing or changed string
  // fails here, where the same lookup on both sides would still agree.
  EXPECT_EQ(driver.TextOf("PopupTitle"), "Error");
  EXPECT_EQ(driver.TextOf("PopupMessage"), "Something went wrong while loading the game.");
  EXPECT_EQ(driver.TextOf("PopupButton1Label"), "Try again");
  EXPECT_FALSE(driver.IsVisible("PopupButton2")) << "no support button at the first attempt";
  EXPECT_FALSE(app.current->Initializer().Loaded());

  ASSERT_TRUE(driver.Tap("PopupButton1"));
  ASSERT_TRUE(app.RunUntil([&] { return app.current->Initializer().Loaded(); }));
  // The try-again tap has to take the popup off the window as well as start the second loader; a
  // popup left over the loaded game would fail here.
  EXPECT_EQ(popup_on_window(), nullptr);
  EXPECT_EQ(app.current->Initializer().LoadersMade(), 2);
}

}  // namespace
}  // namespace startup
