/*
 * Drives a match room through joins, equip choices, ready signals, ends of match, relay and
 * teardown, and checks what it sends and reports. The fixture builds a room around a router that
 * records every send, hand-advanced timers, and fakes for the simulation and the end handler. A
 * test acts as the transport by calling the room's Received methods with connection ids, then
 * reads the recorded sends, the collected reports and the metric counts. Time moves only through
 * Advance, so delays are exact and nothing sleeps. The fakes belong to the fixture and outlive a
 * room, which lets tests destroy the room and look for late effects.
 */
#include "server/rooms/gameplay_match_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/unique_id.h"
#include "gameplay_data/item_test_support.h"
#include "gameplay_data/physics_aggregator.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/match_ended_message.h"
#include "server/rooms/replay_recorder.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/transmission_relay.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using gameplay_data::Team;
using networking::GameplayMsg;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One recorded send. The type and recipients are filled for every message; an optional holds a
// copy of the body when it is one of the four kinds the tests inspect, so it stays readable after
// the send call has returned.
struct Sent {
  int16_t type;
  std::vector<int32_t> ids;
  std::optional<networking::PrepareMatchMessage> prepare;
  std::optional<networking::EquippedMessage> equipped;
  std::optional<networking::LeftMatchMessage> left;
  std::optional<networking::MatchEndedMessage> ended;
};

// Keeps sends in order instead of delivering them. Reliable and unreliable sends land in one list,
// so an empty sent_ rules out both.
class RecordingRouter final : public IGameplayMatchRouter {
 public:
  void SendMessage(int16_t msgType, const networking::IMessageBase& message,
                   std::span<const int32_t> connectionIds) override {
    Sent sent{msgType, {connectionIds.begin(), connectionIds.end()}, {}, {}, {}, {}};
    // A pointer dynamic_cast yields null on a type mismatch, so the optionals of other message
    // kinds stay empty. A test that dereferences one relies on having filtered by the matching
    // type first.
    if (auto* m = dynamic_cast<const networking::PrepareMatchMessage*>(&message)) sent.prepare = *m;
    if (auto* m = dynamic_cast<const networking::EquippedMessage*>(&message)) sent.equipped = *m;
    if (auto* m = dynamic_cast<const networking::LeftMatchMessage*>(&message)) sent.left = *m;
    if (auto* m = dynamic_cast<const networking::MatchEndedMessage*>(&message)) sent.ended = *m;
    sent_.push_back(std::move(sent));
  }
  void SendMessageUnreliable(int16_t msgType, const networking::IMessageBase& message,
                             std::span<const int32_t> connectionIds) override {
    SendMessage(msgType, message, connectionIds);
  }
  networking::IGameplayServer& Server() override { return server_; }
  testing::PooledGameplayServer& Pairing() { return server_; }

  // Returns copies taken at the time of the call. Sends made afterwards do not appear in an
  // earlier result, so tests call it again after each step.
  std::vector<Sent> Of(int16_t type) const {
    std::vector<Sent> found;
    for (const Sent& s : sent_) {
      if (s.type == type) found.push_back(s);
    }
    return found;
  }
  std::vector<Sent> sent_;

 private:
  // Declared before server_, which is constructed from it: members are initialised in declaration
  // order and destroyed in reverse.
  testing::FakePool pool_;
  testing::PooledGameplayServer server_{pool_};
};

// Counts calls, so a test can tell one start from two and see that Cleanup reached the simulation.
class FakeSimulation final : public IRoomSimulation {
 public:
  void Start() override { ++starts; }
  void Destroy() override { ++destroys; }
  int starts = 0;
  int destroys = 0;
};

using testing::RecordingMetrics;

// Plays the backend side of a match end. It is shared with the room but also held by the fixture,
// so what it recorded can be read after the room is gone.
class FakeEndHandler final : public IMatchServerEndMatchHandler {
 public:
  std::string BuildReplayUrl(const std::string& matchId) override { return "replays/" + matchId; }
  std::shared_ptr<const networking::IMessageBase> Parse(const protocol::MatchEndedReply&,
                                                        const Scores& scores) override {
    // Recorded before anything else, so an empty list proves the room did not even try to parse an
    // answer.
    parsed.push_back(scores);
    // A backend that says nothing of forfeits: each seat's result with the room's score.
    std::vector<networking::EndMatchPlayerResult> results(2);
    for (int16_t seat = 0; seat < 2; ++seat) {
      // Rebuilds the ids that Profile gives out: index 0 becomes p-1 with team A's score, index 1
      // becomes p-2 with team B's.
      results[seat].Id = "p-" + std::to_string(seat + 1);
      const int32_t* score = scores.Find(seat == 0 ? Team::A : Team::B);
      // A team missing from the scores counts as 0.
      results[seat].Score = static_cast<int16_t>(score ? *score : 0);
    }
    return std::make_shared<networking::MatchEndedMessage>(results);
  }
  void UploadReplay(const std::string& matchId, const networking::Replay& replay) override {
    uploads.push_back(matchId);
    replays.push_back(replay);
  }
  // uploads and replays grow together: the same index in both belongs to one upload.
  std::vector<std::string> uploads;
  std::vector<networking::Replay> replays;
  std::vector<Scores> parsed;
};

