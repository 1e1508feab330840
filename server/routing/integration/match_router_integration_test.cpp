// The router behind the gameplay server facade on the UDP transport
// (127.0.0.1): two scripted clients join, get ready, one ends the match and
// receives the answer to its report; a malformed packet is counted and
// dropped on the way. With the match's own relay: what a started room
// forwards through the transport arrives as what its relay sent before.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/world.h"
#include "server/rooms/bot_network_connection.h"
#include "server/rooms/gameplay_server.h"
#include "server/rooms/room_test_support.h"
#include "server/rooms/simulation_factory.h"
#include "server/routing/gameplay_match_router.h"
#include "server/routing/router_test_support.h"
#include "server/server_config_client.h"

namespace server::rooms {
namespace {

using gameplay_data::Team;
using networking::GameplayMsg;
using Request = networking::NetcodeBody<netcode::RequestTransmission>;
using Relayed = networking::NetcodeBody<netcode::MatchTransmission>;

class MatchRouterOverUdpTest : public ::testing::Test {
 protected:
  // `relays`: the rooms get the match's relay and recorder, as the server process builds them.
  explicit MatchRouterOverUdpTest(bool relays = false) : relays_(relays) {}

  void SetUp() override {
    facade_.Initialize(0);
    ASSERT_GT(server_.ListeningPort(), 0);
    for (auto* client : {&a_, &b_}) {
      client->Connect("127.0.0.1", server_.ListeningPort(), nullptr, nullptr);
      ASSERT_TRUE(PumpUntil([&] { return client->Connected(); }));
    }
    a_.On<networking::NullMessage>(GameplayMsg::PrepareMatch, [this](const auto&) { ++prepared_a_; });
    b_.On<networking::NullMessage>(GameplayMsg::PrepareMatch, [this](const auto&) { ++prepared_b_; });
    a_.On<networking::NullMessage>(GameplayMsg::EndMatch, [this](const auto&) { ++ended_a_; });
    b_.On<networking::NullMessage>(GameplayMsg::EndMatch, [this](const auto&) { ++ended_b_; });
  }

