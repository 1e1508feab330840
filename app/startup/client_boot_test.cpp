// The client from its entry object to the InitializeGame hook: the real
// initializer, connection policy, request queue, loader and clients against
// the fake backend; restart and destroy in the middle of the start.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/app_delegate.h"
#include "app/startup/game_initializer.h"
#include "app/startup/game_loader_factory.h"
#include "app/startup/startup_test_support.h"
#include "assets/items/art_table_readers.h"
#include "assets/items/item_asset_readers.h"
#include "core/clock.h"
#include "platform/native/native_popup_manager.h"
#include "platform/native/protected_store.h"
#include "testing/fixtures/fake_backend.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/fixtures/startup_backend.h"
#include "testing/startup/recording_connection_ui_handler.h"

namespace startup {
namespace {

using namespace startup::testing;  // NOLINT: the fakes
namespace fs = std::filesystem;
using ::testing::Contains;
using testing_support::FakeBackend;

constexpr float kFrame = 1.0f / 60.0f;
// Saved as the account's token before the client starts and later searched for in the crash report
// values, so it has to be a string that no other value contains.
constexpr const char* kStoredToken = "stored-secret-token";
// The manual device clock starts from this value, so device time does not depend on the machine
// that runs the tests.
constexpr int64_t kServerTimeMs = 1767225600000;

// The login's outside world over the fake backend; the continuation is recorded, not run.
class BackendOutside final : public RecordingInitializerServices {
 public:
  // The body runs once every member exists, so environment_ may take the addresses of
  // localization_, preferences_ and random_ although they are declared after it. Those pointers
  // tie the object to its place: a copy would still point into the first one.
  BackendOutside(FakeBackend& backend, Journal& journal, const fs::path& folder)
      : RecordingInitializerServices(journal), backend_(backend) {
    assets::RegisterItemAssetReaders(readers_);
    environment_.clientCaches = &backend.Caches();
    environment_.clientConfigs = &backend.Configs();
    environment_.configFolder = folder;
    environment_.login =
        metagame::LoginEnvironment{[] { return std::string("1.0.0"); }, [] { return services::NameValueCollection(); },
                                   [] { return std::string(); }};
    environment_.readers = &readers_;
    environment_.deviceClock = clock_;
    environment_.localization = &localization_;
    environment_.preferences = &preferences_;
    environment_.random = &random_;
    // Drops the action, so work scheduled through this function never runs here.
    environment_.dispatchAfter = [](float, std::function<void()>) {};
    environment_.appVersion = "1.0.0";
  }

  // Reads the same preferences_ and store_ that Storage() hands out, so the login finds the
  // account the fixture saved beforehand. The environment id "prod" has to match the one given to
  // SaveAccount.
  std::unique_ptr<metagame::Player> LoadAccount() override {
    return std::make_unique<metagame::Player>(metagame::AccountStorage{preferences_, store_}, "prod");
  }
  std::shared_ptr<telemetry::IAnalytics> CreateProvisionalAnalytics(const metagame::Player&) override {
    // The empty owner makes this a handle without ownership: the backend keeps the analytics
    // object, and the handle must not be used after the backend is gone.
    return std::shared_ptr<telemetry::IAnalytics>(std::shared_ptr<void>(), &backend_.Analytics());
  }
  std::shared_ptr<framework::ISceneWireframe> CreateWireframe(const ClientServices&) override {
    wireframe = std::make_shared<RecordingWireframe>(journal_);
    return wireframe;
  }
  std::shared_ptr<shared::IConnectionUIHandler> CreateConnectionUIHandler(const ClientServices&,
                                                                          framework::ISceneWireframe&) override {
    return std::make_shared<testing_startup::RecordingConnectionUIHandler>();
  }
  std::shared_ptr<core::IMetagameClient> CreateMetagameClient(const MetagameConnectionSettings&) override {
    // The settings are ignored: whatever host or port the login picks, it talks to the backend's
    // client.
    return std::make_shared<testing_support::BackendConnection>(backend_.Client());
  }
  std::unique_ptr<IGameLoader> CreateGameLoader(const GameLoaderContext& context) override {
    return MakeGameLoader(context, environment_);
  }
  std::shared_ptr<const core::IDeviceClock> DeviceClock() override { return clock_; }
  engine::Routine SetPreferredLanguage() override { co_await engine::NextFrame{}; }
  // Waits one frame before it reports Latest, so the login meets a download that does not finish
  // inside the call.
  engine::Routine DownloadStrings(int32_t, OnDownloaded completion) override {
    co_await engine::NextFrame{};
    completion(services::RemoteAssetsClient::LocalizationStatus::Latest);
  }
  void OnLanguageUpdated() override {}
  void DownloadLanguageTimeoutError(int32_t, int64_t) override {}
  void DownloadLanguageUnexpectedError(int64_t) override {}

