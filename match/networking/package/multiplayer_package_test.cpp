/*
 * Runs client and server against each other inside one world, over real sockets, and checks what
 * each side sees. The fixture listens on a port the system chose and moves both ends by running
 * frames until a condition holds or five seconds pass. Since the world has a single package
 * client, a test finishes with one client before it connects the next. The last test stands
 * outside the fixture and covers a transport of the wrong kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "match/networking/gameplay_client.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/latency_monitor.h"
#include "match/networking/match_server_test_support.h"
#include "match/networking/package/multiplayer_package_client.h"
#include "match/networking/package/multiplayer_package_server.h"
#include "match/networking/package/multiplayer_package_updater.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/package/package.h"

namespace package {
namespace {

using networking::testing::NoBots;

// Client and server share the world's package, on 127.0.0.1; the package's
// updater drives both after every frame.
class MultiplayerPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Configure(networking::NetworkingConfig());
    ASSERT_TRUE(server_.Listen(0));
    // Listen(0) leaves the choice of port to the system, so the number clients need is read back
    // here.
    port_ = server_.ListeningPort();
    // A short timeout lets a connect that nobody answers fail well within PumpUntil's five
    // seconds.
    mpkg::Package::Of(world_).Client().SetTimeoutMs(300);
  }
  // The whole-match test has already stopped the server by itself, so there Stop runs a second
  // time.
  void TearDown() override { server_.Stop(); }

  std::unique_ptr<MultiplayerPackageClient> MakeClient() {
    return std::make_unique<MultiplayerPackageClient>(world_,
                                                      std::make_unique<MultiplayerPackageClient::Connector>(world_),
                                                      std::make_shared<networking::NullLatencyMonitor>());
  }
  // Bounded by wall time: the links run on real sockets.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      world_.RunFrame(1.0f / 60.0f);
      // Gives other threads a turn between frames, since the loop does not sleep.
      std::this_thread::yield();
    }
    // Asked once more after the loop, so a condition met by the last frame counts even when the
    // time is up.
    return done();
  }
  // Each shared package object carries one updater, so counting updaters counts the objects.
  size_t PackageObjects() { return world_.FindObjectsOfType<MultiplayerPackageUpdater>().size(); }

  // Declared first because the members below hold references to it: it is built before them and
  // destroyed after them, when the server's destructor still needs the world's package.
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  NoBots bots_;
  MultiplayerPackageServer server_{world_, host_, bots_};
  uint16_t port_ = 0;
};

TEST_F(MultiplayerPackageTest, PlaysTheWholeMatchAndRefusesJoins) {
  // The script hands its handlers to server_ through this callback, so the scripted match runs
  // over the package transport.
  networking::testing::ScriptedMatchServer script("match-1", "good-token",
                                                  [this](int16_t type, networking::GameNetworkMessageDelegate handler) {
                                                    server_.RegisterHandler(type, std::move(handler));
                                                  });
  // Empty but needed: the server wraps, and so authenticates, a new connection only when this
  // handler is set. Without it the join would be dropped.
  server_.SetOnConnectedHandler([](networking::INetworkConnection&) {});
  auto pump = [this](const std::function<bool()>& done) { return PumpUntil(done); };

  networking::GameplayClient client("match-1", "127.0.0.1", port_, MakeClient());
  EXPECT_EQ(networking::testing::PlayWholeMatch(client, pump), networking::testing::WholeMatchAsSeen());
  EXPECT_EQ(script.received, networking::testing::WholeMatchAsReceived());
  client.Disconnect();
  // Disposed before the next client connects, because both would use the same package client.
  client.Dispose();

  // The link itself comes up here; it is the unknown match id that the script refuses.
  networking::GameplayClient unknown("match-9", "127.0.0.1", port_, MakeClient());
  EXPECT_EQ(networking::testing::RefusedJoin(unknown, "good-token", pump), "404 Match not found.");
  unknown.Dispose();

  // Nobody listens on the port: the package's disconnect notice ends the connect with 520.
  server_.Stop();
  networking::GameplayClient lonely("match-1", "127.0.0.1", port_, MakeClient());
  EXPECT_EQ(networking::testing::RefusedJoin(lonely, "good-token", pump), "520 Couldn't connect to other player.");
  lonely.Dispose();
}

TEST_F(MultiplayerPackageTest, TheSharedObjectIsMadeOnceAndEveryConnectResetsTheLostCount) {
  // Listen in SetUp has already made the object, before any client exists.
  EXPECT_EQ(PackageObjects(), 1u);
  mpkg::ReliableUdpTransport* transport = mpkg::Package::Of(world_).ReliableUdp();
  ASSERT_NE(transport, nullptr);
  // Seeds a count other than zero, so the 0 read after Connect proves the reset.
  transport->CountLost(7);

  auto client = MakeClient();
  client->Connect(
      "127.0.0.1", port_, [] {}, [](int32_t) {});
  // No frame has run yet: the reset and the new port are Connect's immediate work and wait for no
  // notice.
  EXPECT_EQ(client->PacketsLost(), 0);
  EXPECT_EQ(PackageObjects(), 1u);
  EXPECT_EQ(transport->Port(), port_);
  client->Disconnect();
  // Nobody needs to answer on 1234; the point is that a second connect reuses the object and moves
  // the shared transport to the new port.
  client->Connect(
      "127.0.0.1", 1234, [] {}, [](int32_t) {});
  EXPECT_EQ(PackageObjects(), 1u);
  EXPECT_EQ(transport->Port(), 1234);
  client->Dispose();
}

TEST_F(MultiplayerPackageTest, PendingConnectEndsByNoticeAndSendsWaitForTheLink) {
  std::vector<std::string> server_saw;
  int32_t link_id = 0;
  server_.SetOnConnectedHandler([&](networking::INetworkConnection& c) {
    server_saw.push_back("connected");
    // The wrapper passed in ends with the call, so the id is kept for the look-ups below.
    link_id = c.connectionId();
  });
  server_.RegisterHandler(networking::GameplayMsg::Healthcheck, [&](networking::INetworkMessage&) {
    server_saw.push_back("healthcheck");
    return networking::HandlerResult{};
  });

  auto client = MakeClient();
  int disconnected = 0;
  auto subscription = client->OnDisconnectedHandler().Subscribe([&] { ++disconnected; });
  std::optional<int32_t> failure;
  bool connected = false;

  // A connect cut short ends in the disconnect notice: 520, not OnDisconnectedHandler.
  client->Connect(
      "127.0.0.1", port_, [&] { connected = true; }, [&](int32_t code) { failure = code; });
  // Disconnect would not do here: it removes the notice handlers first, and failure would stay
  // empty.
  client->ForceDisconnect();
  ASSERT_TRUE(PumpUntil([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, 520);
  EXPECT_EQ(disconnected, 0);

  // A send before the connect notice goes nowhere; one after it arrives. The success callback runs before the
  // connection is marked authenticated.
  std::optional<bool> authenticated_in_callback;
  client->Connect(
      "127.0.0.1", port_,
      [&] {
        connected = true;
        authenticated_in_callback = mpkg::Package::Of(world_).Client().Connection()->Authenticated();
      },
      [&](int32_t code) { failure = code; });
  // Dropped because the client is not connected yet. Had it been queued, the count of healthchecks
  // below would be 2.
  client->Send(networking::GameplayMsg::Healthcheck, networking::NullMessage());
  // Waits for both ends, since the client's callback alone does not show how many links the server
  // holds.
  ASSERT_TRUE(PumpUntil([&] { return connected && server_.ConnectionPool().ConnectionsCount() == 1; }));
  // An unset optional is not equal to false, so this also proves that the callback ran.
  EXPECT_EQ(authenticated_in_callback, false);
  EXPECT_TRUE(mpkg::Package::Of(world_).Client().Connection()->Authenticated());
  client->Send(networking::GameplayMsg::Healthcheck, networking::NullMessage());
  ASSERT_TRUE(PumpUntil([&] { return server_saw.back() == "healthcheck"; }));
  // The cut-short link may have reached the server too, before it went.
  EXPECT_EQ(std::count(server_saw.begin(), server_saw.end(), "healthcheck"), 1);
  EXPECT_EQ(server_.ConnectionPool().FindConnection(link_id)->connectionId(), link_id);
  EXPECT_EQ(server_.ConnectionPool().FindConnection(-3), nullptr);  // NoBots answers null
  // No link has id 9 here, so the pool answers with a null connection, whose id reads 0.
  EXPECT_EQ(server_.ConnectionPool().FindConnection(9)->connectionId(), 0);

  // An id without handler is logged and dropped.
  server_.ConnectionPool().FindConnection(link_id)->Send(networking::GameplayMsg::StartMatch,
                                                         networking::NullMessage());
  // The client has registered no message handlers, so StartMatch ends in the console line.
  ASSERT_TRUE(PumpUntil([&] {
    return world_.GetConsole().Contains(engine::LogType::kError, "MultiplayerPackageClient cant handle msgType");
  }));

  // The server closing the link: OnDisconnectedHandler.
  server_.DisconnectAllConnections();
  // The connect has long been settled, so this notice raises the event instead of calling failure.
  ASSERT_TRUE(PumpUntil([&] { return disconnected == 1; }));
  EXPECT_FALSE(client->Connected());
  client->Dispose();
}

// No OnConnectedHandler is set, so nothing wraps the server's end of the link. The test also keeps
// away from the connection pool, whose look-ups would authenticate the link themselves.
TEST_F(MultiplayerPackageTest, EnvelopesOfAConnectionNobodyAuthenticatedAreDropped) {
  int handled = 0;
  server_.RegisterHandler(networking::GameplayMsg::Healthcheck, [&](networking::INetworkMessage&) {
    ++handled;
    return networking::HandlerResult{};
  });
  auto client = MakeClient();
  bool connected = false;
  client->Connect(
      "127.0.0.1", port_, [&] { connected = true; }, [](int32_t) {});
  ASSERT_TRUE(PumpUntil([&] { return connected; }));
  // The client's end is up, so the message does leave; it is the server's end that drops it.
  client->Send(networking::GameplayMsg::Healthcheck, networking::NullMessage());
  // There is no event to wait for when nothing should happen, so a fixed 100 frames give the
  // envelope time to arrive.
  for (int frame = 0; frame < 100; ++frame) world_.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(handled, 0);
  client->Dispose();
}

// Reports a kind other than the reliable transport's, which is all the mismatch test needs.
class OtherTransport final : public mpkg::PackageTransport {
 public:
  mpkg::TransportKind Kind() const override { return mpkg::TransportKind::kOther; }
};

// Uses a world of its own because the fixture's SetUp would already have installed the reliable
// transport.
TEST(MultiplayerPackage, AnActiveTransportOfAnotherKindIsAnError) {
  engine::World world;
  engine::GameObject* object = world.CreateGameObject("other");
  // Must be active before Connect and Listen, which would otherwise install the package's own
  // transport and succeed.
  mpkg::Package::Of(world).SetActiveTransport(object->AddComponent<OtherTransport>());
  MultiplayerPackageClient client(world, std::make_unique<MultiplayerPackageClient::Connector>(world),
                                  std::make_shared<networking::NullLatencyMonitor>());
  // The error comes straight out of Connect, not through the failure callback, so no frame has to
  // run.
  EXPECT_THROW(client.Connect(
                   "127.0.0.1", 1, [] {}, [](int32_t) {}),
               std::logic_error);
  core::CoroutineWrapper host(world, "host");
  NoBots bots;
  MultiplayerPackageServer server(world, host, bots);
  // Listen meets the same check before it registers or starts anything.
  EXPECT_THROW(server.Listen(0), std::logic_error);
}

}  // namespace
}  // namespace package