  bool PumpUntil(const std::function<bool()>& done) {
    for (int round = 0; round < 5000 && !done(); ++round) {
      facade_.Update();
      for (auto* client : {&a_, &b_}) {
        client->Poll();
        client->Flush();
      }
      if (!done()) server_.Manager()->WaitForTraffic(std::chrono::milliseconds(1));
    }
    return done();
  }
  int Handled(const std::string& type, const std::string& code) const {
    int n = 0;
    for (const auto& [name, tags] : metrics_.counts) {
      n += name == GameplayServer::kHandlersMetric && tags.at("messageType") == type && tags.at("statusCode") == code;
    }
    return n;
  }

  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  BotNetworkConnectionFactory bots_;
  udp::UdpLibraryServer server_{host_, bots_, std::make_shared<core::ManualDeviceClock>(1'000'000),
                                udp::UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  testing::RecordingMetrics metrics_;
  GameplayServer facade_{server_, networking::NetworkingConfig(),
                         networking::GameplayRemoteConfig(2, 0.02f, 1, 0.5f, 0.1f, 0.5f), metrics_};
  testing::RecordingRemote remote_;
  const bool relays_;
  testing::NoSimulations no_simulations_;
  SoccerSimulationFactory soccer_simulations_{world_};
  ServerDefines settings_;
  RoomTimers timers_;
  std::shared_ptr<gameplay_data::ItemConfigCollection> catalogue_ = testing::TestCatalogue();
  GameplayMatchRouter router_{facade_,
                              remote_,
                              relays_ ? static_cast<ISimulationFactory&>(soccer_simulations_) : no_simulations_,
                              std::make_shared<testing::RecordingUploader>(),
                              std::make_shared<ServerConfigCollection>(catalogue_, nullptr, nullptr, "hash"),
                              networking::API::UdpLibrary,
                              settings_,
                              timers_,
                              metrics_};
  udp::UdpLibraryClient a_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  udp::UdpLibraryClient b_{world_, networking::UdpLibraryConfig(), std::make_shared<networking::NullLatencyMonitor>()};
  int prepared_a_ = 0;
  int prepared_b_ = 0;
  int ended_a_ = 0;
  int ended_b_ = 0;
};

TEST_F(MatchRouterOverUdpTest, CreateJoinReadyEndAndTheAnswerReachTheSender) {
  const gameplay_data::ServerMatchmakingData data(
      "m-1", "T1", 1.0f, 7, testing::MatchmakingSeat(*catalogue_, "p-1", "tok-1", Team::A),
      testing::MatchmakingSeat(*catalogue_, "p-2", "tok-2", Team::B), {}, 0, "normalMatch");
  ASSERT_EQ(router_.ReceivedCreateMatch(data).code(), "ZET-200");

  // A JoinMatch whose body does not read is counted and dropped; the server goes on.
  b_.Send(GameplayMsg::JoinMatch, networking::NullMessage{});
  ASSERT_TRUE(PumpUntil([&] { return Handled("JoinMatch", "400") == 1; }));
  using Tags = std::map<std::string, std::string>;
  EXPECT_EQ(metrics_.counts.back().second,
            (Tags{{"messageType", "JoinMatch"}, {"statusCode", "400"}, {"error", "Malformed message."}}));

  networking::JoinMatchMessage join;
  join.MatchId = "m-1";
  join.AccessToken = "tok-1";
  a_.Send(GameplayMsg::JoinMatch, join);
  ASSERT_TRUE(PumpUntil([&] { return Handled("JoinMatch", "200") == 1; }));
  EXPECT_EQ(metrics_.counts.back().second, (Tags{{"messageType", "JoinMatch"}, {"statusCode", "200"}}));
  join.AccessToken = "tok-2";
  b_.Send(GameplayMsg::JoinMatch, join);
  ASSERT_TRUE(PumpUntil([&] { return prepared_a_ == 1 && prepared_b_ == 1; }));

  a_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  b_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  ASSERT_TRUE(PumpUntil([&] { return router_.Matches().at("m-1")->Started(); }));

  networking::EndMatchMessage end;
  end.MatchId = "m-1";
  end.AccessToken = "tok-1";
  end.PlayerScore = 7;
  a_.Send(GameplayMsg::EndMatch, end);
  ASSERT_TRUE(PumpUntil([&] { return ended_a_ == 1; }));
  EXPECT_EQ(remote_.reports.size(), 1u);
  EXPECT_EQ(ended_b_, 0);
  EXPECT_EQ(Handled("EndMatch", "200"), 1);
}

class RelayOverUdpTest : public MatchRouterOverUdpTest {
 protected:
  RelayOverUdpTest() : MatchRouterOverUdpTest(/*relays=*/true) {}
};

TEST_F(RelayOverUdpTest, AStartedRoomForwardsRequestsAsItsRelaySentThemAndCountsThemHandled) {
  const gameplay_data::ServerMatchmakingData data(
      "m-1", "T1", 1.0f, 7, testing::MatchmakingSeat(*catalogue_, "p-1", "tok-1", Team::A),
      testing::MatchmakingSeat(*catalogue_, "p-2", "tok-2", Team::B), {}, 0, "normalMatch");
  ASSERT_EQ(router_.ReceivedCreateMatch(data).code(), "ZET-200");
  networking::JoinMatchMessage join;
  join.MatchId = "m-1";
  for (auto [client, token] : {std::pair{&a_, "tok-1"}, std::pair{&b_, "tok-2"}}) {
    join.AccessToken = token;
    client->Send(GameplayMsg::JoinMatch, join);
  }
  ASSERT_TRUE(PumpUntil([&] { return prepared_a_ == 1 && prepared_b_ == 1; }));
  std::vector<netcode::MatchTransmission> received;
  b_.On<Relayed>(GameplayMsg::Transmission, [&](const Relayed& m) { received.push_back(m.Body()); });
  // Team B's client claims the other sender slot: the relay writes the seat's own either way.
  const Request request(netcode::RequestTransmission(1, true, false, {4, 5, 6}));

  // Joined but not started: the room's relay, through the handlers.
  a_.Send(GameplayMsg::RequestTransmission, request);
  ASSERT_TRUE(PumpUntil([&] { return received.size() == 1; }));
  EXPECT_EQ(server_.ForwardedCount(), 0u);

  a_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  b_.Send(GameplayMsg::ReadyForMatch, networking::NullMessage{});
  ASSERT_TRUE(PumpUntil([&] { return router_.Matches().at("m-1")->Started(); }));
  a_.Send(GameplayMsg::RequestTransmission, request);
  a_.SendUnreliable(GameplayMsg::RequestTransmission, request);
  ASSERT_TRUE(PumpUntil([&] { return received.size() == 3; }));
  EXPECT_EQ(server_.ForwardedCount(), 2u);
  for (const netcode::MatchTransmission& m : received) {
    EXPECT_EQ(m.id, 0);
    EXPECT_EQ(m.data, (std::vector<uint8_t>{4, 5, 6}));
  }
  EXPECT_EQ(Handled("RequestTransmission", "200"), 3);

  // A seat gone: the other's requests take the handlers again.
  b_.Disconnect();
  ASSERT_TRUE(PumpUntil([&] { return router_.Matches().at("m-1")->Ended(); }));
  a_.Send(GameplayMsg::RequestTransmission, request);
  ASSERT_TRUE(PumpUntil([&] { return Handled("RequestTransmission", "200") == 4; }));
  EXPECT_EQ(server_.ForwardedCount(), 2u);
}

}  // namespace
}  // namespace server::rooms
