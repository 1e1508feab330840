/*
 * Runs the entry object and the deep-link listener in a real engine world while the services
 * around them are replaced by recording fakes. A Client wires those fakes into the dependencies,
 * and Boot hands the dependencies to a new AppDelegate, which wakes at once. From then on a test
 * holds both start-up tasks in its hand: Library().Answer ends the bundle load and FinishLanguage
 * ends the language task. What the entry object does lands in journals and counters, which the
 * tests compare afterwards. Changes to the dependencies have to come before Boot, because the
 * entry object keeps its own copy.
 */
#include "app/startup/app_delegate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/content/builtin_content.h"
#include "app/startup/startup_test_support.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/item_asset_readers.h"
#include "core/async_loader.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/native/app_events_sdk.h"
#include "platform/native/deep_link_plugin.h"
#include "platform/native/native_popup_manager.h"
#include "platform/net/http_client.h"
#include "ui/framework/framework.h"

namespace startup {
namespace {

using namespace startup::testing;  // NOLINT: the fakes

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

constexpr float kFrame = 1.0f / 60.0f;
// Both ids are well-formed UUID text of 36 characters, since links carrying anything else are
// ignored. The player id doubles as the invite id in the link cases.
constexpr const char* kMatchId = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* kPlayerId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// ---- Fakes

// Records what the entry object asks of it into a shared journal.
class RecordingInitializer final : public IGameInitializer {
 public:
  // The journal is held by reference and is still written to while the world is torn down, so it
  // has to outlive the world.
  RecordingInitializer(int id, std::vector<std::string>& journal) : id_(id), journal_(journal) {}
  // Keeps the progress object so that a test can still reach this start's barrier after the
  // initializer itself has been discarded.
  void Initialize(std::shared_ptr<InitializationProgress> start) override {
    progress = start;
    Log("initialize");
  }
  void Destroy() override { Log("destroy"); }
  void OnApplicationFocus(bool focus) override { Log(focus ? "focus true" : "focus false"); }
  void OnApplicationPause(bool pause) override { Log(pause ? "pause true" : "pause false"); }
  void OnApplicationQuit() override { Log("quit"); }
  void OnDestroy() override { Log("on destroy"); }
  std::shared_ptr<InitializationProgress> progress;

 private:
  // The id in front tells the initializers apart in the one shared journal: the second one's start
  // reads "2 initialize", so the order across a restart is visible.
  void Log(const std::string& what) { journal_.push_back(std::to_string(id_) + " " + what); }
  const int id_;
  std::vector<std::string>& journal_;
};

// Hands out ordinary barriers and only counts them, which shows whether a barrier was asked of the
// injected factory or made some other way.
class CountingBarrierFactory final : public core::ITaskBarrierFactory {
 public:
  std::shared_ptr<core::ITaskBarrier> CreateTaskBarrier() override {
    ++made;
    return std::make_shared<core::TaskBarrier>();
  }
  int made = 0;
};

class RecordingReplayPlayer final : public services::IReplayPlayer {
 public:
  // Records "match id/player id" and drops the last argument, so a callback passed there is never
  // run.
  void PlayReplay(const std::string& replay_id, const std::string& owner_id, std::function<void()>) override {
    played.push_back(replay_id + "/" + owner_id);
  }
  std::vector<std::string> played;
};

// The cast is unchecked: it holds only while the world's events SDK is the desktop one.
native::DesktopAppEventsSdk& SocialSdk(engine::World& world) {
  return static_cast<native::DesktopAppEventsSdk&>(native::AppEventsSdkOf(world));
}

// ---- Fixture: one client app over the fakes.

struct Client {
  // The three makers below capture this Client by pointer, so it must stay where it was built for
  // as long as its world lives.
  explicit Client(engine::WorldOptions options = {}) : world(std::move(options)) {
    auto readers = std::make_shared<assets::EditorAssetReaders>();
    assets::RegisterArtTableReaders(*readers);
    native::InstallNativePopupManager(world, popups);
    // The entry object requires this reference to be set; an empty collection is enough for tests
    // that look up no items.
    deps.references.builtinItemAssets = std::make_shared<assets::BuiltinItemAssetsCollection>();
    deps.services = services;
    deps.readers = readers;
    deps.taskBarrierFactory = barriers;
    deps.createFactoryBuilder = [](const ClientServices&) { return std::make_shared<front_end::NullFactoryBuilder>(); };
    // Counted so that a test can tell that a restart reuses what the first start built. The result
    // holds only null pointers, which the recording initializer never touches.
    deps.createStartGameServices = [this](const ClientServices&) {
      ++start_game_services_made;
      return StartGameServices{};
    };
    // Ids start at 1 because the counter is raised before it is used. The raw pointer is taken
    // before ownership passes to the entry object.
    deps.createGameInitializer = [this](ClientServices&) {
      auto initializer = std::make_unique<RecordingInitializer>(++initializers_made, initializer_journal);
      last_initializer = initializer.get();
      return initializer;
    };
  }

