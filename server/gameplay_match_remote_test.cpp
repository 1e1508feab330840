/*
 * Drives the remote through a fake cluster, a world and that world's dispatcher queue, checking
 * both directions of traffic. For incoming calls a test looks up a registered method on the fake,
 * invokes it, runs one frame and reads the answer, so StartListening has to come first. For
 * outgoing reports it reads the calls the fake recorded and runs their stored success or failure
 * callback by hand, with no frame in between. The last test covers the local variant, which needs
 * neither cluster nor frame.
 */
#include "server/gameplay_match_remote.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "match/descriptors/descriptor_test_support.h"
#include "platform/engine/world.h"
#include "server/cluster_server_test_support.h"
#include "server/protocol/match_cancelled.pb.h"
#include "server/protocol/simple_response.pb.h"
#include "services/dispatcher/main_thread_dispatcher.h"

namespace server {
namespace {

using veskel::cluster::RawResult;
using veskel::cluster::RpcError;

// One player per team and a plain match id are enough for a match to be made; the refusal tests
// spoil one part of this at a time.
protos::CreateMatchArg Arg(const std::string& matchId = "m-1") {
  protos::CreateMatchArg arg;
  arg.set_matchid(matchId);
  arg.set_slowdownfactor(1);
  for (auto* player : {arg.add_teama(), arg.add_teamb()}) {
    // Both players are added before the loop body first runs, so teama(0) exists by then and its
    // address tells the two apart: team A gets "p-1", team B "p-2".
    player->set_id(player == &arg.teama(0) ? "p-1" : "p-2");
    player->set_tourid("T1");
  }
  return arg;
}

// Values derive from the arguments so a report can be traced back to its profile: game id 1 gives
// 21 trophies, id "p-1" the name "name-p-1". Only game id 1 is on team A; Profile(3) says team B
// even where a test lists it among the winners.
std::shared_ptr<gameplay_data::PlayerServerGameplayProfile> Profile(int16_t gameId, const std::string& id) {
  auto profile = std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      id, "token-" + id, "T1", "name-" + id, "", 20 + gameId, std::vector<std::string>{"a", "b"},
      gameId == 1 ? gameplay_data::Team::A : gameplay_data::Team::B, nullptr,
      std::vector<gameplay_data::ServerItem>{{"char", 2}, {"string", 0}}, "", 0, "", 0, 0, 0, 0, "FreeEntries");
  return std::make_shared<gameplay_data::PlayerServerGameplayProfile>(gameId, profile);
}

class GameplayMatchRemoteTest : public ::testing::Test {
 protected:
  // The members, the remote included, are already built when this runs, so only what is logged
  // from here on reaches the sink.
  void SetUp() override {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
  }
  void TearDown() override { core::Logger::Install(nullptr); }

  ServerMatchmakingDataFactory Factory() const { return {configs_.bots, configs_.items, configs_.matches}; }

