/*
 * Tests the order in which a simulation starts and destroys its loop, the loops both factories
 * build, a router that sends nothing, and the relay as seen from a room. FactoryTest builds
 * two-seat rooms over a recording router. RelayTest adds a simulation from
 * SoccerSimulationFactory, which subscribes the relay to the room, so a packet given to the room's
 * ReceivedAction comes out as an entry in router_.sent. The relay is not called directly.
 */
#include "server/rooms/simulation_factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/loop/null_game_loop.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/null_gameplay_match_router.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/server_game_loop.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using networking::GameplayMsg;
using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

// A loop that tells the test what happened to it, in order.
class RecordingLoop final : public match_loop::IGameLoop {
 public:
  RecordingLoop(engine::World& world, std::vector<std::string>& log) : inner_(world), log_(log) {}
  const match_loop::Action& OnStart() const override { return inner_.OnStart(); }
  void SetOnStart(match_loop::Action action) override { inner_.SetOnStart(std::move(action)); }
  const match_loop::Action& OnStop() const override { return inner_.OnStop(); }
  void SetOnStop(match_loop::Action action) override { inner_.SetOnStop(std::move(action)); }
  const core::LogEnrichers& LogEnrichers() const override { return inner_.LogEnrichers(); }
  void SetLogEnrichers(core::LogEnrichers enrichers) override { inner_.SetLogEnrichers(std::move(enrichers)); }
  engine::GameObject& GetGameObject() const override { return inner_.GetGameObject(); }
  // Start and Stop only write to the log and do not reach the inner loop, so the log shows exactly
  // which of the two the simulation called.
  void Start() override { log_.push_back("loop start"); }
  void Stop() override { log_.push_back("loop stop"); }

 private:
  match_loop::NullGameLoop inner_;
  std::vector<std::string>& log_;
};

TEST(Simulation, StartsItsLoopBeforeItsCallbackAndDestroysTheLoopObject) {
  engine::World world;
  std::vector<std::string> log;
  auto loop = std::make_shared<RecordingLoop>(world, log);
  // The destroy callback is the second argument and the start callback the third, the reverse of
  // the order in which they run.
  Simulation simulation(
      loop, [&] { log.push_back("destroy callback"); }, [&] { log.push_back("start callback"); });
  simulation.Start();
  simulation.Destroy();
  // ElementsAre wants the whole list, so this also pins that Destroy does not call the loop's
  // Stop: "loop stop" would be a fourth entry.
  EXPECT_THAT(log, ElementsAre("loop start", "start callback", "destroy callback"));
  // A frame runs between Destroy and the lookup, so the test holds whether the object goes at once
  // or with the frame.
  world.RunFrame(kFrame);
  EXPECT_EQ(world.Find("NullLoop"), nullptr);
}

TEST(Simulation, WithoutCallbacksStartsAndDestroysItsComponentLoopOnly) {
  engine::World world;
  auto* loop = world.CreateGameObject("ServerLoop_x")->AddComponent<ServerGameLoop>();
  Simulation simulation(*loop, nullptr, nullptr);
  simulation.Start();
  EXPECT_TRUE(loop->GetGameObject().ActiveSelf());
  simulation.Destroy();
  world.RunFrame(kFrame);
  // The simulation was given a plain reference to the component, yet once the object is gone it
  // answers null and not a stale pointer. The second Start and Destroy below rely on that.
  EXPECT_EQ(simulation.GameLoop(), nullptr);
  simulation.Start();  // the loop is gone: nothing to start
  simulation.Destroy();
}

class FactoryTest : public ::testing::Test {
 protected:
  // Each call replaces data_ with the descriptor of the newest room, so a test that needs the
  // match data reads data_ after its own call. The room is handed the fixture's router, timers and
  // metrics and has to be destroyed before them.
  std::unique_ptr<GameplayMatchServer> Room(const std::string& matchId) {
    auto data = testing::TwoSeatMatch(matchId, *catalogue_);
    data_ = data;
    auto room = std::make_unique<GameplayMatchServer>(data, data->MetagameIdsByAccessToken(), router_, configs_, 0,
                                                      config_, settings_, timers_, metrics_);
    return room;
  }

