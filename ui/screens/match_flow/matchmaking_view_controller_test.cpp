// The matchmaking screen on the screen bench, driven by the fake backend's matchmaking routes and pushes and by the
// scripted gameplay client as the match server: the whole way into a match, each failure's message, the vibration,
// the cancel button, the back key, the restart guard and what runs after the screen closed.

#include "ui/screens/match_flow/matchmaking_view_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/descriptors/descriptor_test_support.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/match_server_test_support.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "platform/native/vibration.h"
#include "ui/screens/match_flow/matchmaking_flow_test_support.h"

namespace match_flow {
namespace {

using ::testing_support::ScriptedGameplayClient;
using Reply = ::testing_support::FakeBackend::Reply;

// The entry must match whole, arguments included. A check on the first part of an entry needs
// starts_with, as the failure cases use.
bool Has(const testing_support::Log& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

// A plain struct rather than the fixture itself, so that a test can build a fresh rig for each of
// its cases. Each `Flow t` has its own wireframe calls, reports and counters, and nothing a former
// case logged can satisfy the next one.
struct Flow : testing_support::MatchmakingFlowRig {
  std::string PlayerId() { return backend.Login().PlayerId(); }
  int32_t TourNumber() const { return backend.Configs().ToursConfig()->GetTourById(kTourId).TourNumber(); }
  // Reads the deck anew on every call and gives "" when it has no string or the string has no item
  // id. A test that compares before and after must therefore keep the earlier value in a variable.
  std::string ActiveString() const {
    const auto item = Caches().InventoryCache->ActiveDeck().TryGetItemInfo(gameplay_data::ItemType::String);
    return item && item->ItemId() ? *item->ItemId() : "";
  }
  // A string of the catalogue the player owns and has not equipped.
  std::string OtherOwnedString() const {
    // Takes the first owned string that is not the equipped one. With no such string the result is
    // "", which a caller that needs a real change has to check first.
    for (const auto& [id, config] :
         backend.Configs().ItemsConfig()->GetAllItemsOfType(gameplay_data::ItemType::String)) {
      if (id != ActiveString() && Caches().InventoryCache->HasItem(id)) return id;
    }
    return "";
  }
};

class MatchmakingViewControllerTest : public ::testing::Test, public Flow {};

TEST_F(MatchmakingViewControllerTest, TheBackendsPushAndTheMatchServerTakeTheScreenToTheMatch) {
  StartSearch();
  EXPECT_EQ(Routes().back(), metagame::MatchmakingClient::kFindMatchRoute);
  ScriptedGameplayClient& client = Found(Match());
  // Comparing the whole list checks two things at once: the client connected exactly once, and
  // with the token the player cache holds.
  ASSERT_EQ(client.connects, std::vector<std::string>{Caches().PlayerCache->PlayerAccessToken()});
  EXPECT_TRUE(client.consumable_suggestion);

  ToEquip(client);
  // An ASSERT, since the lines below index the first element and must not run on an empty list.
  ASSERT_EQ(client.equips.size(), 1u);
  EXPECT_EQ(client.equips[0].MatchId, "m-1");
  // The number is the player's id within the match, the same key the equip broadcast uses. The
  // match factory below gets the backend's player id instead.
  EXPECT_EQ(client.equips[0].PlayerId, 1);
  EXPECT_EQ(client.equips[0].ItemId, ActiveString());
  EXPECT_EQ(client.equips[0].AccessToken, Caches().PlayerCache->PlayerAccessToken());
  // Sending the equip message does not end the restart guard; the broadcast that follows does.
  EXPECT_TRUE(screen->CanRestart());

  // No frame runs between the broadcast and the checks: without an arena to load, the match screen
  // has to be the root by the time this call returns.
  client.BroadcastEquipped({{1, ActiveString()}, {2, ActiveString()}});
  EXPECT_EQ(flowWireframe.RootViewController(), matchScreen);
  EXPECT_EQ(matchScreen->presents, 1);
  EXPECT_EQ(client.readies, 1);
  EXPECT_EQ(client.latency_period, 1000);
  // The connection is handed over, not renewed. The match factory below must receive this very
  // client, still connected.
  EXPECT_EQ(client.disconnects, 0);
  ASSERT_EQ(matchFactory.calls.size(), 1u);
  EXPECT_EQ(matchFactory.calls[0].operation, "CreateTourClientMatch");
  EXPECT_EQ(matchFactory.calls[0].playerId, PlayerId());
  EXPECT_EQ(matchFactory.calls[0].client.get(), &client);
  // An empty arena starts at once, without the arena's loading view.
  EXPECT_TRUE(Has(flowWireframe.calls, "PresentLoadingView(loading)"));
  EXPECT_FALSE(Has(flowWireframe.calls, "PresentLoadingView(load_real_gameplay_scene)"));
  // The cast below gives null both for a missing handler and for one of another type, so this line
  // tells the two apart.
  EXPECT_NE(externalRequests.CurrentReplayRequestHandler(), nullptr);
  EXPECT_TRUE(
      std::dynamic_pointer_cast<services::NullReplayRequestHandler>(externalRequests.CurrentReplayRequestHandler()));

  // Raises one latency report by hand. Its three samples and the period of 1000 set above come out
  // as GameplayLatency(3,1000).
  client.latency({10, 20, 30});
  const std::string tour = std::to_string(TourNumber());
  // The whole log is compared, so the order counts and an extra report fails as surely as a
  // missing one. A report added anywhere on the way into a match has to be added here too.
  EXPECT_EQ(reports.reports, (testing_support::Log{
                                 "EnteredMatchmaking(" + tour + ")",
                                 "SetMatchMemory(" + tour + ",m-1,eu," + PlayerId() + "," + kOpponentId + ")",
                                 "FoundMatch(" + tour + ",m-1,10,player)",
                                 "EnteredMatch(" + tour + ",m-1,player,25,8)",
                                 "StartMatchEvent(" + tour + ",m-1," + PlayerId() + "," + kOpponentId + ")",
                                 "LogDeviceMemory(AfterCreateClientMatch,)",
                                 "GameplayLatency(3,1000)",
                             }));
  // The match screen took over: a late cancel message of the server no longer reaches this screen.
  client.CancelMatch();
  // Both traces of a cancel are ruled out: the report here and, below, a message with any text.
  EXPECT_FALSE(Has(reports.reports, "MatchCancelled"));
  EXPECT_TRUE(flowWireframe.calls.end() ==
              std::find_if(flowWireframe.calls.begin(), flowWireframe.calls.end(),
                           [](const std::string& call) { return call.starts_with("ShowMessage"); }));
}

TEST_F(MatchmakingViewControllerTest, TheStringChosenDuringTheCountdownIsSentAndTheServersIsEquipped) {
  const std::string chosen = OtherOwnedString();
  ASSERT_FALSE(chosen.empty());
  // Read before the deck changes, so it names the string equipped at the start. Finding it
  // equipped at the end can then only be the broadcast's doing, as the player's own choice was the
  // other one.
  const std::string confirmed = ActiveString();
  StartSearch();
  ScriptedGameplayClient& client = Found(Match());
  // The acceptance is driven step by step here, because the deck has to change between it and the
  // equip message.
  client.Prepare(Prepare(3));
  // Answering the pictures now keeps the sequence from waiting out the opponent picture's time
  // limit of 2 s.
  pictures->AnswerAll();
  // The change comes after the acceptance, so a screen that remembered the string at that point
  // would send the old one. The message has to take the deck as it stands when the countdown ends.
  Caches().InventoryCache->EquipItem(chosen);
  bench.RunSeconds(10.0f);
  ASSERT_EQ(client.equips.size(), 1u);
  EXPECT_EQ(client.equips[0].ItemId, chosen);
  client.BroadcastEquipped({{1, confirmed}});
  EXPECT_EQ(ActiveString(), confirmed);
}

TEST_F(MatchmakingViewControllerTest, ABroadcastWithoutTheOwnIdKeepsTheDeckAndStillStarts) {
  const std::string before = ActiveString();
  StartSearch();
  ScriptedGameplayClient& client = Found(Match());
  ToEquip(client);
  // Only id 2 is in the map, with a string unlike the equipped one. Taking any entry but the own
  // one would show as a changed deck, and insisting on an own entry would keep the match from
  // starting.
  client.BroadcastEquipped({{2, OtherOwnedString()}});
  EXPECT_EQ(ActiveString(), before);
  EXPECT_EQ(flowWireframe.RootViewController(), matchScreen);
}

TEST_F(MatchmakingViewControllerTest, TheArenaLoadsFirstAndTheSecondPlayerSeesItMirrored) {
  for (const bool second : {false, true}) {
    Flow t;
    t.UseArena();
    t.StartSearch();
    core::Json push = t.Match();
    // The player normally stands in teamA and the opponent in teamB. Swapping them makes the
    // player the second one, for whom the arena is expected to be flipped.
    if (second) std::swap(push["teamA"], push["teamB"]);
    ScriptedGameplayClient& client = t.Found(push);
    t.ToEquip(client);
    client.BroadcastEquipped({{1, t.ActiveString()}});
    EXPECT_TRUE(Has(t.flowWireframe.calls, "PresentLoadingView(load_real_gameplay_scene)")) << second;
    // Loading takes some frames, so the loop stops as soon as the match screen is the root. Ten
    // frames bound it: a load that never ends fails the check below instead of hanging the test.
    for (int frame = 0; frame < 10 && t.flowWireframe.RootViewController() != t.matchScreen; ++frame) {
      t.bench.RunFrames(1);
    }
    EXPECT_EQ(t.flowWireframe.RootViewController(), t.matchScreen) << second;
    EXPECT_TRUE(Has(t.flowWireframe.calls, "DismissLoading(load_real_gameplay_scene)")) << second;
    EXPECT_TRUE(Has(t.flowWireframe.calls, std::string("SetActiveScene(") + kArenaScene + ")")) << second;
    // Comparing the whole list also proves that the arena was set up once, not flipped and then
    // shown plain.
    EXPECT_EQ(t.flips, testing_support::Log{second ? "flip" : "plain"}) << second;
    EXPECT_TRUE(Has(t.reports.reports, "LogDeviceMemory(AfterCreateClientMatch,Tour1_arena)")) << second;
  }
}

TEST_F(MatchmakingViewControllerTest, EveryFailureClosesTheScreenWithItsMessage) {
  struct Case {
    const char* name;
    std::function<void(Flow&)> fail;
    std::string message;
    std::string report;
  };
  // Each case gives a way to fail, the key of the message to be shown and the beginning of the
  // report. The cases run from the request itself to a cancel after acceptance, and the checks
  // after them are the same for all.
  const std::vector<Case> cases = {
      {"request refused",
       [](Flow& t) {
         // The refusal has to be in place before the search starts, since starting it sends the
         // request.
         t.backend.AnswerOnce(metagame::MatchmakingClient::kFindMatchRoute, Reply::Error("ZET-409", "busy"));
         t.StartSearch();
       },
       "overlay_find_match", "MatchmakingError(ZET-409,"},
      {"push that does not read",
       [](Flow& t) {
         t.StartSearch();
         core::Json push = t.Match();
         // The push stays well formed but its first team is empty, so reading it yields a fault
         // and no match. The report must carry that fault's own code.
         push["teamA"] = core::Json::array();
         t.backend.Push(metagame::MatchmakingClient::kFoundMatchRoute, push);
       },
       "overlay_find_match", std::string("MatchmakingError(") + metagame::MatchPushFault::kNoTeamCode},
      {"join refused",
       [](Flow& t) {
         t.StartSearch();
         t.Found(t.Match()).FailJoin(7, "full");
       },
       "match_connection_error", "MatchmakingError(7,"},
      {"server cancelled before acceptance",
       [](Flow& t) {
         t.StartSearch();
         // Before acceptance the cancel comes through CancelMatch, in the next case through the
         // event RaiseCancelled raises. Both have to end in the same message and report.
         t.Found(t.Match()).CancelMatch();
       },
       "match_timeout_error", "MatchCancelled"},
      {"server cancelled after acceptance",
       [](Flow& t) {
         t.StartSearch();
         ScriptedGameplayClient& client = t.Found(t.Match());
         client.Prepare(t.Prepare());
         client.RaiseCancelled();
       },
       "match_timeout_error", "MatchCancelled"},
  };
  for (const Case& c : cases) {
    Flow t;
    if (testing_support::Log* log = &t.flowWireframe.calls) log->clear();
    c.fail(t);
    t.backend.Deliver();
    EXPECT_TRUE(Has(t.flowWireframe.calls, "ShowMessage(" + c.message + ")")) << c.name;
    // Only the beginning is compared. "MatchmakingError(7," fixes the code and leaves the text
    // after it open.
    EXPECT_TRUE(std::any_of(t.reports.reports.begin(), t.reports.reports.end(), [&](const std::string& r) {
      return r.starts_with(c.report);
    })) << c.name;
    // Checked before any time has run: the creator's callback belongs to the start of the exit
    // animation, not to its end.
    EXPECT_EQ(t.cancels, 1) << c.name;
    t.bench.RunSeconds(3.0f);
    EXPECT_FALSE(t.screen->Presented()) << c.name << ": the exit animation ends in a self-dismissal";
    // A found match's connection goes with the screen.
    const auto disconnects = std::count(t.gameplayFactory.lives->begin(), t.gameplayFactory.lives->end(), "Disconnect");
    // Compared with the number of clients made, so a case that built none expects no disconnect
    // and every other expects exactly one for its client.
    EXPECT_EQ(disconnects, static_cast<int64_t>(t.gameplayFactory.made.size())) << c.name;
    // Holds for the cancel after acceptance as well, where the restart guard is already armed.
    EXPECT_EQ(t.restarts, 0) << c.name;
  }
}

TEST_F(MatchmakingViewControllerTest, NothingOfAClosedScreenRunsWhenTheServerAnswersLate) {
  StartSearch();
  ScriptedGameplayClient& client = Found(Match());
  screen->OnApplicationPause(true);  // a found match goes on in the background
  EXPECT_EQ(cancels, 0);
  // Copies of the client's callbacks, because the client is destroyed below before they are
  // called. Calling them through `client` at that point would touch a dead object.
  const auto beforeJoin = client.before_join;
  const auto prepared = client.prepared;
  screen->DismissImplementation();  // the hub took the screen away
  // The log belongs to the factory, not to the client, and so can still be read once the client is
  // gone.
  EXPECT_EQ(*gameplayFactory.lives, testing_support::Log{"Disconnect"});
  bench.RunFrames(1);  // released a frame later, as a close inside the client's own poll needs
  EXPECT_EQ(*gameplayFactory.lives, (testing_support::Log{"Disconnect", "Destroyed"}));
  // The late answers come in their usual order. Were they not guarded, the second would report the
  // entry into the match and arm the restart guard, and the regained focus after it would restart
  // the client.
  beforeJoin();
  prepared(Prepare());
  screen->OnApplicationFocus(true);
  EXPECT_FALSE(std::any_of(reports.reports.begin(), reports.reports.end(),
                           [](const std::string& r) { return r.starts_with("EnteredMatch("); }));
  EXPECT_FALSE(screen->CanRestart());
  EXPECT_EQ(restarts, 0);
}

TEST_F(MatchmakingViewControllerTest, TheClientRestartsOnceBetweenAcceptanceAndTheBroadcast) {
  struct Case {
    const char* name;
    std::function<void(Flow&, ScriptedGameplayClient&)> lose;
  };
  const std::vector<Case> cases = {
      {"connection lost", [](auto&, ScriptedGameplayClient& client) { client.RaiseDisconnected(); }},
      {"focus regained", [](Flow& t, auto&) { t.screen->OnApplicationFocus(true); }},
  };
  // Each case loses the match three times, once before acceptance and twice after. The restart
  // count goes 0, 1 and stays at 1, so the guard has to be spent by the first restart.
  for (const Case& c : cases) {
    Flow t;
    t.StartSearch();
    ScriptedGameplayClient& client = t.Found(t.Match());
    c.lose(t, client);
    EXPECT_EQ(t.restarts, 0) << c.name << ": not before acceptance";
    client.Prepare(t.Prepare());
    c.lose(t, client);
    c.lose(t, client);
    EXPECT_EQ(t.restarts, 1) << c.name;
  }
  // After the broadcast a lost connection is the match's matter.
  StartSearch();
  ScriptedGameplayClient& client = Found(Match());
  ToEquip(client);
  client.BroadcastEquipped({{1, ActiveString()}});
  client.RaiseDisconnected();
  // Both ways of losing the match are tried after the broadcast, on the fixture's own rig, and
  // neither may restart the client now.
  screen->OnApplicationFocus(true);
  EXPECT_EQ(restarts, 0);
}

TEST_F(MatchmakingViewControllerTest, AMatchVibratesOnlyWhenFoundAfterTheElapsedTime) {
  struct Case {
    float waitSeconds;
    bool present;
    int64_t vibrations;
  };
  // The default VibrateOnMatchFoundAfterElapsedTime is 5 s.
  const Case cases[] = {{4.5f, true, 0}, {5.5f, true, 1}, {6.0f, false, 0}};
  for (const Case& c : cases) {
    Flow t;
    t.screen = t.MakeScreen(t.MakeTourHandler());
    t.screen->Setup(100, kTourId, nullptr, nullptr, nullptr);
    if (c.present) t.screen->Present();
    t.bench.RunSeconds(c.waitSeconds);
    // Reset right before the match is found, so that only a vibration caused by MatchFound is
    // counted.
    native::Vibration::Of(t.bench.World()).ResetCount();
    // The push is read here and handed to MatchFound directly. That leaves the handler's events
    // out, so the screen that was never presented can be given a match as well.
    auto read =
        metagame::ReadFoundMatch(t.Match(), kTourId, t.dataFactory, t.gameplayFactory, t.backend.Login().Preferences());
    // std::get below throws when the variant holds the fault instead, hence the ASSERT.
    ASSERT_TRUE(std::holds_alternative<metagame::FoundMatch>(read));
    const auto& found = std::get<metagame::FoundMatch>(read);
    t.screen->MatchFound(found.data, found.client, found.tolerances);
    EXPECT_EQ(native::Vibration::Of(t.bench.World()).Count(), c.vibrations) << c.waitSeconds;
  }
}

TEST_F(MatchmakingViewControllerTest, TheCancelButtonNeverComesBackOnceTheMatchWasFound) {
  StartSearch();
  MatchmakingView& view = *screen->TView();
  EXPECT_FALSE(view.CancelButtonVisible());
  // 3.5 s is enough for the button to appear when nothing is found. The second rig below runs for
  // 4 s, so there its absence is due to the found match and not to too short a wait.
  bench.RunSeconds(3.5f);
  EXPECT_TRUE(view.CancelButtonVisible());

  Flow t;
  t.StartSearch();
  t.Found(t.Match());
  t.bench.RunSeconds(4.0f);
  EXPECT_FALSE(t.screen->TView()->CancelButtonVisible());
  t.screen->Back();  // hidden cancel, closed list: nothing
  t.backend.Deliver();
  EXPECT_FALSE(Has(t.Routes(), metagame::MatchmakingClient::kCancelMatchRoute));
}

TEST_F(MatchmakingViewControllerTest, BackCancelsOnlyWhileTheCancelButtonShows) {
  StartSearch();
  screen->Back();
  // Delivered before looking at the routes, so that a cancel request sent by mistake would have
  // shown up.
  backend.Deliver();
  EXPECT_FALSE(Has(Routes(), metagame::MatchmakingClient::kCancelMatchRoute));
  bench.RunSeconds(3.5f);
  screen->Back();
  backend.Deliver();
  EXPECT_TRUE(Has(Routes(), metagame::MatchmakingClient::kCancelMatchRoute));
  // One callback for two presses of the back key: the first, with the button still hidden, did
  // nothing.
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(Has(reports.reports, "PressedCancelMatchmaking(" + std::to_string(TourNumber()) + ")"));
}

TEST_F(MatchmakingViewControllerTest, PresentingTwiceHearsEachHandlerEventOnce) {
  StartSearch();
  // Presenting again must replace the subscriptions to the handler, not add to them. With two
  // sets, one found match would connect its client twice and be reported twice.
  screen->Present();
  backend.Deliver();
  backend.Push(metagame::MatchmakingClient::kFoundMatchRoute, Match());
  // Two requests went out, each with its push subscription; the screen connected each client it heard of once.
  for (ScriptedGameplayClient* client : gameplayFactory.made) EXPECT_EQ(client->connects.size(), 1u);
  const auto found = std::count_if(reports.reports.begin(), reports.reports.end(),
                                   [](const std::string& r) { return r.starts_with("FoundMatch"); });
  // Two requests may well yield two clients, so the reports are measured against the clients made
  // rather than against a fixed number.
  EXPECT_EQ(found, static_cast<int64_t>(gameplayFactory.made.size()));
}

TEST_F(MatchmakingViewControllerTest, ABotOpponentIsReportedAsABot) {
  // Bots need their skill's physics, which the descriptor configs carry.
  match_descriptors::testing::DescriptorConfigs descriptors;
  // Takes the place of the rig's own data factory, with the bot configs of the descriptors; the
  // items and matches configs are still the backend's.
  match_descriptors::MatchmakingDataFactory botData{backend.Configs().ItemsConfig(), descriptors.bots,
                                                    backend.Configs().MatchesConfig()};
  // This id in the opponent's place is what makes the screen treat the opponent as a bot; the
  // skill set below is extra data the reading needs.
  core::Json push = Match(MatchmakingViewController::kBotPlayerId);
  push["teamB"][0]["botSkill"] = "easy";
  auto read = metagame::ReadFoundMatch(push, kTourId, botData, gameplayFactory, backend.Login().Preferences());
  ASSERT_TRUE(std::holds_alternative<metagame::FoundMatch>(read));
  const auto& found = std::get<metagame::FoundMatch>(read);
  StartSearch();
  screen->MatchFound(found.data, found.client, found.tolerances);
  networking::PrepareMatchMessage message = Prepare();
  // The message has to name the two players of this match, so the bot's id is mapped here: the
  // player is 1, the bot 2.
  message.GameIds = {{PlayerId(), 1}, {MatchmakingViewController::kBotPlayerId, 2}};
  // The search adds no client of its own here, so the last one made is the one read from the push
  // above.
  gameplayFactory.made.back()->Prepare(message);
  const std::string tour = std::to_string(TourNumber());
  // The same report as for a human opponent except for its last word, which reads "player" there.
  EXPECT_TRUE(Has(reports.reports, "FoundMatch(" + tour + ",m-1,10,bot)"));
  EXPECT_TRUE(Has(reports.reports, "EnteredMatch(" + tour + ",m-1,bot,25,8)"));
}

// Gameplay clients over the real UDP transport, on the bench's world, for the found match's address.
class UdpClients final : public metagame::IGameplayClientFactory {
 public:
  explicit UdpClients(engine::World& world) : world_(world) {}
  // Uses the match id and the address it is given. The networking config, the API and the last
  // string are ignored, as the transport gets its own configuration below.
  std::unique_ptr<networking::IGameplayClient> CreateGameplayClient(const std::string& matchId, const std::string& ip,
                                                                    int32_t port, const networking::NetworkingConfig&,
                                                                    networking::API, const std::string&) override {
    networking::UdpLibraryConfig config;
    config.DisconnectTimeout = 300;  // an unanswered connect gives up in a moment
    return std::make_unique<networking::GameplayClient>(
        matchId, ip, port,
        std::make_unique<udp::UdpLibraryClient>(world_, config, std::make_shared<networking::NullLatencyMonitor>()));
  }
  std::unique_ptr<networking::IClient> CreateGameClient(const networking::NetworkingConfig&, networking::API,
                                                        const std::string&) override {
    return nullptr;
  }

 private:
  // Held by reference, so the world must outlive this factory and the clients it makes.
  engine::World& world_;
};

// A join the match server refuses, and a connect nobody answers, over the real transport: the failure arrives inside
// the transport's poll of the very client the screen lets go of, which must outlive that poll. The screen closes with
// its message and keeps what happened, for the headless play's line.
TEST_F(MatchmakingViewControllerTest, AJoinRefusedOrUnansweredOverTheTransportClosesTheScreenAndNamesTheServer) {
  // The server side has a world of its own, apart from the screen's. It is declared before the
  // servers that depend on it and so is destroyed after them.
  engine::World serverWorld;
  core::CoroutineWrapper serverHost{serverWorld, "host"};
  networking::testing::NoBots bots;
  udp::UdpLibraryServer server{serverHost, bots, std::make_shared<core::ManualDeviceClock>(1'000'000),
                               udp::UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  server.Configure(networking::NetworkingConfig());
  // Port 0 lets the system choose a free one, which the case table then asks for. No fixed port
  // can clash with another process.
  ASSERT_TRUE(server.Listen(0));
  // Knows the match, not the player's token.
  networking::testing::ScriptedMatchServer script{
      "m-1", "another-token",
      [&](int16_t type, networking::GameNetworkMessageDelegate handler) { server.RegisterHandler(type, handler); }};
  // Exists only to obtain a port on which nobody answers: it listens, gives its number and stops
  // before any case runs.
  udp::UdpLibraryServer closed{serverHost, bots, std::make_shared<core::ManualDeviceClock>(0),
                               udp::UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  closed.Configure(networking::NetworkingConfig());
  ASSERT_TRUE(closed.Listen(0));
  // Has to be read while the server still listens.
  const int32_t closedPort = closed.ListeningPort();
  closed.Stop();

  struct Case {
    const char* name;
    int32_t port;
    const char* code;
    const char* message;
  };
  const Case cases[] = {
      {"refused", static_cast<int32_t>(server.ListeningPort()), "403", "You're not allowed to join the match."},
      {"unanswered", closedPort, "520", networking::GameplayClient::kConnectFailedText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Flow t;
    UdpClients clients(t.bench.World());
    core::Json push = t.Match();
    // Only the port is replaced; the push keeps its host, which the outcome must name together
    // with this port.
    push["port"] = c.port;
    auto read = metagame::ReadFoundMatch(push, kTourId, t.dataFactory, clients, t.backend.Login().Preferences());
    ASSERT_TRUE(std::holds_alternative<metagame::FoundMatch>(read));
    // A weak reference, so the test can see when the client is destroyed without keeping it alive
    // itself.
    std::weak_ptr<networking::IGameplayClient> client = std::get<metagame::FoundMatch>(read).client;
    t.StartSearch();
    {
      // The inner scope ends this reference before `read` is overwritten, which destroys the
      // object it refers to.
      const auto& found = std::get<metagame::FoundMatch>(read);
      t.screen->MatchFound(found.data, found.client, found.tolerances);
    }
    read = metagame::MatchPushFault{};  // the screen holds the client alone now
    // Taken while the screen is open. The shared pointer keeps the record readable after the
    // screen has closed.
    const auto outcome = t.screen->Outcome();
    // ENet's connect time-out runs on the real clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Ends on the message or at the deadline; in the second case the ASSERT after the loop reports
    // the failure.
    while (!Has(t.flowWireframe.calls, "ShowMessage(match_connection_error)") &&
           std::chrono::steady_clock::now() < deadline) {
      // The server runs on this same thread and handles nothing unless it is polled, so each round
      // lets it and the screen's world advance in turn.
      server.Update();
      t.bench.RunFrames(1);
      std::this_thread::yield();
    }
    ASSERT_TRUE(Has(t.flowWireframe.calls, "ShowMessage(match_connection_error)"));
    t.bench.RunSeconds(3.0f);
    EXPECT_FALSE(t.screen->Presented()) << "the exit animation ends in a self-dismissal";
    // Runs after the frames above, since the failure arrives during the client's own poll and the
    // release has to wait until that is over.
    EXPECT_TRUE(client.expired()) << "the client goes once its poll is over";
    // The record must tell both failures apart by port, code and text, although the player sees
    // the same message for each.
    EXPECT_EQ(outcome->server, "127.0.0.1:" + std::to_string(c.port));
    EXPECT_EQ(outcome->joinCode, c.code);
    EXPECT_EQ(outcome->joinMessage, c.message);
    EXPECT_EQ(t.restarts, 0);
  }
  server.Stop();
}

}  // namespace
}  // namespace match_flow
