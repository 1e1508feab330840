#include "server/routing/gameplay_match_router.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "google/protobuf/io/coded_stream.h"
#include "google/protobuf/io/zero_copy_stream_impl_lite.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "platform/engine/world.h"
#include "server/cluster_server_test_support.h"
#include "server/gameplay_match_remote.h"
#include "server/rooms/room_test_support.h"
#include "server/routing/router_test_support.h"
#include "server/server_config_client.h"
#include "services/dispatcher/main_thread_dispatcher.h"

namespace server::rooms {
namespace {

using gameplay_data::Team;
using networking::GameplayMsg;
using networking::HandlerResult;
using testing::MatchmakingSeat;

networking::JoinMatchMessage Join(const std::string& matchId, const std::string& token) {
  networking::JoinMatchMessage join;
  join.MatchId = matchId;
  join.AccessToken = token;
  return join;
}

networking::EndMatchMessage EndOf(const std::string& matchId, const std::string& token, int32_t playerScore) {
  networking::EndMatchMessage end;
  end.MatchId = matchId;
  end.AccessToken = token;
  end.PlayerScore = playerScore;
  return end;
}

void Expect(const HandlerResult& result, int32_t code, const std::string& error) {
  EXPECT_EQ(result.code, code);
  EXPECT_EQ(result.error, error);
}

// A router over a scripted gameplay server; the test's fixture gives the remote it reports to.
class RouterFixture : public ::testing::Test {
 protected:
  RouterFixture() {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), log_));
  }

  ~RouterFixture() override { core::Logger::Install(nullptr); }

  virtual GameplayMatchRouter& Router() = 0;
  GameplayMatchRouter MakeRouter(IGameplayMatchRemote& remote) {
    return GameplayMatchRouter{server_,
                               remote,
                               simulations_,
                               std::make_shared<testing::RecordingUploader>(),
                               std::make_shared<ServerConfigCollection>(catalogue_, nullptr, nullptr, "hash"),
                               networking::API::UdpLibrary,
                               settings_,
                               timers_,
                               metrics_};
  }

  gameplay_data::ServerMatchmakingData Data(const std::string& matchId, const std::string& secondToken = "tok-2",
                                            std::vector<gameplay_data::BotProfile> bots = {}) const {
    return gameplay_data::ServerMatchmakingData(
        matchId, "T1", 1.0f, 7, MatchmakingSeat(*catalogue_, "p-1", "tok-1", Team::A),
        MatchmakingSeat(*catalogue_, "p-2", secondToken, Team::B, bots.empty() ? "" : "Easy"), std::move(bots), 3,
        "normalMatch");
  }
  std::shared_ptr<testing::RecordingConnection> Connection(int32_t id) { return server_.pool.Connect(id); }
  void JoinBoth(const std::string& matchId) {
    Connection(1);
    Connection(2);
    Expect(server_.Receive(1, GameplayMsg::JoinMatch, Join(matchId, "tok-1")), 200, "");
    Expect(server_.Receive(2, GameplayMsg::JoinMatch, Join(matchId, "tok-2")), 200, "");
  }
  // A tour match created, joined by both seats (on the connections given) and started.
  void StartTourMatch(const std::string& matchId, int32_t first = 1, int32_t second = 2) {
    Router().ReceivedCreateMatch(Data(matchId));
    Connection(first);
    Connection(second);
    server_.Receive(first, GameplayMsg::JoinMatch, Join(matchId, "tok-1"));
    server_.Receive(second, GameplayMsg::JoinMatch, Join(matchId, "tok-2"));
    for (int32_t c : {first, second}) server_.Receive(c, GameplayMsg::ReadyForMatch, networking::NullMessage{});
  }
  // The logged lines holding every one of `texts`.
  int LinesWith(std::initializer_list<std::string> texts) const {
    int n = 0;
    for (const std::string& line : log_->Lines()) {
      n += std::all_of(texts.begin(), texts.end(),
                       [&line](const std::string& text) { return line.find(text) != std::string::npos; });
    }
    return n;
  }
  std::string Log() const {
    std::string all;
    for (const std::string& line : log_->Lines()) all += line + "\n";
    return all;
  }

  // First: the router logs into it until its last line.
  std::shared_ptr<core::RecordingLogSink> log_ = std::make_shared<core::RecordingLogSink>();
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = testing::TestCatalogue();
  testing::ScriptedGameplayServer server_;
  testing::RecordingRemote remote_;
  testing::NoSimulations simulations_;
  ServerDefines settings_;
  RoomTimers timers_;
  testing::RecordingMetrics metrics_;
};