// A relayed request whose body must stay unread: reader() throws, so a room that looked inside
// would fail the test.
class FakeMessage final : public networking::INetworkMessage {
 public:
  FakeMessage() = default;
  int16_t msgType() const override { return GameplayMsg::RequestTransmission; }
  networking::INetworkConnection& conn() const override { return connection_; }
  networking::INetworkReader& reader() override { throw std::logic_error("the room never reads relayed bodies"); }

 private:
  // Mutable because conn() is const yet hands out a non-const reference.
  mutable networking::NullNetworkConnection connection_;  // connection id 0
};

// Has two uses here: as the access token that marks a bot's seat, and as the ignored player id
// expected in an authoritative server's report.
const std::string kZeroId = core::UniqueId::Empty.ToString();

// Makes the profile of one seat. Game id 1 gives player p-1 on team A with skill-1; any other id
// plays for team B with skill-2. Each profile carries a "char" item and the given string item,
// which is the seat's default when no equip choice arrives.
std::shared_ptr<gameplay_data::PlayerServerGameplayProfile> Profile(
    const gameplay_data::IItemConfigCollection& catalogue, int16_t gameId, const std::string& token,
    const std::string& string, int32_t matches) {
  const std::vector<gameplay_data::ServerItem> items{{"char", 1}, {string, 0}};
  auto profile = std::make_shared<gameplay_data::PlayerServerMatchmakingProfile>(
      "p-" + std::to_string(gameId), token, "T1", "name", "", 10, std::vector<std::string>{},
      gameId == 1 ? Team::A : Team::B, gameplay_data::AggregateProfileAttributes(catalogue, items), items, "", 0,
      gameId == 1 ? "skill-1" : "skill-2", matches, 0, 0, 0, "");
  return std::make_shared<gameplay_data::PlayerServerGameplayProfile>(gameId, profile);
}

// Fixture for one room at a time. The room keeps a reference to settings_, so a test changes
// settings before it calls Build.
class RoomTest : public ::testing::Test {
 protected:
  // Creates the room for match m-1 and arms its abort timeout. It may be called repeatedly in a
  // test, but it resets only the room: reports_, cancelled_, the router's list and the timers'
  // clock carry over, which is why looping tests clear what they count.
  void Build(std::string secondToken = "tok-2", int32_t firstMatches = 5, int32_t secondMatches = 5) {
    auto catalogue = std::make_shared<gameplay_data::ItemConfigCollection>();
    catalogue->UpdateConfig(gameplay_data::testing::ItemsFile());
    auto data = std::make_shared<gameplay_data::ServerMatchData>(
        "m-1", "eu", "T1", 42, 0, 1.0f, Profile(*catalogue, 1, "tok-1", "string", firstMatches),
        Profile(*catalogue, 2, secondToken, "string2", secondMatches), 7, false, "normalMatch");
    data->RematchCount = 3;
    auto configs = std::make_shared<ServerConfigCollection>(catalogue, nullptr, nullptr, "hash");
    room_ = std::make_unique<GameplayMatchServer>(data, data->MetagameIdsByAccessToken(), router_, configs, 0,
                                                  networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f),
                                                  settings_, timers_, metrics_);
    room_->SetSimulation(simulation_);
    room_->SetMatchResultParser(end_handler_);
    // The report is copied along with its Answer callback, so a test can answer later, out of
    // order, or after the room has been destroyed.
    subscription_ = room_->OnMatchEndedHandler.Subscribe([this](const MatchEndReport& r) { reports_.push_back(r); });
    // Armed only after room_ has been assigned. On a second Build that assignment destroys the
    // previous room, which kills its timers, and both rooms use timer ids ending in m-1; a timeout
    // armed earlier would be killed with them.
    room_->TriggerMatchTimeout([this] { ++cancelled_; });
  }
  // The usual arrival in its two steps: the token binds the connection to a seat, then the join
  // message is handled for that binding. Tests about binding alone call AddConnection directly.
  void Join(int32_t connection, const std::string& token, bool suggestion = false) {
    room_->AddConnection(token, connection);
    room_->ReceivedJoinMatch(connection, suggestion);
  }
  // Brings both seats to a started match. The second ready starts it at once, so the clock does
  // not move.
  void Start() {
    Join(1, "tok-1");
    Join(2, "tok-2");
    room_->ReceivedReadyForMatch(1);
    room_->ReceivedReadyForMatch(2);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(room_->Started());
    // Drops the handshake's messages, so tests that use Start see only what the running match
    // sends.
    router_.sent_.clear();
  }

  // The room refers to settings_, timers_, router_ and metrics_, so they are declared before room_
  // and destroyed after it. Keep that order when adding members.
  ServerDefines settings_;
  RoomTimers timers_;
  RecordingRouter router_;
  RecordingMetrics metrics_;
  std::shared_ptr<FakeSimulation> simulation_ = std::make_shared<FakeSimulation>();
  std::shared_ptr<FakeEndHandler> end_handler_ = std::make_shared<FakeEndHandler>();
  std::unique_ptr<GameplayMatchServer> room_;
  std::vector<MatchEndReport> reports_;
  core::Subscription subscription_;
  int cancelled_ = 0;
};

