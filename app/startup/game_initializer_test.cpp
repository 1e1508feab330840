/*
 * Plays whole logins through a GameInitializer against recording fakes and judges them mainly by
 * the lines those fakes append to one shared journal. The Login fixture owns the world, the
 * services and the outside; its Start builds the initializer and calls Initialize. From there a
 * test acts as the server by hand: ReportConnected on the scripted connection leads to a load, and
 * calling a callback held by the scripted loader answers it. Coroutines move on only when a test
 * runs frames, so each test decides which answer comes first. Journal order is call order:
 * ElementsAre pins an exact sequence, IsSupersetOf only presence.
 */
#include "app/startup/game_initializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup/startup_test_support.h"
#include "core/config/defines.h"
#include "core/task_barrier.h"
#include "metagame/models/player.h"
#include "platform/native/protected_store.h"
#include "services/customer_support.h"
#include "services/framework/gdpr_helper.h"
#include "services/lumo_sk_ad_network.h"
#include "services/remote_config.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "telemetry/analytics_module/analytics.h"
#include "telemetry/analytics_module/analytics_test_support.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/startup/recording_connection_ui_handler.h"
#include "ui/framework/framework.h"
#include "ui/screens/onboarding/storyboard_presenter.h"

namespace startup {
namespace {

using namespace startup::testing;  // NOLINT: the fakes

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using Status = services::RemoteAssetsClient::LocalizationStatus;

// Sixty of these make one simulated second, so the 600 frames of FinishLanguage stand for ten.
constexpr float kFrame = 1.0f / 60.0f;
// Given to the stored player as its access token and later searched for as a substring of the
// crash values, so it must be a text that no other recorded value contains by chance.
constexpr const char* kToken = "secret-access-token";

// ---- Fakes

class ConnectionAnalytics final : public telemetry::NullAnalytics {
 public:
  // The events overridden below are the ones the exact journal comparisons expect; overriding one
  // more here would add lines and break those sequences.
  explicit ConnectionAnalytics(Journal& journal) : journal_(journal) {}
  void AttemptToConnectToMetagame() override { journal_.push_back("analytics attempt"); }
  void ConnectedToMetagame() override { journal_.push_back("analytics connected"); }
  void AllPlayerCards() override { journal_.push_back("analytics cards"); }

 private:
  // A reference, so the journal has to outlive this object; Login declares its journal before the
  // outside for that reason.
  Journal& journal_;
};

// Stands still between downloads: time passes only where now_ms is changed, which keeps measured
// durations the same on every machine.
class ManualDeviceClock final : public core::IDeviceClock {
 public:
  int64_t UtcMilliseconds() const override { return now_ms; }
  int64_t now_ms = 1'700'000'000'000;
};

// The outside world of one login; the strings download answers the scripted statuses in turn (Latest once they
// run out).
class RecordingOutside final : public RecordingInitializerServices {
 public:
  explicit RecordingOutside(Journal& journal)
      : RecordingInitializerServices(journal), analytics_(std::make_shared<ConnectionAnalytics>(journal)) {}

