/*
 * Checks the server loop first alone and then inside full match rooms, by running frames on an
 * engine world and counting what the loop raised. A shared base fixture owns that world and routes
 * log output to a recording sink, so tests can also assert on log lines. The loop tests cover
 * starting, stopping, log scopes, failing steps and destruction; the room test sets up two started
 * matches in one world and makes one of them throw, to show that the other carries on.
 */
#include "server/rooms/server_game_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/simulation_factory.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using networking::GameplayMsg;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One frame of this length is expected to bring one fixed step, so a multiple of it brings that
// many fixed steps but a single update.
constexpr float kFrame = 1.0f / 60.0f;

// Records what the loop hands it.
class RecordingHandler final : public IMatchExceptionHandler {
 public:
  void HandleException(std::exception_ptr e, const std::vector<networking::Replay::Input>* inputs,
                       const networking::InputMessageHistory* messageHistory) override {
    messages.push_back(DescribeException(e).message);
    // Sticky across calls: once a call passes either pointer the flag stays true, so one check at
    // the end covers them all.
    had_inputs = had_inputs || inputs != nullptr || messageHistory != nullptr;
  }
  std::vector<std::string> messages;
  bool had_inputs = false;
};

class LoggingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Install is static and so reaches past this fixture. The level switch sits at Warning, which
    // is why the tests log warnings and errors.
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Warning), sink_));
  }
  // Takes the fixture's logger out again, so that a later test does not write to this test's sink.
  void TearDown() override { core::Logger::Install(nullptr); }

  std::vector<std::string> Templates() const {
    std::vector<std::string> found;
    for (const core::LogEvent& event : sink_->Events()) found.push_back(event.message_template);
    return found;
  }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  engine::World world_;
};

class ServerGameLoopTest : public LoggingTest {
 protected:
  void SetUp() override {
    LoggingTest::SetUp();
    // The scene object owns the component; loop_ is a plain pointer that must not be used once the
    // object has been destroyed.
    loop_ = world_.CreateGameObject("ServerLoop_m")->AddComponent<ServerGameLoop>();
    updates_ = loop_->OnUpdate.Subscribe([this] { ++updates; });
    fixed_ = loop_->OnFixedUpdate.Subscribe([this] { ++fixed_steps; });
  }

  ServerGameLoop* loop_ = nullptr;
  int updates = 0;
  int fixed_steps = 0;
  // Subscriptions of the derived fixture are destroyed before the base fixture's world_, and they
  // live for the whole test, so the counters keep counting across Stop and Start.
  core::Subscription updates_;
  core::Subscription fixed_;
};

TEST_F(ServerGameLoopTest, RunsOneStepOfEachKindPerFrameAndStepOnlyWhileStarted) {
  // The loop stopped itself when it was added, so this frame must raise nothing.
  world_.RunFrame(kFrame);
  EXPECT_EQ(updates + fixed_steps, 0);

  loop_->Start();
  world_.RunFrame(kFrame);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(fixed_steps, 1);
  // A double frame adds one update but two fixed steps, taking the counts from 1 and 1 to 2 and 3.
  world_.RunFrame(2 * kFrame);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(fixed_steps, 3);

  loop_->Stop();
  world_.RunFrame(kFrame);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(fixed_steps, 3);
}

TEST_F(ServerGameLoopTest, StepsTagTheirLogLinesWithTheLoopsEnrichers) {
  loop_->SetLogEnrichers({std::make_shared<core::FieldEnricher>(core::FieldEnricher::Fields{{"loop", "m"}})});
  const core::Subscription logs = loop_->OnUpdate.Subscribe([] { core::Logger::LogWarning("inside"); });
  loop_->Start();
  world_.RunFrame(kFrame);
  // Logged after the frame, when the step's log scope has closed, so this line must lack the field
  // that "inside" carries.
  core::Logger::LogWarning("outside");
  const std::vector<std::string> lines = sink_->Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0], HasSubstr(R"("loop":"m")"));
  EXPECT_THAT(lines[1], ::testing::Not(HasSubstr("loop")));
}

