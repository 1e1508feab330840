/*
 * Lets a test drive the matchmaking flow from the search to the choice of equipment without a real
 * server. StartSearch builds the tour handler and the screen and shows it; Found pushes a match
 * through the fake backend and returns the gameplay client made for it; ToEquip then has that
 * client send the prepare message and lets time run. What the flow does on the way ends up as text
 * lines in the logs, which a test compares whole or in part. UseArena, when wanted, has to come
 * before the screen is made, because the screen's services are collected at that moment.
 */
#pragma once

// The matchmaking screen's test rig: the string shop rig (screen bench, fake backend, clients) with the tour
// matchmaking client over the fake backend, whose found-match pushes build scripted gameplay clients; a recording
// match factory whose match has a screen of its own; analytics reports and wireframe calls written into logs; and
// the verbs that play backend and match server: Push, Prepare, Broadcast.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundles/scene_pool.h"
#include "assets/debug/i_debug_menu.h"
#include "assets/items/item_attribute_factory.h"
#include "assets/items/item_attribute_test_support.h"
#include "core/task_barrier.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "metagame/clients/found_match.h"
#include "metagame/clients/match_push_test_support.h"
#include "metagame/clients/matchmaking_client.h"
#include "services/external_request_handler.h"
#include "telemetry/analytics_interface/null_analytics.h"
#include "testing/match_screen/recording_match_factory.h"
#include "testing/match_screen/scripted_gameplay_client.h"
#include "testing/progression/recording_progression_factory.h"
#include "ui/screens/match_flow/matchmaking_test_support.h"
#include "ui/screens/match_flow/matchmaking_view_controller.h"
#include "ui/screens/match_flow/tour_matchmaking_handler.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace match_flow::testing_support {

using Log = std::vector<std::string>;

// The reports of the match flow, by name with their telling values.
class ReportLog final : public telemetry::NullAnalytics {
 public:
  Log reports;
  // An absent value is written as an empty string and keeps its comma, so tour 1 with match "m"
  // and nothing else gives "SetMatchMemory(1,m,,,)".
  void SetMatchMemory(int32_t tour, const std::optional<std::string>& match, const std::optional<std::string>& region,
                      const std::optional<std::string>& player, const std::optional<std::string>& opponent) override {
    reports.push_back("SetMatchMemory(" + std::to_string(tour) + "," + match.value_or("") + "," + region.value_or("") +
                      "," + player.value_or("") + "," + opponent.value_or("") + ")");
  }
  void EnteredMatchmaking(int32_t tour) override { Add("EnteredMatchmaking", tour); }
  void PressedCancelMatchmaking(int32_t tour) override { Add("PressedCancelMatchmaking", tour); }
  void MinimizedMatchmaking(int32_t tour) override { Add("MinimizedMatchmaking", tour); }
  // The float and the last number are left out of the line, so tests do not depend on them. Tour
  // 1, match "m", 250 trophies against a bot gives "FoundMatch(1,m,250,bot)".
  void FoundMatch(int32_t tour, const std::string& match, int32_t trophies, float, bool bot, int32_t) override {
    reports.push_back("FoundMatch(" + std::to_string(tour) + "," + match + "," + std::to_string(trophies) + "," +
                      (bot ? "bot" : "player") + ")");
  }
  // Logged under the shorter name EnteredMatch, with two of its numbers dropped. A player opponent
  // with mu 25 and sigma 8 gives "EnteredMatch(1,m,player,25,8)".
  void EnteredMatchFromMatchmaking(int32_t tour, const std::string& match, int32_t, bool bot, int32_t, int32_t mu,
                                   int32_t sigma) override {
    reports.push_back("EnteredMatch(" + std::to_string(tour) + "," + match + "," + (bot ? "bot" : "player") + "," +
                      std::to_string(mu) + "," + std::to_string(sigma) + ")");
  }
  void MatchmakingError(const std::string& error, int32_t tour) override {
    reports.push_back("MatchmakingError(" + error + "," + std::to_string(tour) + ")");
  }
  void MatchCancelled() override { reports.push_back("MatchCancelled"); }
  // The profiles are reduced to their player ids, the player's before the opponent's.
  void StartMatchEvent(int32_t tour, const std::string& match, const gameplay_data::IPlayerGameplayProfile& player,
                       const gameplay_data::IPlayerGameplayProfile& opponent) override {
    reports.push_back("StartMatchEvent(" + std::to_string(tour) + "," + match + "," + player.PlayerId() + "," +
                      opponent.PlayerId() + ")");
  }
  void LogDeviceMemory(const std::string& context, const std::string& subcontext) override {
    reports.push_back("LogDeviceMemory(" + context + "," + subcontext + ")");
  }
  // Writes how many samples came, not their values: three samples with period 5 give
  // "GameplayLatency(3,5)".
  void GameplayLatency(const std::vector<int16_t>& samples, int32_t period) override {
    reports.push_back("GameplayLatency(" + std::to_string(samples.size()) + "," + std::to_string(period) + ")");
  }

