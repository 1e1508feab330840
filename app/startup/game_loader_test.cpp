/*
 * Exercises a GameLoader built over real clients, with a scripted backend, manifest and bundle
 * library in place of the network. A test sets the replies, calls Build to wire a loader, and
 * starts a Load or Reload whose callbacks record into an Outcome. Nothing from the backend arrives
 * until Deliver is called, so a test decides when the login and the loads behind it complete. The
 * fixture's replies, request list, events and stored files outlive a Build, so tests that loop
 * over cases reset what they count or compare. The last tests check the clock and date conversions
 * without a loader.
 */
#include "app/startup/game_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/startup_test_support.h"
#include "assets/items/item_asset_readers.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/native/protected_store.h"
#include "testing/fixtures/fake_backend.h"

namespace startup {
namespace {

namespace fs = std::filesystem;
using core::Json;
using testing_support::FakeBackend;
using Reply = FakeBackend::Reply;

// Tests compare whole lists of these routes, so the order in which the loader asks for them is
// part of what is checked.
constexpr const char* kCreateRoute = "metagame.playerHandler.create";
constexpr const char* kAuthenticateRoute = "metagame.playerHandler.authenticate";
constexpr const char* kConfigsRoute = "metagame.metagameHandler.get";
constexpr const char* kPlayerRoute = "metagame.playerHandler.getPlayer";
constexpr const char* kShopRoute = "metagame.gemStoreHandler.getPlayerStore";
constexpr const char* kTournamentRoute = "metagame.eventsHandler.getPlayerTournament";
constexpr const char* kSeasonRoute = "metagame.seasonHandler.getSeasons";
constexpr const char* kTicketsRoute = "metagame.ticketsHandler.getTickets";
constexpr const char* kMaxedCardTradeRoute = "metagame.maxedCardsTradeHandler.getPlayerMaxedCardTrade";
// The stored, created and refreshed tokens in these tests all contain "secret-token", which lets
// the leak test search for that one piece of text.
constexpr const char* kStoredToken = "stored-secret-token";
// 2026-01-01T00:00:00Z in milliseconds: the login reply's server time.
constexpr int64_t kServerTimeMs = 1767225600000;
// The device runs an hour ahead of the server.
constexpr int64_t kDeviceTimeMs = kServerTimeMs + 3600 * 1000;

// ---- Fakes

using testing::RecordBundle;

// The remote manifest: answers at once with a collection, or fails.
class ScriptedManifestLoader final : public assets::IBundleManifestLoader {
 public:
  // Counts the attempt before deciding its result, so `loads` includes failed attempts and zero
  // means the manifest was not asked for at all.
  void LoadManifest(assets::ManifestComplete complete, assets::ManifestFailure failure) override {
    ++loads;
    if (fail) return failure("manifest unreachable");
    complete(std::make_shared<assets::AssetBundleCollection>());
  }
  bool fail = false;
  int loads = 0;
};

// The remote steps of the library, each answering at once as scripted; the calls in `journal`.
class ScriptedBundleLibrary final : public assets::IAssetBundleLibrary {
 public:
  bool setup_succeeds = true;
  bool essentials_succeed = true;
  // A null bundle stands for a failed load. It is read when the completion runs, not when the load
  // is asked for.
  assets::AssetBundleWrapperPtr item_bundle;
  // The bundle arrives when the test calls deliver_item_bundle, after LoadAssetBundle returned.
  bool defer_item_bundle = false;
  std::function<void()> deliver_item_bundle;
  std::vector<std::string> journal;

  // The journal entry comes before the completion, here and in the next two steps. The completion
  // may start the following step inside this call, and recording afterwards would list the steps
  // in reverse.
  void SetupRemoteAssetBundleCollection(std::shared_ptr<const assets::AssetBundleCollection>,
                                        std::function<void(bool)> completed) override {
    journal.push_back("setup");
    completed(setup_succeeds);
  }
  void LoadEssentialRemoteBundles(std::function<void(bool)> completion) override {
    journal.push_back("essentials");
    completion(essentials_succeed);
  }
  uint64_t LoadAssetBundle(const std::string& name, assets::BundleCompletion completed) override {
    journal.push_back("load " + name);
    // The returned id tells the two modes apart: 0 when the completion has already run, 1 while it
    // is still pending.
    if (!defer_item_bundle) {
      completed(item_bundle);
      return 0;
    }
    // Keeps its own copy of the completion because the parameter is gone once this call returns. A
    // second deferred load would replace the first, so one can be pending at a time.
    deliver_item_bundle = [this, completed] { completed(item_bundle); };
    return 1;
  }
  void LoadBundlesInBackground() override { journal.push_back("background"); }