TEST_F(ServerGameLoopTest, AFailedStepStopsTheLoopThenReachesTheHandlerOnce) {
  auto handler = std::make_shared<RecordingHandler>();
  loop_->SetExceptionHandler(handler);
  std::vector<std::string> order;
  // Looks at the handler at the moment the loop stops: no message yet means OnStop ran before
  // HandleException.
  loop_->SetOnStop([&] { order.push_back(handler->messages.empty() ? "stopped" : "stopped late"); });
  const core::Subscription fails = loop_->OnFixedUpdate.Subscribe([] { throw std::runtime_error("step broke"); });

  loop_->Start();
  // Three fixed steps fit in this frame, but the first one throws and stops the loop, so the other
  // two must not reach the handler.
  world_.RunFrame(3 * kFrame);
  EXPECT_THAT(order, ElementsAre("stopped"));
  EXPECT_THAT(handler->messages, ElementsAre("step broke"));
  EXPECT_FALSE(handler->had_inputs);
  EXPECT_FALSE(loop_->GetGameObject().ActiveSelf());
  EXPECT_EQ(updates, 0);  // the frame's update came after the stop

  // The throwing subscription and the handler both outlast the stop, so a restarted loop fails
  // again and brings the second message.
  loop_->Start();
  world_.RunFrame(kFrame);
  EXPECT_EQ(handler->messages.size(), 2u);
}

TEST_F(ServerGameLoopTest, TheDefaultHandlerLogsAndLetsTheExceptionLeaveTheStep) {
  const core::Subscription fails = loop_->OnUpdate.Subscribe([] { throw std::runtime_error("update broke"); });
  loop_->Start();
  world_.RunFrame(kFrame);
  // Exactly one log entry comes from the handler; the exception itself then leaves the step and
  // shows up in the world's console.
  EXPECT_THAT(Templates(), ElementsAre("{message}\n{stackTrace}"));
  // The world reports what leaves a component's hook.
  EXPECT_TRUE(world_.GetConsole().Contains(engine::LogType::kException, "update broke"));
  EXPECT_FALSE(loop_->GetGameObject().ActiveSelf());
}

TEST_F(ServerGameLoopTest, DestroyingTheLoopDropsItsActions) {
  auto token = std::make_shared<int>(0);
  loop_->SetOnStart([token] {});
  loop_->SetOnStop([token] {});
  world_.Destroy(&loop_->GetGameObject());
  // Destroy takes effect at the end of a frame, so the actions and their copies of the token go
  // only once this frame has run. Then the local `token` is the last owner.
  world_.RunFrame(kFrame);
  EXPECT_EQ(token.use_count(), 1);
}

// Two rooms on one world, as the match server runs them: each on its own
// server loop with the crash handler the router installs.
class RoomCrashTest : public LoggingTest {
 protected:
  // The server is declared first and so destroyed last, after the subscription and the simulation
  // that were built on it.
  struct Room {
    std::unique_ptr<GameplayMatchServer> server;
    std::shared_ptr<Simulation> simulation;
    std::vector<std::string> cancellations;
    core::Subscription cancelled;
  };

  // Builds a room up to a started match. The order matters: the simulation is created from the
  // server and then handed back to it, the crash handler is in place before play begins, and the
  // two seats join and become ready last. The seats take firstConnection and the id after it, so
  // rooms sharing router_ need ids at least two apart, such as 1 and 3.
  Room& AddRoom(const std::string& matchId, int32_t firstConnection) {
    // Rooms are held by pointer, so the returned reference and the `held` pointer below stay valid
    // when rooms_ grows for the next room.
    auto& room = rooms_.emplace_back(std::make_unique<Room>());
    auto data = testing::TwoSeatMatch(matchId, *catalogue_);
    // rooms_ already contains this room, so the number passed is 1 for the first room and 2 for
    // the second.
    room->server = std::make_unique<GameplayMatchServer>(
        data, data->MetagameIdsByAccessToken(), router_, configs_, static_cast<int32_t>(rooms_.size()),
        networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f), settings_, timers_, metrics_);
    room->simulation = factory_.CreateSimulation(room_config_, *data->MatchData(), *room->server);
    room->server->SetSimulation(room->simulation);
    GameplayMatchServer* server = room->server.get();
    Room* held = room.get();
    room->cancelled = server->OnMatchCancelledHandler.Subscribe(
        [held](const std::string& id, const std::function<void()>&) { held->cancellations.push_back(id); });
    // What the router does on a crash: cancel, report, clean up, log.
    auto handler = std::make_shared<MatchExceptionHandler>(
        data->MatchData(), "hash", uploader_, networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f),
        [server, matchId] {
          server->CancelMatch([server] {
            server->SendMatchCancel();
            server->Cleanup();
          });
          core::Logger::LogError("Match cancelled on exception: {matchId}", matchId);
        },
        metrics_);
    SoccerSimulationFactory::ServerLoopOf(*room->simulation)->SetExceptionHandler(handler);

    server->AddConnection("tok-1", firstConnection);
    server->AddConnection("tok-2", firstConnection + 1);
    router_.pool.Add(firstConnection, 10);
    router_.pool.Add(firstConnection + 1, 20);
    // Both seats join before either one reports ready.
    for (int32_t id : {firstConnection, firstConnection + 1}) server->ReceivedJoinMatch(id, false);
    for (int32_t id : {firstConnection, firstConnection + 1}) server->ReceivedReadyForMatch(id);
    EXPECT_TRUE(server->Started());
    return *room;
  }

  size_t TransmissionsTo(int32_t connection) const {
    size_t n = 0;
    for (const auto& sent : router_.Of(GameplayMsg::Transmission)) {
      // Counts addressees rather than messages: one transmission sent to 3 and 4 adds one for each
      // of them.
      n += std::count(sent.ids.begin(), sent.ids.end(), connection);
    }
    return n;
  }

  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = testing::TestCatalogue();
  // Needs catalogue_, which is declared above and therefore already built.
  std::shared_ptr<ServerConfigCollection> configs_ =
      std::make_shared<ServerConfigCollection>(catalogue_, nullptr, nullptr, "hash");
  networking::GameplayRemoteConfig room_config_{2, 0.02f, 1, 0.5f, 0.1f, 0.5f};
  ServerDefines settings_;
  RoomTimers timers_;
  testing::RecordingRouter router_;
  testing::RecordingMetrics metrics_;
  std::shared_ptr<testing::RecordingUploader> uploader_ = std::make_shared<testing::RecordingUploader>();
  SoccerSimulationFactory factory_{world_};
  // Declared last, so the rooms are destroyed before the router, timers and metrics they were
  // given.
  std::vector<std::unique_ptr<Room>> rooms_;
};

