/*
 * Drives a match room through scripted relays and match ends, then checks the replay files that
 * reach a recording uploader and plays one back to a viewer. Expected and actual histories are
 * both turned into text lines by the same helpers, so a mismatch shows as readable lines. Send and
 * PlayScriptedMatch note what each file should hold while they feed the room, and Stored with
 * Describe read back what was uploaded. The expected ticks come from steps_, a count of the server
 * loop's fixed updates, so frames must be run through the fixture's world for ticks to advance.
 */
#include "server/rooms/replay_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/local_gameplay_server.h"
#include "match/networking/local_network_connection.h"
#include "match/networking/loopback.h"
#include "match/networking/match_ended_message.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/local_gameplay_match_router.h"
#include "server/rooms/online_match_server_end_handler.h"
#include "server/rooms/replay_test_support.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/server_game_loop.h"
#include "server/rooms/simulation_factory.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using gameplay_data::Team;
using networking::GameplayMsg;
using networking::InputMessageType;
using ::testing::ElementsAreArray;

// One rendered frame at 60 per second. It is only the time handed to the world; the tests count
// fixed updates separately and never assume one per frame.
constexpr float kFrame = 1.0f / 60.0f;

// Prints bytes as decimal numbers, since std::to_string widens a uint8_t to int. The separator is
// added only once something stands before it: {2, 3} gives "[2 3]" and an empty payload gives
// "[]", which keeps an empty transmission visible in a comparison.
std::string Bytes(const std::vector<uint8_t>& data) {
  std::string text;
  for (uint8_t b : data) text += (text.empty() ? "" : " ") + std::to_string(b);
  return "[" + text + "]";
}

// The shared line format for a relayed transmission. Send writes expected lines with it and
// Describe writes actual ones, so a change here keeps both sides in step.
std::string Transmission(int32_t tick, int seat, bool reliable, const std::vector<uint8_t>& data) {
  return "tick " + std::to_string(tick) + ": seat " + std::to_string(seat) +
         (reliable ? " reliable " : " unreliable ") + Bytes(data);
}

// Teams are printed as their enum numbers in the order the message holds them, so the order of the
// entries is compared too. Ended(1, 2, true) at tick 6 reads "tick 6: end 1=1 2=2, forfeited 1=1
// 2=0".
std::string End(int32_t tick, const networking::ReplayMatchEndedMessage& end) {
  std::string text = "tick " + std::to_string(tick) + ": end";
  for (const auto& [team, goals] : end.scores)
    text += " " + std::to_string(static_cast<int>(team)) + "=" + std::to_string(goals);
  text += ", forfeited";
  for (const auto& [team, flag] : end.forfeited)
    text += " " + std::to_string(static_cast<int>(team)) + "=" + (flag ? "1" : "0");
  return text;
}

// The history of a replay, one line per entry; fails the test when the inputs list does not index it.
std::vector<std::string> Describe(const networking::Replay& replay) {
  // Messages of other types add no line, so an unexpected kind of entry shows up as a missing line
  // in the caller's comparison.
  std::vector<std::string> lines;
  const auto& history = replay.MessageHistory().Messages();
  EXPECT_EQ(replay.Inputs().size(), history.size());
  for (size_t i = 0; i < history.size(); ++i) {
    const auto& entry = history[i];
    // EXPECT is used because a function that returns a value cannot use ASSERT. An entry without
    // inputs is then stopped by at(0), which throws and so fails the test.
    EXPECT_EQ(entry.inputMessage.Inputs.size(), 1u);
    const networking::InputEntry& input = entry.inputMessage.Inputs.at(0);
    // The size mismatch above does not stop the loop, so this check keeps the index inside a
    // shorter inputs list.
    if (i < replay.Inputs().size()) {
      EXPECT_EQ(replay.Inputs()[i].tick, entry.globalClockTick);
      EXPECT_EQ(replay.Inputs()[i].type, input.Type);
    }
    if (const auto* t = dynamic_cast<const networking::TransmissionInput*>(input.Message.get())) {
      lines.push_back(Transmission(entry.globalClockTick, t->Seat, t->Reliable, t->Data));
    } else if (const auto* e = dynamic_cast<const networking::ReplayMatchEndedMessage*>(input.Message.get())) {
      lines.push_back(End(entry.globalClockTick, *e));
    }
  }
  return lines;
}