  // Calls `method` from a library thread, then runs one frame; the answer, if one came.
  std::optional<RawResult> CallRemote(const std::string& method, const protos::CreateMatchArg& arg) {
    const auto* m = cluster_.Method(method);
    EXPECT_NE(m, nullptr) << method;
    // Returns by hand because gtest's ASSERT macros need a function returning void.
    if (m == nullptr) return std::nullopt;
    // Shared with the callback, so an answer arriving after this function returned would still
    // have somewhere to go.
    auto answer = std::make_shared<std::optional<RawResult>>();
    // Joining before the next check means the call has returned and its writes are visible here;
    // an answer present at that point can only have been given on the library thread, which breaks
    // the remote's threading rule.
    std::thread([&] { m->call(arg.SerializeAsString(), [answer](RawResult r) { *answer = std::move(r); }); }).join();
    EXPECT_FALSE(answer->has_value()) << "answered on the library thread";
    world_.RunFrame(1.0f / 60);
    return *answer;
  }
  // Folds the three outcomes into one comparable text: "no answer", "error ZET-400" for an
  // RpcError, or the bare code of a response. The prefix keeps an error apart from a response that
  // carries the same code.
  static std::string CodeOf(const std::optional<RawResult>& result) {
    if (!result) return "no answer";
    if (const auto* error = std::get_if<RpcError>(&*result)) return "error " + error->code;
    protos::CreateMatchResponse response;
    EXPECT_TRUE(response.ParseFromString(std::get<std::string>(*result)));
    return response.code();
  }
  // A handler that answers with `code` and, when `seen` is given, notes type and id, such as
  // "normalMatch a". `seen` is held as a raw pointer and must outlive the subscription.
  static CreateMatchEvent::Handler Answer(const std::string& code, std::vector<std::string>* seen = nullptr) {
    return [code, seen](const gameplay_data::ServerMatchmakingData& data) {
      if (seen) seen->push_back(data.MatchType() + " " + data.MatchId());
      protos::CreateMatchResponse response;
      response.set_code(code);
      return response;
    };
  }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  engine::World world_;
  std::shared_ptr<services::DispatchQueue> queue_ = services::MainThreadDispatcher::Create(world_).Queue();
  match_descriptors::testing::DescriptorConfigs configs_;
  testing::FakeClusterServer cluster_;
  // Declared last because it is built from the members above, and so destroyed first, while the
  // cluster it refers to still exists.
  std::unique_ptr<GameplayMatchRemote> remote_ =
      std::make_unique<GameplayMatchRemote>(cluster_, Factory(), queue_, "1.2.3");
};

TEST_F(GameplayMatchRemoteTest, RegistersFiveCreateMethodsUnderGameRemote) {
  ASSERT_TRUE(remote_->StartListening());
  EXPECT_EQ(cluster_.remoteName, "gameRemote");
  std::vector<std::string> routes;
  // The order compared is the order in which the remote lists its methods.
  for (const auto& m : cluster_.remote->Methods()) routes.push_back(cluster_.routeOf(m.name));
  EXPECT_EQ(routes, (std::vector<std::string>{"createMatch", "createBotMatch", "createTournamentMatch",
                                              "createTournamentBotMatch", "createFriendMatch"}));

  // Makes the fake refuse the registration, which has to show both as a false return and as a
  // logged event.
  cluster_.registerError = "taken";
  EXPECT_FALSE(remote_->StartListening());
  EXPECT_EQ(sink_->Events().back().message_template, "Failed to register veskel server remotes! {Error}");
}

// Five calls share three events: each bot variant lands on the event of its plain counterpart and
// yields the same match type.
TEST_F(GameplayMatchRemoteTest, CreateCallsAreAnsweredOnTheMainLoopByTheirEvent) {
  ASSERT_TRUE(remote_->StartListening());
  std::vector<std::string> seen;
  auto tour = remote_->CreateMatchAction().Subscribe(Answer("ZET-200", &seen));
  auto tournament = remote_->CreateTournamentMatchAction().Subscribe(Answer("ZET-201", &seen));
  auto friendly = remote_->CreateFriendMatchAction().Subscribe(Answer("ZET-202", &seen));
  EXPECT_EQ(CodeOf(CallRemote("createMatch", Arg("a"))), "ZET-200");
  EXPECT_EQ(CodeOf(CallRemote("createBotMatch", Arg("b"))), "ZET-200");
  EXPECT_EQ(CodeOf(CallRemote("createTournamentMatch", Arg("c"))), "ZET-201");
  EXPECT_EQ(CodeOf(CallRemote("createTournamentBotMatch", Arg("d"))), "ZET-201");
  EXPECT_EQ(CodeOf(CallRemote("createFriendMatch", Arg("e"))), "ZET-202");
  EXPECT_EQ(seen, (std::vector<std::string>{"normalMatch a", "normalMatch b", "tournamentMatch c", "tournamentMatch d",
                                            "friendMatch e"}));

  // Joins the handler that answers ZET-200 on the same event. Both run and the later one
  // overwrites the answer, hence ZET-409. This comes after `seen` was compared, since the first
  // handler adds to it again.
  auto later = remote_->CreateMatchAction().Subscribe(Answer("ZET-409"));
  EXPECT_EQ(CodeOf(CallRemote("createMatch", Arg())), "ZET-409") << "the last handler's answer counts";
}

TEST_F(GameplayMatchRemoteTest, EveryCallIsAnsweredEvenWhenNoMatchCanBeMade) {
  ASSERT_TRUE(remote_->StartListening());
  EXPECT_EQ(CodeOf(CallRemote("createMatch", Arg())), "error ZET-500") << "no handler";

  auto handler = remote_->CreateMatchAction().Subscribe(Answer("ZET-200"));
  // A match id with path parts is refused before the handler could answer ZET-200.
  EXPECT_EQ(CodeOf(CallRemote("createMatch", Arg("../replays/x"))), "error ZET-400");
  auto noTeam = Arg();
  noTeam.clear_teamb();
  EXPECT_EQ(CodeOf(CallRemote("createMatch", noTeam)), "error ZET-400");
  auto unknownBot = Arg();
  // The message itself is well formed, but no descriptor can be built for this skill, so the code
  // is ZET-500 and not ZET-400.
  unknownBot.mutable_teamb(0)->set_botskill("nightmare");
  EXPECT_EQ(CodeOf(CallRemote("createMatch", unknownBot)), "error ZET-500");

  auto throwing = remote_->CreateMatchAction().Subscribe(
      [](const gameplay_data::ServerMatchmakingData&) -> protos::CreateMatchResponse {
        // The exception must end in an error answer instead of escaping from the frame, even
        // though the earlier handler has already answered.
        throw std::runtime_error("room failed");
      });
  EXPECT_EQ(CodeOf(CallRemote("createMatch", Arg())), "error ZET-500");

  // A call still queued when the remote goes is answered too.
  const auto* method = cluster_.Method("createMatch");
  // The call is queued, then the remote is destroyed before the frame that would have served it.
  // Queued calls hold the remote's state only weakly, so they cannot keep it alive and must still
  // answer, here with ZET-503.
  std::optional<RawResult> late;
  method->call(Arg().SerializeAsString(), [&](RawResult r) { late = std::move(r); });
  remote_.reset();
  world_.RunFrame(1.0f / 60);
  EXPECT_EQ(CodeOf(late), "error ZET-503");
}

TEST_F(GameplayMatchRemoteTest, MatchEndReportsCarryBothTeamsInOrder) {
  const IGameplayMatchRemote::Profiles winners = {Profile(1, "p-1"), Profile(3, "p-3")};
  const IGameplayMatchRemote::Profiles losers = {Profile(2, "p-2")};
  // Seven different numbers, so that swapped statistics would show; the first and the last are
  // checked below.
  IGameplayMatchRemote::Stats stats = {{1, {1, 2, 3, 4, 5, 6, 7}}, {2, {}}, {3, {}}};
  std::optional<protos::MatchEndedResponse> answer;
  remote_->MatchEnded(
      "m-1", "p-2", winners, losers, stats, 7, 3, "https://replays/m-1", std::nullopt, 2,
      [&](const protocol::MatchEndedReply& r) { answer = r.response; }, nullptr);
  ASSERT_EQ(cluster_.calls.size(), 1u);
  EXPECT_EQ(cluster_.calls[0].route, "metagame.matchmakingRemote.matchEnded");
  protos::MatchEndedArg arg;
  ASSERT_TRUE(arg.ParseFromString(cluster_.calls[0].bytes));
  EXPECT_EQ(arg.matchid(), "m-1");
  EXPECT_EQ(arg.ignoredid(), "p-2");
  EXPECT_EQ(arg.gameplayversion(), "1.2.3");
  EXPECT_EQ(arg.replayurl(), "https://replays/m-1");
  EXPECT_EQ(arg.winnerpoints(), 7);
  EXPECT_EQ(arg.loserpoints(), 3);
  EXPECT_EQ(arg.rematchcount(), 2);
  // The nullopt passed for the forfeiters travels as an empty list.
  EXPECT_EQ(arg.forfeiterids_size(), 0);
  ASSERT_EQ(arg.winnerteam_size(), 2);
  EXPECT_EQ(arg.winnerteam(0).playerid(), "p-1");
  EXPECT_EQ(arg.winnerteam(1).playerid(), "p-3");
  const auto& first = arg.winnerteam(0);
  EXPECT_EQ(first.name(), "name-p-1");
  EXPECT_EQ(first.trophies(), 21);
  EXPECT_EQ(first.tourid(), "T1");
  EXPECT_EQ(first.paymentmethod(), "FreeEntries");
  EXPECT_EQ(first.stats().serverwinner(), 1);
  EXPECT_EQ(first.stats().powerbuffwonrally(), 7);
  ASSERT_EQ(first.items_size(), 2);
  EXPECT_EQ(first.items(0).id(), "char");
  EXPECT_EQ(first.items(0).level(), 2);
  EXPECT_EQ(first.abgroups_size(), 2);
  ASSERT_EQ(arg.loserteam_size(), 1);
  EXPECT_EQ(arg.loserteam(0).playerid(), "p-2");

  protos::MatchEndedResponse response;
  response.set_code("ZET-200");
  // The fake leaves answering to the test, so the success callback has run by the time this line
  // returns.
  cluster_.calls[0].success(response.SerializeAsString());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code(), "ZET-200");