  // Adding the component runs its wake-up steps before this returns, so their results can be
  // checked without running a frame.
  AppDelegate& Boot() {
    app = world.CreateGameObject("AppDelegate")->AddComponent<AppDelegate>(deps);
    return *app;
  }
  // The flag alone finishes nothing: the waiting language routine gets to see it only when a frame
  // runs.
  void FinishLanguage() {
    services->language_ready = true;
    world.RunFrame(kFrame);
  }
  EssentialsLibrary& Library() { return *services->library; }
  // Boots and lets both start-up tasks finish.
  AppDelegate& Started() {
    // The library is answered first, so the frame run by FinishLanguage completes the second task
    // and the first initializer has started by the time this returns.
    Boot();
    Library().Answer(true);
    FinishLanguage();
    return *app;
  }

  // Before the world, which ends the entry object (and so writes here) when it goes.
  std::vector<std::string> initializer_journal;
  // The members below go before the world does. The services and the barrier factory stay alive
  // during its teardown because the entry object's copy of the dependencies shares them.
  engine::World world;
  std::shared_ptr<RecordingStartupServices> services = std::make_shared<RecordingStartupServices>();
  std::shared_ptr<CountingBarrierFactory> barriers = std::make_shared<CountingBarrierFactory>();
  // With hold set, a popup stays up until the test presses one of its buttons.
  std::shared_ptr<native::DesktopNativePopupManager> popups =
      std::make_shared<native::DesktopNativePopupManager>(/*hold=*/true);
  AppDelegateDependencies deps;
  AppDelegate* app = nullptr;
  // Borrowed from the entry object: null until the first start, and replaced by each later one. A
  // restart destroys the old initializer, so take what is needed from it beforehand.
  RecordingInitializer* last_initializer = nullptr;
  int initializers_made = 0;
  int start_game_services_made = 0;
};

// No frame runs between Boot and the checks, so every step listed belongs to waking itself.
// ElementsAre compares the entire journal: an added, dropped or swapped step fails the test.
TEST(AppDelegate, StartUpRunsItsStepsInOrderAndSetsUpTheEngine) {
  Client client;
  AppDelegate& app = client.Boot();
  EXPECT_THAT(client.services->journal,
              ElementsAre("modules", "panic", "logging", "crash reporting", "attribution", "header buildNumber=1234",
                          "event AppStarted", "localization en-US", "providers", "session log level errors",
                          "preferences", "event AppStartupBegan", "language", "library"));
  EXPECT_EQ(client.world.GetScreen().SleepTimeout(), engine::Screen::kSleepTimeoutNeverSleep);
  EXPECT_EQ(client.world.GetApplication().TargetFrameRate(), 60);
  EXPECT_EQ(native::DeepLinkPlugin::Of(client.world).ReceiverIsAliveCalls(), 1);
  EXPECT_NE(client.world.Find("ClientCoroutineWrapper"), nullptr);
  EXPECT_EQ(client.services->remote_assets_build_number, 1234);
  EXPECT_NE(app.Services().factoryBuilder, nullptr);
  // Neither start-up task has finished here, so the loading screen is up and there is no
  // initializer yet.
  EXPECT_TRUE(app.InitialLoadingScreenShown());
  EXPECT_EQ(app.CurrentInitializer(), nullptr);
  // The long-lived services of the later steps, and the social SDK asked to start.
  EXPECT_NE(app.Services().scenePool, nullptr);
  EXPECT_NE(app.Services().deviceAnalyticsInfo, nullptr);
  EXPECT_NE(app.Services().loadingState, nullptr);
  // The SDK has only been asked to start; it counts as started after CompleteInit, which nothing
  // here calls.
  EXPECT_EQ(SocialSdk(client.world).init_calls, 1);
}

// The edits made before Boot must be gone afterwards, so gravity goes from -20 back to -9.8. The
// same edit made after waking must survive a frame, which rules out a reset that repeats.
TEST(AppDelegate, WakingPutsTheMatchTuningBackToItsProductionValuesOnce) {
  Client client;
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(client.world);
  // A debug edit of an earlier run, and a switch only the release settings turn on.
  cheats.SetBallGravity(-20.0f);
  cheats.Preferences().SetForceBotMatch(false);
  client.Boot();
  EXPECT_FLOAT_EQ(cheats.BallGravity(), -9.8f);
  EXPECT_TRUE(cheats.Preferences().ForceBotMatch());
  cheats.SetBallGravity(-20.0f);
  client.world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(cheats.BallGravity(), -20.0f) << "only when the app starts";
}

TEST(AppDelegate, StartGameRunsOnceAfterBothTasksInEitherOrder) {
  for (const bool language_first : {true, false}) {
    SCOPED_TRACE(language_first ? "language first" : "bundles first");
    Client client;
    AppDelegate& app = client.Boot();
    if (language_first) {
      client.FinishLanguage();
      // A frame has already run here, so it is the open bundle task alone that holds the game
      // back.
      EXPECT_EQ(app.StartGameRuns(), 0);
      client.Library().Answer(true);
    } else {
      client.Library().Answer(true);
      EXPECT_EQ(app.StartGameRuns(), 0);
      client.FinishLanguage();
    }
    client.world.RunFrame(kFrame);
    EXPECT_EQ(app.StartGameRuns(), 1);
    // Comparing the whole journal also shows that nothing but Initialize has reached the
    // initializer.
    EXPECT_EQ(client.initializer_journal, std::vector<std::string>{"1 initialize"});
    EXPECT_EQ(client.start_game_services_made, 1);
    EXPECT_FALSE(app.InitialLoadingScreenShown());
    // Downloads are allowed only once the essentials have loaded; the failure test below checks
    // that the flag stays off until then.
    EXPECT_TRUE(client.Library().allow_downloads);
    EXPECT_THAT(client.services->Events(), IsSupersetOf({"AppStartupFinished"}));
    EXPECT_NE(app.Services().tables.seasons, nullptr);
    EXPECT_NE(app.Services().tables.shaderWarmer, nullptr);
    // The start has opened a loading phase, and the recording initializer never closes it.
    EXPECT_TRUE(app.Services().loadingState->GameState().IsLoading);
    // The entry object's barrier and the first start's both come from the factory.
    EXPECT_EQ(client.barriers->made, 2);
  }
}

// Both tasks can finish while the entry object is still waking, before the barrier has its
// completion. The completion must then still run, and run once, or the client would stay on the
// loading screen.
TEST(AppDelegate, TasksDoneBeforeTheCompletionIsAddedStillStartTheGameOnce) {
  Client client;
  client.services->language_at_once = true;
  client.Library().answer_at_once = true;
  client.Boot();
  client.world.RunFrame(kFrame);
  EXPECT_EQ(client.app->StartGameRuns(), 1);
  EXPECT_EQ(client.initializers_made, 1);
}

// Two updates are sent because a handler that ran for the first one only would pass with one.
TEST(AppDelegate, EveryRemoteConfigurationUpdateIsReportedAndSetsTheQualitySettings) {
  Client client;
  AppDelegate& app = client.Boot();
  for (int i = 0; i < 2; ++i) {
    app.Services().runtimeConfiguration->UpdateRemoteConfiguration(std::make_shared<core::RemoteConfig>());
  }
  const auto& journal = client.services->journal;
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "event RemoteConfigurationUpdated"), 2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "quality"), 2);
}

