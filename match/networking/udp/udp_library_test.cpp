#include <enet/enet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/coroutine_wrapper.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/packet_framing.h"
#include "match/networking/relay_test_support.h"
#include "match/networking/udp/udp_format.h"
#include "match/networking/udp/udp_library_client.h"
#include "match/networking/udp/udp_library_server.h"
#include "match/simulation/netcode/netcode_bridge.h"
#include "match/simulation/netcode/transmission.h"
#include "platform/engine/world.h"
#include "platform/net/lossy_link_test_support.h"
#include "platform/net/udp_host.h"

namespace udp {
namespace {

using networking::GameplayMsg;
using networking::HandlerResult;
using networking::INetworkConnection;
using networking::INetworkMessage;
using networking::NullMessage;
using Request = networking::NetcodeBody<netcode::RequestTransmission>;
using Relayed = networking::NetcodeBody<netcode::MatchTransmission>;

// A bot connection that only remembers its id and tells its factory's hook of every send.
class FakeBot final : public INetworkConnection {
 public:
  using OnSend = std::function<void(int32_t id, bool reliable)>;
  FakeBot(int32_t id, const OnSend& onSend) : id_(id), on_send_(onSend) {}
  int32_t connectionId() const override { return id_; }
  int32_t Latency() const override { return 0; }
  bool Send(int16_t, const networking::IMessageBase&) override { return Sent(true); }
  bool SendUnreliable(int16_t, const networking::IMessageBase&) override { return Sent(false); }
  void Disconnect() override {}
  void Dispose() override {}

 private:
  bool Sent(bool reliable) {
    if (on_send_) on_send_(id_, reliable);
    return true;
  }
  int32_t id_;
  const OnSend& on_send_;
};

class FakeBots final : public networking::IBotNetworkConnectionFactory {
 public:
  std::shared_ptr<INetworkConnection> Create(int32_t id, networking::IServer&, core::CoroutineWrapper&) override {
    return std::make_shared<FakeBot>(id, on_send);
  }
  FakeBot::OnSend on_send;
};

// Records the calls it gets into a log shared with the test.
class RecordingMonitor final : public networking::ILatencyMonitor {
 public:
  explicit RecordingMonitor(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  void StartMonitoring(float, Sampler, OnComplete) override { log_->push_back("start"); }
  void ResumeMonitoring() override { log_->push_back("resume"); }
  void StopMonitoring() override { log_->push_back("stop"); }
  void Dispose() override { log_->push_back("dispose"); }

 private:
  std::shared_ptr<std::vector<std::string>> log_;
};

// Short time-outs, so that a connect nobody answers fails within a second.
networking::UdpLibraryConfig TestConfig() {
  networking::UdpLibraryConfig config;
  config.DisconnectTimeout = 300;
  config.PingInterval = 100;
  return config;
}

struct ConnectOutcome {
  bool succeeded = false;
  std::optional<int32_t> failure;
  bool Done() const { return succeeded || failure.has_value(); }
};

// One ENet server on 127.0.0.1 and the clients of one world, pumped in a
// bounded loop that waits on the server's socket at most 1 ms per round.
class UdpTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Information), sink_));
    server_.Configure(networking::NetworkingConfig());
    ASSERT_TRUE(server_.Listen(0));
    port_ = server_.ListeningPort();
    server_.SetOnConnectedHandler([this](INetworkConnection& c) { connected_ids_.push_back(c.connectionId()); });
    server_.SetOnDisconnectedHandler([this](INetworkConnection& c) { disconnected_ids_.push_back(c.connectionId()); });
    server_.RegisterHandler(GameplayMsg::Healthcheck, [](INetworkMessage& m) {
      m.conn().Send(GameplayMsg::Healthcheck, NullMessage{});
      return HandlerResult{};
    });
  }
  void TearDown() override {
    clients_.clear();
    extra_pump_ = nullptr;
    raw_.reset();
    server_.Stop();
    core::Logger::Install(nullptr);
  }

  UdpLibraryClient& AddClient(const networking::UdpLibraryConfig& config = TestConfig()) {
    clients_.push_back(
        std::make_unique<UdpLibraryClient>(world_, config, std::make_shared<networking::NullLatencyMonitor>()));
    return *clients_.back();
  }
  ConnectOutcome& Connect(UdpLibraryClient& client, uint16_t port = 0) {
    outcomes_.push_back(std::make_unique<ConnectOutcome>());
    ConnectOutcome& outcome = *outcomes_.back();
    client.Connect(
        "127.0.0.1", port != 0 ? port : port_, [&outcome] { outcome.succeeded = true; },
        [&outcome](int32_t code) { outcome.failure = code; });
    return outcome;
  }
  ConnectOutcome& ConnectAndWait(UdpLibraryClient& client) {
    ConnectOutcome& outcome = Connect(client);
    EXPECT_TRUE(PumpUntil([&] { return outcome.Done(); }));
    return outcome;
  }

  void Pump() {
    if (link_) link_->Pump();
    if (extra_pump_) extra_pump_();
    server_.Update();
    world_.RunFrame(1.0f / 60.0f);
  }
  bool PumpUntil(const std::function<bool()>& done, int max_rounds = 5000) {
    for (int round = 0; round < max_rounds; ++round) {
      if (done()) return true;
      Pump();
      if (!done()) Wait();
    }
    return done();
  }
  // A few rounds more, for what should not happen.
  void PumpRounds(int rounds) {
    for (int i = 0; i < rounds; ++i) {
      Pump();
      Wait();
    }
  }
  // At most 1 ms until the server (or, without one, the first client) has traffic.
  void Wait() {
    if (server_.Manager() != nullptr) {
      server_.Manager()->WaitForTraffic(std::chrono::milliseconds(1));
    } else if (!clients_.empty() && clients_.front()->Manager() != nullptr) {
      clients_.front()->Manager()->WaitForTraffic(std::chrono::milliseconds(1));
    }
  }
  // A raw peer without the transport's limits, connected and serviced by every pump: its slot on its own host.
  std::optional<size_t> ConnectRawPeer() {
    net::UdpHostOptions options;
    options.channel_count = format::kChannelCount;
    raw_ = net::UdpHost::Create(options);
    if (raw_ == nullptr) return std::nullopt;
    const std::optional<size_t> peer = raw_->Connect("127.0.0.1", port_, 0);
    if (!peer) return std::nullopt;
    extra_pump_ = [this] {
      net::UdpEvent event;
      while (raw_->Service(event)) raw_connected_ = raw_connected_ || event.type == net::UdpEvent::Type::kConnect;
    };
    if (!PumpUntil([&] { return raw_connected_ && connected_ids_.size() == 1; })) return std::nullopt;
    return peer;
  }
  int CountLogged(const std::string& message_template) const {
    int count = 0;
    for (const core::LogEvent& event : sink_->Events()) count += event.message_template == message_template;
    return count;
  }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  FakeBots bots_;
  std::shared_ptr<core::ManualDeviceClock> clock_ = std::make_shared<core::ManualDeviceClock>(1'000'000);
  UdpLibraryServer server_{host_, bots_, clock_, UdpLibraryServerOptions{"127.0.0.1", 10'000}};
  uint16_t port_ = 0;
  std::vector<std::unique_ptr<UdpLibraryClient>> clients_;
  std::vector<std::unique_ptr<ConnectOutcome>> outcomes_;
  std::vector<int32_t> connected_ids_;
  std::vector<int32_t> disconnected_ids_;
  std::unique_ptr<net::testing::LossyLink> link_;
  std::function<void()> extra_pump_;
  std::unique_ptr<net::UdpHost> raw_;
  bool raw_connected_ = false;
};

TEST_F(UdpTransportTest, AClientConnectsAndItsHealthchecksAreAnswered) {
  UdpLibraryClient& client = AddClient();
  EXPECT_FALSE(client.Connected());
  EXPECT_EQ(client.Ping(), -1);
  client.Send(GameplayMsg::Healthcheck, NullMessage{});  // no connection yet: dropped

  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  EXPECT_TRUE(client.Connected());
  EXPECT_GE(client.Ping(), 0);
  EXPECT_EQ(connected_ids_, (std::vector<int32_t>{1}));
  EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), 1);

  int answers = 0;
  client.On(GameplayMsg::Healthcheck, [&](networking::INetworkReader&) { ++answers; });
  for (int i = 0; i < 3; ++i) client.Send(GameplayMsg::Healthcheck, NullMessage{});
  EXPECT_TRUE(PumpUntil([&] { return answers == 3; }));
}

