// The rejoin of an unfinished match over the fixture login, a fake tour loader, the real arena scene pool and
// scripted gameplay clients: each tour-load outcome, the mirrored arena, the build for each match type, the
// consumable the server equipped, and every road that ends without a match (the connection-error action's
// arguments, what is undone and what analytics hears).

#include "app/matches/rejoin_match_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/matches/match_handler_test_support.h"
#include "assets/arenas/tour_court_assets.h"
#include "metagame/clients/log_capture_test_support.h"
#include "metagame/clients/match_push_test_support.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/fixtures/fixture_login.h"
#include "testing/main_hub/bench_main_hub_factory.h"
#include "testing/match_screen/scripted_gameplay_client.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "testing/screens/screen_bench.h"
#include "ui/framework/framework.h"
#include "ui/screens/main_hub/view_templates.h"

namespace matches {
namespace {

using main_hub::TourLoader;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using testing_onboarding::Journal;
using Status = TourLoader::TourLoadCompletionStatus;

// This id goes into both teams of the stored match and also keys the single entry of
// `tour_assets_`. It must exist in the fixture's tours config too, because `TourNumber()` and
// `LoadLine()` look it up there.
constexpr const char* kTour = "Tour1";
// The name under which the fixture registers the scene builder and which the arena asset asks for.
// If the two differed, the loaded scene would not come from that builder and `flips_` would stay
// empty.
constexpr const char* kArenaScene = "Tour1Arena";
constexpr const char* kOpponent = "opponent-1";

// The match factory's calls, with the tournament and whether an exit action came.
class MatchCalls final : public front_end::IMatchFactory {
 public:
  // The factory methods fill this by position, as in `{"tour", player, data, client, remote,
  // nullptr, exit}`, so a reordered or inserted field means changing each of those initializers.
  struct Call {
    std::string operation;
    std::string playerId;
    MatchDataPtr matchData;
    ClientPtr client;
    RemoteConfig remoteConfig;
    std::shared_ptr<const metagame::PlayerTournament> tournament;
    bool exit;
  };
  front_end::Match CreateTourClientMatch(RemoteConfig remote, const std::string& player, MatchDataPtr data,
                                         ClientPtr client, front_end::Action exit) override {
    return Note({"tour", player, data, client, remote, nullptr, static_cast<bool>(exit)});
  }
  front_end::Match CreateFriendsClientMatch(RemoteConfig remote, const std::string& player, MatchDataPtr data,
                                            ClientPtr client, const gameplay_data::FriendMatchConfiguration&,
                                            front_end::Action exit) override {
    return Note({"friends", player, data, client, remote, nullptr, static_cast<bool>(exit)});
  }
  front_end::Match CreateTournamentClientMatch(RemoteConfig remote, const std::string& player,
                                               std::shared_ptr<const metagame::PlayerTournament> tournament,
                                               MatchDataPtr data, ClientPtr client, front_end::Action exit) override {
    return Note({"tournament", player, data, client, remote, tournament, static_cast<bool>(exit)});
  }
  // This build and the other three that return an empty match leave no entry in `calls`. A rejoin
  // routed to one of them by mistake fails on the expected count of one call.
  front_end::Match CreateOnboardingMatch(RemoteConfig, ProfilePtr, ProfilePtr,
                                         std::shared_ptr<front_end::ILocalMatchFactory>, int32_t, metagame::Tutorials,
                                         front_end::TutorialCompleteCallback) override {
    return {};
  }
  front_end::Match CreateReplayClientMatch(RemoteConfig, const std::string&, MatchDataPtr, ClientPtr,
                                           front_end::Action) override {
    return {};
  }
  front_end::Match CreatePracticeTimeTrial(RemoteConfig, ProfilePtr, front_end::Action) override { return {}; }
  front_end::Match CreateCoachMatch(RemoteConfig, ProfilePtr, ProfilePtr,
                                    std::shared_ptr<front_end::ILocalMatchFactory>, int32_t, metagame::Tutorials,
                                    front_end::TutorialCompleteCallback) override {
    return {};
  }

  std::vector<Call> calls;
  // Returned for each noted build. The fixture gives it a recording screen, which is how "match
  // presented" reaches the journal.
  front_end::Match answer;