  // From here on the interface is filled with inert answers. Callbacks handed to these methods are
  // dropped, so a loader that came to wait on one of them would leave its run open.
  assets::AssetBundleWrapperPtr BundleSharedAssets() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleAudioAssets() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleViewTemplates() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleCourtTemplates() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleGameplayTemplates() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleGameplayParameters() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleItemAssets() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleSkinAssets() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleEmojiAssets() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleArenaSharedAssets() const override { return {}; }
  assets::AssetBundleWrapperPtr BundleStringSharedAssets() const override { return {}; }
  bool AllowDownloads() const override { return false; }
  void SetAllowDownloads(bool) override {}
  bool LoadedEssentials() const override { return true; }
  std::shared_ptr<core::ILoadProgress> LoadEssentials(std::function<void(bool)>) override { return {}; }
  assets::AssetBundleWrapperPtr GetLoadedAssetBundleWrapper(const std::string&) const override { return {}; }
  void UnregisterAssetBundleLoadCallback(const std::string&, uint64_t) override {}
  void LoadAssetBundles(std::vector<std::string>,
                        std::function<void(std::vector<assets::AssetBundleWrapperPtr>)>) override {}
  assets::AssetBundleWrapperPtr LoadedOrStartLoad(const std::string&) override { return {}; }
  void CancelAssetBundleDownload(const std::string&) override {}
  void CancelAssetBundleLoadForCarrierInternetReachability(const std::string&) override {}
  void CancelAllAssetBundleDownloads() override {}
  assets::WillNeedLoadResult WillNeedLoad(const std::string&) const override { return {}; }
  assets::AssetBundleDownloadState GetDownloadStats(const std::string&) const override { return {}; }
  void SetBundleDownloadProgressListener(const std::string&,
                                         std::shared_ptr<assets::IDownloadProgressListener>) override {}
  void GetBundlesStorageUrl(std::function<void(const std::string&)>,
                            std::function<void(const std::exception&)>) override {}
  bool HasBundleDefinition(const std::string&) const override { return true; }
};

// What one run called back.
struct Outcome {
  // Names in the order they were called. A list rather than a single value, so that a second
  // callback after the first makes the comparison fail.
  std::vector<std::string> calls;
  // Set by success alone. The collection refers to shared cache objects, so a later reload can
  // change what an earlier outcome shows.
  std::optional<metagame::CacheCollection> caches;
  std::optional<metagame::RejoinMatchInfo> rejoin;
  // Filled by a Load's success, by maintenance and by a ban. A Reload's success passes no clock,
  // so this stays null there.
  GameLoader::ClockPtr clock;
  ServerMetadata metadata;
  std::string code;
  std::string message;
  // End of a maintenance or ban in seconds since 1970, while the server and device times above are
  // in milliseconds.
  int64_t until = 0;
};

// ---- Helpers

// The answer entry of one fixture config file: "200" with its content and hash.
Json NewFile(const std::string& name) {
  // "tours_next" has no content of its own here and takes that of "tours".
  Json entry = testing_support::FixtureFile(name == "tours_next" ? "tours" : name);
  entry["code"] = "200";
  entry["msg"] = "";
  return entry;
}

// Builds one entry for each name in the same list the config client is constructed with, so a name
// added to that list is answered here too, provided it has a fixture.
Json ConfigFiles() {
  Json files = Json::object();
  for (const std::string& name : testing_support::FixtureDownloadableConfigs().GetAllConfigs()) {
    files[name] = NewFile(name);
  }
  return {{"files", files}};
}

// An empty `new_token` leaves the stored token in force; any other text replaces it. The time is a
// number here, whereas the error payloads further down carry it as text.
Json LoginReply(const Json& remote_configs, const std::string& new_token = "") {
  return {{"time", kServerTimeMs},
          {"remoteConfigs", remote_configs},
          {"serverStack", "stack-7"},
          {"newPlayerAccessToken", new_token}};
}

// The fixture's champion-badge ladders are group "A"'s.
const Json kSwitchesOff = {{"ChampionBadge", {{"Enabled", true}, {"Group", "A"}}}};
// Beyond the tournament and the remote bundles, the premium switch governs three loads: season,
// tickets and the maxed card trade.
const Json kAllSwitchesOn = {{"ChampionBadge", {{"Enabled", true}, {"Group", "A"}}},
                             {"EnableTournaments", true},
                             {"EnableRemoteBundles", true},
                             {"Premium", {{"Enabled", true}}}};

// Text of a collection with a single strings item. Its id, "remote-strings", is what tests look up
// in the repository, or plant beforehand to force a clash.
std::string RemoteItemsText() {
  const Json strings = Json::array(
      {{{"_itemId", "remote-strings"}, {"_itemNameKey", "remote_name"}, {"_itemAssetBundleName", "remotebundle"}}});
  return Json{{"_strings", strings}}.dump();
}

// ---- Fixture

// A loader over the real clients on the fake backend, with an account kept in real preference files of a
// temporary folder and a device clock set by hand.
class GameLoaderTest : public ::testing::Test {
 protected:
  GameLoaderTest() {
    assets::RegisterItemAssetReaders(readers_);
    // The logger is process-wide. It is set to the lowest level so that the token test also sees
    // lines a normal run would filter out.
    core::Logger::Install(
        core::LoggerConfiguration(core::LoggerFactory::CreateLoggingLevelSwitch(core::LogEventLevel::Verbose))
            .WriteTo(log_)
            .CreateLogger());
    // The asset name is the key under which the collection's text is stored in the bundle, so it
    // has to match the name the loader asks for.
    library_->item_bundle = std::make_shared<RecordBundle>(
        std::map<std::string, std::string>{{"RemoteItemAssetsCollection", RemoteItemsText()}});

    // Answers set this way stay in place for the whole test; AnswerOnce lays a single reply over
    // them. That is why a case's error does not carry over into the next case.
    backend_.Answer(kConfigsRoute, Reply::Success(ConfigFiles()));
    backend_.Answer(kPlayerRoute,
                    Reply::Success({{"player", testing_support::FixtureFile("player")}, {"match", Json::object()}}));
    backend_.Answer(kShopRoute, Reply::Success(testing_support::FixtureFile("store")));
    backend_.Answer(kTournamentRoute, Reply::Success(testing_support::FixtureFile("event_tournament")));
    backend_.Answer(kSeasonRoute, Reply::Success(testing_support::FixtureFile("season")));
    backend_.Answer(kTicketsRoute, Reply::Success(testing_support::FixtureFile("tickets")));
    backend_.Answer(kMaxedCardTradeRoute, Reply::Success(testing_support::FixtureFile("maxed_card_trade_offer")));
    SetLoginSwitches(kAllSwitchesOn);
  }
  ~GameLoaderTest() override {
    // The loader goes first, while the logger, the account and the stored files are still there
    // for it to use.
    loader_.reset();
    // Takes the process-wide logger away from this test's sink, so that later tests do not write
    // into it.
    core::Logger::Install(nullptr);
    fs::remove_all(folder_);
  }