  // An answer that does not read is a failure, not an empty success.
  answer.reset();
  std::optional<RpcError> failed;
  remote_->MatchEnded(
      "m-2", "p-2", winners, losers, stats, 7, 3, "", std::nullopt, 0,
      [&](const protocol::MatchEndedReply& r) { answer = r.response; }, [&](const RpcError& e) { failed = e; });
  ASSERT_EQ(cluster_.calls.size(), 2u);
  // In protobuf's varint encoding a set high bit means another byte follows. All four bytes have
  // it set, so the first tag never ends and parsing fails.
  cluster_.calls[1].success(std::string("\xff\xff\xff\xff", 4));
  EXPECT_FALSE(answer);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code, "ZET-500");
}

TEST_F(GameplayMatchRemoteTest, ReportRoutesForfeitersAndMissingStatistics) {
  const IGameplayMatchRemote::Profiles winners = {Profile(1, "p-1")};
  const IGameplayMatchRemote::Profiles losers = {Profile(2, "p-2")};
  const IGameplayMatchRemote::Stats stats = {{1, {}}, {2, {}}};
  // An empty forfeiter list and, in the next report, one that is not in sorted order, which shows
  // that the order given is kept.
  remote_->TournamentMatchEnded("m-1", "", winners, losers, stats, 1, 0, "", std::vector<std::string>{}, 0, nullptr,
                                nullptr);
  remote_->FriendMatchEnded("m-1", "", winners, losers, stats, 1, 0, "", std::vector<std::string>{"p-2", "p-1"}, 0,
                            nullptr, nullptr);
  ASSERT_EQ(cluster_.calls.size(), 2u);
  EXPECT_EQ(cluster_.calls[0].route, "metagame.eventsRemote.tournamentMatchEnded");
  EXPECT_EQ(cluster_.calls[1].route, "metagame.matchmakingRemote.friendMatchEnded");
  protos::MatchEndedArg tournament;
  protos::MatchEndedArg friendly;
  ASSERT_TRUE(tournament.ParseFromString(cluster_.calls[0].bytes));
  ASSERT_TRUE(friendly.ParseFromString(cluster_.calls[1].bytes));
  EXPECT_EQ(tournament.forfeiterids_size(), 0);
  EXPECT_EQ(std::vector<std::string>(friendly.forfeiterids().begin(), friendly.forfeiterids().end()),
            (std::vector<std::string>{"p-2", "p-1"}));

  // Statistics exist for game id 1 only, while the loser has id 2. The argument is built before
  // sending, so the call count stays at two.
  EXPECT_THROW(remote_->MatchEnded("m-1", "", winners, losers, {{1, {}}}, 1, 0, "", std::nullopt, 0, nullptr, nullptr),
               std::invalid_argument);
  EXPECT_EQ(cluster_.calls.size(), 2u) << "nothing sent";
}