// The first number belongs to team A and the second to team B, whichever seat reported the end.
// Only A can be marked as forfeiter, which is all the script needs.
networking::ReplayMatchEndedMessage Ended(int32_t a, int32_t b, bool aForfeited = false) {
  return networking::ReplayMatchEndedMessage({{Team::A, a}, {Team::B, b}}, {{Team::A, aForfeited}, {Team::B, false}});
}

// A room of seat 1 on connection 7 and seat 2 on connection 9 on the soccer
// factory's simulation, reporting its ends through the online end handler to
// a recording uploader, as the match server's router builds it.
class RecordingTest : public testing::ReplayRoomFixture {
 protected:
  // The simulation is built from the room and then handed back to it, so the room has to exist
  // first. The end handler, the subscriptions and the connections follow, so that everything is in
  // place before a test sends its first packet.
  void SetUp() override {
    room_ = std::make_unique<GameplayMatchServer>(data_, data_->MetagameIdsByAccessToken(), router_, configs_, 0,
                                                  config_, settings_, timers_, metrics_);
    simulation_ = factory_.CreateSimulation(config_, *data_->MatchData(), *room_);
    room_->SetSimulation(simulation_);
    room_->SetMatchResultParser(std::make_shared<OnlineMatchServerEndHandler>(data_->MatchData(), uploader_));
    reports_subscription_ =
        room_->OnMatchEndedHandler.Subscribe([this](const MatchEndReport& r) { reports_.push_back(r); });
    // Counts fixed updates of the server loop itself, which gives the tests a tick of their own to
    // compare with the one the recorder stores.
    steps_subscription_ =
        SoccerSimulationFactory::ServerLoopOf(*simulation_)->OnFixedUpdate.Subscribe([this] { ++steps_; });
    // The pool must know both ids before packets are built, because it answers an unknown id with
    // a null connection. The latencies 30 and 45 differ from each other and from the 0 that a
    // viewer sees in playback.
    router_.pool.Add(7, 30);
    router_.pool.Add(9, 45);
    room_->AddConnection("tok-1", 7);
    room_->AddConnection("tok-2", 9);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_.RunFrame(kFrame);
  }
  // Relays one request of `connection` and notes the entry it should make.
  void Send(int32_t connection, bool reliable, std::vector<uint8_t> data) {
    // The 5 travels inside the request but is not part of the expected line: the entry is expected
    // at the server's own step count, not at a number the client sends.
    auto packet = testing::RequestPacket(router_.pool.FindConnection(connection),
                                         netcode::RequestTransmission(5, reliable, false, data));
    room_->ReceivedAction(*packet);
    // No frame runs between the relay and this line, so steps_ is still the tick at which the room
    // took the packet. Connection 7 is written as seat 0 and any other as seat 1.
    expected_.push_back(Transmission(steps_, connection == 7 ? 0 : 1, reliable, data));
  }
  // Both clients relay before and during the match, then each ends it: seat 1 with 3 : 1, seat 2 with 2 : 1 naming
  // seat 1 as forfeiter.
  void PlayScriptedMatch() {
    // Sent before either side is ready and before a frame has run, so its entry is expected at
    // tick 0.
    Send(7, true, {1});
    room_->ReceivedReadyForMatch(7);
    room_->ReceivedReadyForMatch(9);
    Frames(2);
    Send(9, false, {2, 3});
    // An empty transmission has to be recorded as an entry of its own rather than dropped.
    Send(7, true, {});
    Frames(3);
    Send(9, true, {4});
    // Seat 1 gives its own goals first. It plays for team A, so 3 and 1 become A=3, B=1.
    room_->ReceivedEndMatch(7, 3, 1, "");
    // A copy taken at the first end: four transmissions plus the end line, five lines in all.
    // Later relays go to expected_ and leave this list alone.
    first_file_ = expected_;
    first_file_.push_back(End(steps_, Ended(3, 1)));
    Frames(1);
    Send(7, false, {5, 6});
    // Seat 2 also gives its own goals first, but it plays for team B, so 2 and 1 become A=1, B=2.
    // Naming "p-1" marks team A as forfeiter.
    room_->ReceivedEndMatch(9, 2, 1, "p-1");
    // Copied from expected_, which holds transmissions only, so the first end is not expected in
    // the second file: five transmissions and one end make six lines.
    second_file_ = expected_;
    second_file_.push_back(End(steps_, Ended(1, 2, true)));
  }
  networking::Replay Stored(size_t i) {
    // "hash" is the same text the fixture gives its config collection. A failed parse is noted by
    // the EXPECT, and value() then throws, so no test goes on with an empty replay.
    auto replay = networking::ReplaySerializer::Parse(uploader_->uploads.at(i).second, "hash");
    EXPECT_TRUE(replay.has_value());
    return replay.value();
  }