  // A stored account (or none), the clients over it, and the loader.
  void Build(bool stored_account = true) {
    // Must precede the Player below, which reads its account from the storage. With false nothing
    // is erased: an account saved by an earlier Build in the same test stays until ClearAccount
    // removes it.
    if (stored_account) metagame::Player::SaveAccount(Storage(), "prod", kStoredToken, StoredPlayerId());
    account_ = std::make_unique<metagame::Player>(Storage(), "prod");
    const metagame::CacheCollection& caches = backend_.Caches();
    const std::shared_ptr<core::IMetagameClient>& client = backend_.Client();
    GameLoaderDependencies deps;
    deps.account = account_.get();
    deps.connection = client;
    deps.login_client = std::make_shared<metagame::LoginClient>(
        client,
        metagame::LoginEnvironment{[] { return std::string("1.0.0"); }, [] { return services::NameValueCollection(); },
                                   [] { return std::string(); }});
    // Uses the "configs" folder that NewFolder has already created, so downloaded files stay
    // inside the test's own directory.
    deps.config_client = std::make_shared<metagame::ConfigClient>(client, testing_support::FixtureDownloadableConfigs(),
                                                                  runtime_, folder_ / "configs");
    deps.player_client = std::make_shared<metagame::PlayerClient>(
        *account_, client, backend_.Queue(), caches.PlayerCache, caches.TutorialCache, caches.InventoryCache,
        backend_.Configs().ItemsConfig(), backend_.Configs().PacksConfig().get(), caches.ShopCache,
        backend_.Analytics());
    deps.shop_client = std::make_shared<metagame::ShopClient>(
        *account_, client, backend_.Queue(), *caches.PlayerCache, *caches.ShopCache, *caches.OneTimeOfferCache,
        *caches.InventoryCache, *caches.BagCache, backend_.Analytics(), runtime_);
    deps.events_client = std::make_shared<metagame::EventsClient>(*account_, client, backend_.Queue());
    deps.season_client = std::make_shared<metagame::SeasonClient>(*account_, client, backend_.Queue());
    deps.tickets_client = std::make_shared<metagame::TicketsClient>(*account_, client, backend_.Queue(), nullptr);
    deps.maxed_card_trade_client =
        std::make_shared<metagame::MaxedCardTradeClient>(client, backend_.Queue(), nullptr, nullptr, nullptr);
    // The loader gets plain pointers to fixture members here and below. They stay valid because
    // `loader_` is declared last and is therefore destroyed before them.
    deps.runtime_configuration = &runtime_;
    deps.remote_manifest_loader = manifest_;
    deps.asset_bundle_library = library_;
    deps.item_assets_repository = repository_;
    deps.analytics = &backend_.Analytics();
    deps.asset_readers = &readers_;
    deps.device_clock = device_clock_;
    deps.localization = &localization_;
    deps.preferences = &preferences_;
    deps.random = &random_;
    // Drops whatever it is given, so work the loader wants to delay does not run in these tests
    // and cannot influence an outcome.
    deps.dispatch_after = [](float, std::function<void()>) {};
    deps.app_version = "1.0.0";
    loader_ = std::make_unique<GameLoader>(std::move(deps));
  }

  // Both login routes answer with `remote_configs`.
  void SetLoginSwitches(const Json& remote_configs, const std::string& new_token = "") {
    // `new_token` goes into the authentication reply alone. The creation reply built next brings
    // its token in a different field, together with the new player's id.
    backend_.Answer(kAuthenticateRoute, Reply::Success(LoginReply(remote_configs, new_token)));
    Json created = LoginReply(remote_configs);
    created["playerId"] = "new-player";
    created["playerAccessToken"] = "new-secret-token";
    backend_.Answer(kCreateRoute, Reply::Success(created));
  }

  // Starts a Load (or Reload) whose callbacks record into `outcome`.
  void Start(Outcome& outcome, bool reload = false) {
    // The callbacks hold a reference to `outcome`, so it must live as long as an answer can still
    // arrive. Tests that deliver late answers therefore own the Outcome and call Start themselves
    // instead of Run.
    auto record = [&outcome](const char* name) { return [&outcome, name] { outcome.calls.push_back(name); }; };
    auto failure = [&outcome](const std::string& code) {
      outcome.calls.push_back("failure");
      outcome.code = code;
    };
    auto maintenance = [&outcome](const std::string& message, int64_t until, GameLoader::ClockPtr clock) {
      outcome.calls.push_back("maintenance");
      outcome.message = message;
      outcome.until = until;
      outcome.clock = std::move(clock);
    };
    auto ban = [&outcome](int64_t until, GameLoader::ClockPtr clock) {
      outcome.calls.push_back("ban");
      outcome.until = until;
      outcome.clock = std::move(clock);
    };
    // Reload needs its own success callback because its signature has no clock; the other
    // callbacks are the same for both.
    if (reload) {
      loader_->Reload(
          [&outcome](const metagame::CacheCollection& caches, const metagame::ConfigCollection&,
                     const std::optional<metagame::RejoinMatchInfo>& rejoin, const ServerMetadata& metadata) {
            outcome.calls.push_back("success");
            outcome.caches = caches;
            outcome.rejoin = rejoin;
            outcome.metadata = metadata;
          },
          failure, record("unauthorized"), record("upgradeRequired"), maintenance, ban,
          record("remoteBundleCollectionError"));
      return;
    }
    loader_->Load(
        [&outcome](const metagame::CacheCollection& caches, const metagame::ConfigCollection&,
                   const std::optional<metagame::RejoinMatchInfo>& rejoin, GameLoader::ClockPtr clock,
                   const ServerMetadata& metadata) {
          outcome.calls.push_back("success");
          outcome.caches = caches;
          outcome.rejoin = rejoin;
          outcome.clock = std::move(clock);
          outcome.metadata = metadata;
        },
        failure, record("unauthorized"), record("upgradeRequired"), maintenance, ban,
        record("remoteBundleCollectionError"));
  }

  // One complete run for tests whose answers all come at once. The single Deliver carries it from
  // the login through the loads that the login's answer sets off.
  Outcome Run(bool reload = false) {
    Outcome outcome;
    Start(outcome, reload);
    // Even with fakes that answer immediately, a caller must not be called back before Load or
    // Reload has returned.
    EXPECT_TRUE(outcome.calls.empty()) << "a callback inside the call";
    backend_.Deliver();
    return outcome;
  }