  engine::World world_;
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = testing::TestCatalogue();
  std::shared_ptr<ServerConfigCollection> configs_ =
      std::make_shared<ServerConfigCollection>(catalogue_, nullptr, nullptr, "hash");
  // In constructor order: time to live 2, fixed step 0.02 s (50 steps a second), general latency
  // tolerance 1, receive latency tolerance 0.5, minimum stroke time 0.1, stroke time tolerance
  // 0.5.
  networking::GameplayRemoteConfig config_{2, 0.02f, 1, 0.5f, 0.1f, 0.5f};
  ServerDefines settings_;
  RoomTimers timers_;
  testing::RecordingRouter router_;
  testing::RecordingMetrics metrics_;
  std::shared_ptr<gameplay_data::ServerMatchData> data_;
};

TEST_F(FactoryTest, TheNullFactoryGivesADistinctNullLoopOnEveryCall) {
  NullSimulationFactory factory(world_);
  auto room = Room("m");
  const auto& data = *data_->MatchData();
  auto a = factory.CreateSimulation(config_, data, *room);
  auto b = factory.CreateReplaySimulation(config_, data, {}, {}, *room);
  auto c = factory.CreateSandboxServerMatch(config_, data, *room);
  EXPECT_NE(a, b);
  // The objects are compared by address because null loops share the name "NullLoop", which would
  // not tell them apart.
  EXPECT_NE(&a->GameLoop()->GetGameObject(), &b->GameLoop()->GetGameObject());
  EXPECT_NE(&b->GameLoop()->GetGameObject(), &c->GameLoop()->GetGameObject());
  EXPECT_EQ(c->GameLoop()->GetGameObject().Name(), "NullLoop");
}

TEST_F(FactoryTest, TheSoccerFactoryRunsTheRoomOnAStoppedServerLoopNamedAfterTheMatch) {
  SoccerSimulationFactory factory(world_);
  for (const std::string id : {"m-1", ""}) {
    auto room = Room(id);
    auto simulation = factory.CreateSimulation(config_, *data_->MatchData(), *room);
    ServerGameLoop* loop = SoccerSimulationFactory::ServerLoopOf(*simulation);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->GetGameObject().Name(), "ServerLoop_" + id);
    // An inactive object is how a stopped loop shows itself. The factory hands it over this way
    // and Simulation::Start activates it.
    EXPECT_FALSE(loop->GetGameObject().ActiveSelf());
    auto replay = factory.CreateReplaySimulation(config_, *data_->MatchData(), {}, {}, *room);
    ASSERT_NE(SoccerSimulationFactory::ServerLoopOf(*replay), nullptr);
    EXPECT_EQ(replay->GameLoop()->GetGameObject().Name(), "ReplayLoop_" + id);
    EXPECT_FALSE(replay->GameLoop()->GetGameObject().ActiveSelf());
  }
}

TEST(NullGameplayMatchRouter, SendsNothingAndServesADoNothingServer) {
  engine::Preferences preferences;
  NullGameplayMatchRouter router(preferences);
  const int32_t ids[] = {1, 2};
  router.SendMessage(GameplayMsg::Transmission, networking::NullMessage{}, ids);
  EXPECT_EQ(router.Server().ConnectionPool(), nullptr);
  // Two calls give the same address: the router keeps one server and does not build one for each
  // call.
  EXPECT_EQ(&router.Server(), &router.Server());
}

// A started room with its relay: seat 1 on connection 7 (latency 30), seat
// 2 on connection 9 (latency 45).
class RelayTest : public FactoryTest {
 protected:
  void SetUp() override {
    room_ = Room("m-1");
    // The factory is a temporary that is gone after this statement. The relay stays because the
    // room's subscription owns it.
    simulation_ = SoccerSimulationFactory(world_).CreateSimulation(config_, *data_->MatchData(), *room_);
    room_->AddConnection("tok-1", 7);
    room_->AddConnection("tok-2", 9);
    router_.pool.Add(7, 30);
    router_.pool.Add(9, 45);
  }
  // Takes the same way in as a packet from the router: the room finds the seat from the packet's
  // connection and raises its action event, which the relay listens to.
  void Send(int32_t connection, netcode::RequestTransmission request) {
    auto packet = testing::RequestPacket(router_.pool.FindConnection(connection), request);
    room_->ReceivedAction(*packet);
  }