  std::shared_ptr<testing::RecordingUploader> uploader_ = std::make_shared<testing::RecordingUploader>();
  std::vector<MatchEndReport> reports_;
  core::Subscription reports_subscription_;
  core::Subscription steps_subscription_;
  int32_t steps_ = 0;
  std::vector<std::string> expected_;
  std::vector<std::string> first_file_;
  std::vector<std::string> second_file_;
};

// The uploads and the reports are compared index by index, so the n-th stored file must carry the
// id and the address of the n-th report. The ids have to differ, or the second file would take the
// name of the first.
TEST_F(RecordingTest, EveryEndStoresTheMatchSoFarUnderItsReportsIdWithThatEndLast) {
  PlayScriptedMatch();
  ASSERT_EQ(reports_.size(), 2u);
  ASSERT_EQ(uploader_->uploads.size(), 2u);
  EXPECT_NE(reports_[0].MatchId, reports_[1].MatchId);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(uploader_->uploads[i].first, reports_[i].MatchId + ".vrp");
    EXPECT_EQ(reports_[i].ReplayUrl, "https://store/" + uploader_->uploads[i].first);
  }
  EXPECT_THAT(Describe(Stored(0)), ElementsAreArray(first_file_));
  EXPECT_THAT(Describe(Stored(1)), ElementsAreArray(second_file_));
  // The match data inside the file keeps the id of the match itself, while the file name uses the
  // id of the report.
  EXPECT_EQ(Stored(1).MatchData().matchId, "m-1");
}

