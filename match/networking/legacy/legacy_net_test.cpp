/*
 * Runs real clients and a real server against each other over loopback sockets in one engine
 * world, then checks the network simulator and the frame splitter on their own. Nothing on the
 * link tests' server or world moves unless a test pumps it: each step updates the server and runs
 * one world frame. Most waits are for a condition with a time limit; a fixed number of frames is
 * used to show that something does not happen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/legacy/legacy_net_client.h"
#include "match/networking/legacy/legacy_net_server.h"
#include "match/networking/match_server_test_support.h"
#include "platform/engine/world.h"
#include "platform/legacy_net/network_simulator.h"
#include "platform/net/udp_host.h"

namespace legacy {
namespace {

using networking::testing::NoBots;

// Kept far below the five seconds PumpUntil allows, so a test that waits for a time-out sees it
// before the wait gives up.
networking::NetworkingConfig ShortTimeouts() {
  networking::TransportDefines defines;
  defines.disconnectTimeout = 300;
  defines.pingTimeout = 100;
  return networking::NetworkingConfig(defines);
}

// Client and server in one world, on 127.0.0.1.
class LegacyNetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Initialize();
    ASSERT_TRUE(server_.Configure(config_));
    // Port 0 lets the system choose a free port, so parallel runs do not collide; the chosen one
    // is read back for the clients.
    ASSERT_TRUE(server_.Listen(0));
    port_ = server_.ListeningPort();
  }

  // Without a connector the client gets the plain one. The null monitor keeps latency sampling out
  // of these tests.
  std::unique_ptr<LegacyNetClient> MakeClient(std::unique_ptr<LegacyNetClient::IConnector> connector = nullptr) {
    if (!connector) connector = std::make_unique<LegacyNetClient::Connector>();
    return std::make_unique<LegacyNetClient>(world_, config_.GetLegacyNetConfig(), std::move(connector),
                                             std::make_shared<networking::NullLatencyMonitor>());
  }
  // Bounded by wall time: the links run on real sockets.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      server_.Update();
      world_.RunFrame(1.0f / 60.0f);
      std::this_thread::yield();
    }
    // Asked once more, so a condition met by the last step counts even when the deadline has
    // passed.
    return done();
  }
  // For checks that something stays absent, where there is no condition to wait for.
  void PumpFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      server_.Update();
      world_.RunFrame(1.0f / 60.0f);
    }
  }
  // Connects and answers once the client is connected.
  void ConnectNow(LegacyNetClient& client) {
    bool connected = false;
    client.Connect(
        "127.0.0.1", port_, [&] { connected = true; }, [](int32_t) {});
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_TRUE(PumpUntil([&] { return connected; }));
  }

  // Order matters here: the server refers to the world, the host and the bots, so it is declared
  // after them and destroyed before them.
  const networking::NetworkingConfig config_ = ShortTimeouts();
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  NoBots bots_;
  LegacyNetServer server_{world_, host_, bots_};
  uint16_t port_ = 0;
};

TEST_F(LegacyNetTest, PlaysTheWholeMatchAndRefusesJoins) {
  // The script registers its handlers through this function, so it needs to know nothing about the
  // transport beneath it.
  networking::testing::ScriptedMatchServer script("match-1", "good-token",
                                                  [this](int16_t type, networking::GameNetworkMessageDelegate handler) {
                                                    server_.RegisterHandler(type, std::move(handler));
                                                  });
  auto pump = [this](const std::function<bool()>& done) { return PumpUntil(done); };

  networking::GameplayClient client("match-1", "127.0.0.1", port_, MakeClient());
  EXPECT_EQ(networking::testing::PlayWholeMatch(client, pump), networking::testing::WholeMatchAsSeen());
  EXPECT_EQ(script.received, networking::testing::WholeMatchAsReceived());
  client.Disconnect();
  client.Dispose();

  // The server and script are still running from the first match; what differs for this client is
  // the token.
  networking::GameplayClient stranger("match-1", "127.0.0.1", port_, MakeClient());
  EXPECT_EQ(networking::testing::RefusedJoin(stranger, "bad-token", pump), "403 You're not allowed to join the match.");
  stranger.Dispose();
}

TEST_F(LegacyNetTest, ConnectFailuresReportTheLayersCodes) {
  // A full server refuses with a disconnect: 520, and the server hears of it as a connect error.
  std::vector<int32_t> refused;
  server_.SetOnConnectErrorHandler([&](int32_t id, uint8_t error) {
    refused.push_back(id);
    EXPECT_EQ(error, static_cast<uint8_t>(legacy_net::NetworkError::kNoResources));
  });
  std::vector<std::unique_ptr<LegacyNetClient>> clients;
  // Each client is connected before the next one starts, so the server is exactly full when the
  // extra one tries.
  for (int32_t i = 0; i < networking::NetworkingConfig::MaxConnections; ++i) {
    clients.push_back(MakeClient());
    ConnectNow(*clients.back());
  }
  auto extra = MakeClient();
  std::optional<int32_t> failure;
  extra->Connect(
      "127.0.0.1", port_, [] {}, [&](int32_t code) { failure = code; });
  ASSERT_TRUE(PumpUntil([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, 520);
  EXPECT_EQ(refused.size(), 1u);
  for (auto& client : clients) client->Dispose();

  // Nobody answers: the layer's time-out error, after the client's host is torn down.
  server_.Stop();
  auto lonely = MakeClient();
  failure.reset();
  lonely->Connect(
      "127.0.0.1", port_, [] {}, [&](int32_t code) { failure = code; });
  // Read before pumping, because the error handler removes the host and the last check needs its
  // id to show that it is gone.
  const int32_t host_id = *lonely->Client().HostId();
  ASSERT_TRUE(PumpUntil([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, static_cast<int32_t>(legacy_net::NetworkError::kTimeout));
  EXPECT_EQ(legacy_net::NetworkTransport::Of(world_).Host(host_id), nullptr);
}

TEST_F(LegacyNetTest, NoticesDuringAndAfterAConnect) {
  auto client = MakeClient();
  EXPECT_EQ(client->PacketsLost(), -1);
  EXPECT_EQ(client->Ping(), 0);
  int disconnected = 0;
  std::vector<int32_t> errors;
  auto on_disconnected = client->OnDisconnectedHandler().Subscribe([&] { ++disconnected; });
  auto on_error = client->OnErrorHandler().Subscribe([&](int32_t code) { errors.push_back(code); });
  std::optional<int32_t> failure;

  // Notice 33 during a pending connect: 520, not OnDisconnectedHandler.
  client->Connect(
      "127.0.0.1", port_, [] {}, [&](int32_t code) { failure = code; });
  // ForceDisconnect and not Disconnect, which would remove the notice handlers and leave the
  // failure callback uncalled.
  client->ForceDisconnect();
  ASSERT_TRUE(PumpUntil([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, 520);
  EXPECT_EQ(disconnected, 0);

  // Notice 34 with code 6 during a pending connect goes to the failure callback...
  failure.reset();
  client->Connect(
      "127.0.0.1", port_, [] {}, [&](int32_t code) { failure = code; });
  // Injected before any pumping, while the connect is still pending.
  client->Client().InjectError(6);
  ASSERT_TRUE(PumpUntil([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, 6);
  EXPECT_TRUE(errors.empty());

  // ...and while connected to OnErrorHandler.
  ConnectNow(*client);
  EXPECT_GE(client->PacketsLost(), 0);
  // The connect has already succeeded, so nothing is pending and the code goes to the event. The
  // error also tears down the client's host, which is why the client connects again below.
  client->Client().InjectError(6);
  ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<int32_t>{6});

  // The server dropping the link: OnDisconnectedHandler.
  ConnectNow(*client);
  // The drop comes from the server's side, so the client's notice handlers are still registered
  // and report it.
  server_.DisconnectAllConnections();
  ASSERT_TRUE(PumpUntil([&] { return disconnected == 1; }));
  client->Dispose();
}

TEST_F(LegacyNetTest, ServerHandlersConnectionListAndDroppedLinks) {
  std::vector<int32_t> delivered;
  server_.RegisterHandler(networking::GameplayMsg::Healthcheck, [&](networking::INetworkMessage& message) {
    delivered.push_back(message.msgType());
    return networking::HandlerResult{};
  });
  std::vector<std::shared_ptr<networking::INetworkConnection>> joined;
  server_.SetOnConnectedHandler([&](networking::INetworkConnection& c) {
    // The wrapper passed in ends with the callback, so the test keeps its own view from the pool.
    joined.push_back(server_.ConnectionPool().FindConnection(c.connectionId()));
  });
  auto first = MakeClient();
  auto second = MakeClient();
  ConnectNow(*first);
  ConnectNow(*second);
  ASSERT_TRUE(PumpUntil([&] { return joined.size() == 2; }));

  first->Send(networking::GameplayMsg::Healthcheck, networking::NullMessage());
  ASSERT_TRUE(PumpUntil([&] { return !delivered.empty(); }));
  EXPECT_EQ(delivered, std::vector<int32_t>{networking::GameplayMsg::Healthcheck});

  server_.UnregisterHandler(networking::GameplayMsg::Healthcheck);
  EXPECT_FALSE(server_.handlers().Contains(networking::GameplayMsg::Healthcheck));
  first->Send(networking::GameplayMsg::Healthcheck, networking::NullMessage());
  // Sixty frames are one second of world time, a chance for the unhandled message to arrive; the
  // count staying at 1 shows the old handler is no longer called.
  PumpFrames(60);
  EXPECT_EQ(delivered.size(), 1u);

  // The first link ends: its entry stays, empty, and a view of it sends nothing.
  int gone = 0;
  server_.SetOnDisconnectedHandler([&](networking::INetworkConnection&) { ++gone; });
  first->Disconnect();
  ASSERT_TRUE(PumpUntil([&] { return gone == 1; }));
  // One live link, but two entries in the list below, because the ended link's place is kept.
  EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), 1);
  EXPECT_EQ(server_.ConnectionPool().Connections().size(), 2u);
  // The clients connected one after the other, so joined[0] is the view of the link that ended and
  // joined[1] of the one still up.
  EXPECT_FALSE(joined[0]->Send(networking::GameplayMsg::Healthcheck, networking::NullMessage()));
  EXPECT_TRUE(joined[1]->Send(networking::GameplayMsg::Healthcheck, networking::NullMessage()));
  first->Dispose();
  second->Dispose();
}

TEST_F(LegacyNetTest, APacketThatIsNotWholeMessagesIsADataErrorAndTheLinkStays) {
  std::vector<uint8_t> errors;
  server_.SetOnDataErrorHandler([&](networking::INetworkConnection&, uint8_t error) { errors.push_back(error); });
  // A bare UDP host stands in for the client, since LegacyNetClient frames its messages itself and
  // could not send a torn one.
  net::UdpHostOptions options;
  // Two channels, as in the layer's topology: reliable and unreliable.
  options.channel_count = 2;
  auto raw = net::UdpHost::Create(options);
  ASSERT_NE(raw, nullptr);
  const auto slot = raw->Connect("127.0.0.1", port_, legacy_net::kConnectData);
  ASSERT_TRUE(slot.has_value());
  net::UdpEvent event;
  bool accepted = false;
  // The first receive event shows that the server has taken the link and is talking on it; the
  // torn packet is sent after that.
  ASSERT_TRUE(PumpUntil([&] {
    while (raw->Service(event)) accepted |= event.type == net::UdpEvent::Type::kReceive;
    return accepted;
  }));
  // The head is a two-byte length and a two-byte id, low byte first. This one announces a body of
  // 200 bytes for id 5, but a single byte follows.
  const uint8_t torn[] = {200, 0, 5, 0, 1};
  ASSERT_TRUE(raw->Send(*slot, 0, true, torn));
  raw->Flush();
  ASSERT_TRUE(PumpUntil([&] {
    raw->Service(event);
    return !errors.empty();
  }));
  EXPECT_EQ(errors, std::vector<uint8_t>{static_cast<uint8_t>(legacy_net::NetworkError::kBadMessage)});
  // The bad packet cost the link nothing: it is still counted.
  EXPECT_EQ(server_.ConnectionPool().ConnectionsCount(), 1);
  raw->DisconnectNow(*slot, legacy_net::kClosedCode);
}

TEST_F(LegacyNetTest, ThrottledClientsConnectThroughTheSimulator) {
  auto throttled = MakeClient(std::make_unique<LegacyNetClient::Throttler>(150, 10.0f));
  ConnectNow(*throttled);
  ASSERT_NE(throttled->Client().Simulator(), nullptr);
  EXPECT_EQ(throttled->Client().Simulator()->LatencyMs(), 150);
  EXPECT_EQ(throttled->Client().Simulator()->PacketLoss(), 10.0f);
  auto plain = MakeClient();
  ConnectNow(*plain);
  // The plain connector never goes through the simulator, so the client has none.
  EXPECT_EQ(plain->Client().Simulator(), nullptr);
  throttled->Dispose();
  plain->Dispose();
}

TEST(NetworkSimulator, HoldsBackByTheLatencyAndDropsOnlyUnreliablePackets) {
  engine::World world;
  // With a loss of 100 percent the outcome does not depend on chance: an unreliable packet is sure
  // to be dropped.
  legacy_net::NetworkSimulator all_lost(world, 150, 100.0f);
  const uint8_t bytes[] = {0, 0, 1, 0};
  // The fourth argument marks the packet as reliable or not. A dropped packet still reports true,
  // so the sender cannot tell the loss from a send.
  EXPECT_TRUE(all_lost.Queue({}, 0, 1, false, bytes));
  EXPECT_EQ(all_lost.Dropped(), 1u);
  // Reliable, so it is held back and not dropped even at full loss.
  EXPECT_TRUE(all_lost.Queue({}, 0, 0, true, bytes));
  EXPECT_EQ(all_lost.Waiting(), 1u);
  // 100 ms have passed, less than the latency of 150, so Release keeps the packet. The next frame
  // brings the total to 160 ms and lets it go.
  world.RunFrame(0.1f);
  all_lost.Release();
  EXPECT_EQ(all_lost.Waiting(), 1u);
  world.RunFrame(0.06f);
  all_lost.Release();
  EXPECT_EQ(all_lost.Waiting(), 0u);

  legacy_net::NetworkSimulator none_lost(world, 0, 0.0f);
  // Repeated a hundred times because one surviving packet would say little about a random loss.
  for (int i = 0; i < 100; ++i) none_lost.Queue({}, 0, 1, false, bytes);
  EXPECT_EQ(none_lost.Dropped(), 0u);
  // Out-of-range losses are clamped.
  EXPECT_EQ(legacy_net::NetworkSimulator(world, -5, 250.0f).PacketLoss(), 100.0f);
}

TEST(LegacyNetFrames, SplitsWholeMessagesAndRefusesTornOnes) {
  // Reads as length 1, id 5, body 9, then length 0, id 7 and no body: two frames in nine bytes,
  // with nothing left over.
  const uint8_t two[] = {1, 0, 5, 0, 9, 0, 0, 7, 0};
  const auto frames = legacy_net::SplitFrames(two);
  ASSERT_TRUE(frames.has_value());
  ASSERT_EQ(frames->size(), 2u);
  EXPECT_EQ((*frames)[0].msgType, 5);
  EXPECT_EQ((*frames)[0].body.size(), 1u);
  EXPECT_EQ((*frames)[1].msgType, 7);
  EXPECT_TRUE((*frames)[1].body.empty());
  // The length says 3 but one body byte follows, so the whole packet is refused.
  const uint8_t torn[] = {3, 0, 5, 0, 9};
  EXPECT_FALSE(legacy_net::SplitFrames(torn).has_value());
  // Three bytes cannot hold the four-byte head, so the length is never the question here.
  const uint8_t short_head[] = {1, 0, 5};
  EXPECT_FALSE(legacy_net::SplitFrames(short_head).has_value());
}

}  // namespace
}  // namespace legacy