// A lone first join sends nothing; the second one prepares both seats with a single message.
TEST_F(RoomTest, SecondJoinPreparesBothSeatsAndEndsTheWaitAndARejoinPreparesAgain) {
  Build();
  Join(1, "tok-1");
  EXPECT_THAT(router_.sent_, IsEmpty());

  Join(2, "tok-2");
  auto prepares = router_.Of(GameplayMsg::PrepareMatch);
  ASSERT_EQ(prepares.size(), 1u);
  EXPECT_THAT(prepares[0].ids, ElementsAre(1, 2));
  const auto& prepare = *prepares[0].prepare;
  EXPECT_EQ(prepare.Seed, 42);
  EXPECT_EQ(prepare.StartDelay, 0);
  EXPECT_EQ(*prepare.GameIds.Find("p-1"), 1);
  EXPECT_EQ(*prepare.GameIds.Find("p-2"), 2);
  // Built before the joining seat's default is stored.
  EXPECT_EQ(prepare.ConsumableIds.size(), 1u);
  EXPECT_EQ(*prepare.ConsumableIds.Find(1), "string");

  // Far beyond the abort timeout of about 10 seconds, so the absence of a cancel shows that the
  // second join ended the wait.
  timers_.Advance(30);
  EXPECT_EQ(cancelled_, 0);
  EXPECT_THAT(router_.Of(GameplayMsg::CancelMatch), IsEmpty());

  // Connection 3 takes over seat 1. This join enables the consumable suggestion, and the start
  // delay changes from 0 to the offer delay.
  Join(3, "tok-1", true);
  prepares = router_.Of(GameplayMsg::PrepareMatch);
  ASSERT_EQ(prepares.size(), 2u);
  EXPECT_THAT(prepares[1].ids, ElementsAre(2, 3));
  EXPECT_EQ(prepares[1].prepare->StartDelay, settings_.oldConsumableOfferDelay);
  // Seat 2's default was stored after the first PrepareMatch was built, so it shows up from the
  // second one on.
  EXPECT_EQ(*prepares[1].prepare->ConsumableIds.Find(2), "string2");
}

// A seat that returns is prepared again even while alone, but that must not count as the second
// seat's arrival. The two passes differ only in whether the opponent comes: without it the match
// is cancelled, with it the timeout has no effect.
TEST_F(RoomTest, AFirstSeatThatRejoinsAloneIsStillCancelledAtTheAbortTime) {
  for (bool opponentArrives : {false, true}) {
    Build();
    // Build keeps this count, and the first pass leaves it at 1.
    cancelled_ = 0;
    router_.sent_.clear();
    Join(1, "tok-1");
    room_->RemoveConnection(1);
    Join(3, "tok-1");
    EXPECT_EQ(router_.Of(GameplayMsg::PrepareMatch).size(), 1u) << "a rejoin is prepared again";
    if (opponentArrives) Join(2, "tok-2");
    timers_.Advance(settings_.matchAbortTimeout + 1);
    EXPECT_EQ(cancelled_, opponentArrives ? 0 : 1) << opponentArrives;
    EXPECT_EQ(router_.Of(GameplayMsg::CancelMatch).size(), opponentArrives ? 0u : 1u) << opponentArrives;
  }
}

// The wait runs from Build, where the timeout is armed, and not from the join. Steps of 9.9 and
// 0.2 seconds bracket the default limit: nothing at 9.9, one cancel by 10.1.
TEST_F(RoomTest, TimeoutCancelsWhenTheSecondSeatNeverJoins) {
  Build();
  Join(1, "tok-1");
  timers_.Advance(9.9);
  EXPECT_EQ(cancelled_, 0);
  timers_.Advance(0.2);
  EXPECT_EQ(cancelled_, 1);
  auto cancels = router_.Of(GameplayMsg::CancelMatch);
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_THAT(cancels[0].ids, ElementsAre(1));
}

// The newest connection owns the seat, and the list keeps seat order, hence 5 before 2.
TEST_F(RoomTest, NewConnectionOfASeatReplacesTheOldOne) {
  Build();
  Join(1, "tok-1");
  Join(2, "tok-2");
  Join(5, "tok-1");
  EXPECT_EQ(room_->GetConnectionCount(), 2);
  EXPECT_THAT(room_->GetConnectionIds(), ElementsAre(5, 2));
  router_.sent_.clear();
  // A late disconnect of the replaced connection must not free the seat that connection 5 now
  // holds, nor tell the opponent that the player left.
  room_->RemoveConnection(1);
  EXPECT_THAT(router_.sent_, IsEmpty());
  room_->RemoveConnection(5);
  auto left = router_.Of(GameplayMsg::LeftMatch);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_THAT(left[0].ids, ElementsAre(2));
  EXPECT_EQ(left[0].left->PlayerId, "p-1");
}

// A bound connection that presents the other seat's token keeps its first binding, and the other
// seat stays empty. Otherwise one client could act for both players.
TEST_F(RoomTest, OneConnectionNeverHoldsBothSeats) {
  Build();
  Join(1, "tok-1");
  room_->AddConnection("tok-2", 1);
  std::string player;
  ASSERT_TRUE(room_->TryGetPlayerId(1, player));
  EXPECT_EQ(player, "p-1");
  EXPECT_THAT(room_->GetConnectionIds(), ElementsAre(1));
}