  std::unique_ptr<GameplayMatchServer> room_;
  std::shared_ptr<Simulation> simulation_;
};

TEST_F(RelayTest, TargetsChannelAndSenderSlotFollowTheRequestAndTheSeat) {
  // In the last row connection 9 claims slot 0 but is sent on as slot 1, its seat. In the echo row
  // the sender 7 is among the targets, which keep the order of the room's connections.
  struct Case {
    int32_t from;
    uint8_t claimed_slot;
    bool reliable;
    bool echo;
    std::vector<int32_t> targets;
    uint8_t slot;
  } cases[] = {
      {7, 0, true, false, {9}, 0},
      {9, 1, true, false, {7}, 1},
      {7, 0, false, true, {7, 9}, 0},
      {9, 0, false, false, {7}, 1},  // a claimed slot is ignored
  };
  for (const Case& c : cases) {
    router_.sent.clear();
    Send(c.from, netcode::RequestTransmission(c.claimed_slot, c.reliable, c.echo, {4, 5, 6}));
    ASSERT_EQ(router_.sent.size(), 1u);
    const auto& sent = router_.sent[0];
    EXPECT_EQ(sent.type, GameplayMsg::Transmission);
    EXPECT_EQ(sent.reliable, c.reliable);
    EXPECT_EQ(sent.ids, c.targets);
    EXPECT_EQ(sent.transmission->id, c.slot);
    EXPECT_EQ(sent.transmission->data, (std::vector<uint8_t>{4, 5, 6}));
    // One figure for every target: the whole room's latency, not the sender's.
    EXPECT_EQ(sent.transmission->latency, 75);
  }
}

// The payloads shrink from five bytes to one to none, so bytes or a length left over from an
// earlier message would show up in a later one.
TEST_F(RelayTest, ReusedBuffersNeverLeakOneMessageIntoTheNext) {
  Send(7, netcode::RequestTransmission(0, true, false, {1, 2, 3, 4, 5}));
  Send(9, netcode::RequestTransmission(1, true, false, {9}));
  Send(7, netcode::RequestTransmission(0, true, false, {}));
  const auto sent = router_.Of(GameplayMsg::Transmission);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].transmission->data, (std::vector<uint8_t>{9}));
  EXPECT_TRUE(sent[2].transmission->data.empty());
}

TEST_F(RelayTest, TheLatencySumKeepsItsLowSixteenBits) {
  // Adding a known id again replaces its latency. The sum is 40000 + 40000 = 80000, and its low 16
  // bits are 80000 - 65536 = 14464.
  router_.pool.Add(7, 40000);
  router_.pool.Add(9, 40000);
  Send(7, netcode::RequestTransmission(0, true, false, {1}));
  EXPECT_EQ(router_.sent.back().transmission->latency, static_cast<int16_t>(80000));
}

TEST_F(RelayTest, AMalformedRequestIsRefusedBeforeAnythingIsSent) {
  // The body is written by hand in the order the request is read: slot, reliable, echo, byte
  // count. The count says 1000 and nothing follows, so reading fails before the relay gets to its
  // send.
  networking::UdpLibraryNetworkWriterWrapper writer;
  writer.Write(uint8_t{0});
  writer.Write(true);
  writer.Write(false);
  writer.Write(int32_t{1000});  // more bytes announced than follow
  const std::vector<uint8_t> body = writer.ToArray();
  networking::UdpLibraryNetworkMessageWrapper packet(GameplayMsg::RequestTransmission, body,
                                                     router_.pool.FindConnection(7));
  EXPECT_THROW(room_->ReceivedAction(packet), networking::FormatError);
  EXPECT_TRUE(router_.sent.empty());
}

}  // namespace
}  // namespace server::rooms