  // Reads stored_account at the moment of the call, so a test has to choose the kind of account
  // before Start.
  std::unique_ptr<metagame::Player> LoadAccount() override {
    // A new install is played by an empty token together with an empty player id; the two switch
    // together, never one alone.
    return std::make_unique<metagame::Player>(metagame::AccountStorage{preferences, protected_store}, "prod",
                                              stored_account ? kToken : "", stored_account ? "player-7" : "");
  }
  std::shared_ptr<telemetry::IAnalytics> CreateProvisionalAnalytics(const metagame::Player&) override {
    return analytics_;
  }
  std::shared_ptr<framework::ISceneWireframe> CreateWireframe(const ClientServices&) override {
    // Kept in a member as well as returned, so that a test can change the wireframe's flags or
    // hooks after Start; it is null before that.
    wireframe = std::make_shared<RecordingWireframe>(journal_);
    return wireframe;
  }
  std::shared_ptr<shared::IConnectionUIHandler> CreateConnectionUIHandler(const ClientServices&,
                                                                          framework::ISceneWireframe&) override {
    return connection_ui;
  }
  std::shared_ptr<core::IMetagameClient> CreateMetagameClient(const MetagameConnectionSettings& s) override {
    // Copied before the connection is made, so the TLS test can inspect what the initializer asked
    // for without a real socket.
    settings = s;
    connection = std::make_shared<ScriptedConnection>(journal_);
    return connection;
  }
  std::unique_ptr<IGameLoader> CreateGameLoader(const GameLoaderContext&) override {
    auto made = std::make_unique<ScriptedLoader>(journal_);
    // Ownership goes to the caller and only a raw pointer stays here. It follows the newest
    // loader: after a second connect during the start, a test that answers through it reaches the
    // second loader, not the disposed first one.
    loader = made.get();
    return made;
  }
  std::shared_ptr<const core::IDeviceClock> DeviceClock() override { return clock; }
  engine::Routine SetPreferredLanguage() override {
    // The body runs up to its first co_await inside Initialize, which is why this line is in the
    // journal before any frame has run.
    journal_.push_back("preferred language");
    co_await engine::NextFrame{};
  }
  engine::Routine DownloadStrings(int32_t timeout_s, OnDownloaded completion) override {
    // The number in the line is the timeout in seconds, not a running count: three attempts give
    // three equal lines "download 3".
    journal_.push_back("download " + std::to_string(timeout_s));
    co_await engine::NextFrame{};
    // Each answered download takes 100 ms of device time, added before the completion so that the
    // caller already sees the later time when it is answered.
    clock->now_ms += 100;
    Status status = Status::Latest;
    if (!statuses.empty()) {
      status = statuses.front();
      statuses.pop_front();
    }
    completion(status);
  }
  void OnLanguageUpdated() override { journal_.push_back("language updated"); }
  // The second argument is left out of the line, so the tests pin the count but not that value.
  void DownloadLanguageTimeoutError(int32_t count, int64_t) override {
    journal_.push_back("timeout error " + std::to_string(count));
  }
  void DownloadLanguageUnexpectedError(int64_t) override { journal_.push_back("unexpected error"); }

  engine::Preferences preferences;
  native::MemoryProtectedStore protected_store;
  bool stored_account = true;
  std::deque<Status> statuses;
  std::shared_ptr<ManualDeviceClock> clock = std::make_shared<ManualDeviceClock>();
  std::shared_ptr<testing_startup::RecordingConnectionUIHandler> connection_ui =
      std::make_shared<testing_startup::RecordingConnectionUIHandler>();
  std::shared_ptr<RecordingWireframe> wireframe;
  std::shared_ptr<ScriptedConnection> connection;
  // Null until the initializer first asks for a loader, so the tests report the connection before
  // they touch it. The initializer's side owns the object, and the pointer must not be used once
  // that side has let go of it.
  ScriptedLoader* loader = nullptr;
  MetagameConnectionSettings settings;

 private:
  std::shared_ptr<ConnectionAnalytics> analytics_;
};

// ---- Fixture

struct Login {
  Login() {
    services.routineHost = std::make_shared<core::CoroutineWrapper>(world, "ClientCoroutineWrapper");
    services.runtimeConfiguration = std::make_shared<core::ReleaseRuntimeConfiguration>();
    services.debugMenu = std::make_shared<debug::NullDebugMenu>();
    // The lambda keeps this, so a Login must stay where it was built and not be copied or moved.
    services.restart = [this] { journal.push_back("restart"); };
  }