// Uses recorders of its own on the fixture's room, so limits are reached by direct calls without
// playing a match. Each case crosses one bound and must end with the same outcome: stopped,
// emptied, one warning, no upload.
TEST_F(RecordingTest, PastItsBoundTheRecorderWarnsOnceAndStoresNothing) {
  // The count of the data case is the smallest that passes the bound. With a bound of 100 and
  // chunks of 30, 100 / 30 + 1 = 4 chunks make 120, while 3 would make only 90. The last case
  // needs a single entry, as its size alone is too large.
  const struct {
    const char* name;
    size_t entries;
    size_t bytes;
  } cases[] = {
      {"entries", ReplayRecorder::kMaxEntries + 1, 0},
      {"data", ReplayRecorder::kMaxDataBytes / 65535 + 1, 65535},
      {"a transmission a file cannot hold", 1, 65536},
  };
  for (const auto& c : cases) {
    // The sink is shared by the whole test, so it is emptied here for the count of exactly one
    // line to hold per case.
    log_->Clear();
    ReplayRecorder recorder(*room_, "m-1");
    const std::vector<uint8_t> data(c.bytes, 7);
    for (size_t i = 0; i < c.entries; ++i) recorder.RecordTransmission(0, true, data);
    // Comes after the recorder has already stopped. Neither this call nor RecordEnd below may log
    // again or bring entries back.
    recorder.RecordTransmission(1, true, {});
    EXPECT_TRUE(recorder.Stopped()) << c.name;
    EXPECT_EQ(recorder.EntryCount(), 0u) << c.name;
    MatchEndReport report;
    report.MatchId = "r-1";
    recorder.RecordEnd(report);
    EXPECT_TRUE(uploader_->uploads.empty()) << c.name;
    const auto lines = log_->Lines();
    // ASSERT, because the next line reads lines[0].
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find("no replay is stored"), std::string::npos) << lines[0];
  }
  ReplayRecorder recorder(*room_, "m-1");
  // Exactly kMaxEntries entries, one fewer than the failing case above, must still be accepted:
  // the bound is inclusive.
  for (size_t i = 0; i < ReplayRecorder::kMaxEntries; ++i) recorder.RecordTransmission(0, true, {});
  EXPECT_FALSE(recorder.Stopped()) << "the bound itself is kept";
}

// Stands in for a store that fails while it is being called. The exception text is distinctive so
// that the test can find it in the log.
class FailingUploader final : public IReplayUploader {
 public:
  std::string Upload(const std::string&, std::span<const uint8_t>) override { throw std::runtime_error("disk full"); }
  std::string BuildReplayUrl(const std::string& fileName) override { return fileName; }
};

// The new end handler replaces the one from SetUp. An exception that escaped ReceivedEndMatch
// would fail the test, so passing also shows that it is caught on the way.
TEST_F(RecordingTest, AFailingStoreIsLoggedAndTheReportStillGoesOut) {
  room_->SetMatchResultParser(
      std::make_shared<OnlineMatchServerEndHandler>(data_->MatchData(), std::make_shared<FailingUploader>()));
  room_->ReceivedEndMatch(7, 3, 1, "");
  EXPECT_EQ(reports_.size(), 1u);
  const auto lines = log_->Lines();
  // Both fragments must be in the same line, so that the warning itself carries the cause. Other
  // lines may be logged beside it.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("not stored") != std::string::npos && line.find("disk full") != std::string::npos;
  }));
}