 private:
  // Shared by the reports whose one value is the tour.
  void Add(const char* name, int32_t tour) { reports.push_back(std::string(name) + "(" + std::to_string(tour) + ")"); }
};

// Records messages and loading views; the root goes to the bench's real wireframe.
class FlowWireframe final : public framework::NullSceneWireframe {
 public:
  // Keeps a reference, so the real wireframe has to outlive this one.
  explicit FlowWireframe(framework::ISceneWireframe& real) : real_(real) {}
  Log calls;
  framework::ViewControllerPtr RootViewController() const override { return real_.RootViewController(); }
  // Logged first and then passed on, so the view controller really is presented, and `done` is
  // left to the real wireframe.
  void PresentViewController(std::shared_ptr<framework::ViewController> vc, std::function<void()> done) override {
    calls.push_back("PresentViewController");
    real_.PresentViewController(std::move(vc), std::move(done));
  }
  // The message is written down but not shown, and its callback is dropped: code that waits for
  // the message to close does not continue.
  void ShowMessage(const std::string& message, std::function<void()>) override {
    calls.push_back("ShowMessage(" + message + ")");
  }
  void PresentLoadingView(const std::string& id) override { calls.push_back("PresentLoadingView(" + id + ")"); }
  // The callback is dropped here as well, so nothing that hangs on the end of the loading view
  // runs.
  void DismissLoading(const std::string& id, std::function<void()>) override {
    calls.push_back("DismissLoading(" + id + ")");
  }
  void SetActiveScene(const std::string& name) override { calls.push_back("SetActiveScene(" + name + ")"); }

 private:
  framework::ISceneWireframe& real_;
};

// Hands out scripted gameplay clients and keeps a pointer to each: they live as long as their owners, and write
// their disconnects and their end into `lives`, which they share (a client the bench's screen holds ends after the
// rig's members).
class ScriptedClientFactory final : public metagame::IGameplayClientFactory {
 public:
  // Plain pointers without ownership, in the order of creation. An entry is good until the owner
  // of that client lets it go, and it is not removed from the list then.
  std::vector<::testing_support::ScriptedGameplayClient*> made;
  std::shared_ptr<Log> lives = std::make_shared<Log>();
  // The arguments are ignored: each call makes a fresh client, whatever server or player it was
  // asked for.
  std::unique_ptr<networking::IGameplayClient> CreateGameplayClient(const std::string&, const std::string&, int32_t,
                                                                    const networking::NetworkingConfig&,
                                                                    networking::API, const std::string&) override {
    auto client = std::make_unique<::testing_support::ScriptedGameplayClient>();
    client->lifeLog = lives;
    made.push_back(client.get());
    return client;
  }
  // The flow under test works with gameplay clients, so this one answers with null.
  std::unique_ptr<networking::IClient> CreateGameClient(const networking::NetworkingConfig&, networking::API,
                                                        const std::string&) override {
    return nullptr;
  }
};

// The match's screen, as the wireframe's root takes it.
class MatchScreen final : public framework::ViewController {
 public:
  int presents = 0;
  // Counts how often the screen's own presenting step ran. Present and Dismiss are overridden as
  // empty, so calling them does not change the count.
  void PresentImplementation() override { ++presents; }
  void DismissImplementation() override {}
  void Present() override {}
  void Dismiss() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override {}
};

// An arena root's mirroring, written down.
class FlipLog final : public engine::Component, public assets::IArenaStaticBatching {
 public:
  explicit FlipLog(Log* log) : log_(log) {}
  // Both directions leave a line, "flip" for true and "plain" for false, so a test can tell an
  // unmirrored arena from one that was not set at all.
  void SetFlip(bool flip) override { log_->push_back(flip ? "flip" : "plain"); }

 private:
  Log* log_;
};

// Builds on the string shop rig, which brings the bench, the fake backend and the caches, and is
// complete before the members below are made. Those members refer to one another and are built in
// the order of their declaration, so each must stay below the ones it takes.
class MatchmakingFlowRig : public StringShopRig {
 public:
  static constexpr const char* kTourId = "Tour1";
  static constexpr const char* kArenaScene = "Tour1Arena";
  static constexpr const char* kOpponentId = "opponent-1";

  // A match made by the recording factory carries this rig's match screen, so a test can count its
  // presentations.
  MatchmakingFlowRig() { matchFactory.answer.ViewController = matchScreen; }