 private:
  front_end::Match Note(Call call) {
    calls.push_back(std::move(call));
    return answer;
  }
};

class Clients final : public metagame::IGameplayClientFactory {
 public:
  std::unique_ptr<networking::IGameplayClient> CreateGameplayClient(const std::string& matchId, const std::string& ip,
                                                                    int32_t port, const networking::NetworkingConfig&,
                                                                    networking::API api,
                                                                    const std::string& proxyAddress) override {
    asked.push_back(matchId + " " + ip + ":" + std::to_string(port) + " " + networking::APIExtensions::Name(api) + " " +
                    proxyAddress);
    auto client = std::make_unique<testing_support::ScriptedGameplayClient>();
    made.push_back(client.get());
    return client;
  }
  std::unique_ptr<networking::IClient> CreateGameClient(const networking::NetworkingConfig&, networking::API,
                                                        const std::string&) override {
    return nullptr;
  }
  std::vector<std::string> asked;
  // Owned by the attempt and then the match.
  std::vector<testing_support::ScriptedGameplayClient*> made;
};

// Only the four overridden reports are written down, the rest fall through to the null base class.
// An exact match on `lines` therefore says nothing about other analytics calls.
class Reports final : public telemetry::NullAnalytics {
 public:
  void SetMatchMemory(int32_t tour, const std::optional<std::string>& match, const std::optional<std::string>& region,
                      const std::optional<std::string>& player, const std::optional<std::string>& opponent) override {
    // An absent optional is written as an empty field, so a missing region reads as two adjacent
    // commas and cannot be told apart from an empty one.
    lines.push_back("SetMatchMemory(" + std::to_string(tour) + "," + match.value_or("") + "," + region.value_or("") +
                    "," + player.value_or("") + "," + opponent.value_or("") + ")");
  }
  void MatchmakingError(const std::string& error, int32_t tour) override {
    lines.push_back("MatchmakingError(" + error + "," + std::to_string(tour) + ")");
  }
  void EquippedNewCard(const std::string& item, const std::string& old, const std::string& location,
                       bool automatic) override {
    lines.push_back("EquippedNewCard(" + item + "," + old + "," + location + "," + (automatic ? "auto" : "manual") +
                    ")");
  }
  void GameplayLatency(const std::vector<int16_t>& samples, int32_t period) override {
    // Only the number of samples is kept: {12, 14, 13} at period 1000 becomes
    // "GameplayLatency(3,1000)".
    lines.push_back("GameplayLatency(" + std::to_string(samples.size()) + "," + std::to_string(period) + ")");
  }
  std::vector<std::string> lines;
};

// Notes the gameplay-client hook; everything else does nothing (the null menu is final).
class RecordingDebugMenu final : public debug::IDebugMenu {
 public:
  void Initialize() override {}
  void SetupClients(metagame::ICheatsClient*, metagame::ShopClient*, metagame::PremiumClient*,
                    metagame::ChampionBadgeClient*) override {}
  void SetupCallbacks(std::function<void()>) override {}
  void SetupMetagameClient(core::IMetagameClient*, core::IMetagameClientQueue*) override {}
  void SetupNotifications(services::INotifications*) override {}
  void SetupCaches(metagame::CacheCollection*) override {}
  void SetupConfigs(metagame::ConfigCollection*) override {}
  void SetupGameplayClient(networking::IGameplayClient* client, const std::string& matchId,
                           const std::string& playerId) override {
    setups.push_back({client, matchId + " " + playerId});
  }
  void SetupAppPreferences(services::IAppPreferences*) override {}
  void SetupDeviceAnalyticsInfo(assets::ILoadProgress*, services::DeviceAnalyticsInfo*) override {}
  void SetupAssetBundleLibrary(assets::IAssetBundleLibrary*) override {}
  std::vector<std::pair<networking::IGameplayClient*, std::string>> setups;
};

// An arena root's mirroring, written down.
class FlipLog final : public engine::Component, public assets::IArenaStaticBatching {
 public:
  explicit FlipLog(std::vector<std::string>* log) : log_(log) {}
  void SetFlip(bool flip) override { log_->push_back(flip ? "flip" : "plain"); }

