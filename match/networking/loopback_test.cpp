/*
 * Runs a whole local match in one process and checks in which frame each message arrives, what is
 * logged when one cannot be delivered, and what becomes of sends still pending when the loop-back
 * is destroyed. The fixture steps the engine world by hand and counts frames, so handlers can
 * record when they ran. Later tests cover the pool alone, the null servers, and how configuration
 * reads follow the preferences.
 */
#include "match/networking/loopback.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "core/logging/logger.h"
#include "match/networking/gameplay_messages.h"
#include "match/networking/gameplay_msg.h"
#include "match/networking/local_client.h"
#include "match/networking/local_gameplay_server.h"
#include "match/networking/local_network_connection.h"
#include "match/networking/null_server.h"
#include "platform/engine/world.h"

namespace networking {
namespace {

// Sent with a NullMessage throughout; no handler of this type reads a body.
constexpr int16_t kPing = GameplayMsg::Healthcheck;
constexpr int16_t kError = GameplayMsg::JoinMatchError;

// One local match: the loop-back, its pool, the local server and clients,
// with a frame counter and the structured log recorded.
class LocalMatchTest : public ::testing::Test {
 protected:
  // Verbose keeps the level switch from filtering out events that the tests compare. The loop-back
  // gets its pool here because the pool's constructor already needs the loop-back, and Connect
  // asserts that the pool is set.
  void SetUp() override {
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
    loopback_.SetupLoopback(pool_);
  }
  // The logger is installed through a static call, so it would otherwise stay in place after this
  // test.
  void TearDown() override { core::Logger::Install(nullptr); }

  void RunFrame() {
    ++frame_;  // handlers running inside this frame see its number
    world_.RunFrame(1.0f / 60.0f);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
  }
  // Compares templates and not finished texts, so the expected strings need no values; tests that
  // care about a value read it with FindProperty.
  std::vector<std::string> LoggedTemplates() const {
    std::vector<std::string> templates;
    for (const core::LogEvent& event : sink_->Events()) templates.push_back(event.message_template);
    return templates;
  }