  // Covers the whole test and not just the latest run, so after several runs the lists follow one
  // another.
  std::vector<std::string> Routes() const {
    std::vector<std::string> routes;
    for (const FakeBackend::Asked& asked : backend_.AskedRequests()) routes.push_back(asked.route);
    return routes;
  }
  // The indices in SentRequests() of the attempts on `route`.
  std::vector<size_t> SentIndices(const std::string& route) const {
    // Positions refer to the full list of sent requests, which is what AnswerSent expects. They
    // ascend, so the last one belongs to the most recent run.
    std::vector<size_t> indices;
    const std::vector<FakeBackend::Sent> sent = backend_.SentRequests();
    for (size_t i = 0; i < sent.size(); ++i) {
      if (sent[i].route == route) indices.push_back(i);
    }
    return indices;
  }
  std::vector<std::string> EventIds() {
    std::vector<std::string> ids;
    for (const telemetry::RecordedEvent& event : backend_.AnalyticsEvents()) ids.push_back(event.event_id);
    return ids;
  }
  // The parameter of the first event `id`; "<none>" when there is no such event or parameter.
  std::string Param(const std::string& id, const std::string& name) {
    for (const telemetry::RecordedEvent& event : backend_.AnalyticsEvents()) {
      if (event.event_id != id) continue;
      // An event that lacks the parameter does not end the search: a later event with the same id
      // can still supply the value.
      for (const auto& [key, value] : event.parameters) {
        if (key == name) return value;
      }
    }
    return "<none>";
  }
  bool Sent(const std::string& id) {
    const std::vector<std::string> ids = EventIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  metagame::AccountStorage Storage() { return {preferences_, protected_store_}; }
  // Taken from the player fixture so that the stored account, the player reply and the team entry
  // in the rejoin test all speak of the same player.
  static std::string StoredPlayerId() { return testing_support::FixtureFile("player")["id"].get<std::string>(); }

  // A fresh folder per test, holding the stored files.
  static fs::path NewFolder() {
    // The test's name keeps tests that run at the same time out of each other's folders.
    const fs::path folder =
        fs::temp_directory_path() /
        ("dp_game_loader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted earlier run may have left behind; a leftover account file would turn
    // a first start into an authentication.
    fs::remove_all(folder);
    fs::create_directories(folder / "configs");
    return folder;
  }

  FakeBackend backend_;
  // Members are initialised in the order they are declared, so the folder has to stand above the
  // two stores that build their paths from it.
  fs::path folder_ = NewFolder();
  engine::Preferences preferences_{folder_ / "preferences.json"};
  native::FileProtectedStore protected_store_{folder_ / "protected.json"};
  std::unique_ptr<metagame::Player> account_;
  core::ReleaseRuntimeConfiguration runtime_;
  std::shared_ptr<core::ManualDeviceClock> device_clock_ = std::make_shared<core::ManualDeviceClock>(kDeviceTimeMs);
  std::shared_ptr<ScriptedManifestLoader> manifest_ = std::make_shared<ScriptedManifestLoader>();
  std::shared_ptr<ScriptedBundleLibrary> library_ = std::make_shared<ScriptedBundleLibrary>();
  // Starts with no built-in items, so an item found later must have come from the remote bundle. A
  // test that needs built-in items replaces this before calling Build.
  std::shared_ptr<assets::ItemAssetRepository> repository_ =
      std::make_shared<assets::ItemAssetRepository>(std::make_shared<assets::BuiltinItemAssetsCollection>());
  assets::EditorAssetReaders readers_;
  testing_support::KeyLocalization localization_;
  engine::Random random_;
  std::shared_ptr<core::RecordingLogSink> log_ = std::make_shared<core::RecordingLogSink>();
  std::unique_ptr<GameLoader> loader_;
};

// ---- Login

TEST_F(GameLoaderTest, AFirstStartCreatesTheAccountAndLoadsAllButTheTournament) {
  // Without a stored account the loader takes the creation route instead of the authentication
  // route.
  Build(/*stored_account=*/false);
  const Outcome outcome = Run();

  ASSERT_EQ(outcome.calls, std::vector<std::string>{"success"});
  // The tournament is skipped for a new account even with tournaments on.
  EXPECT_EQ(Routes(), (std::vector<std::string>{kCreateRoute, kConfigsRoute, kPlayerRoute, kShopRoute, kSeasonRoute,
                                                kTicketsRoute, kMaxedCardTradeRoute}));
  // The remote bundles appear as a task although they send no request through the backend, so this
  // list and the routes above differ by more than their names.
  EXPECT_EQ(loader_->CurrentBarrier()->GetTasks(),
            (std::vector<std::string>{"load_configs", "load_player", "load_shop", "load_season", "load_tickets",
                                      "load_remote_bundles", "load_maxed_card_trade_task"}));
  // The new account is in the files: a fresh read finds it.
  engine::Preferences preferences(folder_ / "preferences.json");
  native::FileProtectedStore protected_store(folder_ / "protected.json");
  const metagame::Player stored({preferences, protected_store}, "prod");
  EXPECT_EQ(stored.Id(), "new-player");
  EXPECT_EQ(stored.AccessToken(), "new-secret-token");

  EXPECT_EQ(Param("LoginSucceeded", "NewAccount"), "True");
  EXPECT_TRUE(Sent("LoginRequestDataSucceeded"));
  // The server clock runs from the reply's time, not the device's.
  EXPECT_EQ(outcome.clock->Now(), kServerTimeMs / 1000);
  EXPECT_EQ(outcome.metadata.ServerStack, "stack-7");
  EXPECT_FALSE(outcome.rejoin.has_value());
  // The remote configuration of the reply is in force.
  EXPECT_TRUE(runtime_.RemoteConfig()->EnableTournaments());
}

// Each pass saves the old token again through Build, so the second case also starts from
// "stored-secret-token" and has to replace it.
TEST_F(GameLoaderTest, AuthenticationKeepsOrReplacesTheStoredToken) {
  struct Case {
    std::string new_token;
    std::string stored;
  };
  for (const Case& c : {Case{"", kStoredToken}, Case{"fresh-secret-token", "fresh-secret-token"}}) {
    SetLoginSwitches(kAllSwitchesOn, c.new_token);
    Build();
    ASSERT_EQ(Run().calls, std::vector<std::string>{"success"});
    // Reads through a new Player to check what was written to storage, not what the running
    // account holds in memory.
    EXPECT_EQ(metagame::Player(Storage(), "prod").AccessToken(), c.stored) << c.new_token;
    EXPECT_EQ(account_->Id(), StoredPlayerId());
    const Json body = backend_.SentRequests().front().body;
    EXPECT_EQ(body["playerId"], StoredPlayerId());
  }
  // Not new: the tournament is loaded.
  EXPECT_EQ(Param("LoginSucceeded", "NewAccount"), "False");
  const std::vector<std::string> routes = Routes();
  EXPECT_NE(std::find(routes.begin(), routes.end(), kTournamentRoute), routes.end());
}

TEST_F(GameLoaderTest, ARefusedStoredAccountRunsTheUnauthorizedCallbackAlone) {
  backend_.Answer(kAuthenticateRoute, Reply::Error("ZET-401"));
  Build();
  const Outcome outcome = Run();
  EXPECT_EQ(outcome.calls, std::vector<std::string>{"unauthorized"});
  EXPECT_EQ(Routes(), std::vector<std::string>{kAuthenticateRoute});
  // The message after the check is evaluated only if the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(backend_.AnalyticsEvents().empty()) << EventIds().front();
  // The run ended at the login, before there were any loads to wait for.
  EXPECT_EQ(loader_->CurrentBarrier(), nullptr);
}

// A failed login is reported under the name of its own step, so that the events tell a failed
// creation from a failed authentication.
TEST_F(GameLoaderTest, AFailedLoginRecordsItsTaskAndLoadsNothing) {
  struct Case {
    bool stored_account;
    const char* route;
    std::string task;
  };
  for (const Case& c :
       {Case{true, kAuthenticateRoute, "authenticate_player"}, Case{false, kCreateRoute, "create_player"}}) {
    FakeBackend::Reply refused = Reply::Error("ZET-500");
    backend_.AnswerOnce(c.route, refused);
    // Events add up over the cases, and both the exact list and the lookups below must see this
    // case's events alone.
    backend_.AnalyticsEvents().clear();
    // Requests add up as well and are not cleared, hence the comparison with the earlier count:
    // one more means the login was sent and no load followed.
    const size_t asked = backend_.AskedRequests().size();
    // The first case left an account in storage, and Build(false) does not remove it. Without this
    // the second case would authenticate instead of creating a player.
    if (!c.stored_account) metagame::Player::ClearAccount(Storage(), "prod");
    Build(c.stored_account);
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.calls, std::vector<std::string>{"failure"});
    EXPECT_EQ(outcome.code, "ZET-500");
    EXPECT_EQ(backend_.AskedRequests().size(), asked + 1) << c.task;
    EXPECT_EQ(EventIds(),
              (std::vector<std::string>{"LoginFailed", "LoginRequestDataTaskFailed", "LoginRequestDataFailed"}));
    EXPECT_EQ(Param("LoginFailed", "NewAccount"), c.stored_account ? "False" : "True");
    EXPECT_EQ(Param("LoginRequestDataTaskFailed", "Task"), c.task);
    EXPECT_EQ(Param("LoginRequestDataTaskFailed", "Error"), "ZET-500");
  }
}

// ---- The loads

TEST_F(GameLoaderTest, SwitchesOffSendNeitherThePremiumLoadsNorTheTournamentNorTheManifest) {
  // The account is a stored one, so the tournament is missing because of its switch and not
  // because the player is new.
  SetLoginSwitches(kSwitchesOff);
  Build();
  ASSERT_EQ(Run().calls, std::vector<std::string>{"success"});
  EXPECT_EQ(Routes(), (std::vector<std::string>{kAuthenticateRoute, kConfigsRoute, kPlayerRoute, kShopRoute}));
  // The manifest is not a backend route, so its absence has to be checked through the fake's own
  // counter.
  EXPECT_EQ(manifest_->loads, 0);
  EXPECT_EQ(loader_->CurrentBarrier()->GetTasks(),
            (std::vector<std::string>{"load_configs", "load_player", "load_shop"}));
}

// Manifest, set-up, essentials and item bundle form a chain in which a failed step stops those
// behind it. Whichever step fails, the caller sees the same single callback and the same error
// text.
TEST_F(GameLoaderTest, TheRemoteBundleChainReportsOneFlag) {
  struct Case {
    std::string name;
    bool manifest_fails = false;
    bool setup_succeeds = true;
    bool essentials_succeed = true;
    bool item_bundle = true;
    std::vector<std::string> journal;
    std::string outcome;
  };
  // The expected journal ends where the chain breaks: a refused set-up leaves just "setup". The
  // item bundle is the exception, since background loading starts even when that bundle is
  // missing.
  const std::vector<Case> cases = {
      {"all steps",
       false,
       true,
       true,
       true,
       {"setup", "essentials", "load remoteitemsassetbundle", "background"},
       "success"},
      {"manifest fails", true, true, true, true, {}, "remoteBundleCollectionError"},
      {"set-up refused", false, false, true, true, {"setup"}, "remoteBundleCollectionError"},
      {"essentials fail", false, true, false, true, {"setup", "essentials"}, "remoteBundleCollectionError"},
      {"item bundle fails",
       false,
       true,
       true,
       false,
       {"setup", "essentials", "load remoteitemsassetbundle", "background"},
       "remoteBundleCollectionError"},
  };
  for (const Case& c : cases) {
    manifest_->fail = c.manifest_fails;
    library_->setup_succeeds = c.setup_succeeds;
    library_->essentials_succeed = c.essentials_succeed;
    // The bundle is not put back afterwards, so this case has to stay last; a case added behind it
    // would run without a bundle too.
    if (!c.item_bundle) library_->item_bundle = nullptr;
    library_->journal.clear();
    backend_.AnalyticsEvents().clear();
    Build();
    EXPECT_EQ(Run().calls, std::vector<std::string>{c.outcome}) << c.name;
    EXPECT_EQ(library_->journal, c.journal) << c.name;
    if (c.outcome == "success") {
      EXPECT_NE(repository_->GetStringsAssetById("remote-strings"), nullptr);
    } else {
      // The failing step is not named in the event. One task and one error stand for the whole
      // chain.
      EXPECT_EQ(Param("LoginRequestDataTaskFailed", "Task"), "load_remote_bundles");
      EXPECT_EQ(Param("LoginRequestDataTaskFailed", "Error"), "remote_bundle_collection_error");
    }
  }
}

TEST_F(GameLoaderTest, ARemoteBundleErrorWinsOverAnUpdateRequired) {
  // The manifest fails while the shop asks for an update, so both outcomes are available and just
  // the bundle error may be reported.
  manifest_->fail = true;
  backend_.Answer(kShopRoute, Reply::Error("ZET-426"));
  Build();
  EXPECT_EQ(Run().calls, std::vector<std::string>{"remoteBundleCollectionError"});
}

TEST_F(GameLoaderTest, ARemoteItemIdThatRepeatsABuiltInOneFailsTheRunWhenTheBundleArrivesLater) {
  auto builtin = std::make_shared<assets::BuiltinItemAssetsCollection>();
  auto taken = std::make_shared<assets::StringsItemAsset>();
  // The same id that the remote collection brings, so that adding the remote items meets a
  // duplicate.
  taken->_itemId = "remote-strings";
  builtin->_strings.push_back(taken);
  // Has to happen before Build, which hands the repository to the loader.
  repository_ = std::make_shared<assets::ItemAssetRepository>(builtin);
  library_->defer_item_bundle = true;
  Build();
  Outcome outcome;
  Start(outcome);
  backend_.Deliver();
  // All backend answers are in by now; the undelivered bundle alone keeps the run open.
  EXPECT_TRUE(outcome.calls.empty());
  // Shows that the chain reached the item bundle, and stops the test before an empty function
  // could be called.
  ASSERT_TRUE(library_->deliver_item_bundle);
  library_->deliver_item_bundle();
  EXPECT_EQ(outcome.calls, std::vector<std::string>{"remoteBundleCollectionError"});
  // The log line must name both the bundle and the repeated id, because the callback itself
  // carries no detail.
  const std::vector<std::string> lines = log_->Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("remoteitemsassetbundle") != std::string::npos && line.find("remote-strings") != std::string::npos;
  })) << ::testing::PrintToString(lines);
}