TEST_F(UdpTransportTest, TransmissionsAreRelayedOnBothChannelsWithTheSummedLatency) {
  UdpLibraryClient& a = AddClient();
  UdpLibraryClient& b = AddClient();
  ASSERT_TRUE(ConnectAndWait(a).succeeded);
  ASSERT_TRUE(ConnectAndWait(b).succeeded);
  // A relay as a room does it: to the other connection, with both latencies summed.
  server_.RegisterHandler(GameplayMsg::RequestTransmission,
                          networking::testing::RelayHandler(server_, [](int32_t from) { return from == 1 ? 2 : 1; }));
  std::vector<netcode::MatchTransmission> received;
  b.On<Relayed>(GameplayMsg::Transmission, [&](const Relayed& m) { received.push_back(m.Body()); });

  a.Send(GameplayMsg::RequestTransmission, Request(netcode::RequestTransmission(0, true, false, {1, 2, 3})));
  a.SendUnreliable(GameplayMsg::RequestTransmission, Request(netcode::RequestTransmission(0, false, false, {4})));
  ASSERT_TRUE(PumpUntil([&] { return received.size() == 2; }));
  std::vector<std::vector<uint8_t>> data;
  for (const auto& m : received) {
    EXPECT_EQ(m.id, 0);
    EXPECT_GE(m.latency, 0);
    data.push_back(m.data);
  }
  EXPECT_EQ(data, (std::vector<std::vector<uint8_t>>{{1, 2, 3}, {4}}));
}

TEST_F(UdpTransportTest, The33rdPeerIsRefusedWith520AndASlotFreedIsTakenAgain) {
  for (int i = 0; i < networking::NetworkingConfig::MaxConnections; ++i) {
    ASSERT_TRUE(ConnectAndWait(AddClient()).succeeded) << "peer " << i + 1;
  }
  EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), 32);
  UdpLibraryClient& extra = AddClient();
  const ConnectOutcome& refused = ConnectAndWait(extra);
  EXPECT_FALSE(refused.succeeded);
  EXPECT_EQ(refused.failure, 520);
  EXPECT_FALSE(extra.Connected());
  EXPECT_EQ(connected_ids_.size(), 32u);  // the owner never heard of the refused peer
  EXPECT_EQ(connected_ids_.front(), 1);

  clients_.front()->Disconnect();
  ASSERT_TRUE(PumpUntil([&] { return disconnected_ids_.size() == 1; }));
  EXPECT_EQ(disconnected_ids_, (std::vector<int32_t>{1}));
  EXPECT_TRUE(ConnectAndWait(extra).succeeded);
  EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), 32);
}

TEST_F(UdpTransportTest, AConnectNobodyAnswersFailsWith520) {
  server_.Stop();
  UdpLibraryClient& client = AddClient();
  const ConnectOutcome& outcome = Connect(client, port_);
  EXPECT_TRUE(PumpUntil([&] { return outcome.Done(); }, 20000));
  EXPECT_EQ(outcome.failure, 520);
  EXPECT_FALSE(outcome.succeeded);
}

// A connect to a port where nobody answers makes the settings' MaxConnectAttempts attempts, each one request from a
// socket of its own, the next when the last went unanswered for the attempt's wait; then it fails with 520, once.
TEST_F(UdpTransportTest, AConnectNobodyAnswersMakesItsAttemptsThenFailsWith520) {
  const ENetSocket silent = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  ASSERT_NE(silent, ENET_SOCKET_NULL);
  ENetAddress address{};
  ASSERT_EQ(enet_address_set_host_ip(&address, "127.0.0.1"), 0);
  ASSERT_EQ(enet_socket_bind(silent, &address), 0);
  enet_socket_set_option(silent, ENET_SOCKOPT_NONBLOCK, 1);
  ENetAddress bound{};
  ASSERT_EQ(enet_socket_get_address(silent, &bound), 0);
  int requests = 0;
  std::set<uint16_t> sockets;
  const auto take_requests = [&] {
    std::array<uint8_t, 2048> bytes{};
    ENetBuffer buffer{bytes.data(), bytes.size()};
    ENetAddress from{};
    while (enet_socket_receive(silent, &from, &buffer, 1) > 0) {
      ++requests;
      sockets.insert(from.port);
    }
  };
  for (const int32_t attempts : {1, 3, 5}) {
    SCOPED_TRACE(attempts);
    requests = 0;
    sockets.clear();
    networking::UdpLibraryConfig config;  // the match's 10 s link time-out: each attempt waits its full second
    config.MaxConnectAttempts = attempts;
    UdpLibraryClient& client = AddClient(config);
    const ConnectOutcome& outcome = Connect(client, bound.port);
    for (int made = 1; made <= attempts; ++made) {
      take_requests();
      EXPECT_EQ(requests, made);
      EXPECT_FALSE(outcome.Done());
      net::UdpHost::AdvanceClock(UdpLibraryClient::kConnectAttemptMs);
      world_.RunFrame(1.0f / 60.0f);
    }
    take_requests();
    EXPECT_EQ(requests, attempts);
    EXPECT_EQ(sockets.size(), static_cast<size_t>(attempts));
    EXPECT_EQ(outcome.failure, 520);
    EXPECT_FALSE(outcome.succeeded);
  }
  enet_socket_destroy(silent);
}