  // Scripted statuses, the account choice and extra services must be set before this call, because
  // Initialize already loads the account, connects and starts the strings routine.
  GameInitializer& Start() {
    initializer = std::make_unique<GameInitializer>(world, services, outside);
    // Each start gets a fresh barrier, held by progress, so a test can look at its tasks even
    // after the initializer is gone.
    progress = std::make_shared<InitializationProgress>(std::make_shared<core::TaskBarrier>());
    initializer->Initialize(progress);
    return *initializer;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
  // Runs frames until the language task is done (the downloads' back-offs included).
  void FinishLanguage() { Frames(60 * 10); }
  // Answers the newest loader with the fake backend's caches and configs, no match to rejoin and a
  // null clock. It needs a connection reported beforehand, as the loader pointer is null
  // otherwise.
  void AnswerFirstLoad() {
    outside.loader->load_success(backend.Caches(), backend.Configs(), std::nullopt, nullptr, ServerMetadata{"stack-7"});
  }
  size_t Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }

  // Declared before the outside, whose constructor takes a reference to it, and therefore
  // destroyed after it.
  Journal journal;
  testing_support::FakeBackend backend;
  engine::World world;
  ClientServices services;
  RecordingOutside outside{journal};
  std::shared_ptr<InitializationProgress> progress;
  // Declared last, so it is destroyed first, while the world, the services and the outside it was
  // given still exist.
  std::unique_ptr<GameInitializer> initializer;
};

// No frame is run here: the whole sequence happens inside Initialize, up to the first wait of the
// strings routine.
TEST(GameInitializer, InitializeShowsTheLoadingViewsAddsTheProgressSourcesAndConnects) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored account" : "new install");
    Login login;
    login.outside.stored_account = stored;
    login.Start();
    // Only the last progress source depends on the account: a stored one adds the gameplay scene,
    // a new install the main menu.
    const std::string last = stored ? "progress gameplay_scene_progress 0" : "progress main_menu_progress 0";
    EXPECT_THAT(login.journal, ElementsAre("start", "analytics attempt", "connect", "present main_menu_or_rejoin_match",
                                           "preferred language", "progress remote_localization_progress 0",
                                           "progress connect_progress 0", "progress config_progress 0", last));
    // Both tasks must be on the barrier from the beginning. If one were added later, the other
    // could finish alone and let the game start too early.
    EXPECT_EQ(login.progress->taskBarrier->GetTasks(), (std::vector<std::string>{"connection", "remote_localization"}));
  }
}

TEST(GameInitializer, InitializeGameRunsOnceAfterTheConnectionAndTheStringsInEitherOrder) {
  for (const bool strings_first : {true, false}) {
    SCOPED_TRACE(strings_first ? "strings first" : "connection first");
    Login login;
    login.Start();
    if (strings_first) {
      login.FinishLanguage();
      // With the strings done but no connection, the barrier still has one open task, so nothing
      // may have started yet.
      EXPECT_EQ(login.Count("initialize game"), 0u);
    }
    login.outside.connection->ReportConnected();
    login.AnswerFirstLoad();
    // Needed for the connection-first case. In the strings-first case these frames are extra and
    // would show a second, unwanted run of the start.
    login.FinishLanguage();
    EXPECT_EQ(login.Count("initialize game"), 1u);
    EXPECT_TRUE(login.initializer->Loaded());
    EXPECT_EQ(login.initializer->Metadata().ServerStack, "stack-7");
    EXPECT_THAT(login.journal, IsSupersetOf({"load", "analytics connected", "progress connect_progress 1",
                                             "progress config_progress 1", "dismiss metagame",
                                             "progress remote_localization_progress 1", "language updated"}));
  }
}

TEST(GameInitializer, CrashReportsNameThePlayerByIdAndNeverCarryTheToken) {
  Login login;
  login.Start();
  login.outside.connection->ReportConnected();
  login.AnswerFirstLoad();
  login.FinishLanguage();
  EXPECT_THAT(login.outside.crash_values, IsSupersetOf({"player player-7", "PlayerId=player-7"}));
  // Searches within each value instead of comparing whole values, so a token embedded in a longer
  // text is found too.
  for (const std::string& value : login.outside.crash_values) EXPECT_EQ(value.find(kToken), std::string::npos);
}