// ---- Classification

TEST_F(GameLoaderTest, TheOutcomeFollowsTheRulesWhateverTheOrderOfArrival) {
  // The times are in milliseconds but sent as text, which is the form the clock conversion reads.
  const Json maintenance = {{"maintenanceMessage", "Back soon"},
                            {"maintenanceUntilDate", "2026-01-02T00:00:00Z"},
                            {"time", std::to_string(kServerTimeMs + 60000)}};
  const Json ban = {{"bannedUntilDate", "2026-02-01T00:00:00+01:00"}, {"time", std::to_string(kServerTimeMs)}};
  struct Case {
    std::string name;
    std::map<std::string, Reply> errors;
    std::string outcome;
    std::string code = "";
  };
  // An update outranks maintenance, maintenance outranks a ban, and a ban outranks a plain
  // failure. The first two cases swap the routes to show that position does not matter. Among
  // plain failures the first one counts: the player's ZET-404 comes before the tickets' ZET-500
  // and is the code reported.
  const std::vector<Case> cases = {
      {"update before maintenance",
       {{kPlayerRoute, Reply::Error("ZET-426")}, {kShopRoute, Reply::Error("ZET-503", "", maintenance)}},
       "upgradeRequired"},
      {"maintenance before update",
       {{kPlayerRoute, Reply::Error("ZET-503", "", maintenance)}, {kShopRoute, Reply::Error("ZET-426")}},
       "upgradeRequired"},
      {"maintenance before ban",
       {{kPlayerRoute, Reply::Error("ZET-403", "", ban)}, {kSeasonRoute, Reply::Error("ZET-503", "", maintenance)}},
       "maintenance"},
      {"ban", {{kPlayerRoute, Reply::Error("ZET-403", "", ban)}}, "ban"},
      {"the earliest code",
       {{kPlayerRoute, Reply::Error("ZET-404")}, {kTicketsRoute, Reply::Error("ZET-500")}},
       "failure",
       "ZET-404"},
  };
  for (const Case& c : cases) {
    for (const auto& [route, reply] : c.errors) backend_.AnswerOnce(route, reply);
    Build();
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.calls, std::vector<std::string>{c.outcome}) << c.name;
    // The code stays empty for the other outcomes, since the failure callback alone passes one.
    EXPECT_EQ(outcome.code, c.code) << c.name;
  }
}