class RouterTest : public RouterFixture {
 protected:
  RouterTest() {
    router_.OnMatchCreated = [this](int32_t index, const std::string&) { created_.push_back(index); };
    router_.OnMatchDestroyed = [this](int32_t index, const std::string&) { destroyed_.push_back(index); };
  }
  GameplayMatchRouter& Router() override { return router_; }

  GameplayMatchRouter router_ = MakeRouter(remote_);
  std::vector<int32_t> created_;
  std::vector<int32_t> destroyed_;
};

TEST_F(RouterTest, CreateJoinHandshakeEndReportAnswer) {
  const protos::CreateMatchResponse answer = router_.ReceivedCreateMatch(Data("m-1"));
  EXPECT_EQ(answer.code(), "ZET-200");
  EXPECT_EQ(answer.pingtimeout(), 500u);
  EXPECT_EQ(answer.resendtimeout(), 1200u);
  EXPECT_EQ(answer.maxconnectionattempt(), 10u);
  EXPECT_EQ(answer.disconnecttimeout(), 4000u);
  EXPECT_FLOAT_EQ(answer.maxttl(), 2.0f);
  EXPECT_FLOAT_EQ(answer.fixeddeltatime(), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(answer.minstroketime(), 0.1f);
  EXPECT_EQ(answer.connectionapi(), "UdpLibrary");
  EXPECT_EQ(metrics_.CountOf(GameplayMatchRouter::kMatchServerCreateMetric), 1);
  EXPECT_EQ(created_, std::vector<int32_t>{3});

  JoinBoth("m-1");
  EXPECT_EQ(router_.FindMatchForConnection(2), "m-1");
  for (int32_t id : {1, 2}) EXPECT_EQ(server_.pool.connections[id]->CountOf(GameplayMsg::PrepareMatch), 1);
  for (int32_t id : {1, 2}) Expect(server_.Receive(id, GameplayMsg::ReadyForMatch, networking::NullMessage{}), 200, "");
  EXPECT_TRUE(router_.Matches().at("m-1")->Started());

  networking::EndMatchMessage end;
  end.MatchId = "m-1";
  end.AccessToken = "tok-1";
  end.PlayerScore = 7;
  Expect(server_.Receive(1, GameplayMsg::EndMatch, end), 200, "");
  ASSERT_EQ(remote_.reports.size(), 1u);
  EXPECT_EQ(remote_.reports[0].rfind("tour ", 0), 0u);
  // Not authoritative: only the sender receives the answer.
  EXPECT_EQ(server_.pool.connections[1]->CountOf(GameplayMsg::EndMatch), 1);
  EXPECT_EQ(server_.pool.connections[2]->CountOf(GameplayMsg::EndMatch), 0);
}

TEST_F(RouterTest, ADuplicateCreateAnswersOnlyConflictAndKeepsTheRoom) {
  router_.ReceivedCreateMatch(Data("m-1"));
  Connection(1);
  server_.Receive(1, GameplayMsg::JoinMatch, Join("m-1", "tok-1"));
  for (auto create : {&GameplayMatchRouter::ReceivedCreateMatch, &GameplayMatchRouter::ReceivedCreateTournamentMatch,
                      &GameplayMatchRouter::ReceivedCreateFriendMatch}) {
    const protos::CreateMatchResponse answer = (router_.*create)(Data("m-1"));
    EXPECT_EQ(answer.code(), "ZET-409");
    EXPECT_EQ(answer.pingtimeout(), 0u);
    EXPECT_EQ(answer.connectionapi(), "");
  }
  EXPECT_EQ(metrics_.CountOf(GameplayMatchRouter::kMatchServerCreateMetric), 1);
  EXPECT_EQ(router_.Matches().at("m-1")->GetConnectionCount(), 1);
}

TEST_F(RouterTest, OnlyTourRoomsCountTheirCreationAndFriendAnswersCarryTheSettings) {
  settings_.pingTimeout = 777;
  EXPECT_EQ(router_.ReceivedCreateTournamentMatch(Data("t-1")).pingtimeout(), 500u);
  EXPECT_EQ(router_.ReceivedCreateFriendMatch(Data("f-1")).pingtimeout(), 777u);
  EXPECT_EQ(metrics_.CountOf(GameplayMatchRouter::kMatchServerCreateMetric), 0);
  EXPECT_EQ(router_.GetMatchesCount(), 2);
}

TEST_F(RouterTest, RefusedJoinsAnswerJoinMatchErrorAndRecordNothing) {
  router_.ReceivedCreateMatch(Data("m-1"));
  struct Case {
    std::string matchId, token;
    int32_t code;
    std::string text;
  };
  const Case cases[] = {{"nope", "tok-1", 404, "Match not found."},
                        {"", "tok-1", 404, "Match not found."},
                        {"m-1", "foreign", 403, "You're not allowed to join the match."}};
  for (const Case& c : cases) {
    auto connection = Connection(5);
    Expect(server_.Receive(5, GameplayMsg::JoinMatch, Join(c.matchId, c.token)), c.code, c.text);
    const auto error = connection->Last<networking::GameplayErrorMessage>(GameplayMsg::JoinMatchError);
    EXPECT_EQ(error.Code, c.code);
    EXPECT_EQ(error.Message, c.text);
    EXPECT_EQ(router_.FindMatchForConnection(5), "");
  }
}

TEST_F(RouterTest, MessagesFromAConnectionThatNeverJoined) {
  auto connection = Connection(9);
  Expect(server_.Receive(9, GameplayMsg::PreparingMatch, networking::NullMessage{}), 500, "");
  Expect(server_.Receive(9, GameplayMsg::ReadyForMatch, networking::NullMessage{}), 404, "Match not found");
  Expect(server_.Receive(9, GameplayMsg::Input, networking::InputMessage{}), 404, "Match not found");
  Expect(server_.Receive(9, GameplayMsg::RequestTransmission, networking::NullMessage{}), 404, "Match not found");
  Expect(server_.Receive(9, GameplayMsg::Healthcheck, networking::NullMessage{}), 200, "");
  EXPECT_EQ(connection->CountOf(GameplayMsg::Healthcheck), 1);
  networking::EndMatchMessage end;
  end.MatchId = "gone";
  Expect(server_.Receive(9, GameplayMsg::EndMatch, end), 404, "Match {matchId} not found.");
  server_.Disconnect(9);
  EXPECT_EQ(connection->disposed, 1);
}

TEST_F(RouterTest, CheatsNeedTheSettingThenWinLoseAndCancelInOrder) {
  router_.ReceivedCreateMatch(Data("m-1"));
  JoinBoth("m-1");
  networking::GameplayCheatMessage cheat;
  cheat.MatchId = "m-1";
  cheat.AccessToken = "tok-1";
  cheat.Cheat = {};
  cheat.Cheat.CancelMatch = true;
  Expect(server_.Receive(1, GameplayMsg::GameplayFeaturesCheat, cheat), 401, "Cheats are disabled.");
  EXPECT_EQ(router_.GetMatchesCount(), 1);

  settings_.cheatsEnabled = true;
  cheat.AccessToken = "foreign";
  Expect(server_.Receive(1, GameplayMsg::GameplayFeaturesCheat, cheat), 403,
         "You're not allowed to join the match {matchId}.");
  cheat.AccessToken = "tok-1";
  Expect(server_.Receive(1, GameplayMsg::GameplayFeaturesCheat, cheat), 200, "");
  EXPECT_EQ(router_.GetMatchesCount(), 0);
  EXPECT_EQ(server_.pool.connections[2]->CountOf(GameplayMsg::CancelMatch), 1);
  EXPECT_EQ(remote_.cancelled, std::vector<std::string>{"m-1"});
  EXPECT_EQ(router_.FindMatchForConnection(1), "");
}

TEST_F(RouterTest, ABotIsRecordedAndJoinedAtCreationAndTheHumanJoinPreparesBoth) {
  router_.ReceivedCreateMatch(Data("b-1", "bot-1", {gameplay_data::BotProfile("bot-1")}));
  EXPECT_EQ(router_.FindMatchForConnection(-1), "b-1");
  auto bot = server_.pool.connections.at(-1);
  Connection(1);
  Expect(server_.Receive(1, GameplayMsg::JoinMatch, Join("b-1", "tok-1")), 200, "");
  EXPECT_EQ(bot->CountOf(GameplayMsg::PrepareMatch), 1);
  EXPECT_EQ(server_.pool.connections[1]->CountOf(GameplayMsg::PrepareMatch), 1);
}

TEST_F(RouterTest, ABotWithoutItsSeatIsRefusedBeforeAnythingIsRegistered) {
  const auto answer = router_.ReceivedCreateMatch(Data("b-1", "tok-2", {gameplay_data::BotProfile("bot-1")}));
  EXPECT_EQ(answer.code(), "ZET-400");
  EXPECT_EQ(router_.GetMatchesCount(), 0);
  EXPECT_TRUE(created_.empty());
  timers_.Advance(30);
  EXPECT_TRUE(remote_.cancelled.empty());
}

TEST_F(RouterTest, LosingTheLastPlayerRemovesTheRoomAndTellsTheBackendUnlessEnded) {
  router_.ReceivedCreateMatch(Data("m-1"));
  JoinBoth("m-1");
  server_.Disconnect(1);
  EXPECT_EQ(router_.GetMatchesCount(), 1);
  server_.Disconnect(2);
  EXPECT_EQ(router_.GetMatchesCount(), 0);
  EXPECT_EQ(metrics_.CountOf(GameplayMatchRouter::kMatchServerDestroyMetric), 1);
  EXPECT_EQ(destroyed_, std::vector<int32_t>{3});
  EXPECT_EQ(remote_.cancelled, std::vector<std::string>{"m-1"});
  // A late message for the removed room is answered as for one that never existed.
  Expect(server_.Receive(1, GameplayMsg::JoinMatch, Join("m-1", "tok-1")), 404, "Match not found.");
}

// The last player of a started match leaves while a leave's forfeit waits (a forfeit time-out is set): no one is left
// to come back, so the forfeits are due at once, in the order the seats left, as end reports and no cancellation (a
// cancel gives a tournament's entry back). An authoritative server, whose tournament leaves forfeit nothing, ends it
// with the forfeit of the seat gone first (a seat that came back and left again went at its last leave), never the
// one who stayed. A match that never started is still cancelled.
TEST_F(RouterTest, TheLastLeaveOfAStartedMatchEndsItWithTheLeaversForfeitsInsteadOfACancel) {
  settings_.matchAutoForfeitTimeout = 30;
  using Ids = std::vector<std::vector<std::string>>;
  const struct {
    const char* name;
    bool tournament;
    bool started;
    bool authoritative;
    bool firstBack;
    std::vector<std::string> reports;
    Ids forfeiters;
  } cases[] = {
      {"tour", false, true, false, false, {"tour"}, Ids{{"p-1"}, {"p-1"}}},
      {"tournament", true, true, false, false, {"tournament"}, Ids{{"p-1"}, {"p-1"}}},
      {"authoritative tournament", true, true, true, false, {"tournament"}, Ids{{"p-1"}}},
      {"authoritative tournament, the first back and gone last", true, true, true, true, {"tournament"}, Ids{{"p-2"}}},
      {"never started", true, false, false, false, {}, Ids{}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings_.isAuthoritative = c.authoritative;
    remote_.reports.clear();
    remote_.forfeiters.clear();
    remote_.cancelled.clear();
    const std::string id = "m-" + std::to_string(++n);
    c.tournament ? router_.ReceivedCreateTournamentMatch(Data(id)) : router_.ReceivedCreateMatch(Data(id));
    JoinBoth(id);
    if (c.started) {
      for (int32_t seat : {1, 2}) server_.Receive(seat, GameplayMsg::ReadyForMatch, networking::NullMessage{});
    }
    server_.Disconnect(1);
    EXPECT_TRUE(remote_.reports.empty()) << "the forfeit waits for the seat's return";
    if (c.firstBack) {
      Connection(3);
      Expect(server_.Receive(3, GameplayMsg::JoinMatch, Join(id, "tok-1")), 200, "");
    }
    server_.Disconnect(2);
    if (c.firstBack) server_.Disconnect(3);
    EXPECT_EQ(router_.GetMatchesCount(), 0);
    EXPECT_EQ(remote_.cancelled, c.started ? std::vector<std::string>{} : std::vector<std::string>{id});
    EXPECT_EQ(remote_.forfeiters, c.forfeiters);
    for (const std::string& report : remote_.reports) EXPECT_EQ(report.rfind(c.reports.at(0) + " ", 0), 0u);
    timers_.Advance(settings_.matchAutoForfeitTimeout + 1);
    EXPECT_EQ(remote_.forfeiters.size(), c.forfeiters.size()) << "each forfeit comes once";
  }
}

// A link lost because the server itself went unserviced past the link time-out (a stopped process) is no leave: the
// match without an end is cancelled, nobody charged, said in one line, and its other links lost the same way change
// nothing more. Who left while the server ran still forfeits, and a match a leave ended keeps that end.
TEST_F(RouterTest, LinksLostToTheServersOwnStallCancelAMatchWithoutAnEndInsteadOfForfeitingIt) {
  settings_.matchAutoForfeitTimeout = 30;
  const struct {
    const char* name;
    bool firstLeftBefore;
    bool firstBack;
    std::vector<std::string> cancelled;
    std::vector<std::vector<std::string>> forfeiters;
  } cases[] = {
      {"both links lost to the stall", false, false, {"m-1"}, {}},
      {"the first left while the server ran", true, false, {}, {{"p-1"}, {"p-1"}}},
      {"the first left and came back before the stall", false, true, {"m-1"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    remote_.forfeiters.clear();
    remote_.cancelled.clear();
    log_->Clear();
    StartTourMatch("m-1");
    if (c.firstBack) {
      server_.Disconnect(1);
      Connection(1);
      Expect(server_.Receive(1, GameplayMsg::JoinMatch, Join("m-1", "tok-1")), 200, "");
    }
    for (int32_t seat : {1, 2}) server_.pool.connections[seat]->ownStall = seat == 2 || !c.firstLeftBefore;
    server_.Disconnect(1);
    server_.Disconnect(2);
    EXPECT_EQ(router_.GetMatchesCount(), 0);
    EXPECT_EQ(remote_.cancelled, c.cancelled);
    EXPECT_EQ(remote_.forfeiters, c.forfeiters);
    EXPECT_EQ(LinesWith({"m-1", "ended without a result"}), c.cancelled.empty() ? 0 : 1) << Log();
  }
}

// A stop waits only for rooms whose match runs or whose end no backend has taken: a room whose seated players all
// ended the match, reported, waits for its players to leave but holds no stop back.
TEST_F(RouterTest, AStopWaitsForARoomUntilEverySeatedPlayerEndedAndTheReportsReachedABackend) {
  StartTourMatch("m-1");
  EXPECT_EQ(router_.GetMatchesToDrainCount(), 1);
  server_.Receive(1, GameplayMsg::EndMatch, EndOf("m-1", "tok-1", 7));
  EXPECT_EQ(router_.GetMatchesToDrainCount(), 1) << "the second seat has not ended it";
  remote_.fail = true;  // no backend takes the second report for now
  server_.Receive(2, GameplayMsg::EndMatch, EndOf("m-1", "tok-2", 2));
  EXPECT_EQ(router_.GetMatchesToDrainCount(), 1) << "a report waits for a backend";
  remote_.fail = false;
  timers_.Advance(2);
  EXPECT_EQ(router_.PendingReportCount(), 0u);
  EXPECT_EQ(router_.GetMatchesToDrainCount(), 0);
  EXPECT_EQ(router_.GetMatchesCount(), 1) << "the room stays for its players";

  // Its players gone, the room is removed at once; a report of it that no backend took still holds a stop back.
  server_.Disconnect(1);
  server_.Disconnect(2);
  StartTourMatch("m-2", 3, 4);
  remote_.fail = true;
  server_.Receive(3, GameplayMsg::EndMatch, EndOf("m-2", "tok-1", 7));
  server_.Disconnect(3);
  server_.Disconnect(4);
  ASSERT_EQ(router_.GetMatchesCount(), 0);
  EXPECT_EQ(router_.GetMatchesToDrainCount(), 1) << "m-2's reports wait for a backend";
  remote_.fail = false;
  timers_.Advance(2);
  EXPECT_EQ(router_.PendingReportCount(), 0u);
  EXPECT_EQ(router_.GetMatchesToDrainCount(), 0);
}

TEST_F(RouterTest, AConnectionThatJoinsAnotherMatchLeavesItsOldSeatAsADisconnectWould) {
  router_.ReceivedCreateMatch(Data("m-1"));
  router_.ReceivedCreateMatch(Data("m-2"));
  JoinBoth("m-1");
  const std::shared_ptr<GameplayMatchServer> old_room = router_.Matches().at("m-1");
  Expect(server_.Receive(2, GameplayMsg::JoinMatch, Join("m-2", "tok-2")), 200, "");
  // The old room keeps only its other seat, which is told; the moved connection hears nothing of it.
  EXPECT_EQ(old_room->GetConnectionIds(), std::vector<int32_t>{1});
  EXPECT_EQ(old_room->GetConnectionCount(), 1);
  EXPECT_EQ(server_.pool.connections[1]->CountOf(GameplayMsg::LeftMatch), 1);
  EXPECT_EQ(server_.pool.connections[2]->CountOf(GameplayMsg::LeftMatch), 0);
  EXPECT_EQ(router_.GetMatchesCount(), 2);

  // Its last seat gone the same way, the old room is removed and, not ended, reported cancelled.
  Expect(server_.Receive(1, GameplayMsg::JoinMatch, Join("m-2", "tok-1")), 200, "");
  EXPECT_EQ(router_.GetMatchesCount(), 1);
  EXPECT_EQ(destroyed_, std::vector<int32_t>{3});
  EXPECT_EQ(remote_.cancelled, std::vector<std::string>{"m-1"});
  EXPECT_EQ(router_.Matches().at("m-2")->GetConnectionIds(), (std::vector<int32_t>{1, 2}));
}

TEST_F(RouterTest, ATimeOutCancelsTheRoomOnce) {
  router_.ReceivedCreateMatch(Data("m-1"));
  auto first = Connection(1);
  server_.Receive(1, GameplayMsg::JoinMatch, Join("m-1", "tok-1"));
  timers_.Advance(settings_.matchStartTimeout + 1);
  EXPECT_EQ(router_.GetMatchesCount(), 0);
  EXPECT_GE(first->CountOf(GameplayMsg::CancelMatch), 1);
  EXPECT_EQ(remote_.cancelled, std::vector<std::string>{"m-1"});
  EXPECT_EQ(metrics_.CountOf(GameplayMatchRouter::kMatchServerDestroyMetric), 1);
}

TEST_F(RouterTest, AFailedReportIsSentAgainWithAGrowingPauseUntilTheBackendTakesIt) {
  remote_.fail = true;
  StartTourMatch("m-1");
  networking::EndMatchMessage end;
  end.MatchId = "m-1";
  end.AccessToken = "tok-1";
  end.PlayerScore = 7;
  server_.Receive(1, GameplayMsg::EndMatch, end);
  ASSERT_EQ(remote_.reports.size(), 1u);
  // The n-th pause lies in [d / 2, d], d = min(2^(n-1), 30) seconds: the moments of the next seven reports.
  std::vector<double> at;
  for (double now = 0; at.size() < 7; now += 0.01) {
    const size_t before = remote_.reports.size();
    timers_.Advance(0.01);
    if (remote_.reports.size() > before) at.push_back(now + 0.01);
  }
  double last = 0;
  const double longest[] = {1, 2, 4, 8, 16, 30, 30};
  for (size_t n = 0; n < at.size(); ++n) {
    EXPECT_GE(at[n] - last, longest[n] / 2 - 0.02) << n;
    EXPECT_LE(at[n] - last, longest[n] + 0.02) << n;
    last = at[n];
  }
  // Not authoritative: the report carries a new match id, yet the room is kept under its own and told nothing.
  EXPECT_TRUE(router_.Matches().contains("m-1"));
  EXPECT_EQ(server_.pool.connections[1]->CountOf(GameplayMsg::CancelMatch), 0);
  EXPECT_EQ(server_.pool.connections[1]->CountOf(GameplayMsg::EndMatch), 0);

  remote_.fail = false;  // the backend is back
  timers_.Advance(30);
  EXPECT_EQ(remote_.reports.size(), 9u);
  EXPECT_EQ(server_.pool.connections[1]->CountOf(GameplayMsg::EndMatch), 1);
  timers_.Advance(300);
  EXPECT_EQ(remote_.reports.size(), 9u);
  EXPECT_TRUE(remote_.cancelled.empty());
}

// A backend that refused the report, or answered something unreadable, has had it: it is not sent again, and the
// room is cancelled as before. A failure that may not have reached any backend is retried.
TEST_F(RouterTest, OnlyAReportThatMayNotHaveReachedABackendIsSentAgain) {
  const struct {
    const char* code;
    bool retried;
  } cases[] = {{"ZET-400", false}, {"ZET-500", false}, {"ZET-404", true},
               {"ZET-429", true},  {"ZET-503", true},  {"ZET-504", true}};
  int match = 0;
  for (const auto& c : cases) {
    remote_.fail = true;
    remote_.failCode = c.code;
    remote_.reports.clear();
    remote_.cancelled.clear();
    const std::string id = "m-" + std::to_string(++match);
    StartTourMatch(id);
    networking::EndMatchMessage end;
    end.MatchId = id;
    end.AccessToken = "tok-1";
    end.PlayerScore = 7;
    server_.Receive(1, GameplayMsg::EndMatch, end);
    timers_.Advance(5);
    EXPECT_EQ(remote_.reports.size() > 1, c.retried) << c.code;
    EXPECT_EQ(router_.Matches().contains(id), c.retried) << c.code;
    EXPECT_EQ(remote_.cancelled, c.retried ? std::vector<std::string>{} : std::vector<std::string>{id}) << c.code;
    remote_.fail = false;  // the retried report reaches the backend before the next case
    timers_.Advance(30);
    EXPECT_EQ(router_.PendingReportCount(), 0u) << c.code;
    for (int32_t connection : {1, 2}) server_.Disconnect(connection);
  }
}

// An outage that outlasts the players' stay: the room goes when they leave, its reports wait for the backend and
// reach it once each when it is back.
TEST_F(RouterTest, AReportOutlivesItsRoomAndReachesTheBackendOnce) {
  remote_.fail = true;
  router_.ReceivedCreateTournamentMatch(Data("m-1"));
  JoinBoth("m-1");
  for (int32_t c : {1, 2}) server_.Receive(c, GameplayMsg::ReadyForMatch, networking::NullMessage{});
  server_.Receive(1, GameplayMsg::EndMatch, EndOf("m-1", "tok-1", 5));
  timers_.Advance(1);
  // The other's leave forfeits it: a report of its own, which fails too.
  for (int32_t c : {1, 2}) server_.Disconnect(c);
  EXPECT_FALSE(router_.Matches().contains("m-1"));
  EXPECT_TRUE(remote_.cancelled.empty());  // it had ended
  timers_.Advance(120);
  EXPECT_EQ(router_.PendingReportCount(), 2u);
  const size_t failed = remote_.reports.size();
  EXPECT_GT(failed, 6u);

  remote_.fail = false;  // the backend is back
  timers_.Advance(30);
  ASSERT_EQ(remote_.reports.size(), failed + 2);
  EXPECT_NE(remote_.reports[failed], remote_.reports[failed + 1]);
  EXPECT_EQ(remote_.reports[failed].rfind("tournament ", 0), 0u);
  EXPECT_EQ(router_.PendingReportCount(), 0u);
  timers_.Advance(600);
  EXPECT_EQ(remote_.reports.size(), failed + 2);
  EXPECT_EQ(LinesWith({"end report is lost"}), 0) << Log();
  EXPECT_EQ(LinesWith({"end report reached the backend at attempt"}), 2) << Log();
}

// The reports waiting are bounded in number and in age: the oldest gives way to a new one, and one no backend took
// within an hour is given up; each is logged as lost and never sent again.
TEST_F(RouterTest, TheOldestWaitingReportIsGivenUpAsLostAndAnHourOldOneToo) {
  remote_.fail = true;
  const size_t reports = GameplayMatchRouter::kMaxPendingReports + 1;
  for (size_t n = 0; n < reports; ++n) {
    const std::string id = "m-" + std::to_string(n);
    const int32_t first = static_cast<int32_t>(2 * n + 1);
    StartTourMatch(id, first, first + 1);
    server_.Receive(first, GameplayMsg::EndMatch, EndOf(id, "tok-1", 7));
  }
  EXPECT_EQ(router_.PendingReportCount(), GameplayMatchRouter::kMaxPendingReports);
  EXPECT_EQ(LinesWith({"end report is lost", "\"m-0\"", "1000 newer reports wait for a backend"}), 1);
  EXPECT_EQ(LinesWith({"end report is lost"}), 1);

  remote_.reports.clear();
  remote_.fail = false;
  timers_.Advance(30);
  EXPECT_EQ(remote_.reports.size(), GameplayMatchRouter::kMaxPendingReports);
  EXPECT_EQ(router_.PendingReportCount(), 0u);
  EXPECT_EQ(server_.pool.connections[1]->CountOf(GameplayMsg::EndMatch), 0);  // m-0's, given up
  EXPECT_EQ(server_.pool.connections[3]->CountOf(GameplayMsg::EndMatch), 1);

  remote_.fail = true;
  StartTourMatch("m-old", 9001, 9002);
  server_.Receive(9001, GameplayMsg::EndMatch, EndOf("m-old", "tok-1", 7));
  timers_.Advance(GameplayMatchRouter::kMaxReportAge - 1);
  EXPECT_EQ(router_.PendingReportCount(), 1u);
  timers_.Advance(60);
  EXPECT_EQ(router_.PendingReportCount(), 0u);
  EXPECT_EQ(LinesWith({"end report is lost", "\"m-old\"", "no backend took it within 60 minutes"}), 1);
  remote_.reports.clear();
  remote_.fail = false;
  timers_.Advance(600);
  EXPECT_TRUE(remote_.reports.empty());
}

TEST_F(RouterTest, ARoomsEndForgetsOnlyTheConnectionsStillRecordedForIt) {
  router_.ReceivedCreateMatch(Data("m-1"));
  router_.ReceivedCreateMatch(Data("m-2"));
  for (int32_t c : {1, 2, 3, 4}) Connection(c);
  server_.Receive(1, GameplayMsg::JoinMatch, Join("m-1", "tok-1"));
  server_.Receive(2, GameplayMsg::JoinMatch, Join("m-1", "tok-2"));
  server_.Receive(1, GameplayMsg::JoinMatch, Join("m-2", "tok-1"));  // moves to the other room
  server_.Receive(3, GameplayMsg::JoinMatch, Join("m-2", "tok-2"));
  server_.Receive(4, GameplayMsg::JoinMatch, Join("m-1", "tok-1"));
  server_.Disconnect(4);

  router_.CancelMatchServer("m-1", nullptr);
  EXPECT_EQ(router_.FindMatchForConnection(2), "");
  EXPECT_EQ(router_.FindMatchForConnection(1), "m-2");
  EXPECT_EQ(router_.FindMatchForConnection(3), "m-2");
  router_.CancelMatchServer("m-2", nullptr);
  for (int32_t c : {1, 2, 3, 4}) EXPECT_EQ(router_.FindMatchForConnection(c), "") << c;
  EXPECT_EQ(remote_.cancelled, (std::vector<std::string>{"m-1", "m-2"}));
}

TEST_F(RouterTest, CancellingAnUnknownMatchDoesNothing) {
  bool ran = false;
  router_.CancelMatchServer("nope", [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_TRUE(remote_.cancelled.empty());
}

// The router over the real remote, whose cluster call the test answers with the backend's bytes.
class RouterOverTheClusterTest : public RouterFixture {
 protected:
  GameplayMatchRouter& Router() override { return router_; }

  engine::World world_;
  server::testing::FakeClusterServer cluster_;
  GameplayMatchRemote cluster_remote_{cluster_, ServerMatchmakingDataFactory(nullptr, catalogue_, nullptr),
                                      services::MainThreadDispatcher::Create(world_).Queue(), "1.0"};
  GameplayMatchRouter router_ = MakeRouter(cluster_remote_);
};

// The generated map of an offer's chests keeps no order (and iterates differently from one map to the next), so
// only the answer's bytes tell the bag type.
TEST_F(RouterOverTheClusterTest, TheEndAnswerReachesThePlayerWithEachOffersBagTypeInTheBackendsOrder) {
  StartTourMatch("m-1");
  server_.Receive(1, GameplayMsg::EndMatch, EndOf("m-1", "tok-1", 7));
  ASSERT_EQ(cluster_.calls.size(), 1u);

  // Every chest counted once: the bag type is the last one the backend wrote, "k33", for both offers.
  protos::MatchEndedResponse answer;
  protos::MatchEndedPlayer& entry = (*answer.mutable_payload()->mutable_players())["p-1"];
  for (protos::PurchasePack* pack : {entry.mutable_doubledefeatpack(), entry.mutable_newtourpack()}) {
    pack->set_packid("offer");
    for (int i = 10; i < 34; ++i) (*pack->mutable_reward()->mutable_chests())["k" + std::to_string(i)] = 1;
  }
  std::string bytes;
  {
    google::protobuf::io::StringOutputStream stream(&bytes);
    google::protobuf::io::CodedOutputStream coded(&stream);
    coded.SetSerializationDeterministic(true);  // map entries in key order
    ASSERT_TRUE(answer.SerializeToCodedStream(&coded));
  }
  cluster_.calls[0].success(bytes);

  const auto ended = server_.pool.connections[1]->Last<networking::MatchEndedMessage>(GameplayMsg::EndMatch);
  const networking::EndMatchPlayerResult* result = ended.Result.Find("p-1");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->Offer->ChestRewardType, "k33");
  EXPECT_EQ(result->ArenaOffer->ChestRewardType, "k33");
}

}  // namespace
}  // namespace server::rooms