  // The screen's services over the rig.
  MatchmakingViewController::Dependencies Deps() {
    // Dereferences tourAssets at the time of the call, which is why UseArena has to come before
    // MakeScreen or StartSearch. The screen gets flowWireframe in place of the bench's own, so
    // that its messages and loading views are logged.
    return MatchmakingViewController::Dependencies{pictures,
                                                   *Caches().PlayerCache,
                                                   flowWireframe,
                                                   reports,
                                                   bench.Configuration(),
                                                   backend.Configs().ItemsConfig(),
                                                   *Caches().ShopCache,
                                                   *Caches().InventoryCache,
                                                   itemAssets,
                                                   viewAssets,
                                                   *tourAssets,
                                                   *bench.AudioPlayer(),
                                                   scenePool,
                                                   externalRequests,
                                                   debugMenu,
                                                   *playerClient,
                                                   *shopClient,
                                                   attributes,
                                                   *backend.Configs().ToursConfig(),
                                                   texts,
                                                   bench.RoutineHost()};
  }
  // Takes the handler from outside, so a test can put the same screen over a handler of another
  // kind. The restart callback just counts.
  std::shared_ptr<MatchmakingViewController> MakeScreen(std::unique_ptr<IMatchmakingHandler> handler) {
    MatchmakingViewController::Dependencies d = Deps();
    return std::make_shared<MatchmakingViewController>(
        bench.World(), kMatchmakingViewBuilder, std::move(handler), std::move(d), [this] { ++restarts; }, nullptr);
  }
  // Each call makes a new handler for kTourId, paid in soft currency. It reports into the same log
  // as the screen, so their lines stand in the order in which they happened.
  std::unique_ptr<TourMatchmakingHandler> MakeTourHandler() {
    return std::make_unique<TourMatchmakingHandler>(matchFactory, backend.Configs().ToursConfig()->GetTourById(kTourId),
                                                    *backend.Configs().ToursConfig(),
                                                    metagame::MatchPaymentMethod::SoftCurrency, *Caches().PlayerCache,
                                                    matchmaking, *backend.Client(), reports, bench.Configuration());
  }
  // The tour's arena from now on: one active scene, "Tour1Arena", whose arena root writes its flips into `flips`.
  void UseArena() {
    // All three quality levels are set, so the scene belongs to the tour whichever of them
    // applies.
    constexpr auto kAll = assets::QualityFlags::kLow | assets::QualityFlags::kMid | assets::QualityFlags::kHigh;
    auto tour = std::make_shared<assets::TourCourtAssets>();
    tour->arenaAssets = std::make_shared<const assets::ArenaSceneCollection>(
        "Tour1_arena", std::vector<assets::SceneAssetImpl>{assets::SceneAssetImpl(
                           kArenaScene, assets::SceneAssetImpl::kActiveSceneBit, kAll, "tour1_scenes")});
    // Registers a builder for the scene's name; the arena root appears when the world builds that
    // scene, not here.
    bench.World().RegisterScene(kArenaScene, [this](engine::World& world, engine::Scene&) {
      engine::GameObject* root = world.CreateGameObject("arena");
      root->SetTag(assets::kGameplayArenaTag);
      root->AddComponent<FlipLog>(&flips);
    });
    tourCollection = std::make_unique<assets::TourAssetsCollection>(
        std::vector<assets::TourCourtAssetsPair>{{kTourId, std::move(tour)}});
    // The old factory was made over the collection just replaced, so the two have to be exchanged
    // together.
    tourAssets = std::make_unique<assets::TourAssetsFactory>(bench.World(), nullptr, *tourCollection);
  }

  // The tour screen, set up and made the bench wireframe's root, searching.
  std::shared_ptr<MatchmakingViewController> StartSearch() {
    // Kept in `screen`, so a test can reach it later without holding the returned pointer.
    screen = MakeScreen(MakeTourHandler());
    screen->Setup(
        100, kTourId, nullptr, [this] { ++cancels; }, nullptr);
    // Goes to the bench's wireframe directly, so this first presentation leaves no line in
    // flowWireframe.calls. Deliver follows Setup and presenting, so that a request sent during
    // either gets its answer.
    bench.Wireframe().PresentViewController(screen, nullptr);
    backend.Deliver();
    return screen;
  }