// The bot's connection counts as a connection but not as a player's, so the two counts are 2 and 1
// here. Its id is negative, so connection ids must not be assumed to be zero or above.
TEST_F(RoomTest, BotSeatWithTheZeroIdTokenIsNotAPlayerConnection) {
  Build(kZeroId);
  Join(1, "tok-1");
  Join(-1, kZeroId);
  EXPECT_EQ(room_->GetConnectionCount(), 2);
  EXPECT_EQ(room_->GetPlayerConnectionCount(), 1);
}

TEST_F(RoomTest, EquipChoicesAreKeyedByTheBoundSeatAndBroadcastOnce) {
  Build();
  Join(1, "tok-1");
  Join(2, "tok-2");
  router_.sent_.clear();

  networking::EquippingMessage claim;
  claim.AccessToken = "tok-2";
  claim.PlayerId = 2;
  claim.ItemId = "string2";
  room_->ReceivedEquipped(1, claim);  // claims the other seat: stored for seat 1
  claim.ItemId = "char";
  room_->ReceivedEquipped(2, claim);   // not a String: dropped
  room_->ReceivedEquipped(99, claim);  // unbound
  timers_.Advance(1);
  claim.ItemId = "string";
  room_->ReceivedEquipped(2, claim);
  // Two timers wait under one id. The first to fire broadcasts and the other goes with it, so the
  // count drops to 0 and the five further seconds bring no second message.
  EXPECT_EQ(timers_.PendingCount("force_equip_timer:m-1"), 2);

  timers_.Advance(1);
  auto equipped = router_.Of(GameplayMsg::Equipped);
  ASSERT_EQ(equipped.size(), 1u);
  EXPECT_THAT(equipped[0].ids, ElementsAre(1, 2));
  // The message claimed seat 2's token and player id, yet the choice is stored for seat 1, whose
  // connection sent it.
  EXPECT_EQ(*equipped[0].equipped->PlayerItemIds.Find(1), "string2");
  EXPECT_EQ(*equipped[0].equipped->PlayerItemIds.Find(2), "string");
  EXPECT_EQ(timers_.PendingCount("force_equip_timer:m-1"), 0);
  timers_.Advance(5);
  EXPECT_EQ(router_.Of(GameplayMsg::Equipped).size(), 1u);
}

// Seat 2 never connects here. Both entries read "string2" for different reasons: seat 1 chose it
// over its default "string", while seat 2 gets the default from its profile.
TEST_F(RoomTest, BroadcastWithOneSeatKnownAddsTheOthersProfileDefault) {
  Build();
  Join(1, "tok-1");
  networking::EquippingMessage choice;
  choice.ItemId = "string2";
  room_->ReceivedEquipped(1, choice);
  timers_.Advance(settings_.consumableOfferTolerance);
  auto equipped = router_.Of(GameplayMsg::Equipped);
  ASSERT_EQ(equipped.size(), 1u);
  EXPECT_EQ(*equipped[0].equipped->PlayerItemIds.Find(1), "string2");
  EXPECT_EQ(*equipped[0].equipped->PlayerItemIds.Find(2), "string2");
}

// One ready arms a 21 second wait: not started at 20.9, started at 21.
TEST_F(RoomTest, FirstReadyStartsA21SecondTimerAndASecondReadyStartsAtOnce) {
  Build();
  Join(1, "tok-1");
  Join(2, "tok-2");
  room_->ReceivedReadyForMatch(1);
  timers_.Advance(20.9);
  EXPECT_FALSE(room_->Started());
  timers_.Advance(0.1);
  EXPECT_TRUE(room_->Started());
  EXPECT_EQ(simulation_->starts, 1);

  // A ready that comes after the start is answered with StartMatch to that connection alone, and
  // the simulation is not started again. It is the only StartMatch recorded, so the timed start
  // itself sent none.
  room_->ReceivedReadyForMatch(2);
  auto starts = router_.Of(GameplayMsg::StartMatch);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_THAT(starts[0].ids, ElementsAre(2));
  EXPECT_EQ(simulation_->starts, 1);
}

// The second ready starts the match even when it comes from the same seat and the other seat is
// empty. The timer armed by the first must go, or it would still be pending after the start.
TEST_F(RoomTest, SameSeatReadyTwiceStartsAndTheStartTimerIsGone) {
  Build();
  Join(1, "tok-1");
  room_->ReceivedReadyForMatch(1);
  room_->ReceivedReadyForMatch(1);
  EXPECT_TRUE(room_->Started());
  EXPECT_EQ(timers_.PendingCount("start_timer:m-1"), 0);
  EXPECT_EQ(simulation_->starts, 1);
}

TEST_F(RoomTest, ReturnToAStartedMatchResyncsAndDropsThePendingForfeit) {
  // With the default settings a leave forfeits at once; a delay is needed for a forfeit to be
  // pending at all.
  settings_.matchAutoForfeitTimeout = 5;
  Build();
  Start();
  std::vector<int16_t> resyncs;
  auto sub = room_->OnResyncHandler.Subscribe([&](int16_t id) { resyncs.push_back(id); });
  room_->RemoveConnection(2);
  EXPECT_EQ(timers_.PendingCount("forfeit_timer:m-1"), 1);
  // The return tells the stayer on connection 1 and raises a resync for game id 2. It also removes
  // the pending forfeit, so 10 seconds, twice the delay, pass without a report.
  Join(7, "tok-2");
  auto joined = router_.Of(GameplayMsg::JoinedMatch);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_THAT(joined[0].ids, ElementsAre(1));
  EXPECT_THAT(resyncs, ElementsAre(2));
  timers_.Advance(10);
  EXPECT_THAT(reports_, IsEmpty());
}

