#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/match_server_test_support.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "platform/engine/world.h"

namespace udp {
namespace {

using networking::testing::NoBots;

// The whole handshake of a GameplayClient over ENet on 127.0.0.1 against a
// scripted match server.
class UdpHandshakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Configure(networking::NetworkingConfig());
    ASSERT_TRUE(server_.Listen(0));
  }
  void TearDown() override { server_.Stop(); }

  std::unique_ptr<networking::GameplayClient> MakeClient(const std::string& match_id, uint16_t port) {
    networking::UdpLibraryConfig config;
    config.DisconnectTimeout = 300;
    return std::make_unique<networking::GameplayClient>(
        match_id, "127.0.0.1", port,
        std::make_unique<UdpLibraryClient>(world_, config, std::make_shared<networking::NullLatencyMonitor>()));
  }
  networking::testing::PumpUntil Pump() {
    return [this](const std::function<bool()>& done) {
      // ENet's connect gives up in real time, after the 300 ms time-out: a bound in rounds would run out
      // before it does on a fast machine.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (!done() && std::chrono::steady_clock::now() < until) {
        server_.Update();
        world_.RunFrame(1.0f / 60.0f);
        std::this_thread::yield();
      }
      return done();
    };
  }

  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  NoBots bots_;
  UdpLibraryServer server_{host_, bots_, std::make_shared<core::ManualDeviceClock>(1'000'000),
                           UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  networking::testing::ScriptedMatchServer script_{
      "match-1", "good-token", [this](int16_t type, networking::GameNetworkMessageDelegate handler) {
        server_.RegisterHandler(type, std::move(handler));
      }};
};

TEST_F(UdpHandshakeTest, PlaysTheWholeMatch) {
  auto client = MakeClient("match-1", server_.ListeningPort());
  EXPECT_EQ(networking::testing::PlayWholeMatch(*client, Pump()), networking::testing::WholeMatchAsSeen());
  EXPECT_EQ(script_.received, networking::testing::WholeMatchAsReceived());
  client->Disconnect();
  client->Dispose();
}

TEST_F(UdpHandshakeTest, RefusedJoinsAndAConnectNobodyAnswers) {
  auto unknown = MakeClient("match-9", server_.ListeningPort());
  EXPECT_EQ(networking::testing::RefusedJoin(*unknown, "good-token", Pump()), "404 Match not found.");
  auto stranger = MakeClient("match-1", server_.ListeningPort());
  EXPECT_EQ(networking::testing::RefusedJoin(*stranger, "bad-token", Pump()),
            "403 You're not allowed to join the match.");

  // A port nobody listens on: the transport gives up with 520.
  UdpLibraryServer other{host_, bots_, std::make_shared<core::ManualDeviceClock>(0),
                         UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  other.Configure(networking::NetworkingConfig());
  ASSERT_TRUE(other.Listen(0));
  const uint16_t closed_port = other.ListeningPort();
  other.Stop();
  auto lonely = MakeClient("match-1", closed_port);
  EXPECT_EQ(networking::testing::RefusedJoin(*lonely, "good-token", Pump()), "520 Couldn't connect to other player.");
  EXPECT_EQ(lonely->JoinMatchConnectionRetries(), 1);
}

}  // namespace
}  // namespace udp