  // The found-match push for the player against kOpponentId, with their active deck's items.
  core::Json Match(const std::string& opponentId = kOpponentId) {
    // Starts from the stock push and replaces what the screen shows. Prepare numbers kOpponentId
    // alone, so a match against another id needs a prepare message of its own.
    core::Json push = metagame::testing::MatchPush(backend.Login().PlayerId(), opponentId);
    core::Json items = core::Json::array();
    for (const auto& item : Caches().InventoryCache->GetEquippedItemIds()) {
      // Empty slots have no id and are skipped: three slots with one of them empty give two items.
      // Both teams get the same list.
      if (!item.Id.empty()) items.push_back({{"id", item.Id}, {"level", item.Level}});
    }
    push["teamA"][0]["items"] = items;
    push["teamB"][0]["items"] = items;
    push["teamB"][0]["providerUserPicURL"] = "opponent.png";
    return push;
  }
  ::testing_support::ScriptedGameplayClient& Found(const core::Json& push) {
    // The number of clients before the push shows whether this push made one; without it, back()
    // could return the client of an earlier match.
    const size_t before = gameplayFactory.made.size();
    backend.Push(metagame::MatchmakingClient::kFoundMatchRoute, push);
    if (gameplayFactory.made.size() == before) {
      std::string seen;
      // The reports and the wireframe calls go into the exception, so a failed test tells how the
      // flow took the push.
      for (const std::string& line : reports.reports) seen += line + "; ";
      for (const std::string& line : flowWireframe.calls) seen += line + "; ";
      throw std::runtime_error("The push made no gameplay client: " + seen);
    }
    return *gameplayFactory.made.back();
  }
  networking::PrepareMatchMessage Prepare(int32_t delay = 0) {
    networking::PrepareMatchMessage message;
    // The player has game id 1 and the opponent 2. Both must be present, since building the match
    // descriptor throws for a player without an id.
    message.GameIds.Set(backend.Login().PlayerId(), 1);
    message.GameIds.Set(kOpponentId, 2);
    message.StartDelay = delay;
    return message;
  }
  // Accepted, the opponent's picture in, the match-found animations and the countdown over.
  void ToEquip(::testing_support::ScriptedGameplayClient& client, int32_t delay = 0) {
    client.Prepare(Prepare(delay));
    pictures->AnswerAll();
    // The countdown comes on top of a fixed six seconds, so a delay of 3 runs the bench for 9
    // seconds and a delay of 0 for 6.
    bench.RunSeconds(static_cast<float>(delay) + 6.0f);
  }

  ReportLog reports;
  FlowWireframe flowWireframe{bench.Wireframe()};
  std::shared_ptr<testing_progression::FakePictureClient> pictures =
      std::make_shared<testing_progression::FakePictureClient>();
  shared::ViewAssetsFactory viewAssets{bench.Views()};
  // No arena until UseArena.
  std::unique_ptr<assets::TourAssetsCollection> tourCollection = std::make_unique<assets::TourAssetsCollection>();
  // Takes the empty collection by reference, so it has to be declared after it.
  std::unique_ptr<assets::TourAssetsFactory> tourAssets =
      std::make_unique<assets::TourAssetsFactory>(bench.World(), nullptr, *tourCollection);
  core::TaskBarrierFactory barriers;
  // Uses `barriers`, declared just above, which must therefore be built first and destroyed last.
  MatchmakingViewController::ArenaScenePool scenePool{bench.World(), barriers};
  services::ExternalRequestHandler externalRequests{
      std::make_shared<services::ReplayRequestHandler>(std::make_shared<core::ReleaseRuntimeConfiguration>()),
      std::make_shared<services::NullFriendInviteRequestHandler>()};
  debug::NullDebugMenu debugMenu;
  assets::testing::FakeAttributesConfig attributesConfig;
  assets::ItemAttributeFactory attributes{*backend.Configs().ItemsConfig(), attributesConfig, nullptr, texts};
  ::testing_support::RecordingMatchFactory matchFactory;
  ScriptedClientFactory gameplayFactory;
  match_descriptors::MatchmakingDataFactory dataFactory{backend.Configs().ItemsConfig(), backend.Configs().BotsConfig(),
                                                        backend.Configs().MatchesConfig()};
  // Receives plain addresses of gameplayFactory and dataFactory. Both are declared above it, so
  // they exist before the client and outlive it.
  metagame::MatchmakingClient matchmaking{{backend.Client(), &backend.Queue(), &gameplayFactory, &dataFactory,
                                           Caches().RegionCache.get(), &backend.Login().Preferences()}};
  std::shared_ptr<MatchScreen> matchScreen = std::make_shared<MatchScreen>();
  // Null until StartSearch; MakeScreen alone does not set it.
  std::shared_ptr<MatchmakingViewController> screen;
  Log flips;
  // Raised by the screen's restart callback, as `cancels` is by the one StartSearch passes to
  // Setup.
  int restarts = 0;
  int cancels = 0;
};

}  // namespace match_flow::testing_support