// Worked case: NetworkError then DifferentLanguageDownloaded means a failed attempt, one retry
// that succeeds, two downloads, and a single "timeout error 1" for the one failure. NotFound and
// ServerError are not retried and give one download each.
TEST(GameInitializer, TheStringsDownloadRetriesOnlyNetworkErrorsAndNeverBlocksTheStart) {
  struct Case {
    const char* name;
    std::deque<Status> statuses;
    size_t downloads;
    std::vector<std::string> errors;
  };
  // clang-format off
  const Case cases[] = {
      {"latest",                    {Status::Latest},                                                 1, {}},
      {"three network errors",      {Status::NetworkError, Status::NetworkError, Status::NetworkError}, 3, {"timeout error 3"}},
      {"network error, then found", {Status::NetworkError, Status::DifferentLanguageDownloaded},     2, {"timeout error 1"}},
      {"not found",                 {Status::NotFound},                                               1, {"unexpected error"}},
      {"server error",              {Status::ServerError},                                            1, {"unexpected error"}},
      {"storage error",             {Status::DownloadS3Error},                                        1, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Login login;
    login.outside.statuses = c.statuses;
    login.Start();
    login.FinishLanguage();
    // The fake answers Latest once the script is used up, so a fourth attempt after three network
    // errors would succeed quietly; this count is what would reveal it.
    EXPECT_EQ(login.Count("download 3"), c.downloads);
    // Goes through the possible error lines instead of the expected ones, so a line that should be
    // absent is checked as well.
    for (const char* error : {"timeout error 1", "timeout error 3", "unexpected error"}) {
      const bool expected = std::find(c.errors.begin(), c.errors.end(), error) != c.errors.end();
      EXPECT_EQ(login.Count(error), expected ? 1u : 0u) << error;
    }
    // Holds for every row, the failed downloads included: an open task here would keep the login
    // waiting forever.
    EXPECT_TRUE(login.progress->taskBarrier->CompletedTask("remote_localization"));
  }
}

// Server error, maintenance and ban write "disconnect" before their popup; the other three show
// the popup alone. The whole journal is compared, so an extra line fails the case.
TEST(GameInitializer, EachLoadFailureEndsInItsPopup) {
  struct Case {
    const char* name;
    std::function<void(ScriptedLoader&)> fail;
    std::vector<std::string> expected;  // the journal's lines after "load"
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"server error", [](ScriptedLoader& l) { l.failure("ZET-500"); }, {"disconnect", "popup server error ZET-500"}},
      {"unauthorized", [](ScriptedLoader& l) { l.unauthorized(); },     {"popup resync"}},
      {"update",       [](ScriptedLoader& l) { l.update(); },           {"popup update"}},
      {"maintenance",  [](ScriptedLoader& l) { l.maintenance("soon", 99, nullptr); }, {"disconnect", "popup maintenance soon"}},
      {"banned",       [](ScriptedLoader& l) { l.ban(1234, nullptr); }, {"disconnect", "popup banned 1234"}},
      {"bundles",      [](ScriptedLoader& l) { l.bundles(); },          {"popup asset bundles"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Login login;
    login.Start();
    login.outside.connection->ReportConnected();
    // Drops the lines of the start and of the connect, so that what remains is the reaction to the
    // failure alone.
    login.journal.clear();
    c.fail(*login.outside.loader);
    EXPECT_EQ(login.journal, c.expected);
    // The open task keeps the barrier from firing, so no game can start behind the popup.
    EXPECT_FALSE(login.progress->taskBarrier->CompletedTask("connection"));
  }
}

TEST(GameInitializer, ConnectsWhileStartingBuildNewLoadersAndLaterOnesReloadTheSameOne) {
  Login login;
  login.Start();
  login.outside.connection->ReportConnected();
  login.outside.connection->Handler()->OnReconnected(*login.outside.connection);  // dropped during the first load
  EXPECT_EQ(login.initializer->LoadersMade(), 2);
  // The second connect replaces the first loader, which must be disposed so that its late answers
  // cannot reach the initializer.
  EXPECT_EQ(login.Count("loader dispose"), 1u);
  // Each full load has its own region client; the pinging starts with the first success.
  EXPECT_EQ(login.Count("region client"), 2u);
  EXPECT_EQ(login.Count("region client gone"), 1u);
  EXPECT_EQ(login.Count("region pinging"), 0u);
  // Answers the second loader, since the outside's pointer moved on when that one was made.
  login.AnswerFirstLoad();
  EXPECT_EQ(login.Count("region pinging"), 1u);
  login.FinishLanguage();

  login.outside.wireframe->starting = false;  // the hub is shown
  // Cleared so that the final count of "initialize game" covers only what happens after the
  // reconnect.
  login.journal.clear();
  login.outside.connection->Handler()->OnReconnected(*login.outside.connection);
  // Still two: with the hub shown, the reconnect reloads through the existing loader instead of
  // building a third.
  EXPECT_EQ(login.initializer->LoadersMade(), 2);
  // The player id matches an entry of teamA, which gives the match a side for this player to
  // return to.
  const metagame::RejoinMatchInfo rejoin(
      core::Json::parse(R"({"teamA": [{"id": "player-7"}], "teamB": [{"id": "bot"}], "port": 7000})"), "player-7");
  login.outside.loader->reload_success(login.backend.Caches(), login.backend.Configs(), rejoin, ServerMetadata{"b"});
  EXPECT_THAT(login.journal, IsSupersetOf({"reload", "dismiss metagame", "analytics cards", "rejoin"}));
  EXPECT_EQ(login.Count("initialize game"), 0u);  // never again after the first start
}

TEST(GameInitializer, TheConnectionVerifiesTheServerByTheCAFileWhenTLSIsOn) {
  Login login;
  login.Start();
  const MetagameConnectionSettings& settings = login.outside.settings;
  EXPECT_EQ(settings.port, core::Defines::metagamePort);
  EXPECT_EQ(settings.timeoutSeconds, 10);
  EXPECT_EQ(settings.retries, 0);
  // Whether TLS is on comes from the settings themselves, so the test holds for both. With it, the
  // CA file must be set and reconnect off; without it, the path must be empty.
  if (settings.useSsl) {
    EXPECT_FALSE(settings.reconnect);
    EXPECT_EQ(settings.certificatePath, std::string(core::Defines::certificateFullPath));
  } else {
    EXPECT_TRUE(settings.certificatePath.empty());
  }
}

TEST(GameInitializer, DestroySkipsWhatWasNeverBuiltAndGoesOnPastAThrowingWireframe) {
  {
    Login login;
    login.initializer = std::make_unique<GameInitializer>(login.world, login.services, login.outside);
    // Connection, wireframe and loader do not exist yet, so Destroy has to cope with each of them
    // missing.
    login.initializer->Destroy();  // before Initialize
  }
  {
    Login login;
    login.Start();
    // The strings coroutine is still suspended in the world at this point. The frames that follow
    // have no expectation of their own: the case passes when resuming does not touch the destroyed
    // initializer.
    login.initializer.reset();  // gone while its strings routine waits
    login.FinishLanguage();
  }
  Login login;
  login.Start();
  login.outside.connection->ReportConnected();
  // The wireframe comes first in Destroy, so its exception would cut off the connection, region
  // client and loader if it were not contained.
  login.outside.wireframe->throw_on_destroy = true;
  login.journal.clear();
  login.initializer->Destroy();
  EXPECT_THAT(login.journal,
              ElementsAre("wireframe destroy", "connection dispose", "region client gone", "loader dispose"));
  EXPECT_TRUE(login.outside.connection_ui->Destroyed());
  EXPECT_EQ(login.outside.RecordedPopups().destroys, 1);
  // A late answer of the destroyed start does nothing, and its barrier never fires.
  login.FinishLanguage();
  EXPECT_EQ(login.Count("initialize game"), 0u);
}

TEST(GameInitializer, DestroyForgetsTheLoginsStoryboardsAfterItsScreensAndLetsThemRunOn) {
  struct Screens final : onboarding::IStoryboardScreenFactory {
    // The factory methods return null because this storyboard has no step that shows a screen;
    // only World is of use.
    explicit Screens(engine::World& w) : world(w) {}
    engine::World& World() override { return world; }
    std::shared_ptr<onboarding::StoryboardPresenterViewController> CreateStoryboardPresenterViewController() override {
      return nullptr;
    }
    std::shared_ptr<onboarding::CoachOverlayViewController> CreateCoachOverlayViewController() override {
      return nullptr;
    }
    std::shared_ptr<onboarding::CoachOverlayViewController> CreateCoachOverlayIntroViewController() override {
      return nullptr;
    }
    std::shared_ptr<onboarding::TutorialHandWithPopupViewController> CreateTutorialHandPopupViewController() override {
      return nullptr;
    }
    std::shared_ptr<onboarding::SwipeHelperViewController> CreateSwipeHelperViewController() override {
      return nullptr;
    }
    std::shared_ptr<onboarding::TransitionOverlayViewController> CreateTransitionOverlayViewController() override {
      return nullptr;
    }
    std::shared_ptr<onboarding::IntroStoryViewController> CreateIntroStoryViewController() override { return nullptr; }
    engine::World& world;
  };
  Login login;
  login.Start();
  Screens screens(login.world);
  int ran = 0;
  const auto storyboard = onboarding::StoryboardPresenter::Begin(nullptr, screens);
  // The blocking step ignores the argument it is given, so the first Run halts there and the
  // storyboard stays active until the login is destroyed.
  storyboard->BlockingAsyncAfter([](const auto&) {}).After([&ran] { ++ran; });
  storyboard->Run();
  ASSERT_TRUE(onboarding::StoryboardPresenter::ArePresentersActive(login.world));
  // Runs inside Destroy while the wireframe goes down, and so proves the order: storyboards are
  // forgotten only after the screens.
  login.outside.wireframe->on_destroy = [&] {
    EXPECT_TRUE(onboarding::StoryboardPresenter::ArePresentersActive(login.world)) << "the screens go first";
  };
  login.initializer->Destroy();
  EXPECT_FALSE(onboarding::StoryboardPresenter::ArePresentersActive(login.world));
  storyboard->Run();  // forgotten, not stopped
  EXPECT_EQ(ran, 1);
}

TEST(GameInitializer, DestroyDisposesTheEntryObjectsScenePoolWhichStaysUsable) {
  Login login;
  login.services.taskBarrierFactory = std::make_shared<core::TaskBarrierFactory>();
  // The pool is built on the factory made one line earlier, and both are in place before Start
  // hands the services to the initializer.
  login.services.scenePool = std::make_shared<ArenaScenePool>(login.world, *login.services.taskBarrierFactory);
  login.Start();
  auto arena = std::make_shared<const assets::ArenaSceneCollection>("Arena");
  login.services.scenePool->Load(arena);
  ASSERT_EQ(login.services.scenePool->ArenaAssets(), arena);
  login.initializer->Destroy();
  EXPECT_EQ(login.services.scenePool->ArenaAssets(), nullptr);
  // The pool belongs to the entry object and serves the next login too, so disposing may only
  // empty it, not make it refuse a load.
  EXPECT_TRUE(login.services.scenePool->Load(arena));
}

TEST(GameInitializer, AdNetworkAttributionStartsWithTheWiringAndDestroyCancelsItsWait) {
  // The modules attribution waits for, all ready.
  auto ready = [](engine::World& world) {
    telemetry::InstallRecordingSedrin(world);
    services::GDPRHelper::Initialize(world);
    telemetry::Analytics::Initialize(world);
    services::RemoteConfig::Initialize(
        world, [](const std::string&, const std::string&, const std::string&, const std::string&,
                  std::function<void(bool, const std::string&)>, const services::NameValueCollection&) {});
  };
  {
    Login login;
    ready(login.world);
    login.Start();
    login.outside.connection->ReportConnected();
    // The modules are ready and frames pass, yet nothing may start: what is still lacking is the
    // wiring that comes with the finished load.
    login.Frames(5);
    EXPECT_EQ(services::LumoSKAdNetwork::Instance(login.world), nullptr) << "before the wiring";
    login.AnswerFirstLoad();
    login.FinishLanguage();
    ASSERT_EQ(login.Count("initialize game"), 1u);
    EXPECT_NE(services::LumoSKAdNetwork::Instance(login.world), nullptr);
  }
  Login login;
  login.Start();
  login.outside.connection->ReportConnected();
  login.AnswerFirstLoad();
  login.FinishLanguage();
  login.initializer->Destroy();
  // Readiness arrives only after Destroy, so attribution was still waiting at that moment. A wait
  // left running would now end and create the instance.
  ready(login.world);
  login.Frames(5);
  EXPECT_EQ(services::LumoSKAdNetwork::Instance(login.world), nullptr) << "a destroyed login starts nothing";
}

TEST(GameInitializer, CustomerSupportNamesTheLoadedPlayersSocialIdAndOutlivesTheInitializer) {
  const auto social_id = [](engine::World& world) {
    for (const auto& field : services::CustomerSupport::CreateConfigMap(world).custom_issue_fields) {
      if (field.name == "facebook_id") return field.value;
    }
    return std::string("<none>");
  };
  Login login;
  login.Start();
  EXPECT_EQ(social_id(login.world), "");  // nothing loaded yet
  login.outside.connection->ReportConnected();
  // Set before the load is answered, so the caches handed over already carry the id.
  login.backend.Caches().PlayerCache->SetSyncProviderId(metagame::SyncProviderType::Facebook, "fb-42");
  login.AnswerFirstLoad();
  EXPECT_EQ(social_id(login.world), "fb-42");
  login.initializer.reset();
  // The world still builds the map after the initializer is gone, so the field must fall back to
  // empty and not read the old player.
  EXPECT_EQ(social_id(login.world), "");
}

TEST(GameInitializer, InitializeRecordsTheGameSceneAsTheRootScene) {
  Login login;
  // Created before Start, because Initialize looks for the scene by this name.
  engine::Scene* root = login.world.CreateScene(AppDelegate::kRootSceneName);
  login.Start();
  EXPECT_EQ(framework::Framework::RootScene(login.world), root);
}

TEST(GameInitializer, PauseAndFocusReachTheWireframeAndTheConnectionPolicy) {
  Login login;
  login.Start();
  login.journal.clear();
  login.initializer->OnApplicationFocus(false);
  login.initializer->OnApplicationPause(true);
  EXPECT_THAT(login.journal, IsSupersetOf({"focus false", "pause true"}));
}

// The remote actions' dispose saves their counters: a quit or the entry object's end without a restart must run it.
TEST(GameInitializer, QuitDisposesTheRemoteActionsAndTheConnectionAndDestructionTheRemoteActions) {
  Login login;
  login.Start();
  login.outside.connection->ReportConnected();
  login.AnswerFirstLoad();
  login.FinishLanguage();
  ASSERT_THAT(login.journal, Contains("initialize game"));
  login.journal.clear();
  login.initializer->OnApplicationQuit();
  EXPECT_THAT(login.journal, IsSupersetOf({"remote actions disposed", "connection dispose"}));
  // Quit drops the connection as well as disposing it, so later code sees null and not a closed
  // one.
  EXPECT_EQ(login.initializer->Connection(), nullptr);
  login.journal.clear();
  login.initializer->OnDestroy();
  // The remote actions are disposed a second time here, so their dispose must bear repetition; the
  // connection, already dropped by the quit, adds no line.
  EXPECT_THAT(login.journal, ElementsAre("remote actions disposed"));
}

}  // namespace
}  // namespace startup