  // Declaration order matters from here on: the pool, server and client take references to the
  // loop-back and the host, which must be constructed before them and destroyed after them.
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  Loopback loopback_;
  LocalNetworkConnectionPool pool_{loopback_, host_};
  LocalGameplayServer server_{loopback_, pool_, host_, world_.GetPreferences()};
  LocalClient client_{loopback_, host_};
  int frame_ = 0;
};

TEST_F(LocalMatchTest, ConnectIsImmediateButSuccessArrivesNextFrame) {
  // -1 means "not called yet", since frame_ starts at 0 and only grows.
  int success_frame = -1;
  client_.Connect(
      "ignored", 0, [&] { success_frame = frame_; }, [](int32_t) { FAIL(); });
  EXPECT_TRUE(client_.Connected());
  EXPECT_EQ(success_frame, -1);
  RunFrame();
  EXPECT_EQ(success_frame, 1);

  LocalClient second(loopback_, host_);
  // A null success callback is allowed: Connect's closure tests it before the call.
  second.Connect("", 0, nullptr, nullptr);
  EXPECT_EQ(client_.Connection()->connectionId(), 1);
  EXPECT_EQ(second.Connection()->connectionId(), 2);
  EXPECT_EQ(pool_.ConnectionsCount(), 2);
}

TEST_F(LocalMatchTest, ClientToServerTakesOneFrameAndServerToClientTwo) {
  client_.Connect("", 0, nullptr, nullptr);
  int server_frame = -1;
  int sender_id = -1;
  server_.RegisterHandler(kPing, [&](INetworkMessage& message) {
    server_frame = frame_;
    sender_id = message.conn().connectionId();
    // A local array is enough, because the server resolves the ids before Send returns.
    const int32_t ids[] = {message.conn().connectionId()};
    server_.Send(kError, GameplayErrorMessage(7, "seven"), ids);
    return HandlerResult{};
  });
  int client_frame = -1;
  GameplayErrorMessage received;
  client_.On<GameplayErrorMessage>(kError, [&](const GameplayErrorMessage& m) {
    client_frame = frame_;
    received = m;
  });

  // Moves the counter to 1 before the send. The client's closure then runs in frame 2, the
  // server's reply is handed to the connection in frame 3, and the client handler runs in frame 4.
  RunFrame();
  client_.Send(kPing, NullMessage{});  // sent in frame 1
  // Runs to frame 5, one past the expected arrival.
  RunFrames(4);
  EXPECT_EQ(server_frame, 2);
  EXPECT_EQ(sender_id, 1);
  EXPECT_EQ(client_frame, 4);
  EXPECT_EQ(received, GameplayErrorMessage(7, "seven"));
}

TEST_F(LocalMatchTest, TheBodyArrivesAsItWasWhenSent) {
  client_.Connect("", 0, nullptr, nullptr);
  std::vector<int32_t> codes;
  server_.RegisterHandler(kError, [&](INetworkMessage& message) {
    codes.push_back(message.ReadMessage<GameplayErrorMessage>().Code);
    return HandlerResult{};
  });
  GameplayErrorMessage body(1, "a");
  // Encodes code 1 at once. Were the object read at delivery instead, both entries would show 2.
  client_.Send(kError, body);
  body.Code = 2;  // the same object reused for a second send
  client_.Send(kError, body);
  RunFrame();
  EXPECT_EQ(codes, (std::vector<int32_t>{1, 2}));
}

// Each of the three sends fails at a different lookup: the server table, the type in the client
// table, and the client table itself. The first is logged in frame 1 and the second in frame 2,
// because server messages take a frame longer, so the order of the log is fixed.
TEST_F(LocalMatchTest, UndeliverableMessagesAreLoggedAndDropped) {
  client_.Connect("", 0, nullptr, nullptr);
  client_.Send(kPing, NullMessage{});  // no server handler
  const int32_t to_client[] = {1};
  server_.Send(kPing, NullMessage{}, to_client);  // no client handler
  RunFrames(3);
  // Erases the client table but not the pool entry, so the next send still finds the real
  // connection and gets as far as DeliverToClient.
  client_.Disconnect();
  EXPECT_FALSE(client_.Connected());
  server_.Send(kPing, NullMessage{}, to_client);  // the connection has no client table now
  RunFrames(3);

  EXPECT_EQ(LoggedTemplates(), (std::vector<std::string>{
                                   "Local Server is not registered for message type = {messageType}",
                                   "Client Handler on Local Server is not registered for message type = {messageType}",
                                   "Local Server doesn't know about connid = {connectionId}",
                               }));
  EXPECT_EQ(*sink_->Events()[0].FindProperty("messageType"), kPing);
  EXPECT_EQ(*sink_->Events()[2].FindProperty("connectionId"), 1);
  EXPECT_EQ(pool_.FindConnection(1)->connectionId(), 1);  // still in the pool
}

TEST_F(LocalMatchTest, AMalformedBodyIsDroppedAndLaterMessagesStillArrive) {
  client_.Connect("", 0, nullptr, nullptr);
  std::vector<int32_t> codes;
  client_.On<GameplayErrorMessage>(kError, [&](const GameplayErrorMessage& m) { codes.push_back(m.Code); });
  const int32_t ids[] = {1};
  // ReadMessage fails before the typed callback is entered, so no code is recorded. Dispatch
  // reports Malformed, and the second message is then delivered in the same frame.
  server_.Send(kError, NullMessage{}, ids);  // too short for its reader
  server_.Send(kError, GameplayErrorMessage(3, "ok"), ids);
  RunFrames(2);
  EXPECT_EQ(codes, (std::vector<int32_t>{3}));
  EXPECT_EQ(LoggedTemplates(),
            (std::vector<std::string>{"Local client dropped a malformed message type = {messageType}: {error}"}));
}

TEST_F(LocalMatchTest, SendsToTheBotAndToUnknownIdsAreSwallowed) {
  client_.Connect("", 0, nullptr, nullptr);
  std::shared_ptr<INetworkConnection> bot = pool_.CreateBotConnection();
  EXPECT_EQ(bot->connectionId(), 0);
  EXPECT_EQ(pool_.FindConnection(0), bot);
  int received = 0;
  client_.On(kPing, [&](INetworkReader&) { ++received; });

  // Id 1 is the client, 0 the bot's entry, and 9 has no entry, so the pool answers with a new null
  // connection.
  const int32_t ids[] = {1, 0, 9};
  server_.Send(kPing, NullMessage{}, ids);
  // An empty list returns before anything is encoded or dispatched.
  server_.SendUnreliable(kPing, NullMessage{}, std::span<const int32_t>{});
  RunFrame();
  // After one frame the server has only handed the body to the connection; the handler runs in the
  // second.
  EXPECT_EQ(received, 0);
  RunFrame();
  EXPECT_EQ(received, 1);
  RunFrames(2);
  // Two more frames show that the sends to 0 and 9 did not come back to this client as further
  // deliveries.
  EXPECT_EQ(received, 1);
  // Null connections take the message without reaching the loop-back, so no unknown-connection
  // error is logged.
  EXPECT_TRUE(sink_->Events().empty());
}

TEST_F(LocalMatchTest, RegisteringReplacesAndRemovingUnknownEntriesDoesNothing) {
  client_.Connect("", 0, nullptr, nullptr);
  std::string seen;
  server_.RegisterHandler(kPing, [&](INetworkMessage&) {
    seen += "first";
    return HandlerResult{};
  });
  server_.RegisterHandler(kPing, [&](INetworkMessage&) {
    seen += "second";
    return HandlerResult{};
  });
  // Nothing is registered under kError on either side, so both removals must leave the kPing
  // handler alone.
  server_.UnregisterHandler(kError);
  client_.RemoveHandler(kError);
  client_.Send(kPing, NullMessage{});
  RunFrame();
  EXPECT_EQ(seen, "second");
}

TEST_F(LocalMatchTest, ADeliveryPendingWhenTheLoopbackGoesIsDropped) {
  // The same two sends reach both ends while the loop-back stays.
  for (bool freed : {false, true}) {
    auto loopback = std::make_unique<Loopback>();
    LocalNetworkConnectionPool pool(*loopback, host_);
    loopback->SetupLoopback(pool);
    LocalClient client(*loopback, host_);
    client.Connect("", 0, nullptr, nullptr);
    int toServer = 0;
    int toClient = 0;
    loopback->On(kPing, [&](INetworkMessage&) {
      ++toServer;
      return HandlerResult{};
    });
    client.On(kPing, [&](INetworkReader&) { ++toClient; });
    client.Send(kPing, NullMessage{});
    // Calls the connection directly and skips the server's own frame, so both sends are due in the
    // next frame.
    pool.FindConnection(1)->Send(kPing, NullMessage{});
    // Must follow both sends, since each takes its life token at the call. The token expires here,
    // and the pending closures return without touching the loop-back.
    if (freed) loopback.reset();
    RunFrames(2);
    EXPECT_EQ(toServer, freed ? 0 : 1) << freed;
    EXPECT_EQ(toClient, freed ? 0 : 1) << freed;
  }
  EXPECT_TRUE(LoggedTemplates().empty()) << "a dropped delivery is not an unknown connection";
}

TEST(LocalNetworkConnectionPoolTest, IdsCountAndDestroy) {
  engine::World world;
  core::CoroutineWrapper host(world, "host");
  Loopback loopback;
  LocalNetworkConnectionPool pool(loopback, host);
  EXPECT_EQ(pool.CreateConnection()->connectionId(), 1);
  EXPECT_EQ(pool.CreateConnection()->connectionId(), 2);
  EXPECT_EQ(pool.ConnectionsCount(), 2);
  // Leaves only id 2; the following call for 42 must not change the count.
  pool.DestroyConnection(1);
  pool.DestroyConnection(42);
  EXPECT_EQ(pool.ConnectionsCount(), 1);
  EXPECT_EQ(pool.FindConnection(1)->connectionId(), 0);  // a null connection
  // The null connection reports success although it stands for no client, so the result of Send
  // does not tell whether the id was known.
  EXPECT_TRUE(pool.FindConnection(1)->Send(kPing, NullMessage{}));
  ASSERT_EQ(pool.Connections().size(), 1u);
  EXPECT_EQ(pool.Connections()[0]->connectionId(), 2);
}

TEST(NullServersTest, DoNothingAndGiveFreshDefaults) {
  engine::Preferences preferences;
  NullGameplayServer server(preferences);
  // There is no pool at all here, yet the send and the registration that follow must still be
  // harmless.
  EXPECT_EQ(server.ConnectionPool(), nullptr);
  const int32_t ids[] = {1};
  server.Send(kPing, NullMessage{}, ids);
  server.RegisterHandler(kPing, [](INetworkMessage&) { return HandlerResult{}; });
  const std::unique_ptr<IGameplayRemoteConfig> a = server.GameplayRemoteConfig();
  const std::unique_ptr<IGameplayRemoteConfig> b = server.GameplayRemoteConfig();
  // Both objects are alive, so different addresses prove that each call builds a new one.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->MaxTTL(), GameplayRemoteConfig::kDefaultMaxTTL);
  EXPECT_EQ(server.NetworkingConfig().GetUdpLibraryConfig(), NetworkingConfig().GetUdpLibraryConfig());
  // Like the local server's, every read follows the stored values.
  preferences.SetFloat(GameplayRemoteConfig::kMinStrokeTimeKey, 0.2f);
  EXPECT_FLOAT_EQ(server.GameplayRemoteConfig()->MinStrokeTime(), 0.2f);
  EXPECT_EQ(server.GameplayRemoteConfig()->MaxTTL(), GameplayRemoteConfig::kDefaultMaxTTL);

  NullServer transport;
  EXPECT_TRUE(transport.Configure(NetworkingConfig()));
  EXPECT_TRUE(transport.Listen(7777));
  transport.RegisterHandler(kPing, [](INetworkMessage&) { return HandlerResult{}; });
  // Still empty after RegisterHandler, so the null server did not keep the handler.
  EXPECT_EQ(transport.handlers().size(), 0u);
  EXPECT_EQ(transport.ConnectionPool().ConnectionsCount(), 0);
}

TEST(LocalGameplayServerTest, ConfigurationReadsAreFreshAndFollowThePreferences) {
  engine::World world;
  core::CoroutineWrapper host(world, "host");
  Loopback loopback;
  LocalNetworkConnectionPool pool(loopback, host);
  LocalGameplayServer server(loopback, pool, host, world.GetPreferences());
  // The server holds a reference to these preferences, so a value stored after its construction
  // still shows up in the configurations it creates.
  world.GetPreferences().SetFloat(GameplayRemoteConfig::kMinStrokeTimeKey, 0.2f);
  const std::unique_ptr<IGameplayRemoteConfig> a = server.GameplayRemoteConfig();
  const std::unique_ptr<IGameplayRemoteConfig> b = server.GameplayRemoteConfig();
  EXPECT_NE(a.get(), b.get());
  EXPECT_FLOAT_EQ(a->MinStrokeTime(), 0.2f);
  EXPECT_EQ(server.ConnectionPool(), &pool);
}

}  // namespace
}  // namespace networking
