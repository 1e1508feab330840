// A match room on the UDP transport (127.0.0.1) relaying the state
// transmissions of two scripted clients through its simulation's relay.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/world.h"
#include "server/rooms/gameplay_match_server.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/simulation_factory.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using networking::GameplayMsg;
using Request = networking::NetcodeBody<netcode::RequestTransmission>;
using Relayed = networking::NetcodeBody<netcode::MatchTransmission>;

// Fills the factory argument of the transport's constructor. The test asks for no bots; a call
// would get a NullNetworkConnection rather than a null pointer.
class NoBots final : public networking::IBotNetworkConnectionFactory {
 public:
  std::shared_ptr<networking::INetworkConnection> Create(int32_t, networking::IServer&,
                                                         core::CoroutineWrapper&) override {
    return std::make_shared<networking::NullNetworkConnection>();
  }
};

class RoomRelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Configure(networking::NetworkingConfig());
    // Port 0 lets the system pick a free port, which the clients then learn from ListeningPort().
    ASSERT_TRUE(server_.Listen(0));
    server_.SetOnConnectedHandler([this](networking::INetworkConnection& c) { ids_.push_back(c.connectionId()); });
    // room_ is still null here. The lambda reads it when a message arrives, and no transmission is
    // sent before SetUp has made the room.
    server_.RegisterHandler(GameplayMsg::RequestTransmission, [this](networking::INetworkMessage& m) {
      room_->ReceivedAction(m);
      return networking::HandlerResult{};
    });
    auto catalogue = testing::TestCatalogue();
    auto data = testing::TwoSeatMatch("m-1", *catalogue);
    room_ = std::make_unique<GameplayMatchServer>(
        data, data->MetagameIdsByAccessToken(), router_,
        std::make_shared<ServerConfigCollection>(catalogue, nullptr, nullptr, "hash"), 0, config_, settings_, timers_,
        metrics_);
    simulation_ = SoccerSimulationFactory(world_).CreateSimulation(config_, *data->MatchData(), *room_);
    for (auto* client : {&a_, &b_}) {
      // The clients connect one after the other, so ids_[0] belongs to a_ and ids_[1] to b_. For
      // b_, `before` is 1, and the wait ends once ids_ holds 2 entries and b_ itself reports that
      // it is connected.
      const size_t before = ids_.size();
      client->Connect("127.0.0.1", server_.ListeningPort(), nullptr, nullptr);
      ASSERT_TRUE(PumpUntil([&] { return ids_.size() > before && client->Connected(); }));
    }
    // Binds each connection to a seat by its token, which puts a_ in the first seat and b_ in the
    // second. The slot checks in the test depend on this pairing.
    room_->AddConnection("tok-1", ids_[0]);
    room_->AddConnection("tok-2", ids_[1]);
    a_.On<Relayed>(GameplayMsg::Transmission, [this](const Relayed& m) { at_a_.push_back(m.Body()); });
    b_.On<Relayed>(GameplayMsg::Transmission, [this](const Relayed& m) { at_b_.push_back(m.Body()); });
  }

  bool PumpUntil(const std::function<bool()>& done) {
    // Server and clients take turns in this loop, so a test waits by pumping rather than by
    // sleeping. After 5000 rounds it gives up, and the final done() then returns false to the
    // caller's ASSERT_TRUE.
    for (int round = 0; round < 5000 && !done(); ++round) {
      server_.Update();
      for (auto* client : {&a_, &b_}) {
        client->Poll();
        client->Flush();
      }
      // Waits for traffic only while the goal is open, which keeps the loop from spinning without
      // adding a delay after success.
      if (!done()) server_.Manager()->WaitForTraffic(1);
    }
    return done();
  }

  // The order of the members matters: the world and host come before the transport that uses them,
  // the router after the transport, and the simulation after the room it was created with.
  // Destruction runs the other way, so each goes before what it refers to.
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  NoBots bots_;
  udp::UdpLibraryServer server_{host_, bots_, std::make_shared<core::ManualDeviceClock>(1'000'000),
                                udp::UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  testing::TransportRouter router_{server_};
  networking::GameplayRemoteConfig config_{2, 0.02f, 1, 0.5f, 0.1f, 0.5f};
  ServerDefines settings_;
  RoomTimers timers_;
  testing::RecordingMetrics metrics_;
  std::unique_ptr<GameplayMatchServer> room_;
  std::shared_ptr<Simulation> simulation_;
  udp::UdpLibraryClient a_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  udp::UdpLibraryClient b_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  std::vector<int32_t> ids_;
  std::vector<netcode::MatchTransmission> at_a_;
  std::vector<netcode::MatchTransmission> at_b_;
};

TEST_F(RoomRelayTest, EachClientsTransmissionsReachTheOtherWithItsSeatsSlot) {
  // Both clients write the other's slot, a_ sending 1 and b_ sending 0 here, so the checks below
  // can pass only if the relay sets the id from the sender's seat.
  a_.Send(GameplayMsg::RequestTransmission, Request(netcode::RequestTransmission(1, true, false, {1, 2, 3})));
  b_.SendUnreliable(GameplayMsg::RequestTransmission, Request(netcode::RequestTransmission(0, false, false, {7})));
  a_.Send(GameplayMsg::RequestTransmission, Request(netcode::RequestTransmission(0, true, true, {9, 9})));
  // B expects the two messages of A, and A expects B's single message plus its own {9, 9}, the one
  // sent with the third argument true. That makes two on each side.
  ASSERT_TRUE(PumpUntil([&] { return at_b_.size() == 2 && at_a_.size() == 2; }));

  EXPECT_EQ(at_b_[0].id, 0);  // A sits in the first seat, whatever it wrote
  EXPECT_EQ(at_b_[0].data, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(at_b_[1].data, (std::vector<uint8_t>{9, 9}));
  // A got B's message and its own echo.
  std::vector<std::vector<uint8_t>> at_a;
  for (const auto& m : at_a_) at_a.push_back(m.data);
  EXPECT_EQ(at_a.size(), 2u);
  // Searched without regard to position, because B's unreliable message and A's echo may arrive in
  // either order.
  EXPECT_NE(std::find(at_a.begin(), at_a.end(), std::vector<uint8_t>{7}), at_a.end());
  EXPECT_NE(std::find(at_a.begin(), at_a.end(), std::vector<uint8_t>{9, 9}), at_a.end());
  for (const auto& m : at_a_) {
    if (m.data == std::vector<uint8_t>{7}) {
      // B wrote 0 into this message but sits in the second seat, so A must see 1.
      EXPECT_EQ(m.id, 1);
    }
  }
}

}  // namespace
}  // namespace server::rooms