TEST_F(UdpTransportTest, LinkEndsReachOnlyTheSideThatDidNotAskForThem) {
  UdpLibraryClient& leaving = AddClient();
  UdpLibraryClient& staying = AddClient();
  ASSERT_TRUE(ConnectAndWait(leaving).succeeded);
  ASSERT_TRUE(ConnectAndWait(staying).succeeded);
  int leaving_lost = 0;
  int staying_lost = 0;
  // The handler runs before the connection is forgotten: it still reads the link's last ping.
  bool held_in_handler = false;
  int32_t ping_in_handler = -1;
  auto s1 = leaving.OnDisconnectedHandler().Subscribe([&] { ++leaving_lost; });
  auto s2 = staying.OnDisconnectedHandler().Subscribe([&] {
    ++staying_lost;
    held_in_handler = staying.Connection() != nullptr;
    ping_in_handler = staying.Ping();
  });

  leaving.Disconnect();
  ASSERT_TRUE(PumpUntil([&] { return disconnected_ids_.size() == 1; }));
  server_.DisconnectAllConnections();
  ASSERT_TRUE(PumpUntil([&] { return staying_lost == 1 && disconnected_ids_.size() == 2; }));
  PumpRounds(20);
  EXPECT_EQ(leaving_lost, 0);
  EXPECT_EQ(staying_lost, 1);
  EXPECT_TRUE(held_in_handler);
  EXPECT_GE(ping_in_handler, 0);
  EXPECT_FALSE(staying.Connected());
  EXPECT_EQ(staying.Connection(), nullptr);
  EXPECT_EQ(staying.Ping(), -1);
  EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), 0);
}

// A match's clean-up disconnects its client and disposes of it at once (the end screen left), or the program ends with
// the client disconnected: either way the server hears of the leave at once, not a time-out later, even with a
// message still on its way.
TEST_F(UdpTransportTest, AClientDisconnectedAndThenDisposedOrDestroyedAtOnceStillTellsTheServer) {
  for (const auto& [destroyed, sending] :
       {std::pair{false, false}, std::pair{false, true}, std::pair{true, false}, std::pair{true, true}}) {
    SCOPED_TRACE(std::string(destroyed ? "destroyed" : "disposed") + (sending ? ", a message on its way" : ""));
    disconnected_ids_.clear();
    UdpLibraryClient& client = AddClient();
    ASSERT_TRUE(ConnectAndWait(client).succeeded);
    PumpRounds(5);
    if (sending) client.Send(GameplayMsg::Healthcheck, NullMessage{});
    client.Disconnect();
    if (destroyed) {
      clients_.pop_back();
    } else {
      client.Dispose();
    }
    // Well within the server's time-out of its silent links (10 s).
    EXPECT_TRUE(PumpUntil([&] { return disconnected_ids_.size() == 1; }, 200));
    if (!destroyed) clients_.pop_back();
  }
}

// A client process stopped (a starved phone, kill -STOP) while the server runs on: up to the link's time-out both
// ends keep the link; past it the server has dropped the seat, and the client ends its link at its first update
// instead of playing on unheard for another time-out.
TEST_F(UdpTransportTest, AClientStalledPastTheTimeOutEndsItsLinkAtOnceAndOneStalledLessKeepsIt) {
  const networking::UdpLibraryConfig config;  // the match's own: a 10 s time-out on both ends
  struct Case {
    uint32_t stall_ms;
    bool dropped;
  };
  for (const Case& c : {Case{2'000, false}, Case{9'000, false}, Case{10'000, true}, Case{11'000, true}}) {
    SCOPED_TRACE(c.stall_ms);
    clients_.clear();
    ASSERT_TRUE(PumpUntil([&] { return server_.ConnectionPool().ConnectionsCount() == 0; }));
    disconnected_ids_.clear();
    UdpLibraryClient& client = AddClient(config);
    ASSERT_TRUE(ConnectAndWait(client).succeeded);
    int lost = 0;
    auto lost_subscription = client.OnDisconnectedHandler().Subscribe([&] { ++lost; });
    int answers = 0;
    client.On(GameplayMsg::Healthcheck, [&](networking::INetworkReader&) { ++answers; });

    constexpr uint32_t kStepMs = 50;
    for (uint32_t t = 0; t < c.stall_ms; t += kStepMs) {
      net::UdpHost::AdvanceClock(kStepMs);
      server_.Update();
      Wait();
    }
    net::UdpHost::AdvanceClock(kStepMs);
    Pump();
    EXPECT_EQ(lost, c.dropped ? 1 : 0);
    // Another time-out of play: a kept link stays and is answered; a dropped one has left the server too.
    for (uint32_t t = 0; t < 11'000; t += kStepMs) {
      if (t == 1'000 && client.Connected()) client.Send(GameplayMsg::Healthcheck, NullMessage{});
      net::UdpHost::AdvanceClock(kStepMs);
      Pump();
      Wait();
    }
    EXPECT_EQ(lost, c.dropped ? 1 : 0);
    EXPECT_EQ(client.Connected(), !c.dropped);
    EXPECT_EQ(answers, c.dropped ? 0 : 1);
    EXPECT_EQ(disconnected_ids_.size(), c.dropped ? 1u : 0u);
    EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), c.dropped ? 0 : 1);
  }
}

TEST_F(UdpTransportTest, ConnectingTwiceGivesOneSuccessAndForceDisconnectCutsAConnectShort) {
  UdpLibraryClient& client = AddClient();
  int successes = 0;
  client.Connect(
      "127.0.0.1", port_, [&] { ++successes; }, [](int32_t) {});
  client.Connect(
      "127.0.0.1", port_, [&] { ++successes; }, [](int32_t) {});
  ASSERT_TRUE(PumpUntil([&] { return successes == 1; }));
  PumpRounds(20);
  EXPECT_EQ(successes, 1);

  UdpLibraryClient& cut = AddClient();
  const ConnectOutcome& outcome = Connect(cut);
  cut.ForceDisconnect();
  ASSERT_TRUE(PumpUntil([&] { return outcome.Done(); }));
  EXPECT_EQ(outcome.failure, 520);
}

TEST_F(UdpTransportTest, TheSocketDescriptorIsTheCurrentHostsUntilDisposed) {
  UdpLibraryClient& client = AddClient();
  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  ASSERT_GE(client.SocketDescriptor(), 0);
  EXPECT_EQ(client.SocketDescriptor(), client.Manager()->SocketDescriptor());

  // Another host, whose socket the system may give the same number.
  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  EXPECT_EQ(client.SocketDescriptor(), client.Manager()->SocketDescriptor());
  client.Dispose();
  EXPECT_EQ(client.SocketDescriptor(), -1);
}