// Nobody sends an end here; the report comes from the timer alone, 5 seconds after the leave, and
// names the leaver as forfeiter.
TEST_F(RoomTest, DelayedForfeitEndsTheMatchForTheStayer) {
  settings_.matchAutoForfeitTimeout = 5;
  Build();
  Start();
  room_->RemoveConnection(1);
  timers_.Advance(4.9);
  EXPECT_THAT(reports_, IsEmpty());
  timers_.Advance(0.1);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].WinnerTeam[0]->PlayerId(), "p-2");
  EXPECT_THAT(reports_[0].ForfeiterIds, ElementsAre("p-1"));
}

TEST_F(RoomTest, DisconnectForfeitsAtOnceOnlyInAStartedMatch) {
  Build();
  Join(1, "tok-1");
  Join(2, "tok-2");
  // Before the start a leave costs nothing: no report is made and the seat can be taken again,
  // here by connection 3.
  room_->RemoveConnection(2);
  EXPECT_THAT(reports_, IsEmpty());

  Join(3, "tok-2");
  room_->ReceivedReadyForMatch(1);
  room_->ReceivedReadyForMatch(3);
  room_->RemoveConnection(3);
  ASSERT_EQ(reports_.size(), 1u);
  const MatchEndReport& r = reports_[0];
  EXPECT_EQ(r.WinnerTeam[0]->PlayerId(), "p-1");
  EXPECT_EQ(r.LoserTeam[0]->PlayerId(), "p-2");
  // No score was ever sent; a leave's forfeit reports 7 to 0.
  EXPECT_EQ(r.WinnerPoints, 7);
  EXPECT_EQ(r.LoserPoints, 0);
  EXPECT_THAT(r.ForfeiterIds, ElementsAre("p-2"));
  // The leaver's own report on a non-authoritative server names the stayer as ignored.
  EXPECT_EQ(r.IgnoredPlayerId, "p-1");
}

// A leave's forfeit and the stayer's own end are two reports of one match: whichever comes first, both name one
// winner with one score, so the backend records the two players alike.
TEST_F(RoomTest, ALeavesForfeitAndTheOtherEndCarryOneResultAndOneScore) {
  const struct {
    const char* name;
    bool leaveFirst;
    int32_t playerScore;  // the stayer's (first seat's) own view
    int32_t opponentScore;
    const char* forfeitId;
    const char* winner;
    int32_t winnerPoints;
    int32_t loserPoints;
    std::vector<std::string> forfeiters;
  } cases[] = {
      {"the stayer names the leaver after the leave", true, 0, 1, "p-2", "p-1", 7, 0, {"p-2"}},
      {"the stayer ends by its own score after the leave", true, 1, 0, "", "p-1", 7, 0, {"p-2"}},
      {"the other leaves after the stayer's end", false, 2, 5, "", "p-2", 5, 2, {}},
  };
  // In the second case the stayer claims 1 to 0, but the leave came first, so both reports say 7
  // to 0. In the third, the stayer's 2 to 5 came first and gives p-2 the win; when p-2 then
  // leaves, its forfeit repeats 5 to 2 and names no forfeiter.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reports_.clear();
    Build();
    Start();
    if (c.leaveFirst) room_->RemoveConnection(2);
    room_->ReceivedEndMatch(1, c.playerScore, c.opponentScore, c.forfeitId);
    if (!c.leaveFirst) room_->RemoveConnection(2);
    ASSERT_EQ(reports_.size(), 2u);
    for (const MatchEndReport& r : reports_) {
      EXPECT_EQ(r.WinnerTeam[0]->PlayerId(), c.winner);
      EXPECT_EQ(r.WinnerPoints, c.winnerPoints);
      EXPECT_EQ(r.LoserPoints, c.loserPoints);
      EXPECT_EQ(r.ForfeiterIds, c.forfeiters);
    }
    // Each is still its own sender's report.
    EXPECT_NE(reports_[0].IgnoredPlayerId, reports_[1].IgnoredPlayerId);
    // The stayer is told the result its report carries, the leave's forfeit too, whatever the backend says of it.
    const MatchEndReport& stayers = reports_[0].IgnoredPlayerId == "p-2" ? reports_[0] : reports_[1];
    stayers.Answer(protocol::MatchEndedReply{});
    // Start emptied the router's list in this pass, so the single message is the one caused by
    // this answer.
    const std::vector<Sent> ends = router_.Of(GameplayMsg::EndMatch);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_THAT(ends[0].ids, ElementsAre(1));
    ASSERT_TRUE(ends[0].ended);
    const networking::EndMatchPlayerResult* mine = ends[0].ended->Result.Find("p-1");
    const networking::EndMatchPlayerResult* theirs = ends[0].ended->Result.Find("p-2");
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->WonAgainst(*theirs), std::string(c.winner) == "p-1");
    EXPECT_EQ(mine->Score, std::string(c.winner) == "p-1" ? c.winnerPoints : c.loserPoints);
    EXPECT_FALSE(mine->Forfeited);
    // The fake handler fills in only ids and scores, so a set flag here was added by the room.
    EXPECT_EQ(theirs->Forfeited, !c.forfeiters.empty());
  }
}