TEST_F(GameLoaderTest, MaintenanceAndBanReadTheirPayloadWithFallbacks) {
  struct Case {
    std::string code;
    Json payload;
    std::string message;
    int64_t until;
    int64_t clock_now;
  };
  // 1767229200, an hour later than the server's 1767225600, so a clock that fell back to the
  // device cannot be mistaken for one set from the payload.
  const int64_t device_now = kDeviceTimeMs / 1000;
  // Midnight on 2 January is 1767225600 + 86400 = 1767312000. The ban's midnight at +01:00 is
  // 23:00 UTC on 31 January, or 1767225600 + 30 * 86400 + 23 * 3600 = 1769900400. Missing fields,
  // unreadable text and values of the wrong type, such as the number 12 or an array, all lead to
  // the same fallbacks.
  const std::vector<Case> cases = {
      {"ZET-503",
       {{"maintenanceMessage", "Back soon"},
        {"maintenanceUntilDate", "2026-01-02T00:00:00Z"},
        {"time", std::to_string(kServerTimeMs)}},
       "Back soon",
       1767312000,
       kServerTimeMs / 1000},
      // Nothing to read: the smallest date and the device's clock.
      {"ZET-503", Json::object(), "", GameLoader::kSmallestDateSeconds, device_now},
      {"ZET-503",
       {{"maintenanceUntilDate", "soon"}, {"time", "yesterday"}},
       "",
       GameLoader::kSmallestDateSeconds,
       device_now},
      {"ZET-403",
       {{"bannedUntilDate", "2026-02-01T00:00:00+01:00"}, {"time", std::to_string(kServerTimeMs)}},
       "",
       1769900400,
       kServerTimeMs / 1000},
      {"ZET-403", {{"bannedUntilDate", 12}, {"time", Json::array()}}, "", GameLoader::kSmallestDateSeconds, device_now},
  };
  for (const Case& c : cases) {
    backend_.AnswerOnce(kPlayerRoute, Reply::Error(c.code, "", c.payload));
    Build();
    const Outcome outcome = Run();
    ASSERT_EQ(outcome.calls, std::vector<std::string>{c.code == "ZET-503" ? "maintenance" : "ban"}) << c.payload;
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.until, c.until) << c.payload;
    EXPECT_EQ(outcome.clock->Now(), c.clock_now) << c.payload;
  }
}