TEST_F(GameplayMatchRemoteTest, CancellationSucceedsWhateverTheAnswerSays) {
  int successes = 0;
  std::optional<RpcError> failed;
  // Two identical reports, so that one can be answered and the other failed.
  for (int i = 0; i < 2; ++i) {
    remote_->MatchCancelled(
        "m-1", [&] { ++successes; }, [&](const RpcError& e) { failed = e; });
  }
  ASSERT_EQ(cluster_.calls.size(), 2u);
  EXPECT_EQ(cluster_.calls[0].route, "metagame.matchmakingRemote.matchCancelled");
  protos::MatchCancelledArg arg;
  ASSERT_TRUE(arg.ParseFromString(cluster_.calls[0].bytes));
  EXPECT_EQ(arg.matchid(), "m-1");
  protos::SimpleResponse refused;
  // A refusing code inside a delivered answer still counts as success; only an RPC error reaches
  // `failure`.
  refused.set_code("ZET-500");
  cluster_.calls[0].success(refused.SerializeAsString());
  EXPECT_EQ(successes, 1);
  cluster_.calls[1].failure(RpcError{"ZET-504", "time-out"});
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code, "ZET-504");
}

TEST_F(GameplayMatchRemoteTest, LocalRemoteAnswersWithoutACluster) {
  LocalGameplayMatchRemote local(Factory());
  // With no handler connected the event yields no answer, and that is passed on as nullopt.
  EXPECT_EQ(local.ForceCreateMatch(Arg()), std::nullopt);
  std::vector<std::string> seen;
  auto handler = local.CreateMatchAction().Subscribe(Answer("ZET-200", &seen));
  const auto response = local.ForceCreateMatch(Arg());
  ASSERT_TRUE(response);
  EXPECT_EQ(response->code(), "ZET-200");
  EXPECT_EQ(seen, std::vector<std::string>{"normalMatch m-1"});

  int reports = 0;
  // Counts only when the answer's code is empty, so it checks the content as well as the call.
  local.MatchEnded(
      "m-1", "", {}, {}, {}, 0, 0, "", std::nullopt, 0,
      [&](const protocol::MatchEndedReply& r) { reports += r.response.code().empty(); }, nullptr);
  local.TournamentMatchEnded(
      "m-1", "", {}, {}, {}, 0, 0, "", std::nullopt, 0, [&](const protocol::MatchEndedReply&) { ++reports; }, nullptr);
  local.FriendMatchEnded("m-1", "", {}, {}, {}, 0, 0, "", std::nullopt, 0, nullptr, nullptr);
  local.MatchCancelled(
      "m-1", [&] { ++reports; }, nullptr);
  // One each from the match, tournament and cancellation reports. The friend report has no success
  // callback and shows that null is accepted.
  EXPECT_EQ(reports, 3);
}

}  // namespace
}  // namespace server