// One reported end and its expected outcome. The sender is a connection id, and playerScore and
// opponentScore are from that sender's view, whereas the points are listed by winner and loser.
struct EndCase {
  const char* name;
  int32_t sender;
  int32_t playerScore;
  int32_t opponentScore;
  const char* forfeitId;
  const char* winner;
  int32_t winnerPoints;
  int32_t loserPoints;
};

// Scores must be turned from the sender's view into teams before a winner is picked. For "second
// wins", connection 2 sends 7 and 3, which is 3 for team A and 7 for team B, so p-2 wins 7 to 3. A
// forfeit overrides the comparison but keeps the points: p-1 wins with 2 to 6.
TEST_F(RoomTest, EndMatchScoresAreReadFromTheSendersView) {
  // clang-format off
  const EndCase cases[] = {
      {"first wins",            1, 7, 3, "",    "p-1", 7, 3},
      {"second wins",           2, 7, 3, "",    "p-2", 7, 3},
      {"tie goes to team B",    1, 4, 4, "",    "p-2", 4, 4},
      {"forfeiter always loses", 1, 2, 6, "p-2", "p-1", 2, 6},
  };
  // clang-format on
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    reports_.clear();
    Build();
    Start();
    room_->ReceivedEndMatch(c.sender, c.playerScore, c.opponentScore, c.forfeitId);
    ASSERT_EQ(reports_.size(), 1u);
    const MatchEndReport& r = reports_[0];
    EXPECT_EQ(r.WinnerTeam[0]->PlayerId(), c.winner);
    EXPECT_EQ(r.WinnerPoints, c.winnerPoints);
    EXPECT_EQ(r.LoserPoints, c.loserPoints);
    // One more than the 3 that Build puts into the match data.
    EXPECT_EQ(r.RematchCount, 4);
    EXPECT_EQ(r.Stats.size(), 2u);
  }
}

// Four calls make two reports: the repeat from connection 1 and the end from the unbound 99 are
// dropped. Connection 2's 3 to 7 is p-1's 7 to 3 seen from the other side, so both reports agree
// on the winner. Each gets its own match id, distinct from m-1.
TEST_F(RoomTest, NonAuthoritativeEndsMakeOneReportPerSenderAnsweredToTheSender) {
  Build();
  Start();
  room_->ReceivedEndMatch(1, 7, 3, "");
  room_->ReceivedEndMatch(1, 7, 3, "");
  room_->ReceivedEndMatch(2, 3, 7, "");
  room_->ReceivedEndMatch(99, 9, 0, "");
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(metrics_.CountOf(GameplayMatchServer::EndMatchCounter), 2);
  EXPECT_NE(reports_[0].MatchId, reports_[1].MatchId);
  for (const MatchEndReport& r : reports_) {
    EXPECT_NE(r.MatchId, "m-1");
    EXPECT_EQ(r.ReplayUrl, "replays/" + r.MatchId);
    EXPECT_EQ(r.WinnerTeam[0]->PlayerId(), "p-1");
  }
  EXPECT_EQ(reports_[0].IgnoredPlayerId, "p-2");
  EXPECT_EQ(reports_[1].IgnoredPlayerId, "p-1");
  EXPECT_TRUE(room_->Ended());

  reports_[1].Answer(protocol::MatchEndedReply{});
  auto ends = router_.Of(GameplayMsg::EndMatch);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_THAT(ends[0].ids, ElementsAre(2));

  // Once a result is known, asking to prepare returns that result to the asker, even though
  // connection 1's own report was never answered.
  room_->PreparingMatch(1);
  ends = router_.Of(GameplayMsg::EndMatch);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_THAT(ends[1].ids, ElementsAre(1));
}

// The whole end is refused, not just the id: the room does not count as ended afterwards.
TEST_F(RoomTest, ForfeitIdNamingNeitherPlayerIsRefused) {
  Build();
  Start();
  room_->ReceivedEndMatch(1, 7, 3, "someone-else");
  EXPECT_THAT(reports_, IsEmpty());
  EXPECT_FALSE(room_->Ended());
}

TEST_F(RoomTest, AuthoritativeServerDropsEndMatchAndReportsUnderTheRealMatchId) {
  settings_.isAuthoritative = true;
  Build();
  Start();
  // A client's claimed score has no effect in this mode. The next call confirms that no result was
  // kept, since preparing sends nothing.
  room_->ReceivedEndMatch(1, 7, 3, "");
  EXPECT_THAT(reports_, IsEmpty());
  room_->PreparingMatch(1);
  EXPECT_THAT(router_.sent_, IsEmpty());

  room_->ReceivedLoseMatch(2);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].MatchId, "m-1");
  EXPECT_EQ(reports_[0].IgnoredPlayerId, kZeroId);
  EXPECT_EQ(reports_[0].WinnerTeam[0]->PlayerId(), "p-1");
  EXPECT_EQ(reports_[0].WinnerPoints, 7);
  reports_[0].Answer(protocol::MatchEndedReply{});
  auto ends = router_.Of(GameplayMsg::EndMatch);
  ASSERT_EQ(ends.size(), 1u);
  // One report serves the whole match here, so its answer goes to both seats, unlike the
  // per-sender answers of the other mode.
  EXPECT_THAT(ends[0].ids, ElementsAre(1, 2));
  EXPECT_EQ(end_handler_->parsed.size(), 1u);
}