// ---- Runs

TEST_F(GameLoaderTest, AnEarlierRunsLateAnswersNeitherCompleteNorFillALaterRun) {
  Build();
  // Two one-time silences, one for the player request of each run, so that both runs stay open
  // with a single answer missing.
  backend_.AnswerOnce(kPlayerRoute, Reply::Silence());
  backend_.AnswerOnce(kPlayerRoute, Reply::Silence());
  Outcome first;
  Start(first);
  backend_.Deliver();
  Outcome second;
  // Starts over the same loader while the first run is still waiting. From here on the first run's
  // callbacks must stay quiet.
  Start(second);
  backend_.Deliver();
  ASSERT_TRUE(first.calls.empty() && second.calls.empty());

  const std::vector<size_t> silent = SentIndices(kPlayerRoute);
  // Index 0 is the first run's request and index 1 the second's; the rest of the test depends on
  // that pairing.
  ASSERT_EQ(silent.size(), 2u);
  Json stale = testing_support::FixtureFile("player");
  stale["name"] = "Stale";
  // Answers the abandoned run first. If answers were counted without regard to their run, this one
  // would complete the second run with the name "Stale".
  backend_.AnswerSent(silent[0], Reply::Success({{"player", stale}, {"match", Json::object()}}));
  backend_.Deliver();
  EXPECT_TRUE(first.calls.empty());
  EXPECT_TRUE(second.calls.empty()) << "completed by the earlier run's answer";

  Json fresh = testing_support::FixtureFile("player");
  fresh["name"] = "Fresh";
  backend_.AnswerSent(silent[1], Reply::Success({{"player", fresh}, {"match", Json::object()}}));
  backend_.Deliver();
  EXPECT_TRUE(first.calls.empty());
  ASSERT_EQ(second.calls, std::vector<std::string>{"success"});
  // The name shows that the older answer did not find its way into the caches either.
  EXPECT_EQ(second.caches->PlayerCache->Name(), "Fresh");
}

// Covers both ways of ending a loader in mid-run: Dispose, where the object still exists, and
// destruction, where a late answer must not reach freed memory.
TEST_F(GameLoaderTest, ADisposedOrDestroyedLoaderIsMute) {
  for (const bool destroy : {false, true}) {
    Build();
    // Holds back one answer so that the run is still unfinished when the loader is ended.
    backend_.AnswerOnce(kShopRoute, Reply::Silence());
    Outcome outcome;
    Start(outcome);
    backend_.Deliver();
    if (destroy) {
      loader_.reset();
    } else {
      loader_->Dispose();
    }
    // The list also holds the previous pass's request, so the last entry is the one this pass left
    // unanswered.
    backend_.AnswerSent(SentIndices(kShopRoute).back(), Reply::Success(testing_support::FixtureFile("store")));
    backend_.Deliver();
    EXPECT_TRUE(outcome.calls.empty()) << destroy;
  }
}

TEST_F(GameLoaderTest, AReloadRefillsTheSameCaches) {
  Build();
  const Outcome first = Run();
  ASSERT_EQ(first.calls, std::vector<std::string>{"success"});
  Json renamed = testing_support::FixtureFile("player");
  renamed["name"] = "Renamed";
  backend_.Answer(kPlayerRoute, Reply::Success({{"player", renamed}, {"match", Json::object()}}));

  const Outcome second = Run(/*reload=*/true);
  ASSERT_EQ(second.calls, std::vector<std::string>{"success"});
  // The same objects and not equal copies: a reload fills the existing caches, so code that kept a
  // reference from the first load sees the new data.
  EXPECT_EQ(second.caches->PlayerCache, first.caches->PlayerCache);
  EXPECT_EQ(second.caches->MaxedCardTradeCache, first.caches->MaxedCardTradeCache);
  // Read through the first run's outcome on purpose, since the new name can appear there just
  // because the cache was refilled in place.
  EXPECT_EQ(first.caches->PlayerCache->Name(), "Renamed");
  EXPECT_EQ(loader_->Caches()->PlayerCache, first.caches->PlayerCache);
}

TEST_F(GameLoaderTest, AReloadBeforeAnyLoadBuildsTheCaches) {
  Build();
  // Reload cannot rely on caches from an earlier Load, so it has to create them when there are
  // none yet.
  const Outcome outcome = Run(/*reload=*/true);
  ASSERT_EQ(outcome.calls, std::vector<std::string>{"success"});
  EXPECT_EQ(outcome.caches->PlayerCache->Name(), "guest48213");
  EXPECT_EQ(loader_->Caches()->PlayerCache, outcome.caches->PlayerCache);
}

TEST_F(GameLoaderTest, ARejoinOnlyForANonEmptyMatchIdText) {
  struct Case {
    std::string name;
    Json match;
    std::optional<std::string> rejoin;
  };
  // The two players have different tours, which lets the last check show that the tour comes from
  // the stored player's entry ("Tour2") and not from the rival's ("Tour3").
  const Json teams = {{"teamA", Json::array({{{"id", StoredPlayerId()}, {"tourId", "Tour2"}}})},
                      {"teamB", Json::array({{{"id", "rival"}, {"tourId", "Tour3"}}})},
                      {"ip", "10.0.0.1"},
                      {"port", 7777}};
  Json running = teams;
  running["matchId"] = "match-1";
  Json empty_id = teams;
  empty_id["matchId"] = "";
  Json number_id = teams;
  number_id["matchId"] = 5;
  // A rejoin needs both a non-empty text id and a readable match. "match-2" has an id but no
  // teams, and is dropped without failing the run, as are the number 5 and the empty id.
  const std::vector<Case> cases = {
      {"no match", Json::object(), std::nullopt},
      {"no id", teams, std::nullopt},
      {"empty id", empty_id, std::nullopt},
      {"number id", number_id, std::nullopt},
      {"unreadable match", {{"matchId", "match-2"}}, std::nullopt},
      {"running match", running, "match-1"},
  };
  for (const Case& c : cases) {
    backend_.AnswerOnce(kPlayerRoute,
                        Reply::Success({{"player", testing_support::FixtureFile("player")}, {"match", c.match}}));
    Build();
    const Outcome outcome = Run();
    ASSERT_EQ(outcome.calls, std::vector<std::string>{"success"}) << c.name;
    // Has to stop the test on a mismatch, because the values are dereferenced below on the
    // strength of the expected one alone.
    ASSERT_EQ(outcome.rejoin.has_value(), c.rejoin.has_value()) << c.name;
    if (c.rejoin) {
      EXPECT_EQ(outcome.rejoin->MatchId(), *c.rejoin);
      EXPECT_EQ(outcome.rejoin->TourId(), "Tour2");
    }
  }
}

