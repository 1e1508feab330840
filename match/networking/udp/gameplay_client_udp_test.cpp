#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/match_server_test_support.h"
#include "match/networking/relay_test_support.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "match/simulation/netcode/netcode_test_support.h"
#include "match/simulation/netcode/prototype_link_client.h"
#include "platform/engine/world.h"

namespace udp {
namespace {

using networking::testing::NoBots;

// The whole handshake of a GameplayClient over ENet on 127.0.0.1 against a
// scripted match server.
class UdpHandshakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Information), sink_));
    server_.Configure(networking::NetworkingConfig());
    ASSERT_TRUE(server_.Listen(0));
  }
  void TearDown() override {
    server_.Stop();
    core::Logger::Install(nullptr);
  }

  std::unique_ptr<networking::GameplayClient> MakeClient(const std::string& match_id, uint16_t port) {
    networking::UdpLibraryConfig config;
    config.DisconnectTimeout = 300;
    return std::make_unique<networking::GameplayClient>(
        match_id, "127.0.0.1", port,
        std::make_unique<UdpLibraryClient>(world_, config, std::make_shared<networking::NullLatencyMonitor>()));
  }
  // ENet's connect time-out runs on the real clock: the pump gives up after a real deadline, not a count of
  // rounds (a fast machine ran the rounds out before a refused connect was given up).
  networking::testing::PumpUntil Pump() {
    return [this](const std::function<bool()>& done) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!done() && std::chrono::steady_clock::now() < deadline) {
        server_.Update();
        world_.RunFrame(1.0f / 60.0f);
        std::this_thread::yield();
      }
      return done();
    };
  }

  int CountLogged(const std::string& message_template) const {
    int count = 0;
    for (const core::LogEvent& event : sink_->Events()) count += event.message_template == message_template;
    return count;
  }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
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

// Records what the match client hands on, as "<sender slot>:<first byte>".
class RecordingListener final : public netcode::IMatchClientListener {
 public:
  void OnMatchStart(bool) override {}
  void OnMatchReceivePacket(uint8_t id, std::span<const uint8_t> data, int32_t) override {
    received.push_back(std::to_string(id) + ":" + (data.empty() ? "-" : std::to_string(data[0])));
  }
  void OnMatchOpponentLeave() override {}
  void OnDisconnected() override {}
  std::vector<std::string> received;
};

// Two seats of one match, each a gameplay client with its match client, the room relaying between them. Seat A's
// game starts and sends at once; seat B, joined and ready, starts its game only later (its arena still loading):
// what A sent in between reaches B's game when it starts, in order and before what A sends after.
TEST_F(UdpHandshakeTest, TheOtherSeatsTransmissionsBeforeTheGameStartsReachItInOrder) {
  int relayed = 0;
  server_.RegisterHandler(networking::GameplayMsg::RequestTransmission,
                          [relay = networking::testing::RelayHandler(server_, [](int32_t from) { return 3 - from; }),
                           &relayed](networking::INetworkMessage& m) {
                            ++relayed;
                            return relay(m);
                          });
  const netcode::MatchPlayers players{{"player-1", netcode::Team::A, false}, {"player-2", netcode::Team::B, false}};
  std::shared_ptr<networking::GameplayClient> seats[2] = {MakeClient("match-1", server_.ListeningPort()),
                                                          MakeClient("match-1", server_.ListeningPort())};
  for (const auto& seat : seats) {
    bool prepared = false;
    seat->Connect(
        "good-token", [] {}, [&](const networking::PrepareMatchMessage&) { prepared = true; }, nullptr, false);
    ASSERT_TRUE(Pump()([&] { return prepared; }));
    seat->OnMatchStarted([](const networking::StartGameMessage&) {});
    seat->SendReadyForMatch();
  }

  netcode::testing::RecordingLog log;
  netcode::MatchClientSlot slots[2];
  RecordingListener listeners[2];
  auto a = std::make_unique<netcode::PrototypeLinkClient>(slots[0], log);
  a->SetListener(&listeners[0]);
  a->StartGame(seats[0], players, "player-1");
  for (uint8_t i = 1; i <= 5; ++i) a->SendPacket(std::vector<uint8_t>{i}, true, false);
  // Relayed, and then polled by B: the healthcheck's answer follows the relays on the same ordered channel.
  ASSERT_TRUE(Pump()([&] { return relayed == 5; }));
  bool answered = false;
  seats[1]->SendHealthCheck([&] { answered = true; });
  ASSERT_TRUE(Pump()([&] { return answered; }));

  auto b = std::make_unique<netcode::PrototypeLinkClient>(slots[1], log);
  b->SetListener(&listeners[1]);
  b->StartGame(seats[1], players, "player-2");
  EXPECT_TRUE(listeners[1].received.empty()) << "handed over on a poll, not inside StartGame";
  // They come without waiting for anything newer.
  EXPECT_TRUE(Pump()([&] { return listeners[1].received.size() >= 5; }));
  a->SendPacket(std::vector<uint8_t>{6}, true, false);
  EXPECT_TRUE(Pump()([&] { return listeners[1].received.size() >= 6; }));
  EXPECT_EQ(listeners[1].received, (std::vector<std::string>{"0:1", "0:2", "0:3", "0:4", "0:5", "0:6"}));
  EXPECT_EQ(CountLogged("UdpLibraryClient cant handle msgType {msgType}"), 0);
  // And back: A's game, started first, has its handler and gets B's at once.
  b->SendPacket(std::vector<uint8_t>{7}, true, false);
  EXPECT_TRUE(Pump()([&] { return !listeners[0].received.empty(); }));
  EXPECT_EQ(listeners[0].received, (std::vector<std::string>{"1:7"}));
  a.reset();
  b.reset();
}

}  // namespace
}  // namespace udp