// The opponent is still told about the leave. With the default timeout a permitted forfeit would
// be reported immediately, so no time needs to pass for the empty list to mean something.
TEST_F(RoomTest, AuthoritativeServerWithoutForfeitPermissionSchedulesNoForfeit) {
  settings_.isAuthoritative = true;
  Build();
  Start();
  room_->RemoveConnection(1);
  EXPECT_EQ(router_.Of(GameplayMsg::LeftMatch).size(), 1u);
  EXPECT_THAT(reports_, IsEmpty());
}

// The seats have 2 and 3 earlier matches, and only the one with 2 is counted. The tag holds the
// opponent's skill, skill-2, not the player's own.
TEST_F(RoomTest, FirstMatchesOfAHumanAreCountedWithTheOpponentsBotSkill) {
  Build("tok-2", 2, 3);
  Start();
  room_->ReceivedWinMatch(1);
  ASSERT_EQ(metrics_.CountOf(GameplayMatchServer::MatchBotCounter), 1);
  for (const auto& [name, tags] : metrics_.counts) {
    // The list also holds other counters, such as those for start and end; the count of 1 above
    // ensures that the checks below run once.
    if (name != GameplayMatchServer::MatchBotCounter) continue;
    EXPECT_EQ(tags.at("matchCount"), "2");
    EXPECT_EQ(tags.at("result"), "win");
    EXPECT_EQ(tags.at("bot"), "skill-2");
  }
}

// The profile holds "char" and "string" and no equip choice was sent, so only "char" is left in
// the report.
TEST_F(RoomTest, ReportedEquipmentDropsStrings) {
  Build();
  Start();
  room_->ReceivedWinMatch(1);
  ASSERT_EQ(reports_.size(), 1u);
  const auto& items = reports_[0].WinnerTeam[0]->EquippedItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Id, "char");
}

// Relaying depends on the binding, not on the start: no seat is ready in this test, yet bound
// senders get through.
TEST_F(RoomTest, RelayRaisesWithTheBoundSeatAndDropsUnboundConnections) {
  Build();
  Join(1, "tok-1");
  std::vector<int16_t> senders;
  auto action =
      room_->OnActionHandler.Subscribe([&](int16_t id, networking::INetworkMessage&) { senders.push_back(id); });
  auto inputs =
      room_->OnInputsHandler.Subscribe([&](int16_t id, const networking::InputMessage&) { senders.push_back(id); });
  FakeMessage on_connection_zero;
  room_->ReceivedAction(on_connection_zero);
  room_->ReceivedInputs(9, networking::InputMessage{});
  EXPECT_THAT(senders, IsEmpty());

  // The same message object now passes because its connection 0 is bound to seat 2. Zero is an
  // ordinary connection id, not a mark for none.
  Join(0, "tok-2");
  room_->ReceivedAction(on_connection_zero);
  room_->ReceivedInputs(1, networking::InputMessage{});
  EXPECT_THAT(senders, ElementsAre(2, 1));
}

// The pair follows the seats: it appears at the start, is rebuilt when a connection is replaced,
// and is gone once a seat leaves or the room has ended. Each log entry reads as connection:slot.
TEST_F(RoomTest, AStartedRoomPairsItsTwoSeatsForRelayUntilASeatChangesOrItEnds) {
  Build();
  auto recorder = std::make_shared<ReplayRecorder>(*room_, "m-1");
  auto relay = std::make_shared<TransmissionRelay>(*room_, recorder);
  room_->SetRelayForwarder(relay);
  std::vector<std::string>& log = router_.Pairing().relay_log;
  const uint8_t folded[] = {1, 2};
  Join(1, "tok-1");
  Join(2, "tok-2");
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(relay->Forwarding(0, true, folded));  // not started: the handlers relay it

  room_->ReceivedReadyForMatch(1);
  room_->ReceivedReadyForMatch(2);
  // Seat 1 plays for team A: its messages carry sender slot 0.
  EXPECT_THAT(log, ElementsAre("pair 1:0 2:1"));
  EXPECT_TRUE(relay->Forwarding(1, false, folded));
  // The relay shares this recorder, so a forwarded request is recorded as well; the one refused
  // before the start left no entry.
  EXPECT_EQ(recorder->EntryCount(), 1u);

  // A seat's new connection takes its place in the pair.
  log.clear();
  room_->AddConnection("tok-2", 3);
  // The old pair is taken apart before the new one is made, so connection 2 is not left forwarding
  // for a seat it lost.
  EXPECT_THAT(log, ElementsAre("unpair 1", "unpair 2", "pair 1:0 3:1"));

  // A seat gone unpairs, and the forfeit it brings ends the room: its relay takes nothing more.
  log.clear();
  room_->RemoveConnection(3);
  EXPECT_THAT(log, ElementsAre("unpair 1", "unpair 3"));
  ASSERT_TRUE(room_->Ended());
  EXPECT_FALSE(relay->Forwarding(0, true, folded));
  EXPECT_EQ(recorder->EntryCount(), 1u);

  // Back to two seats, but ended: no pair.
  log.clear();
  room_->AddConnection("tok-2", 4);
  EXPECT_THAT(log, IsEmpty());
}