TEST_F(UdpTransportTest, BadPacketsAreDroppedAndThePeerStaysConnected) {
  // A raw peer that sends what no client of ours would.
  const std::optional<size_t> peer = ConnectRawPeer();
  ASSERT_TRUE(peer.has_value());
  net::UdpHost* raw = raw_.get();
  int errors_handled = 0;
  server_.RegisterHandler(GameplayMsg::JoinMatchError, [&](INetworkMessage& m) {
    m.ReadMessage<networking::GameplayErrorMessage>();
    ++errors_handled;
    return HandlerResult{};
  });
  int healthchecks = 0;
  server_.RegisterHandler(GameplayMsg::Healthcheck, [&](INetworkMessage&) {
    ++healthchecks;
    return HandlerResult{};
  });
  auto send = [&](std::vector<uint8_t> bytes) { raw->Send(*peer, format::kReliableChannel, /*reliable=*/true, bytes); };
  send({0x01});              // shorter than an id
  send({0xFC, 0x03, 0x05});  // JoinMatchError (1020) cut inside its code
  send({0x39, 0x05});        // id 1337: nobody handles it
  send({0x70, 0x17});        // Healthcheck (6000)
  ASSERT_TRUE(PumpUntil([&] { return healthchecks == 1; }));
  PumpRounds(10);
  EXPECT_EQ(errors_handled, 0);
  EXPECT_EQ(CountLogged("{transport} dropped a packet of {bytes} bytes from {connectionId}: no message id"), 1);
  EXPECT_EQ(CountLogged("{transport} dropped a malformed msgType {msgType} from {connectionId}: {error}"), 1);
  EXPECT_EQ(CountLogged("UdpLibraryServer cant handle msgType {msgType}"), 1);
  EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), 1);
  EXPECT_TRUE(disconnected_ids_.empty());

  // Larger than the largest message: ENet refuses it before reassembling it
  // (the insisting peer's reliable channel stalls until its link times out),
  // and everyone else is served as before.
  std::vector<uint8_t> huge(format::kMaxPacketBytes + 1, 0x00);
  huge[0] = 0x70;
  huge[1] = 0x17;
  send(huge);
  UdpLibraryClient& other = AddClient();
  ASSERT_TRUE(ConnectAndWait(other).succeeded);
  other.Send(GameplayMsg::Healthcheck, NullMessage{});
  ASSERT_TRUE(PumpUntil([&] { return healthchecks == 2; }));
  PumpRounds(10);
  EXPECT_EQ(healthchecks, 2);
  extra_pump_ = nullptr;
}

TEST_F(UdpTransportTest, PeersWithoutAnAcceptedJoinAreDroppedAfterTheTimeOut) {
  server_.RegisterHandler(GameplayMsg::JoinMatch, [](INetworkMessage& m) {
    const auto join = m.ReadMessage<networking::JoinMatchMessage>();
    return join.MatchId == "known" ? HandlerResult{} : HandlerResult{404, "Match not found."};
  });
  UdpLibraryClient& joined = AddClient();
  UdpLibraryClient& refused = AddClient();
  UdpLibraryClient& silent = AddClient();
  for (UdpLibraryClient* client : {&joined, &refused, &silent}) ASSERT_TRUE(ConnectAndWait(*client).succeeded);
  networking::JoinMatchMessage join;
  join.AccessToken = "secret-token";
  join.MatchId = "known";
  joined.Send(GameplayMsg::JoinMatch, join);
  join.MatchId = "unknown";
  refused.Send(GameplayMsg::JoinMatch, join);
  PumpRounds(30);
  EXPECT_TRUE(disconnected_ids_.empty());

  clock_->AdvanceMilliseconds(10'000);
  ASSERT_TRUE(PumpUntil([&] { return disconnected_ids_.size() == 2; }));
  PumpRounds(20);
  EXPECT_TRUE(joined.Connected());
  EXPECT_FALSE(refused.Connected());
  EXPECT_FALSE(silent.Connected());
  EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), 1);
  for (const std::string& line : sink_->Lines()) EXPECT_EQ(line.find("secret-token"), std::string::npos);
}