 private:
  std::vector<std::string>* log_;
};

class RejoinMatchProcessTest : public ::testing::Test {
 protected:
  RejoinMatchProcessTest() {
    login_.LoadAll();
    main_hub::RegisterViewBuilders(bench_.World());
    // Loading takes two frames, which leaves a moment after the tour load succeeds in which a test
    // can see that no connection has been made yet.
    bench_.World().SetSceneLoadFrames(2);
    // The download screen is presented over the wireframe's root, so without this host there would
    // be no "Present(end screen)" line to check.
    wireframe_->root = host_;
    matches_->answer.ViewController = std::make_shared<testing_onboarding::RecordingScreen>("match", journal_);
    bench_.World().RegisterScene(kArenaScene, [this](engine::World& world, engine::Scene&) {
      engine::GameObject* root = world.CreateGameObject("arena");
      root->SetTag(assets::kGameplayArenaTag);
      root->AddComponent<FlipLog>(&flips_);
    });
  }
  // The body of a destructor runs before the members are destroyed, so work still due in the next
  // two frames finds the journal, the log and the fakes alive.
  ~RejoinMatchProcessTest() override { bench_.RunFrames(2); }

  std::unique_ptr<RejoinMatchProcess> Process() {
    // Designated initializers have to follow the declaration order of the dependencies struct, so
    // a new dependency goes in at the same place here as there.
    return std::make_unique<RejoinMatchProcess>(RejoinMatchProcessDependencies{
        .world = bench_.World(),
        .matchFactory = matches_,
        .gameplayClientFactory = clients_,
        .matchmakingDataFactory = data_factory_,
        .cacheCollection = login_.Caches(),
        .configCollection = login_.Configs(),
        .tourAssets = tour_assets_,
        .sceneWireframe = wireframe_,
        .scenePool = pool_,
        .analytics = reports_,
        .externalRequestHandler = external_,
        .debugMenu = debug_,
        .runtimeConfiguration = configuration_,
        .routineHost = bench_.RoutineHost(),
        .viewControllerFactory = screens_,
        .toursConfig = login_.Configs().ToursConfig(),
        .assetBundleLibrary = bench_.Library(),
        .restartAction = nullptr,
        .localization = texts_,
        .tourLoad =
            [this](const std::string& nameKey, const std::vector<std::string>& bundles,
                   assets::IAssetBundleLibrary& library, main_hub::IMainHubViewControllerFactory& screens,
                   metagame::IMetagameLocalization& texts, TourLoader::TourDownloadReason reason,
                   std::function<void(Status)> complete, std::function<void()> cancel) {
              // Addresses are compared, not contents: the attempt has to hand on the very objects
              // it was given as dependencies.
              EXPECT_EQ(&library, bench_.Library().get());
              EXPECT_EQ(&screens, screens_.get());
              EXPECT_EQ(&texts, texts_.get());
              std::string line = "load " + nameKey + " reason " + std::to_string(static_cast<int32_t>(reason));
              for (const std::string& bundle : bundles) line += " " + bundle;
              journal_.push_back(line);
              // The fake never finishes a load by itself. It stores the callbacks, and the test
              // decides the outcome by calling `complete_` or `cancel_`. A later load overwrites
              // both, so they belong to the latest attempt.
              complete_ = std::move(complete);
              cancel_ = std::move(cancel);
              return popup_;
            },
    });
  }
  // The stored match: the local player on side A (or B), both with the local player's items.
  core::Json StoredMatch(const std::string& matchType, bool localOnB = false) {
    const std::string local = login_.PlayerId();
    core::Json match =
        metagame::testing::MatchPush(localOnB ? kOpponent : local, localOnB ? local : kOpponent, matchType);
    // The items come from the player's own equipped deck, so their ids and levels are ones the
    // fixture knows. Slots with an empty id are left out, and both sides get the same list.
    core::Json items = core::Json::array();
    for (const auto& item : login_.Caches().InventoryCache->GetEquippedItemIds()) {
      if (!item.Id.empty()) items.push_back({{"id", item.Id}, {"level", item.Level}});
    }
    for (const char* team : {"teamA", "teamB"}) {
      match[team][0]["items"] = items;
      match[team][0]["tourId"] = kTour;
    }
    return match;
  }
  metagame::RejoinMatchInfo Info(const core::Json& match) {
    return metagame::RejoinMatchInfo(match, login_.PlayerId());
  }
  void Rejoin(const core::Json& match) {
    // The process is a temporary that is destroyed at the end of this statement, before a test
    // calls any stored callback. Each test using this helper thus also checks that an attempt does
    // not depend on the object that started it.
    Process()->RejoinProcess(
        Info(match), [this] { journal_.push_back("completion"); },
        [this](const std::string& code, const std::string& message) {
          journal_.push_back("error " + code + " " + message);
        });
  }
  // Game ids are fixed by player, not by side: the local player is 1 and the opponent 2, even when
  // the local player stands in team B. The consumable test relies on these numbers.
  networking::PrepareMatchMessage Prepare() {
    networking::PrepareMatchMessage message;
    message.GameIds.Set(login_.PlayerId(), 1);
    message.GameIds.Set(kOpponent, 2);
    return message;
  }
  // The client of the latest attempt. At least one must have been made, since `back()` on an empty
  // vector is undefined.
  testing_support::ScriptedGameplayClient& Client() { return *clients_->made.back(); }
  // Read from the config so that the expected analytics lines follow the fixture data and hold no
  // fixed tour number.
  int32_t TourNumber() { return login_.Configs().ToursConfig()->GetTourById(kTour).TourNumber(); }
  std::string RootScene() { return "active scene " + framework::Framework::RootScene(bench_.World())->Name(); }
  // The line the fake tour loader should write. The bundle name matches the one in `tour_assets_`,
  // and "reason 0" is the numeric value of the download reason.
  std::string LoadLine() {
    return "load " + login_.Configs().ToursConfig()->GetTourNameKey(kTour) + " reason 0 Tour1_scenes";
  }
  // The roads that end without a match undo the same things.
  std::vector<std::string> Undone(const std::string& code, const std::string& message) {
    // Order matters here: the loading view goes first, then the root scene becomes active, and the
    // caller's error action runs last, when the undoing is done. The analytics error goes to
    // `reports_` instead, so its place in this sequence is not checked.
    return {"dismiss loading loading", RootScene(), "error " + code + " " + message};
  }
  // An empty string slot and an item without an id both give "none", so the result can be compared
  // before and after an attempt whatever the deck starts with.
  std::string ActiveString() {
    const gameplay_data::PlayerItemInfoPtr item =
        login_.Caches().InventoryCache->ActiveDeck().TryGetItemInfo(gameplay_data::ItemType::String);
    return item && item->ItemId() ? *item->ItemId() : "none";
  }
  // `from` must not exceed the journal's length. Tests pass the size taken just before the step
  // they look at, or a known number of opening lines.
  std::vector<std::string> Since(size_t from) const { return {journal_.begin() + from, journal_.end()}; }