// Both passes expect the same log. After Cleanup the destructor must not unpair a second time, and
// without Cleanup it has to do the work itself.
TEST_F(RoomTest, CleanupAndDestructionUnpairTheRelay) {
  for (const bool cleanup : {true, false}) {
    SCOPED_TRACE(cleanup);
    Build();
    room_->SetRelayForwarder(std::make_shared<TransmissionRelay>(*room_));
    Start();
    std::vector<std::string>& log = router_.Pairing().relay_log;
    log.clear();
    if (cleanup) room_->Cleanup();
    room_.reset();
    EXPECT_THAT(log, ElementsAre("unpair 1", "unpair 2"));
  }
}

TEST_F(RoomTest, CancelMatchTellsTheSeatsThenRunsTheCallback) {
  Build();
  Join(1, "tok-1");
  // A null callback is accepted and the seats are still told.
  room_->CancelMatch(nullptr);
  int calls = 0;
  room_->CancelMatch([&] {
    // Two by now, one from each call, which shows that the message goes out before the callback
    // runs.
    EXPECT_EQ(router_.Of(GameplayMsg::CancelMatch).size(), 2u);
    ++calls;
  });
  EXPECT_EQ(calls, 1);
}

// The first half stops a room in mid-handshake, with the abort and start waits open; the second
// destroys a started room whose forfeit is still waiting.
TEST_F(RoomTest, CleanupAndDestructionKillEveryPendingTimer) {
  settings_.matchAutoForfeitTimeout = 5;
  Build();
  Join(1, "tok-1");
  room_->ReceivedReadyForMatch(1);
  networking::EquippingMessage choice;
  room_->ReceivedEquipped(1, choice);
  room_->Cleanup();
  EXPECT_EQ(simulation_->destroys, 1);
  // Longer than the abort, start and forfeit delays, so any surviving timer would have fired by
  // now.
  timers_.Advance(60);
  EXPECT_EQ(cancelled_, 0);
  EXPECT_FALSE(room_->Started());
  EXPECT_THAT(router_.sent_, IsEmpty());

  Build();
  Start();
  room_->RemoveConnection(1);
  room_.reset();
  timers_.Advance(60);  // a completion into the destroyed room would crash here
  EXPECT_THAT(reports_, IsEmpty());
}

// The report's copy of Answer outlives the room and must do nothing then. The end handler is still
// alive, so its empty list shows that the room's guard stopped the call.
TEST_F(RoomTest, AnswerArrivingAfterTheRoomIsGoneIsDropped) {
  Build();
  Start();
  room_->ReceivedEndMatch(1, 7, 3, "");
  ASSERT_EQ(reports_.size(), 1u);
  room_.reset();
  reports_[0].Answer(protocol::MatchEndedReply{});
  EXPECT_THAT(end_handler_->parsed, IsEmpty());
  EXPECT_THAT(router_.Of(GameplayMsg::EndMatch), IsEmpty());
}

// Two ids are in play: the upload is filed under the report's id, while the match data inside the
// replay keeps m-1.
TEST_F(RoomTest, UploadReplayHandsTheRecordedMatchToTheEndHandlerUnderTheReportsId) {
  Build();
  room_->UploadReplay("report-1", {{12, {}, nullptr}}, networking::InputMessageHistory{});
  ASSERT_THAT(end_handler_->uploads, ElementsAre("report-1"));
  const networking::Replay& replay = end_handler_->replays[0];
  EXPECT_EQ(replay.Hash(), "hash");
  EXPECT_EQ(replay.MatchData().matchId, "m-1");
  EXPECT_EQ(replay.MatchData().seed, 42);
  EXPECT_EQ(replay.MatchData().profiles.size(), 2u);
  EXPECT_FLOAT_EQ(replay.GameplayRemoteConfig().FixedDeltaTime(), 0.02f);
  EXPECT_EQ(replay.Inputs().size(), 1u);
}

// At time 1 three timers are due. They run in the order scheduled: a2, then b, whose callback
// kills c before its turn, so a due timer can still be stopped from inside another's callback.
// Killing "a" with true runs the one left, a1, and returns 1, as a2 had already fired; with false,
// c is dropped without running.
TEST(RoomTimersTest, KillStopsEveryTimerOfTheIdAndMayCompleteThem) {
  RoomTimers timers;
  std::vector<std::string> done;
  timers.Schedule("a", 2, [&] { done.push_back("a1"); });
  timers.Schedule("a", 1, [&] { done.push_back("a2"); });
  timers.Schedule("b", 1, [&] {
    done.push_back("b");
    timers.Kill("c", false);
  });
  timers.Schedule("c", 1, [&] { done.push_back("c"); });
  timers.Advance(1);
  EXPECT_THAT(done, ElementsAre("a2", "b"));
  EXPECT_EQ(timers.Kill("a", true), 1);
  EXPECT_THAT(done, ElementsAre("a2", "b", "a1"));
  timers.Advance(5);
  EXPECT_EQ(done.size(), 3u);
}

}  // namespace
}  // namespace server::rooms