TEST_F(GameLoaderTest, APayloadTheCachesRefuseFailsTheRunInsteadOfThrowing) {
  // The request itself succeeds and the error appears when the content is put into the caches. The
  // loader has to turn that into a failure with code ZET-500, not let an exception escape through
  // Deliver.
  backend_.Answer(kTournamentRoute, Reply::Success({{"nextTournament", 5}}));
  Build();
  const Outcome outcome = Run();
  EXPECT_EQ(outcome.calls, std::vector<std::string>{"failure"});
  EXPECT_EQ(outcome.code, "ZET-500");
}

TEST_F(GameLoaderTest, TheAccessTokenReachesNoLogAndNoEvent) {
  // Failures are provoked because error paths are where payloads tend to be written out. The
  // shop's error even carries the token in its details.
  manifest_->fail = true;
  backend_.Answer(kShopRoute, Reply::Error("ZET-500", "", {{"accessToken", kStoredToken}}));
  Build();
  Run();
  // A second run covers the path where the server replaces the token, so the new one is looked for
  // as well.
  SetLoginSwitches(kAllSwitchesOn, "fresh-secret-token");
  Build();
  Run();
  for (const std::string& line : log_->Lines()) {
    EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
  }
  for (const telemetry::RecordedEvent& event : backend_.AnalyticsEvents()) {
    for (const auto& [name, value] : event.parameters) {
      EXPECT_EQ(value.find("secret-token"), std::string::npos) << event.event_id << " " << name;
    }
  }
}

// ---- Conversions

TEST(GameLoaderConversions, ConvertClockFallsBackToTheDeviceClock) {
  const auto device = std::make_shared<core::ManualDeviceClock>(kDeviceTimeMs);
  struct Case {
    std::string text;
    int64_t now;
  };
  // The whole text has to be a number, so "12x" falls back to the device clock and is not read as
  // 12. A negative number is valid: "-1000" milliseconds gives -1 second.
  for (const Case& c :
       {Case{"", kDeviceTimeMs / 1000}, Case{"later", kDeviceTimeMs / 1000}, Case{"12x", kDeviceTimeMs / 1000},
        Case{"1767225600000", kServerTimeMs / 1000}, Case{"-1000", -1}}) {
    EXPECT_EQ(GameLoader::ConvertClock(c.text, device)->Now(), c.now) << c.text;
  }
  // A server clock follows the device from there.
  const GameLoader::ClockPtr server = GameLoader::ConvertClock("1767225600000", device);
  // Moves the device after the conversion: the server clock keeps its offset and shows 5000 ms as
  // 5 more seconds.
  device->AdvanceMilliseconds(5000);
  EXPECT_EQ(server->Now(), kServerTimeMs / 1000 + 5);
}

TEST(GameLoaderConversions, ConvertDateTimeReadsZonesAndFallsBackToTheSmallestDate) {
  struct Case {
    std::string text;
    int64_t seconds;
  };
  // Fractions of a second are dropped, and offsets are taken back to UTC: 02:00 at +02:00 and
  // 19:00 the day before at -05:00 are both midnight, 1767312000. Month 13 counts as unreadable. A
  // genuine date in year 1 gives the same value as the fallback, so the result cannot tell the two
  // apart.
  for (const Case& c : {Case{"", GameLoader::kSmallestDateSeconds}, Case{"tomorrow", GameLoader::kSmallestDateSeconds},
                        Case{"2026-13-01T00:00:00Z", GameLoader::kSmallestDateSeconds},
                        Case{"2026-01-02T00:00:00Z", 1767312000}, Case{"2026-01-02T00:00:00.750Z", 1767312000},
                        Case{"2026-01-02T02:00:00+02:00", 1767312000}, Case{"2026-01-01T19:00:00-05:00", 1767312000},
                        Case{"0001-01-01T00:00:00Z", GameLoader::kSmallestDateSeconds}}) {
    EXPECT_EQ(GameLoader::ConvertDateTime(c.text), c.seconds) << c.text;
  }
}

TEST(GameLoaderConversions, ADateWithoutZoneIsDeviceLocalTime) {
  const char* saved = std::getenv("TZ");
  // Copied at once, because setenv may invalidate the text that getenv points to. Afterwards
  // `saved` serves just to tell whether the variable existed.
  const std::string previous = saved ? saved : "";
  // Five hours behind universal time, no daylight saving.
  setenv("TZ", "XST5", 1);
  // Makes the C library take up the changed variable before local times are computed.
  tzset();
  // In this notation a positive number lies west of Greenwich, so local midnight is 05:00 UTC:
  // 1767312000 + 18000 = 1767330000. These checks use EXPECT so that a failure still reaches the
  // restoring code below; an ASSERT would return and leave the zone changed.
  EXPECT_EQ(GameLoader::ConvertDateTime("2026-01-02T00:00:00"), 1767312000 + 5 * 3600);
  // A date without a time means midnight, again in the device's zone.
  EXPECT_EQ(GameLoader::ConvertDateTime("2026-01-02"), 1767312000 + 5 * 3600);
  EXPECT_EQ(GameLoader::ConvertDateTime("2026-01-02T00:00:00Z"), 1767312000);
  // An absent variable and an empty one are different settings, so the variable is removed if it
  // was not there before.
  if (saved) {
    setenv("TZ", previous.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  // Applies the restored zone to the tests that follow in the same process.
  tzset();
}

}  // namespace
}  // namespace startup