// The setting has to be off before Boot, since the audio is paused on the way to the first start.
TEST(AppDelegate, SoundEffectsOffPausesTheAudioBeforeTheFirstStart) {
  Client client;
  client.services->sfx = false;
  client.Started();
  EXPECT_THAT(client.services->journal, IsSupersetOf({"audio paused"}));
}

// A failed load or an unreadable table: the failure event and an error popup whose button loads the essentials again.
TEST(AppDelegate, FailedEssentialsShowAPopupWhoseButtonLoadsThemAgain) {
  // When load_succeeds is false the table and record are unused, because the whole load fails.
  // Otherwise the record replaces that table's text in the view bundle, or the table is erased
  // when the record is null.
  struct Case {
    const char* name;
    bool load_succeeds;
    const char* table;
    const char* record;  // null: the table is missing
  };
  // clang-format off
  const Case cases[] = {
      {"load failed",     false, "",                           ""},
      {"missing table",   true,  "GemsPromotionFactory",       nullptr},
      {"mistyped table",  true,  "CardRarityAssetsCollection", R"({"singleCard": 3})"},
      {"not an object",   true,  "ShopGemsFactory",            "[]"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    // A reference into the fake library's own records, so an edit here is what the entry object
    // will read. The copy on the next line keeps the intact tables for the retry.
    auto& views = client.Library().views->records_;
    const auto good = views;
    if (c.load_succeeds) {
      if (c.record) {
        views[c.table] = c.record;
      } else {
        views.erase(c.table);
      }
    }
    client.Boot();
    // The language task is finished first, so the missing start below can only come from the
    // bundles.
    client.FinishLanguage();
    client.Library().Answer(c.load_succeeds);
    EXPECT_EQ(client.app->StartGameRuns(), 0);
    EXPECT_EQ(client.app->CurrentInitializer(), nullptr);
    const auto events = client.services->Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "FailedToLoadAssetBundleEssentials"), c.load_succeeds ? 0 : 1)
        << "only a failed load is reported, not a table that does not read";
    EXPECT_FALSE(client.Library().allow_downloads);
    ASSERT_EQ(client.popups->ShownPopups().size(), 1u);
    EXPECT_EQ(client.popups->ShownPopups()[0].buttons, std::vector<std::string>{"<build_popup_try_again_button>"});
    // Nothing is loaded again on its own; a new request appears only after the button is pressed.
    EXPECT_TRUE(client.Library().pending.empty());

    // The tables are repaired before the press, because the retry reads them anew. The language
    // task stays done from the first attempt, so one good answer is enough to start the game.
    views = good;
    ASSERT_TRUE(client.popups->Press(0));
    client.world.RunFrame(kFrame);
    ASSERT_EQ(client.Library().pending.size(), 1u);
    client.Library().Answer(true);
    client.world.RunFrame(kFrame);
    EXPECT_EQ(client.app->StartGameRuns(), 1);
  }
}