TEST_F(UdpTransportTest, AJoinTimeOutEndsOnlyTheLinkItStartedFor) {
  UdpLibraryClient& first = AddClient();
  ASSERT_TRUE(ConnectAndWait(first).succeeded);
  first.ForceDisconnect();
  ASSERT_TRUE(PumpUntil([&] { return disconnected_ids_.size() == 1; }));
  // A later link takes the same slot halfway through the first link's time-out.
  clock_->AdvanceMilliseconds(5'000);
  UdpLibraryClient& second = AddClient();
  ASSERT_TRUE(ConnectAndWait(second).succeeded);
  ASSERT_EQ(connected_ids_, (std::vector<int32_t>{1, 1}));

  clock_->AdvanceMilliseconds(5'000);
  PumpRounds(20);
  EXPECT_TRUE(second.Connected());
  clock_->AdvanceMilliseconds(5'000);
  EXPECT_TRUE(PumpUntil([&] { return disconnected_ids_.size() == 2; }));
  EXPECT_EQ(CountLogged("UdpLibraryServer dropping {connectionId}: not joined within {timeoutMs} ms"), 1);
}

TEST_F(UdpTransportTest, APeerHasAtMostItsBoundOfPacketsHandledInEachUpdate) {
  const std::optional<size_t> peer = ConnectRawPeer();
  ASSERT_TRUE(peer.has_value());
  net::UdpHost* raw = raw_.get();
  int healthchecks = 0;
  server_.RegisterHandler(GameplayMsg::Healthcheck, [&](INetworkMessage&) {
    ++healthchecks;
    return HandlerResult{};
  });
  const std::vector<uint8_t> healthcheck = {0x70, 0x17};
  // More than the bound in one unreliable burst: the rest of the burst is dropped, and the next update counts afresh.
  constexpr int kBurst = UdpLibraryServer::kMaxPacketsPerPeerPerUpdate + 50;
  for (int i = 0; i < kBurst; ++i) raw->Send(*peer, format::kUnreliableChannel, /*reliable=*/false, healthcheck);
  raw->Flush();
  ASSERT_TRUE(server_.WaitForTraffic(std::chrono::steady_clock::now() + std::chrono::seconds(1)));
  server_.Update();
  EXPECT_EQ(healthchecks, UdpLibraryServer::kMaxPacketsPerPeerPerUpdate);
  EXPECT_EQ(CountLogged("UdpLibraryServer holding back packets of {connectionId}: more than {packets} in one update"),
            1);

  for (int i = 0; i < 3; ++i) raw->Send(*peer, format::kUnreliableChannel, /*reliable=*/false, healthcheck);
  raw->Flush();
  ASSERT_TRUE(PumpUntil([&] { return healthchecks == UdpLibraryServer::kMaxPacketsPerPeerPerUpdate + 3; }));
}

// A second server with a small bound on a peer's waiting reliable data, updated by every pump.
class UdpBacklogTest : public UdpTransportTest {
 protected:
  static constexpr size_t kMaxDeferredBytes = 4096;

  void SetUp() override {
    UdpTransportTest::SetUp();
    small_.Configure(networking::NetworkingConfig());
    ASSERT_TRUE(small_.Listen(0));
    small_.RegisterHandler(GameplayMsg::JoinMatchError, [this](INetworkMessage& m) {
      codes_.push_back(m.ReadMessage<networking::GameplayErrorMessage>().Code);
      return HandlerResult{};
    });
    small_.SetOnDisconnectedHandler([this](INetworkConnection&) { ++disconnects_; });
    extra_pump_ = [this] { small_.Update(); };
  }
  void TearDown() override {
    small_.Stop();
    UdpTransportTest::TearDown();
  }
  static UdpLibraryServerOptions SmallOptions() {
    UdpLibraryServerOptions options{"127.0.0.1", 10'000};
    options.max_deferred_bytes = kMaxDeferredBytes;
    return options;
  }
  // `count` reliable messages sent at once, each with `padding` bytes of text.
  UdpLibraryClient& SendBurst(int count, size_t padding) {
    UdpLibraryClient& client = AddClient();
    ConnectOutcome& outcome = Connect(client, small_.ListeningPort());
    EXPECT_TRUE(PumpUntil([&] { return outcome.Done(); }));
    EXPECT_TRUE(outcome.succeeded);
    for (int i = 0; i < count; ++i) {
      client.Send(GameplayMsg::JoinMatchError, networking::GameplayErrorMessage(i, std::string(padding, 'p')));
    }
    client.Flush();
    return client;
  }

  UdpLibraryServer small_{host_, bots_, clock_, SmallOptions()};
  std::vector<int32_t> codes_;
  int disconnects_ = 0;
};

TEST_F(UdpBacklogTest, ReliablePacketsPastAnUpdatesBoundAreHandledLaterInOrder) {
  constexpr int kCount = UdpLibraryServer::kMaxPacketsPerPeerPerUpdate + 100;
  UdpLibraryClient& client = SendBurst(kCount, 1);
  ASSERT_TRUE(PumpUntil([&] { return codes_.size() >= static_cast<size_t>(kCount); }));
  std::vector<int32_t> expected(kCount);
  for (int i = 0; i < kCount; ++i) expected[i] = i;
  EXPECT_EQ(codes_, expected);
  EXPECT_TRUE(client.Connected());
  EXPECT_EQ(disconnects_, 0);
}

TEST_F(UdpBacklogTest, AReliableBacklogPastItsBoundDropsThePeerAfterWhatWaitedIsHandled) {
  constexpr int kCount = UdpLibraryServer::kMaxPacketsPerPeerPerUpdate + 1000;
  UdpLibraryClient& client = SendBurst(kCount, 40);
  ASSERT_TRUE(PumpUntil([&] { return !client.Connected() && disconnects_ == 1; }));
  // A prefix in order, then nothing: no gap inside what was handled.
  ASSERT_GE(codes_.size(), static_cast<size_t>(UdpLibraryServer::kMaxPacketsPerPeerPerUpdate));
  ASSERT_LT(codes_.size(), static_cast<size_t>(kCount));
  for (size_t i = 0; i < codes_.size(); ++i) ASSERT_EQ(codes_[i], static_cast<int32_t>(i));
  EXPECT_EQ(CountLogged("UdpLibraryServer dropping {connectionId}: more than {bytes} bytes waiting"), 1);
}

// Two raw peers of one host, A (connection 1) and B (connection 2): A sends any bytes, B keeps each match packet it
// gets as the wire has it (and A those it gets). The handlers relay as a room does (to the partner, both latencies
// summed).
class UdpRelayPairTest : public UdpTransportTest {
 protected:
  struct Packet {
    uint8_t channel = 0;
    std::vector<uint8_t> bytes;
  };
  struct Asked {
    uint8_t sender = 0;
    bool reliable = false;
    std::vector<uint8_t> folded;
    bool operator==(const Asked&) const = default;
  };
  class Forwarder final : public networking::IRelayForwarder {
   public:
    bool Forwarding(uint8_t sender, bool reliable, std::span<const uint8_t> folded) override {
      asked.push_back({sender, reliable, {folded.begin(), folded.end()}});
      return taking;
    }
    std::vector<Asked> asked;
    bool taking = true;
  };

  void SetUp() override {
    UdpTransportTest::SetUp();
    net::UdpHostOptions options;
    options.peer_count = 2;
    options.channel_count = format::kChannelCount;
    raw_ = net::UdpHost::Create(options);
    ASSERT_NE(raw_, nullptr);
    extra_pump_ = [this] {
      net::UdpEvent event;
      while (raw_->Service(event)) {
        if (event.type == net::UdpEvent::Type::kReceive && event.channel != format::kControlChannel) {
          (event.slot == b_ ? received_ : received_by_a_).push_back({event.channel, event.data});
        }
      }
    };
    for (size_t* peer : {&a_, &b_}) {
      const std::optional<size_t> slot = raw_->Connect("127.0.0.1", port_, 0);
      ASSERT_TRUE(slot.has_value());
      *peer = *slot;
      const size_t connected = connected_ids_.size() + 1;
      ASSERT_TRUE(PumpUntil(
          [&] { return connected_ids_.size() == connected && raw_->State(*slot) == net::UdpPeerState::kConnected; }));
    }
    ASSERT_EQ(connected_ids_, (std::vector<int32_t>{1, 2}));
    server_.RegisterHandler(GameplayMsg::RequestTransmission, [this](INetworkMessage& m) {
      ++handled_;
      return relay_(m);
    });
  }

  static std::vector<uint8_t> RequestBytes(uint8_t sender, bool reliable, bool echo = false,
                                           std::vector<uint8_t> folded = {9, 8, 7, 6, 5}) {
    networking::UdpLibraryNetworkWriterWrapper writer;
    EXPECT_TRUE(networking::FrameUdpLibraryPacket(
        writer, GameplayMsg::RequestTransmission,
        Request(netcode::RequestTransmission(sender, reliable, echo, std::move(folded)))));
    const std::span<const uint8_t> bytes = writer.Writer().Bytes();
    return {bytes.begin(), bytes.end()};
  }
  void SendFromA(const std::vector<uint8_t>& bytes, bool reliable = true) {
    raw_->Send(a_, reliable ? format::kReliableChannel : format::kUnreliableChannel, reliable, bytes);
  }
  // Sends a plain request of its own folded message, which a pair forwards, behind what A sent before, and pumps
  // until it arrived: what came before it on the reliable channel has been handled and sent on by then.
  void SendMarkerAndWait() {
    const std::vector<uint8_t> marker = RequestBytes(0, true, false, {0x4D});
    const size_t before = received_.size();
    SendFromA(marker);
    ASSERT_TRUE(PumpUntil([&] { return received_.size() > before && received_.back().bytes.size() == marker.size(); }));
  }
  bool Pair(int32_t first = 1, int32_t second = 2) {
    return server_.PairForRelay(networking::RelayPair{{first, second}, {0, 1}}, forwarder_);
  }

  size_t a_ = 0;
  size_t b_ = 0;
  std::vector<Packet> received_;
  std::vector<Packet> received_by_a_;
  int handled_ = 0;
  Forwarder forwarder_;
  networking::GameNetworkMessageDelegate relay_ =
      networking::testing::RelayHandler(server_, [](int32_t from) { return from == 1 ? 2 : 1; });
};

TEST_F(UdpRelayPairTest, APairedRequestArrivesAsTheRelaySendsItWithoutReachingTheHandlers) {
  for (const bool reliable : {true, false}) {
    SCOPED_TRACE(reliable);
    server_.UnpairForRelay(1, forwarder_);
    received_.clear();
    SendFromA(RequestBytes(0, reliable), reliable);
    ASSERT_TRUE(PumpUntil([&] { return received_.size() == 1; }));
    const int handled = handled_;
    const uint64_t forwarded = server_.ForwardedCount();

    ASSERT_TRUE(Pair());
    forwarder_.asked.clear();
    SendFromA(RequestBytes(0, reliable), reliable);
    ASSERT_TRUE(PumpUntil([&] { return received_.size() == 2; }));
    EXPECT_EQ(handled_, handled);
    EXPECT_EQ(server_.ForwardedCount(), forwarded + 1);
    EXPECT_EQ(forwarder_.asked, (std::vector<Asked>{{0, reliable, {9, 8, 7, 6, 5}}}));
    // The same channel and bytes; the last two, the summed latency, may have moved with a round trip in between.
    const Packet& relayed = received_[0];
    const Packet& forwarded_packet = received_[1];
    EXPECT_EQ(forwarded_packet.channel, reliable ? format::kReliableChannel : format::kUnreliableChannel);
    EXPECT_EQ(forwarded_packet.channel, relayed.channel);
    ASSERT_EQ(forwarded_packet.bytes.size(), relayed.bytes.size());
    EXPECT_TRUE(std::equal(relayed.bytes.begin(), relayed.bytes.end() - 2, forwarded_packet.bytes.begin()));
    Relayed decoded;
    networking::UdpLibraryNetworkReaderWrapper reader(std::span<const uint8_t>(forwarded_packet.bytes).subspan(2));
    decoded.Deserialize(reader);
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(decoded.Body().data, (std::vector<uint8_t>{9, 8, 7, 6, 5}));
    EXPECT_GE(decoded.Body().latency, 0);
  }

  // The sender slot is the pair's, whatever the client wrote: each side's requests carry its own.
  forwarder_.asked.clear();
  const int handled = handled_;
  SendFromA(RequestBytes(1, true));
  ASSERT_TRUE(PumpUntil([&] { return received_.size() == 3; }));
  EXPECT_EQ(received_[2].bytes[2], 0);
  raw_->Send(b_, format::kReliableChannel, true, RequestBytes(0, true));
  ASSERT_TRUE(PumpUntil([&] { return received_by_a_.size() == 1; }));
  EXPECT_EQ(received_by_a_[0].bytes[2], 1);
  EXPECT_EQ(handled_, handled);
  EXPECT_EQ(forwarder_.asked, (std::vector<Asked>{{0, true, {9, 8, 7, 6, 5}}, {1, true, {9, 8, 7, 6, 5}}}));
}

TEST_F(UdpRelayPairTest, WhatIsNotAPlainRequestOfThePairTakesTheHandlersOrIsRefused) {
  std::vector<uint8_t> trailing = RequestBytes(0, true);
  trailing.push_back(0);
  std::vector<uint8_t> overlong_count = RequestBytes(0, true);
  overlong_count[5] = 0xFF;  // the folded message's count, past the packet's end
  const std::vector<uint8_t> cut = {overlong_count.begin(), overlong_count.begin() + 6};
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool forwarder_takes;
    int handled;  // by the RequestTransmission handler
    int relayed;  // packets B got through the handler
    int asked;    // calls of the forwarder
  };
  const Case cases[] = {
      {"an echo", RequestBytes(0, true, /*echo=*/true), true, 1, 1, 0},
      {"bytes past the folded message", trailing, true, 1, 1, 0},
      {"a count past the end", overlong_count, true, 1, 0, 0},
      {"cut inside the count", cut, true, 1, 0, 0},
      {"another command", {0x70, 0x17}, true, 0, 0, 0},  // Healthcheck
      {"a room that does not take it", RequestBytes(0, true), false, 1, 1, 1},
  };
  ASSERT_TRUE(Pair());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forwarder_.asked.clear();
    forwarder_.taking = c.forwarder_takes;
    const int handled = handled_;
    const size_t received = received_.size();
    const uint64_t forwarded = server_.ForwardedCount();
    SendFromA(c.bytes);
    if (!c.forwarder_takes) {
      ASSERT_TRUE(PumpUntil([&] { return handled_ > handled; }));
    }
    forwarder_.taking = true;
    SendMarkerAndWait();
    EXPECT_EQ(handled_ - handled, c.handled);
    EXPECT_EQ(static_cast<int>(received_.size() - received), c.relayed + 1);
    EXPECT_EQ(server_.ForwardedCount(), forwarded + 1);  // the marker only
    EXPECT_EQ(static_cast<int>(forwarder_.asked.size()), c.asked + 1);
  }
  EXPECT_EQ(CountLogged("{transport} dropped a malformed msgType {msgType} from {connectionId}: {error}"), 2);
  EXPECT_TRUE(disconnected_ids_.empty());
}

TEST_F(UdpRelayPairTest, OnlyTwoAcceptedPeersPairAndADisconnectUnpairsBoth) {
  EXPECT_FALSE(Pair(1, -1));  // a bot
  EXPECT_FALSE(Pair(1, 9));   // no peer
  EXPECT_FALSE(Pair(1, 1));
  ASSERT_TRUE(Pair());
  // Another room's forwarder cannot end this pair.
  Forwarder other;
  server_.UnpairForRelay(2, other);
  SendMarkerAndWait();
  EXPECT_EQ(handled_, 0);

  raw_->Disconnect(b_, 0);
  ASSERT_TRUE(PumpUntil([&] { return disconnected_ids_ == std::vector<int32_t>{2}; }));
  const uint64_t forwarded = server_.ForwardedCount();
  SendFromA(RequestBytes(0, true));
  ASSERT_TRUE(PumpUntil([&] { return handled_ == 1; }));
  EXPECT_EQ(server_.ForwardedCount(), forwarded);
  EXPECT_FALSE(Pair());
}

TEST_F(UdpTransportTest, ThePoolAddressesPeersBotsAndNobody) {
  UdpLibraryClient& client = AddClient();
  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  networking::INetworkConnectionPool& pool = server_.ConnectionPool();
  EXPECT_EQ(pool.FindConnection(-3)->connectionId(), -3);
  EXPECT_EQ(pool.CreateBotConnection()->connectionId(), -1);
  EXPECT_EQ(pool.CreateBotConnection()->connectionId(), -2);
  EXPECT_TRUE(UdpLibraryNetworkConnectionPool::IsBotConnectionId(-1));
  EXPECT_FALSE(UdpLibraryNetworkConnectionPool::IsBotConnectionId(0));

  const auto nobody = pool.FindConnection(7);
  EXPECT_EQ(nobody->connectionId(), 0);
  EXPECT_TRUE(nobody->Send(GameplayMsg::Healthcheck, NullMessage{}));
  const auto peer = pool.FindConnection(1);
  EXPECT_EQ(peer->connectionId(), 1);
  EXPECT_EQ(pool.FindConnection(1), peer);  // one view per link
  ASSERT_EQ(pool.Connections().size(), 1u);
  EXPECT_EQ(pool.Connections()[0]->connectionId(), 1);

  // A view kept after its peer left sends nothing, even once the slot is taken again.
  client.ForceDisconnect();
  ASSERT_TRUE(PumpUntil([&] { return disconnected_ids_.size() == 1; }));
  ASSERT_TRUE(ConnectAndWait(AddClient()).succeeded);
  EXPECT_EQ(pool.FindConnection(1)->connectionId(), 1);
  EXPECT_NE(pool.FindConnection(1), peer);
  EXPECT_FALSE(peer->Send(GameplayMsg::Healthcheck, NullMessage{}));
}

TEST_F(UdpTransportTest, AServerSendReachesTheListedPeersAndBotsOnlyEvenWhenABotSendsAtOnce) {
  UdpLibraryClient& a = AddClient();
  UdpLibraryClient& b = AddClient();
  ASSERT_TRUE(ConnectAndWait(a).succeeded);
  ASSERT_TRUE(ConnectAndWait(b).succeeded);
  std::map<int16_t, int> at_a;
  std::map<int16_t, int> at_b;
  for (int16_t type : {GameplayMsg::JoinedMatch, GameplayMsg::Healthcheck}) {
    a.On(type, [&at_a, type](networking::INetworkReader&) { ++at_a[type]; });
    b.On(type, [&at_b, type](networking::INetworkReader&) { ++at_b[type]; });
  }
  // Bot -1 answers every send at once with a Healthcheck to peer 1, through the same server.
  std::vector<std::pair<int32_t, bool>> bot_sends;
  bots_.on_send = [&](int32_t id, bool reliable) {
    bot_sends.emplace_back(id, reliable);
    const int32_t to_a[] = {1};
    if (id == -1) server_.Send(GameplayMsg::Healthcheck, NullMessage{}, to_a);
  };

  // 7 and 0 name no peer; -1 and -2 are bots.
  const int32_t everyone[] = {1, 7, 0, -1, 2};
  server_.Send(GameplayMsg::JoinedMatch, NullMessage{}, everyone);
  const int32_t b_and_a_bot[] = {2, -2};
  server_.SendUnreliable(GameplayMsg::JoinedMatch, NullMessage{}, b_and_a_bot);
  ASSERT_TRUE(PumpUntil([&] { return at_a.size() == 2 && at_b[GameplayMsg::JoinedMatch] == 2; }));
  PumpRounds(5);
  EXPECT_EQ(at_a, (std::map<int16_t, int>{{GameplayMsg::JoinedMatch, 1}, {GameplayMsg::Healthcheck, 1}}));
  EXPECT_EQ(at_b, (std::map<int16_t, int>{{GameplayMsg::JoinedMatch, 2}}));
  EXPECT_EQ(bot_sends, (std::vector<std::pair<int32_t, bool>>{{-1, true}, {-2, false}}));
}

TEST_F(UdpTransportTest, AHandlerThatPumpsTheServerStillReadsItsOwnPacket) {
  UdpLibraryClient& client = AddClient();
  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  std::vector<std::vector<uint8_t>> bodies;
  bool nested = false;
  server_.RegisterHandler(GameplayMsg::RequestTransmission, [&](INetworkMessage& m) {
    if (!nested) {
      nested = true;
      // Delivers the next packet inside this handler, reusing the host's event buffer.
      while (bodies.empty()) {
        server_.Manager()->WaitForTraffic(std::chrono::milliseconds(1));
        server_.Update();
      }
    }
    bodies.push_back(m.ReadMessage<Request>().Body().data);
    return HandlerResult{};
  });
  client.Send(GameplayMsg::RequestTransmission, Request(netcode::RequestTransmission(0, true, false, {1, 1, 1})));
  client.Send(GameplayMsg::RequestTransmission, Request(netcode::RequestTransmission(0, true, false, {2, 2})));
  ASSERT_TRUE(PumpUntil([&] { return bodies.size() == 2; }));
  EXPECT_EQ(bodies[0], (std::vector<uint8_t>{2, 2}));
  EXPECT_EQ(bodies[1], (std::vector<uint8_t>{1, 1, 1}));
}

TEST_F(UdpTransportTest, AnUnknownIdOnTheClientIsLoggedAndLaterMessagesArrive) {
  UdpLibraryClient& client = AddClient();
  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  server_.RegisterHandler(GameplayMsg::Healthcheck, [](INetworkMessage& m) {
    m.conn().Send(GameplayMsg::LatencyLevel, NullMessage{});  // the client has no handler for it
    m.conn().Send(GameplayMsg::Healthcheck, NullMessage{});
    return HandlerResult{};
  });
  int answers = 0;
  client.On(GameplayMsg::Healthcheck, [&](networking::INetworkReader&) { ++answers; });
  client.Send(GameplayMsg::Healthcheck, NullMessage{});
  ASSERT_TRUE(PumpUntil([&] { return answers == 1; }));
  EXPECT_EQ(CountLogged("UdpLibraryClient cant handle msgType {msgType}"), 1);
  EXPECT_TRUE(client.Connected());
}

// A kept id's messages wait for its handler, in order and ahead of what follows them, even when the handler comes
// within the poll that reads the next one; before the id is kept, and once what it kept has been handed over, a
// message without a handler is an error again.
TEST_F(UdpTransportTest, AKeptIdWaitsForItsHandlerOnlyUntilItIsHandedOver) {
  UdpLibraryClient& client = AddClient();
  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  std::vector<uint8_t> received;
  const auto on_transmission = [&](const Relayed& m) { received.push_back(m.Body().data.at(0)); };
  int answers = 0;
  int register_at_answer = -1;
  client.On(GameplayMsg::Healthcheck, [&](networking::INetworkReader&) {
    if (++answers != register_at_answer) return;
    client.On<Relayed>(GameplayMsg::Transmission, on_transmission);
    EXPECT_TRUE(received.empty()) << "handed over after the registration, not inside it";
  });
  // Sends the server's messages in one go, a transmission for each byte and a healthcheck answer for each 0, then
  // waits until the client has read the last answer, and with it what came before.
  const auto send_and_wait = [&](const std::vector<uint8_t>& script) {
    const std::shared_ptr<INetworkConnection> to = server_.ConnectionPool().FindConnection(1);
    const int expected = answers + static_cast<int>(std::ranges::count(script, 0));
    for (const uint8_t byte : script) {
      if (byte == 0) {
        to->Send(GameplayMsg::Healthcheck, NullMessage{});
      } else {
        to->Send(GameplayMsg::Transmission, Relayed(netcode::MatchTransmission(1, {byte}, 0)));
      }
    }
    return PumpUntil([&] { return answers == expected; });
  };
  const std::string unhandled = "UdpLibraryClient cant handle msgType {msgType}";

  ASSERT_TRUE(send_and_wait({1, 0}));
  EXPECT_EQ(CountLogged(unhandled), 1);

  client.KeepUntilHandled(GameplayMsg::Transmission);
  ASSERT_TRUE(send_and_wait({2, 3, 4, 0}));
  EXPECT_EQ(CountLogged(unhandled), 1);
  EXPECT_TRUE(received.empty());
  register_at_answer = answers + 1;
  ASSERT_TRUE(send_and_wait({0, 5, 0}));
  EXPECT_EQ(received, (std::vector<uint8_t>{2, 3, 4, 5}));

  client.RemoveHandler(GameplayMsg::Transmission);
  ASSERT_TRUE(send_and_wait({6, 0}));
  EXPECT_EQ(CountLogged(unhandled), 2);
  EXPECT_TRUE(client.Connected());
}

TEST_F(UdpTransportTest, TheLatencyMonitorSamplesMinusOneUntilConnectedThenThePing) {
  auto monitor = std::make_shared<networking::LatencyMonitor>(host_);
  clients_.push_back(std::make_unique<UdpLibraryClient>(world_, TestConfig(), monitor));
  UdpLibraryClient& client = *clients_.back();
  std::vector<int16_t> series;
  client.StartLatencyMonitor(50, [&](std::vector<int16_t> samples) { series = std::move(samples); });
  PumpRounds(4);  // 4 frames of 1/60 s: about one more sample
  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  const size_t before = monitor->Samples().size();
  ASSERT_TRUE(PumpUntil([&] { return monitor->Samples().size() >= before + 3; }));
  client.Disconnect();
  ASSERT_GE(series.size(), before + 3);
  EXPECT_EQ(series.front(), -1);
  EXPECT_GE(series.back(), 0);
}

TEST_F(UdpTransportTest, TheAcceptCallsSuccessBeforeTheLatencyMonitorResumes) {
  auto log = std::make_shared<std::vector<std::string>>();
  clients_.push_back(std::make_unique<UdpLibraryClient>(world_, TestConfig(), std::make_shared<RecordingMonitor>(log)));
  UdpLibraryClient& client = *clients_.back();
  bool done = false;
  client.Connect(
      "127.0.0.1", port_,
      [&] {
        log->push_back("success");
        done = true;
      },
      [&](int32_t) { done = true; });
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  EXPECT_EQ(*log, (std::vector<std::string>{"success", "resume"}));
}

TEST_F(UdpTransportTest, LatencyIsTheRoundTripTimeOnBothEnds) {
  UdpLibraryClient& client = AddClient();
  ASSERT_TRUE(ConnectAndWait(client).succeeded);
  ASSERT_EQ(client.Manager()->PeerCount(), 1u);
  client.Manager()->SetRoundTripMs(0, 80);
  EXPECT_EQ(client.Ping(), 80);
  server_.Manager()->SetRoundTripMs(0, 60);
  const auto connection = server_.ConnectionPool().FindConnection(1);
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(connection->Latency(), 60);
}

// One setting of the lossy link between a client and the server.
struct LinkCase {
  double loss = 0.0;
  double duplication = 0.0;
  double reordering = 0.0;
  int lag_pumps = 0;
  int messages = 0;
};

std::string LinkCaseName(const ::testing::TestParamInfo<LinkCase>& case_info) {
  const LinkCase& c = case_info.param;
  auto percent = [](double p) { return std::to_string(static_cast<int>(p * 100)); };
  return "Loss" + percent(c.loss) + "Dup" + percent(c.duplication) + "Reorder" + percent(c.reordering) + "Lag" +
         std::to_string(c.lag_pumps) + "Messages" + std::to_string(c.messages);
}

class UdpLossyLinkTest : public UdpTransportTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(UdpLossyLinkTest, ReliableMessagesArriveOnceInOrderAndUnreliableOnesAtMostOnceInOrder) {
  const LinkCase& c = GetParam();
  link_ = std::make_unique<net::testing::LossyLink>(port_, 20260101);
  // A lossy link needs retransmissions, which the short test time-out would end: ENet doubles a packet's
  // retransmission time-out at each loss, and at 30% loss each way thousands of packets reach 10 s.
  networking::UdpLibraryConfig config = TestConfig();
  config.DisconnectTimeout = 30'000;
  UdpLibraryClient& client = AddClient(config);
  ConnectOutcome& outcome = Connect(client, link_->Port());
  ASSERT_TRUE(PumpUntil([&] { return outcome.Done(); }));
  ASSERT_TRUE(outcome.succeeded);
  link_->SetLoss(c.loss);
  link_->SetDuplication(c.duplication);
  link_->SetReordering(c.reordering);
  link_->SetLagPumps(c.lag_pumps);

  std::vector<int32_t> reliable;
  std::vector<int32_t> unreliable;
  server_.RegisterHandler(GameplayMsg::JoinMatchError, [&](INetworkMessage& m) {
    reliable.push_back(m.ReadMessage<networking::GameplayErrorMessage>().Code);
    return HandlerResult{};
  });
  server_.RegisterHandler(GameplayMsg::LatencyLevel, [&](INetworkMessage& m) {
    unreliable.push_back(m.ReadMessage<networking::GameplayErrorMessage>().Code);
    return HandlerResult{};
  });
  for (int i = 0; i < c.messages; ++i) {
    client.Send(GameplayMsg::JoinMatchError, networking::GameplayErrorMessage(i, "r"));
    client.SendUnreliable(GameplayMsg::LatencyLevel, networking::GameplayErrorMessage(i, "u"));
    Pump();
  }
  ASSERT_TRUE(PumpUntil([&] { return reliable.size() >= static_cast<size_t>(c.messages) || !client.Connected(); },
                        100 * c.messages));
  PumpRounds(20);
  std::vector<int32_t> expected(c.messages);
  for (int i = 0; i < c.messages; ++i) expected[i] = i;
  EXPECT_EQ(reliable, expected);
  EXPECT_LE(unreliable.size(), static_cast<size_t>(c.messages));
  if (c.loss > 0) {
    EXPECT_LT(unreliable.size(), static_cast<size_t>(c.messages));
  }
  for (size_t i = 1; i < unreliable.size(); ++i) EXPECT_LT(unreliable[i - 1], unreliable[i]);
  EXPECT_EQ(link_->Dropped() > 0, c.loss > 0);
  EXPECT_EQ(link_->Duplicated() > 0, c.duplication > 0);
  EXPECT_TRUE(client.Connected());
}

// Short runs for every build; the "Soak" instantiation runs only under the CTest label soak.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Quick, UdpLossyLinkTest, ::testing::Values(
    //       loss  dup   reorder lag messages
    LinkCase{0.2,  0.1,  0.2,    2,  200},
    LinkCase{0.0,  0.0,  0.0,    0,  100},
    LinkCase{0.3,  0.0,  0.0,    0,  100},
    LinkCase{0.0,  0.3,  0.3,    4,  100}), LinkCaseName);

INSTANTIATE_TEST_SUITE_P(Soak, UdpLossyLinkTest, ::testing::ValuesIn([] {
  std::vector<LinkCase> cases;
  for (double loss : {0.0, 0.1, 0.3})
    for (double duplication : {0.0, 0.2})
      for (double reordering : {0.0, 0.3})
        for (int lag : {0, 8}) cases.push_back(LinkCase{loss, duplication, reordering, lag, 5000});
  return cases;
}()), LinkCaseName);
// clang-format on

}  // namespace
}  // namespace udp