// The replay room of the viewer's side, as the client builds it: no access tokens, behind the local router on a
// loop-back.
class ReplayRoomOverLoopback {
 public:
  ReplayRoomOverLoopback(engine::World& world, std::shared_ptr<const gameplay_data::ServerMatchData> data,
                         std::shared_ptr<ServerConfigCollection> configs)
      : host_(world, "host"), server_(loopback_, pool_, host_, world.GetPreferences()) {
    // The room needs the router and the router needs the room. The router is therefore emplaced
    // first, the room is built on it, and SetupServer closes the circle at the end.
    loopback_.SetupLoopback(pool_);
    router_.emplace(server_);
    room_ = std::make_shared<GameplayMatchServer>(
        std::move(data), core::OrderedMap<std::string, std::string>{}, *router_, std::move(configs), 0,
        networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f), settings_, timers_, metrics_);
    router_->SetupServer(room_);
  }
  // A viewer connection that writes one line per message it receives.
  std::shared_ptr<networking::INetworkConnection> Viewer(std::vector<std::string>& seen) {
    // The handlers are registered before the join request goes out, so the first answer is already
    // written down. They keep a reference to `seen`, which must live for as long as messages are
    // delivered.
    auto viewer = loopback_.Connect();
    loopback_.On(*viewer, GameplayMsg::PrepareMatch, [&seen](networking::INetworkMessage& m) {
      const auto prepare = m.ReadMessage<networking::PrepareMatchMessage>();
      std::string line =
          "prepare seed " + std::to_string(prepare.Seed) + " delay " + std::to_string(prepare.StartDelay);
      for (const auto& [id, game_id] : prepare.GameIds) line += " " + id + "=" + std::to_string(game_id);
      seen.push_back(line);
    });
    loopback_.On(*viewer, GameplayMsg::StartMatch, [&seen](networking::INetworkMessage&) { seen.push_back("start"); });
    loopback_.On(*viewer, GameplayMsg::Transmission, [&seen](networking::INetworkMessage& m) {
      const auto t = m.ReadMessage<networking::NetcodeBody<netcode::MatchTransmission>>().Body();
      seen.push_back("seat " + std::to_string(t.id) + " latency " + std::to_string(t.latency) + " " + Bytes(t.data));
    });
    // The message carries no tick, so End gets a fixed 0. That is why the playback test expects
    // "tick 0" whatever the tick of the recorded end was.
    loopback_.On(*viewer, GameplayMsg::EndReplayMatch, [&seen](networking::INetworkMessage& m) {
      seen.push_back(End(0, m.ReadMessage<networking::ReplayMatchEndedMessage>()));
    });
    networking::JoinMatchMessage join;  // no access token: a replay is joined without one
    loopback_.SendFromConnection(viewer, GameplayMsg::JoinMatch, join);
    return viewer;
  }
  GameplayMatchServer& Room() { return *room_; }

 private:
  // Members are built in the order of declaration: the pool takes the loop-back and the host, and
  // the server takes all three, so these four must stay in this order.
  networking::Loopback loopback_;
  core::CoroutineWrapper host_;
  networking::LocalNetworkConnectionPool pool_{loopback_, host_};
  networking::LocalGameplayServer server_;
  ServerDefines settings_;
  RoomTimers timers_;
  testing::RecordingMetrics metrics_;
  // Optional so that it can be built in the constructor's body, after the loop-back knows its
  // pool.
  std::optional<LocalGameplayMatchRouter> router_;
  std::shared_ptr<GameplayMatchServer> room_;
};

// Takes the second file because it holds all five transmissions and the later end. The playback
// simulation lives in the fixture's world, so Frames drives it as well.
TEST_F(RecordingTest, AStoredReplayPlaysBackToAViewerInTickOrderThenEndsWithTheRecordedResult) {
  PlayScriptedMatch();
  const networking::Replay replay = Stored(1);
  ReplayRoomOverLoopback replay_room(world_, data_, configs_);
  auto simulation = factory_.CreateReplaySimulation(replay.GameplayRemoteConfig(), *data_->MatchData(), replay.Inputs(),
                                                    replay.MessageHistory(), replay_room.Room());
  replay_room.Room().SetSimulation(simulation);
  std::vector<std::string> seen;
  auto viewer = replay_room.Viewer(seen);
  Frames(3);
  // Without a start, three frames may bring the prepare message and nothing more. ASSERT stops
  // here if playback began early.
  ASSERT_THAT(seen, ElementsAreArray({"prepare seed 42 delay 0 p-1=1 p-2=2"}));
  replay_room.Room().ForceStart();
  // More frames than the six of the recorded match, which leaves room for every tick to be
  // replayed and for the end to follow.
  Frames(20);
  EXPECT_THAT(seen, ElementsAreArray({
                        "prepare seed 42 delay 0 p-1=1 p-2=2",
                        "start",
                        "seat 0 latency 0 [1]",
                        "seat 1 latency 0 [2 3]",
                        "seat 0 latency 0 []",
                        "seat 1 latency 0 [4]",
                        "seat 0 latency 0 [5 6]",
                        "tick 0: end 1=1 2=2, forfeited 1=1 2=0",
                    }));
  // After the recorded end the loop has switched its game object off, so playback does not run on.
  EXPECT_FALSE(SoccerSimulationFactory::ServerLoopOf(*simulation)->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace server::rooms