  metagame::AccountStorage Storage() { return {preferences_, store_}; }

  std::shared_ptr<RecordingWireframe> wireframe;

 private:
  FakeBackend& backend_;
  assets::EditorAssetReaders readers_;
  GameLoaderEnvironment environment_;
  std::shared_ptr<core::ManualDeviceClock> clock_ = std::make_shared<core::ManualDeviceClock>(kServerTimeMs);
  testing_support::KeyLocalization localization_;
  engine::Preferences preferences_;
  native::MemoryProtectedStore store_;
  engine::Random random_;
};

// The app: the entry object on the backend's world, its initializers real.
struct BootedClient {
  // With `remote_bundles`, the login switches the remote asset bundles on; `builtin` are the app's item records.
  explicit BootedClient(bool remote_bundles = false, std::shared_ptr<assets::BuiltinItemAssetsCollection> builtin =
                                                         std::make_shared<assets::BuiltinItemAssetsCollection>()) {
    // A run that was cut short may have left the folder behind; clearing it keeps its old config
    // files out of this run.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Has to come before the login starts, because LoadAccount() reads the account back from this
    // storage.
    metagame::Player::SaveAccount(outside.Storage(), "prod", kStoredToken, testing_support::FixturePlayerId());
    testing_support::StartupAnswers answers;
    // A recognizable value that the first test expects to find again in the loaded metadata, which
    // shows that the answer travelled through the whole load.
    answers.serverStack = "stack-7";
    answers.remoteBundles = remote_bundles;
    testing_support::AnswerStartupLoads(backend, answers);

    auto readers = std::make_shared<assets::EditorAssetReaders>();
    assets::RegisterArtTableReaders(*readers);
    native::InstallNativePopupManager(backend.World(), std::make_shared<native::DesktopNativePopupManager>(true));
    AppDelegateDependencies deps;
    deps.references.downloadableConfigs = testing_support::FixtureDownloadableConfigs();
    deps.references.builtinItemAssets = std::move(builtin);
    deps.services = services;
    deps.readers = readers;
    deps.taskBarrierFactory = std::make_shared<core::TaskBarrierFactory>();
    deps.createFactoryBuilder = [](const ClientServices&) { return std::make_shared<front_end::NullFactoryBuilder>(); };
    deps.createStartGameServices = [](const ClientServices&) { return StartGameServices{}; };
    // Called for each login the entry object begins. The entry object owns the initializer;
    // current only points to the newest one, and initializers_made lets a test see that a restart
    // built another. The lambda captures this, so the fixture must stay where it was built.
    deps.createGameInitializer = [this](ClientServices& client_services) {
      auto initializer = std::make_unique<GameInitializer>(backend.World(), client_services, outside);
      current = initializer.get();
      ++initializers_made;
      return initializer;
    };
    app = backend.World().CreateGameObject("AppDelegate")->AddComponent<AppDelegate>(deps);
  }
  ~BootedClient() { fs::remove_all(folder); }

  // The entry object's two tasks, then the connection's first report.
  void Start() {
    services->language_ready = true;
    services->library->Answer(true);
    // The entry object needs frames to notice the two finished tasks and create its initializer;
    // until then current is null.
    backend.RunFor(0.1f);
    // A failed assertion returns from Start() only, not from the test that called it.
    ASSERT_NE(current, nullptr);
    current->Connection()->Handler()->OnConnected(*current->Connection());
  }
  size_t Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }

  // Before the backend: its world ends the entry object, which writes here.
  Journal journal;
  // The test's name keeps the folders of different tests apart when they run at the same time.
  // current_test_info() is null outside a running test, so the fixture can only be built inside a
  // test body.
  fs::path folder = fs::temp_directory_path() /
                    ("dp_client_boot_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  FakeBackend backend;
  std::shared_ptr<RecordingStartupServices> services = std::make_shared<RecordingStartupServices>();
  // Declared after backend, journal and folder because its constructor takes all three.
  BackendOutside outside{backend, journal, folder};
  AppDelegate* app = nullptr;
  GameInitializer* current = nullptr;
  int initializers_made = 0;
};

TEST(ClientBoot, LogsInLoadsAndStopsAtTheInitializeGameHook) {
  BootedClient client;
  client.Start();
  // One simulated second of frames, in which the backend's answers arrive and the load runs to its
  // end.
  client.backend.RunFor(1.0f);
  EXPECT_EQ(client.Count("initialize game"), 1u);
  ASSERT_TRUE(client.current->Loaded());
  EXPECT_EQ(client.current->Metadata().ServerStack, "stack-7");
  EXPECT_THAT(client.journal, Contains("dismiss metagame"));
  // Uses find rather than equality, so the token is also caught inside a longer value.
  for (const std::string& value : client.outside.crash_values) {
    EXPECT_EQ(value.find(kStoredToken), std::string::npos) << value;
  }
}

TEST(ClientBoot, ARemoteItemIdThatRepeatsABuiltInOneEndsTheBootInTheAssetBundlePopup) {
  auto builtin = std::make_shared<assets::BuiltinItemAssetsCollection>();
  auto strings = std::make_shared<assets::StringsItemAsset>();
  strings->_itemId = "strings-1";
  // The app now has a built-in record with the id "strings-1"; the remote collection delivered
  // below uses the same id.
  builtin->_strings.push_back(strings);
  BootedClient client(true, builtin);
  client.Start();
  client.backend.RunFor(1.0f);
  // The load stands still at this one request until the test delivers the bundle.
  ASSERT_EQ(client.services->library->pending_bundles.size(), 1u);
  EXPECT_EQ(client.services->library->pending_bundles[0].first, "remoteitemsassetbundle");
  // The remote collection arrives on a later frame, repeating the built-in id.
  client.services->library->DeliverBundle(std::make_shared<RecordBundle>(std::map<std::string, std::string>{
      {"RemoteItemAssetsCollection",
       R"({"_strings": [{"_itemId": "strings-1", "_itemNameKey": "n", "_itemAssetBundleName": "b"}]})"}}));
  client.backend.RunFor(1.0f);
  EXPECT_EQ(client.Count("popup asset bundles"), 1u);
  // The popup replaces the hook: a load that failed on the repeated id must not go on to
  // initialize the game.
  EXPECT_EQ(client.Count("initialize game"), 0u);
}

TEST(ClientBoot, RestartInTheMiddleOfTheLoadStartsAFreshLoginThatCompletes) {
  BootedClient client;
  client.Start();
  client.app->RestartGame();  // the first load's answers are still on their way
  // Checked without running a frame, so RestartGame() has to build the second initializer within
  // the call.
  ASSERT_EQ(client.initializers_made, 2);
  // current now points to the second initializer, whose own connection needs its first report
  // before that login can go on.
  client.current->Connection()->Handler()->OnConnected(*client.current->Connection());
  client.backend.RunFor(1.0f);
  // Exactly one: if the late answers of the first load still reached the hook, the count would be
  // 2.
  EXPECT_EQ(client.Count("initialize game"), 1u);
  EXPECT_TRUE(client.current->Loaded());
}

TEST(ClientBoot, DestroyInTheMiddleOfTheLoadRunsNothingLater) {
  BootedClient client;
  client.Start();
  // Ends the initializer itself and not the entry object, so the test can still ask current for
  // its state below.
  client.current->Destroy();
  // The same second that is enough for a full load in the first test, so a load that was still
  // alive would show up in the journal.
  client.backend.RunFor(1.0f);
  EXPECT_EQ(client.Count("initialize game"), 0u);
  EXPECT_FALSE(client.current->Loaded());
}

}  // namespace
}  // namespace startup