  // Declared first so that it is built before the recording fakes that are constructed with it and
  // destroyed after them.
  Journal journal_;
  testing_screens::ScreenBench bench_;
  testing_support::FixtureLogin login_;
  // What the download screen is presented over: it notes "Present(end screen)".
  std::shared_ptr<testing::RecordingScreen> host_ = std::make_shared<testing::RecordingScreen>(journal_);
  std::shared_ptr<testing_onboarding::RecordingTutorialWireframe> wireframe_ =
      std::make_shared<testing_onboarding::RecordingTutorialWireframe>(journal_);
  std::shared_ptr<MatchCalls> matches_ = std::make_shared<MatchCalls>();
  std::shared_ptr<Clients> clients_ = std::make_shared<Clients>();
  std::shared_ptr<const match_descriptors::MatchmakingDataFactory> data_factory_ =
      std::make_shared<const match_descriptors::MatchmakingDataFactory>(
          login_.Configs().ItemsConfig(), login_.Configs().BotsConfig(), login_.Configs().MatchesConfig());
  std::shared_ptr<const assets::TourAssetsCollection> tour_assets_ = [] {
    // The arena scene is offered at each of the three quality levels, so the selection does not
    // depend on the quality the test runs at.
    constexpr auto kAll = assets::QualityFlags::kLow | assets::QualityFlags::kMid | assets::QualityFlags::kHigh;
    auto tour = std::make_shared<assets::TourCourtAssets>();
    tour->arenaAssets = std::make_shared<const assets::ArenaSceneCollection>(
        "Tour1_arena", std::vector<assets::SceneAssetImpl>{assets::SceneAssetImpl(
                           kArenaScene, assets::SceneAssetImpl::kActiveSceneBit, kAll, "Tour1_scenes")});
    return std::make_shared<const assets::TourAssetsCollection>(
        std::vector<assets::TourCourtAssetsPair>{{kTour, std::move(tour)}});
  }();
  // Has to stay above `pool_`, which is constructed with it: members are built in declaration
  // order and destroyed in reverse.
  core::TaskBarrierFactory barriers_;
  std::shared_ptr<assets::ScenePool<assets::ArenaSceneType>> pool_ =
      std::make_shared<assets::ScenePool<assets::ArenaSceneType>>(bench_.World(), barriers_);
  std::shared_ptr<Reports> reports_ = std::make_shared<Reports>();
  // Starts with the real replay handler, so the first test can tell that the attempt swapped it
  // for the null one.
  std::shared_ptr<services::ExternalRequestHandler> external_ = std::make_shared<services::ExternalRequestHandler>(
      std::make_shared<services::ReplayRequestHandler>(std::make_shared<core::ReleaseRuntimeConfiguration>()),
      std::make_shared<services::NullFriendInviteRequestHandler>());
  std::shared_ptr<RecordingDebugMenu> debug_ = std::make_shared<RecordingDebugMenu>();
  // An aliasing pointer with an empty owner: it points at the login's runtime configuration but
  // neither owns it nor keeps it alive. It is valid only as long as `login_`, which is declared
  // earlier and so outlives it.
  std::shared_ptr<const core::IRuntimeConfiguration> configuration_{std::shared_ptr<void>(), &login_.Runtime()};
  std::vector<std::string> flips_;
  std::shared_ptr<testing_support::KeyLocalization> texts_ = std::make_shared<testing_support::KeyLocalization>();
  // What the real tour loader would build its download screen with; the fake load is handed them.
  std::shared_ptr<testing_main_hub::BenchMainHubViewControllerFactory> screens_ =
      std::make_shared<testing_main_hub::BenchMainHubViewControllerFactory>(bench_.World(), *bench_.Views(), *texts_);
  // Null unless a test sets it, which stands for a tour loader that needs no download screen.
  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> popup_;
  std::function<void(Status)> complete_;
  std::function<void()> cancel_;
};

TEST_F(RejoinMatchProcessTest, ATourAlreadyLoadedPlaysAtOnceAndTheServersAnswerBuildsAndPresentsTheMatch) {
  Rejoin(StoredMatch("normalMatch"));
  EXPECT_THAT(clients_->asked, ElementsAre("m-1 127.0.0.1:7777 UdpLibrary proxy:1"));
  // The exact list fixes the opening of an attempt at three lines: the root scene, the loading
  // view, then the tour load. The arena test skips these same three.
  EXPECT_THAT(journal_, ElementsAre(RootScene(), "present loading loading", LoadLine()));
  EXPECT_NE(dynamic_cast<services::NullReplayRequestHandler*>(external_->CurrentReplayRequestHandler().get()), nullptr)
      << "replay links that arrive now are ignored";

  // With no arena to load, the connection and the completion both happen inside this call, which
  // is why no frames are run before the checks.
  complete_(Status::NoArenasToLoad);
  testing_support::ScriptedGameplayClient& client = Client();
  EXPECT_THAT(client.connects, ElementsAre(login_.Caches().PlayerCache->PlayerAccessToken()));
  EXPECT_TRUE(client.consumable_suggestion);
  EXPECT_EQ(journal_.back(), "completion") << "before any answer";
  EXPECT_TRUE(flips_.empty()) << "no arena loaded, none flipped";
  EXPECT_TRUE(matches_->calls.empty());

  const size_t before = journal_.size();
  client.Prepare(Prepare());
  ASSERT_EQ(debug_->setups.size(), 1u);
  EXPECT_EQ(debug_->setups[0].first, &client);
  EXPECT_EQ(debug_->setups[0].second, "m-1 " + login_.PlayerId());
  ASSERT_EQ(matches_->calls.size(), 1u);
  const MatchCalls::Call& call = matches_->calls[0];
  EXPECT_EQ(call.operation, "tour");
  EXPECT_EQ(call.playerId, login_.PlayerId());
  EXPECT_EQ(call.client.get(), &client);
  EXPECT_FALSE(call.exit);
  ASSERT_NE(call.remoteConfig, nullptr);
  EXPECT_FLOAT_EQ(call.remoteConfig->GeneralLatencyTolerance(), 0.25f) << "from the stored gameplayConfig";
  ASSERT_NE(call.matchData, nullptr);
  EXPECT_TRUE(call.matchData->ForfeitAllowed);
  EXPECT_EQ(call.matchData->MatchId, "m-1");
  // The loading view is dismissed only after the match screen has been presented, so the player
  // does not see the old screen in between.
  EXPECT_THAT(Since(before), ElementsAre("root match", "match presented", "dismiss loading loading"));
  EXPECT_EQ(client.readies, 1);
  EXPECT_EQ(client.latency_period, 1000);
  // The test plays the latency sampler by calling the callback the attempt registered, here with
  // three samples.
  client.latency({12, 14, 13});
  // As the whole list is matched, this also shows that neither a matchmaking error nor an equipped
  // card was reported on the normal road.
  EXPECT_THAT(reports_->lines, ElementsAre("SetMatchMemory(" + std::to_string(TourNumber()) + ",m-1,eu," +
                                               login_.PlayerId() + "," + kOpponent + ")",
                                           "GameplayLatency(3,1000)"));
  EXPECT_EQ(client.disposals, 0);
}

TEST_F(RejoinMatchProcessTest, ALoadedArenaBecomesActiveAndIsMirroredOnlyForTheSecondPlayer) {
  struct Case {
    bool localOnB;
    const char* flip;
  };
  for (const Case& c : {Case{false, "plain"}, Case{true, "flip"}}) {
    SCOPED_TRACE(c.flip);
    journal_.clear();
    flips_.clear();
    // Drops the arena of the previous round, so the second round loads and mirrors its own scene.
    pool_->Dispose();
    Rejoin(StoredMatch("normalMatch", c.localOnB));
    complete_(Status::Succeeded);
    EXPECT_TRUE(Client().connects.empty()) << "not before the arena is in";
    // Runs frame by frame until the client connects, with ten frames as a limit. The test thus
    // needs no exact frame count, and a load that never ends fails in the checks below instead of
    // hanging.
    for (int frame = 0; frame < 10 && Client().connects.empty(); ++frame) bench_.RunFrames(1);
    // Three lines are skipped because the journal was cleared for this round and starts with the
    // root scene, the loading view and the tour load.
    EXPECT_THAT(Since(3), ElementsAre(std::string("active scene ") + kArenaScene, "completion"));
    EXPECT_THAT(flips_, ElementsAre(c.flip));
    EXPECT_EQ(Client().connects.size(), 1u);
    // The attempt waits on the server, held by its client's callbacks: a refusal ends it.
    Client().FailJoin(503, "Server gone.");
    bench_.RunFrames(1);
    // The fixture still holds `complete_` and `cancel_` at this point, so a count of one also
    // proves that those stored callbacks no longer reach the dependencies. The process itself went
    // away inside `Rejoin`.
    EXPECT_EQ(pool_.use_count(), 1) << "the pool keeps its completion: an ended attempt must hold nothing";
  }
}

TEST_F(RejoinMatchProcessTest, EachMatchTypeHasItsBuildAndTournamentsGoWithoutForfeit) {
  // Tournament builds are handed the signed tournament from the cache, so one has to be signed
  // before the loop starts.
  core::Json entry = testing_support::FixtureLogin::Payload("event_tournament")["nextTournament"];
  login_.Caches().TournamentCache->SetSignedTournament(std::make_shared<metagame::PlayerTournament>(
      &login_.Player(), core::Json{{"tournament", entry}}, login_.Clock(), *login_.Configs().EventsConfig()));
  struct Case {
    const char* type;
    const char* operation;
    bool forfeit;
  };
  const Case cases[] = {{"normalMatch", "tour", true},
                        {"botMatch", "tour", true},
                        {"friendMatch", "friends", true},
                        {"tournamentMatch", "tournament", false},
                        {"botTournamentMatch", "tournament", false},
                        {"tournamentLeagueMatch", "tournament", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    matches_->calls.clear();
    Rejoin(StoredMatch(c.type));
    complete_(Status::NoArenasToLoad);
    Client().Prepare(Prepare());
    ASSERT_EQ(matches_->calls.size(), 1u);
    const MatchCalls::Call& call = matches_->calls[0];
    EXPECT_EQ(call.operation, c.operation);
    EXPECT_EQ(call.matchData->ForfeitAllowed, c.forfeit);
    EXPECT_EQ(call.matchData->MatchType, c.type);
    EXPECT_FALSE(call.exit);
    if (call.operation == "tournament") {
      EXPECT_EQ(call.tournament, login_.Caches().TournamentCache->SignedTournament());
      // Without this check the comparison above would also pass if both pointers were null.
      EXPECT_NE(call.tournament, nullptr);
    }
  }
}

TEST_F(RejoinMatchProcessTest, TheServersConsumableForTheLocalPlayerIsEquippedAndReported) {
  const std::string before = ActiveString();
  struct Case {
    const char* what;
    int16_t gameId;
    bool equipped;
  };
  // The order of the cases matters. `before` is read once, and the second case changes the deck,
  // so the case that must leave the deck alone has to come first.
  for (const Case& c : {Case{"the opponent's only", 2, false}, Case{"the local player's", 1, true}}) {
    SCOPED_TRACE(c.what);
    reports_->lines.clear();
    Rejoin(StoredMatch("normalMatch"));
    complete_(Status::NoArenasToLoad);
    networking::PrepareMatchMessage message = Prepare();
    message.ConsumableIds.Set(c.gameId, "string_gold");
    Client().Prepare(message);
    const std::string now = ActiveString();
    if (c.equipped) {
      // The report names the new item, the one it replaced, the place "Match init" and that the
      // change was automatic, so `before` has to be read ahead of the attempt.
      EXPECT_THAT(reports_->lines, ::testing::Contains("EquippedNewCard(string_gold," + before + ",Match init,auto)"));
      EXPECT_EQ(now, "string_gold");
    } else {
      EXPECT_THAT(reports_->lines, ::testing::Not(::testing::Contains(HasSubstr("EquippedNewCard"))));
      EXPECT_EQ(now, before);
    }
  }
}

TEST_F(RejoinMatchProcessTest, AFailedOrCancelledTourDownloadEndsWithTheArenaError) {
  // Set before the attempt so that the fake loader returns a download screen. Both rounds use the
  // same one.
  popup_ = std::make_shared<main_hub::RemoteDownloadPopupViewController>(
      bench_.World(), main_hub::kRemoteDownloadPopupViewBuilder, *texts_);
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "cancelled" : "failed");
    journal_.clear();
    reports_->lines.clear();
    Rejoin(StoredMatch("normalMatch"));
    EXPECT_EQ(journal_.back(), "Present(end screen)") << "the download screen over the current screen";
    const size_t before = journal_.size();
    if (cancelled) {
      cancel_();
    } else {
      complete_(Status::Failed);
    }
    complete_(Status::Succeeded);  // a retry after the end reaches nothing
    // Matched after the late success call, so the exact list proves that the call added no second
    // error and no completion.
    EXPECT_THAT(Since(before), ElementsAreArray(Undone("520", "Arena Bundle Load Error")));
    // A failed tour load reports the message text to analytics, while a refused join reports the
    // code, for example "404".
    EXPECT_THAT(reports_->lines,
                ElementsAre("MatchmakingError(Arena Bundle Load Error," + std::to_string(TourNumber()) + ")"));
    EXPECT_EQ(Client().disposals, 1);
    EXPECT_TRUE(Client().connects.empty());
  }
}

TEST_F(RejoinMatchProcessTest, ARefusedJoinReportsTheServersCodeAfterTheCompletionRan) {
  Rejoin(StoredMatch("botMatch"));
  complete_(Status::NoArenasToLoad);
  // The completion has already run when the refusal arrives, so one attempt can call both the
  // completion and the error action, in that order. Callers must not take the completion as proof
  // of a running match.
  ASSERT_EQ(journal_.back(), "completion");
  const size_t before = journal_.size();
  Client().FailJoin(404, "Match not found.");
  EXPECT_THAT(Since(before), ElementsAreArray(Undone("404", "Match not found.")));
  EXPECT_THAT(reports_->lines, ElementsAre("MatchmakingError(404," + std::to_string(TourNumber()) + ")"));
  EXPECT_EQ(Client().disposals, 1);
  EXPECT_TRUE(matches_->calls.empty());
}

TEST_F(RejoinMatchProcessTest, AStoredMatchThisClientCannotPlayTakesTheRefusedRoadLogged) {
  struct Case {
    const char* what;
    core::Json match;
    const char* reason;
    bool atPrepare;
  };
  // Each altered match starts from a valid one and changes a single field, so the refusal can only
  // come from that field.
  core::Json badTransport = StoredMatch("normalMatch");
  badTransport["protocolConfig"]["connectionAPI"] = "CarrierPigeon";
  core::Json badMatchId = StoredMatch("normalMatch");
  badMatchId["matchId"] = "../m-1";
  const Case cases[] = {
      {"a type outside the table", StoredMatch("default"), "Invalid match type to rejoin: default.", false},
      {"an unknown transport", badTransport, "CarrierPigeon", false},
      {"a match id that does not read", badMatchId, "matchId", false},
      {"a prepare-match message without the local player", StoredMatch("normalMatch"), "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh capture for each case, so a line logged by an earlier case cannot satisfy the check
    // on this one.
    metagame::testing::LogCapture log;
    journal_.clear();
    reports_->lines.clear();
    // A case may end before any client is made. Comparing the count shows whether `Client()`
    // belongs to this attempt, and only then are its disposals checked.
    const size_t clientsBefore = clients_->made.size();
    EXPECT_NO_THROW({
      Rejoin(c.match);
      if (c.atPrepare) {
        complete_(Status::NoArenasToLoad);
        networking::PrepareMatchMessage message;
        // The message has two game ids but none for the local player, so the match data cannot be
        // built. The exception has to be turned into the error action before it leaves the
        // client's callback.
        message.GameIds.Set("someone-else", 1);
        message.GameIds.Set(kOpponent, 2);
        Client().Prepare(message);
      }
    });
    // Stops the test here when nothing was written, since `back()` below needs at least one line.
    ASSERT_FALSE(journal_.empty());
    const std::string& error = journal_.back();
    EXPECT_THAT(error, ::testing::StartsWith("error 400 "));
    EXPECT_THAT(error, HasSubstr(c.reason));
    EXPECT_THAT(log.All(), HasSubstr("cannot be rejoined"));
    // Exactly one report is expected, so an attempt that fails at the prepare-match message must
    // not have sent `SetMatchMemory` first.
    EXPECT_THAT(reports_->lines, ElementsAre(::testing::StartsWith("MatchmakingError(400,")));
    EXPECT_TRUE(matches_->calls.empty());
    if (clients_->made.size() > clientsBefore) {
      EXPECT_EQ(Client().disposals, 1);
    }
    if (!c.atPrepare) {
      // The trailing space matters: "load " matches the fake loader's line, but not "present
      // loading loading" or "dismiss loading loading".
      EXPECT_THAT(journal_, ::testing::Not(::testing::Contains(HasSubstr("load "))))
          << "no tour load for a match that cannot be played";
    }
  }
}

TEST_F(RejoinMatchProcessTest, CreateRejoinedMatchRaisesForATypeOutsideTheTable) {
  // The null arguments show that the type is refused before the match data, client or remote
  // config is used. The match factory does have a practice build, but it is not one a rejoin may
  // use.
  EXPECT_THAT([&] { Process()->CreateRejoinedMatch("practice", nullptr, nullptr, nullptr); },
              ::testing::ThrowsMessage<std::invalid_argument>("Invalid match type to rejoin: practice."));
}

}  // namespace
}  // namespace matches