TEST(AppDelegate, BuildNumbersThatDoNotParseGiveTheLargest64BitValue) {
  // The whole text must be a number that fits: 9223372036854775808 is one too large, "12a" has a
  // trailing letter and " 12" a leading space, so all three give the fallback. The largest 64-bit
  // value parses to itself, which equals the fallback, so a caller cannot tell the two apart. A
  // minus sign is accepted.
  struct Case {
    const char* text;
    int64_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {"1234", 1234},
      {"9223372036854775807", AppDelegate::kUnparsableBuildNumber},
      {"9223372036854775808", AppDelegate::kUnparsableBuildNumber},
      {"12a", AppDelegate::kUnparsableBuildNumber},
      {"", AppDelegate::kUnparsableBuildNumber},
      {" 12", AppDelegate::kUnparsableBuildNumber},
      {"-5", -5},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(AppDelegate::ParseBuildNumber(c.text), c.expected) << c.text;
}

TEST(AppDelegate, RestartKeepsTheLongLivedServicesAndStartsANewInitializerOverAPlainBarrier) {
  Client client;
  AppDelegate& app = client.Started();
  const auto library = app.Services().assetBundleLibrary;
  const auto requests = app.Services().externalRequestHandler;
  // Shares ownership of the first start's progress, because the restart destroys the initializer
  // it is read from.
  const auto first_progress = client.last_initializer->progress;
  bool fired = false;
  // The open task keeps the old barrier unfinished, so the completion added next is still waiting
  // when the restart happens.
  first_progress->taskBarrier->AddTask("late");
  first_progress->taskBarrier->AddCompletion([&] { fired = true; });
  engine::Scene* root = client.world.CreateScene(AppDelegate::kRootSceneName);
  framework::Framework::SetRootScene(client.world, root);  // as the first initializer records it
  // Another scene is made active so that the return to the root scene shows up as an effect of the
  // restart.
  engine::Scene* other = client.world.CreateScene("Arena");
  client.world.SetActiveScene(other);

  app.RestartGame();
  // The old initializer is destroyed before the new one starts, so the two never run side by side
  // over the shared services.
  EXPECT_EQ(client.initializer_journal, (std::vector<std::string>{"1 initialize", "1 destroy", "2 initialize"}));
  EXPECT_EQ(client.world.ActiveScene(), root);
  EXPECT_EQ(app.Services().assetBundleLibrary, library);
  EXPECT_EQ(app.Services().externalRequestHandler, requests);
  EXPECT_EQ(client.start_game_services_made, 1);
  EXPECT_EQ(client.barriers->made, 2);  // the restart's barrier is a plain one
  EXPECT_NE(client.last_initializer->progress, first_progress);
  EXPECT_THAT(client.services->breadcrumbs, ElementsAre("AppDelegate RestartGame"));
  // A restart does not go through StartGame, so the count stays at one although two initializers
  // have been made.
  EXPECT_EQ(app.StartGameRuns(), 1);
  // Each start adds a loading reference and these initializers release none, so two starts leave
  // two.
  EXPECT_EQ(app.Services().loadingState->LoadingReferenceCount(), 2);

  // The discarded start's barrier never fires.
  first_progress->taskBarrier->TaskDone("late");
  // The last open task of the old barrier is now done, yet its completion must not run: it would
  // act for a start that has been thrown away.
  EXPECT_FALSE(fired);
}

TEST(AppDelegate, LifecycleEventsOnlyLeaveBreadcrumbsBeforeTheFirstStartThenReachTheInitializer) {
  Client client;
  client.Boot();
  client.world.SetApplicationFocus(false);
  client.world.SetApplicationPause(true);
  client.world.SetApplicationPause(false);
  EXPECT_THAT(client.services->breadcrumbs,
              ElementsAre("AppDelegate OnApplicationFocus: False", "AppDelegate OnApplicationPause: True",
                          "AppDelegate OnApplicationPause: False"));
  EXPECT_TRUE(client.initializer_journal.empty());

  // A resume reports an activation only once the social SDK has started.
  EXPECT_EQ(SocialSdk(client.world).activations, 0);
  SocialSdk(client.world).CompleteInit();
  // Finishing the SDK's start may itself report an activation, so the count is read here and only
  // the later change is judged.
  const int after_init = SocialSdk(client.world).activations;

  client.Library().Answer(true);
  client.FinishLanguage();
  client.world.SetApplicationFocus(true);
  client.world.SetApplicationPause(true);
  client.world.SetApplicationPause(false);
  // Of the focus, pause and resume just sent, the resume alone adds an activation.
  EXPECT_EQ(SocialSdk(client.world).activations, after_init + 1);
  client.world.Quit();
  // The journal begins with the start: events that arrived earlier are not replayed to the
  // initializer.
  EXPECT_EQ(client.initializer_journal,
            (std::vector<std::string>{"1 initialize", "1 focus true", "1 pause true", "1 pause false", "1 quit"}));
}

TEST(AppDelegate, TheBuiltinContentLoadsThroughTheRealLibraryAndTheGameStarts) {
  // The folder has to be in the options before the Client is built, because the world is
  // constructed from them.
  engine::WorldOptions options;
  options.streaming_assets = content::BuiltinContentFolder();
  Client client(options);
  assets::EditorAssetReaders readers;
  // The scene references point at item assets, which the fixture's own readers, made for the art
  // tables only, are not registered for.
  assets::RegisterItemAssetReaders(readers);
  assets::RegisterArtTableReaders(readers);
  const core::Parsed<content::SceneReferences> read =
      content::LoadSceneReferences(content::BuiltinContentFolder(), readers);
  ASSERT_TRUE(read) << read.Error();
  // Replaces the fixture's empty item collection, and must happen before Boot copies the
  // dependencies.
  client.deps.references = *read;
  assets::AssetBundleLibraryOptions library_options;
  library_options.BundleRedirectUrl = "https://cdn.duelpitch.example/{0}/{1}/assetbundles_url.txt";
  library_options.Platform = "android";
  client.services->real_library = assets::AssetBundleLibraryFactory::Create(
      client.world, std::make_shared<core::AsyncLoader>(std::make_shared<core::WorldLoadPlatform>(client.world)),
      library_options, core::CoroutineWrapper(client.world, "CoroutineWrapper"),
      std::make_shared<net::NullHttpClient>());

  AppDelegate& app = client.Boot();
  // Only the flag is set, because the real library may need several frames; the loop below
  // supplies them. Its limit of ten turns a start that never comes into a failed check instead of
  // an endless wait.
  client.services->language_ready = true;
  for (int i = 0; i < 10 && app.StartGameRuns() == 0; ++i) client.world.RunFrame(kFrame);
  ASSERT_EQ(app.StartGameRuns(), 1);
  EXPECT_THAT(client.services->Events(), ::testing::Not(Contains("FailedToLoadAssetBundleEssentials")));
  const EssentialAssetTables& tables = app.Services().tables;
  EXPECT_TRUE(tables.cardRarity && tables.seasonTiers && tables.bags && tables.shopCoins && tables.shopGems &&
              tables.shopBags && tables.gemsPromotion && tables.arenaShared && tables.seasons && tables.shaderWarmer);
  EXPECT_TRUE(client.services->real_library->AllowDownloads());
  EXPECT_NE(app.Services().itemAssetRepository->GetCharacterAssetById("char_a"), nullptr);
  EXPECT_NE(app.Services().references.tourAssets, nullptr);
}

// ---- Links

struct LinkCase {
  const char* name;
  std::string url;
  // Expected plays in the recorder's "match id/player id" form; the list is empty when the link
  // must be ignored.
  std::vector<std::string> replays;
  std::string invite;
};

// The cases mark the edges of both link forms. "%2D" decodes to a hyphen, which gives the plain
// match id again. An invite takes exactly 36 characters after its marker, so "&x=1" is cut off, 35
// characters are too few, and 36 letters z are long enough but no UUID. A link containing both
// words counts as a replay.
TEST(AppDelegate, LinksBecomeReplayAndInviteRequestsOnlyWhenWellFormed) {
  const std::string id36 = kPlayerId;
  const std::vector<std::string> played{std::string(kMatchId) + "/" + kPlayerId};
  // clang-format off
  const std::vector<LinkCase> cases = {
      {"replay",                "duelpitch://replay?matchId=" + std::string(kMatchId) + "&playerId=" + kPlayerId, played, ""},
      {"keys in any order",     "duelpitch://replay?playerId=" + std::string(kPlayerId) + "&matchId=" + kMatchId, played, ""},
      {"percent-encoded id",    "duelpitch://replay?matchId=0f8fad5b%2Dd9cb-469f-a165-70867728950e&playerId=" + std::string(kPlayerId), played, ""},
      {"no playerId",           "duelpitch://replay?matchId=" + std::string(kMatchId), {}, ""},
      {"playerId without value","duelpitch://replay?matchId=" + std::string(kMatchId) + "&playerId", {}, ""},
      {"repeated key",          "duelpitch://replay?matchId=" + std::string(kMatchId) + "&playerId=" + kPlayerId + "&matchId=" + kMatchId, {}, ""},
      {"not a uuid",            "duelpitch://replay?matchId=../../etc&playerId=" + std::string(kPlayerId), {}, ""},
      {"invite",                "duelpitch://invite?id=" + id36, {}, id36},
      {"invite, extra text",    "duelpitch://invite?id=" + id36 + "&x=1", {}, id36},
      {"invite, 35 characters", "duelpitch://invite?id=" + id36.substr(0, 35), {}, ""},
      {"invite, no marker",     "duelpitch://invite/" + id36, {}, ""},
      {"invite, not a uuid",    "duelpitch://invite?id=" + std::string(36, 'z'), {}, ""},
      {"replay wins",           "duelpitch://replay/invite?matchId=" + std::string(kMatchId) + "&playerId=" + kPlayerId, played, ""},
      {"other link",            "duelpitch://shop", {}, ""},
  };
  // clang-format on
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new client for each case, so a pending invite or a recorded replay cannot carry over into
    // the next one.
    Client client;
    AppDelegate& app = client.Boot();
    // The object must carry exactly this name, since the plug-in delivers links to the scene
    // object so called.
    client.world.CreateGameObject(native::DeepLinkPlugin::kListenerObjectName)->AddComponent<DeepLinkListener>(app);
    auto player = std::make_shared<RecordingReplayPlayer>();
    // The player is attached before the link arrives, and the replay reaches it without a frame
    // being run. The start-up tasks are still open here, so links are accepted before the game has
    // started.
    app.Services().externalRequestHandler->CurrentReplayRequestHandler()->SetReplayHandler(player);

    native::DeepLinkPlugin::Of(client.world).InjectLink(c.url);
    EXPECT_EQ(player->played, c.replays);
    // An invite is not pushed to anyone: it stays pending in its handler until it is read.
    EXPECT_EQ(app.Services().externalRequestHandler->InviteRequestHandler()->GetPendingInvite(), c.invite);
  }
}

}  // namespace
}  // namespace startup