TEST_F(RoomCrashTest, AThrowingStepCancelsThatRoomAloneAndStoresItsCrashReplayOnce) {
  Room& crashing = AddRoom("m-1", 1);
  Room& healthy = AddRoom("m-2", 3);
  ServerGameLoop* crashing_loop = SoccerSimulationFactory::ServerLoopOf(*crashing.simulation);
  ServerGameLoop* healthy_loop = SoccerSimulationFactory::ServerLoopOf(*healthy.simulation);
  // Throws on each fixed step it is raised in, so a loop that kept running would crash again in
  // the second frame.
  const core::Subscription fails = crashing_loop->OnFixedUpdate.Subscribe([] { throw std::logic_error("boom"); });
  int healthy_steps = 0;
  const core::Subscription runs = healthy_loop->OnFixedUpdate.Subscribe([&] { ++healthy_steps; });
  // Drops the messages and log lines of joining and starting, leaving only what the crash causes.
  router_.sent.clear();
  sink_->Clear();

  world_.RunFrame(kFrame);
  // The second frame shows that the crash is handled once and gives the healthy room its second
  // step.
  world_.RunFrame(kFrame);

  const auto cancels = router_.Of(GameplayMsg::CancelMatch);
  ASSERT_EQ(cancels.size(), 1u);
  // Both seats of m-1 and neither of m-2, whose connections are 3 and 4.
  EXPECT_THAT(cancels[0].ids, ElementsAre(1, 2));
  EXPECT_THAT(crashing.cancellations, ElementsAre("m-1"));
  EXPECT_TRUE(healthy.cancellations.empty());
  // The cancel callback logs first, so the room is already cancelled when the crash itself is
  // logged.
  EXPECT_THAT(Templates(), ElementsAre("Match cancelled on exception: {matchId}", "[Match Crash]",
                                       "Match Crash:: {error}\n{stackTrace}"));
  EXPECT_THAT(sink_->Lines()[2], HasSubstr("boom"));
  EXPECT_EQ(metrics_.CountOf(MatchExceptionHandler::CrashCounter), 1);
  ASSERT_EQ(uploader_->uploads.size(), 1u);
  EXPECT_EQ(uploader_->uploads[0].first, "m-1_crashed.vrp");
  const auto replay = networking::ReplaySerializer::Parse(uploader_->uploads[0].second, "hash");
  ASSERT_TRUE(replay.has_value());
  EXPECT_EQ(replay->MatchData().matchId, "m-1");
  // No player acted before the crash, so the replay holds match data but no inputs.
  EXPECT_TRUE(replay->Inputs().empty());
  EXPECT_TRUE(world_.Find("ServerLoop_m-1") == nullptr);

  // The other room still steps and relays.
  EXPECT_EQ(healthy_steps, 2);
  // Connection 3 with 10 matches the pair AddRoom put in the router's pool for the first seat of
  // m-2. Its action must reach the other seat, connection 4, once.
  auto packet = testing::RequestPacket(std::make_shared<testing::FakeConnection>(3, 10),
                                       netcode::RequestTransmission(0, true, false, {1, 2}));
  healthy.server->ReceivedAction(*packet);
  EXPECT_EQ(TransmissionsTo(4), 1u);
}

}  // namespace
}  // namespace server::rooms
