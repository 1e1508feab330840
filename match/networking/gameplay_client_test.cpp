/*
 * Checks the client at two levels. The first tests put it on a fake transport and compare one
 * shared log, in which transport calls, client events and callbacks appear in the order they
 * happened. The last ones run real handshakes over the in-process transport against a scripted
 * server, advancing a world frame by frame until a condition holds. Between them, a short test
 * checks that the null client stays silent.
 */
#include "match/networking/gameplay_client.h"

#include <gtest/gtest.h>

#include <map>

#include "core/coroutine_wrapper.h"
#include "match/networking/local_client.h"
#include "match/networking/local_gameplay_server.h"
#include "match/networking/local_network_connection.h"
#include "match/networking/loopback.h"
#include "match/networking/match_server_test_support.h"
#include "match/networking/network_reader_wrappers.h"
#include "match/networking/network_writer_wrappers.h"
#include "match/networking/null_gameplay_client.h"
#include "platform/engine/world.h"

namespace networking {
namespace {

// A transport whose connects, losses, errors and arrivals the test drives.
class FakeTransport final : public IClient {
 public:
  bool Connected() const override { return connected; }
  int32_t Ping() const override { return 0; }
  int32_t PacketsLost() const override { return 0; }
  core::Event<>& OnDisconnectedHandler() override { return lost; }
  core::Event<int32_t>& OnErrorHandler() override { return error; }
  void Connect(const std::string& host, int32_t port, std::function<void()> success,
               std::function<void(int32_t)> failure) override {
    log->push_back("connect " + host + ":" + std::to_string(port));
    // Nothing completes here: the callbacks wait until the test calls Succeed or Fail, so it can
    // act while a connect is pending.
    on_success = std::move(success);
    on_failure = std::move(failure);
  }
  // Raises no lost event, so a "disconnected" in the log after this call comes from the client
  // itself.
  void Disconnect() override {
    log->push_back("disconnect");
    connected = false;
  }
  void ForceDisconnect() override {
    log->push_back("force disconnect");
    connected = false;
  }
  void Dispose() override { log->push_back("dispose"); }
  void Send(int16_t type, const IMessageBase& message) override {
    LegacyNetNetworkWriterWrapper writer;
    message.Serialize(writer);
    // Serialized at once, so SentBody can later decode what was really written.
    sent.push_back({type, writer.ToArray()});
    log->push_back("send " + std::to_string(type));
  }
  void SendUnreliable(int16_t type, const IMessageBase& message) override { Send(type, message); }
  void On(int16_t type, ReaderHandler callback) override { handlers.Register(type, std::move(callback)); }
  void RemoveHandler(int16_t type) override { handlers.Unregister(type); }
  void StartLatencyMonitor(int32_t, std::function<void(std::vector<int16_t>)>) override {}
  void StopLatencyMonitor() override {}
  using IClient::On;

  // The callback is taken out before it runs, so each Connect can succeed once, and a Connect made
  // from inside the callback keeps its own.
  void Succeed() {
    connected = true;
    std::exchange(on_success, nullptr)();
  }
  void Fail(int32_t code) { std::exchange(on_failure, nullptr)(code); }
  // False when no handler took it.
  bool Deliver(int16_t type, const IMessageBase& body) {
    // The body is written to bytes and read back, so handlers get a decoded message and not the
    // test's object.
    LegacyNetNetworkWriterWrapper writer;
    body.Serialize(writer);
    const std::vector<uint8_t> bytes = writer.ToArray();
    LegacyNetNetworkReaderWrapper reader(bytes);
    return handlers.Dispatch(type, nullptr, reader) == DispatchOutcome::Handled;
  }
  template <typename T>
  T SentBody(size_t index) const {
    // An index past the last send throws, which fails the test.
    LegacyNetNetworkReaderWrapper reader(sent.at(index).second);
    return ReadMessage<T>(reader);
  }

  // Shared with the fixture, so the log doesn't depend on the transport's lifetime.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  bool connected = false;
  core::Event<> lost;
  core::Event<int32_t> error;
  std::function<void()> on_success;
  std::function<void(int32_t)> on_failure;
  std::vector<std::pair<int16_t, std::vector<uint8_t>>> sent;
  ClientHandlerTable handlers;
};

class GameplayClientTest : public ::testing::Test {
 protected:
  GameplayClientTest() {
    auto owned = std::make_unique<FakeTransport>();
    // The client takes ownership below, so this pointer is valid only as long as client_ lives.
    transport_ = owned.get();
    log_ = transport_->log;
    client_ = std::make_unique<GameplayClient>("match-1", "10.0.0.1", 7000, std::move(owned));
    // Each event writes its name into the transport's log, which lets one comparison check the
    // order of events and transport calls together.
    for (auto [name, event] : std::initializer_list<std::pair<const char*, core::Event<>*>>{
             {"disconnected", &client_->OnDisconnectedHandler()},
             {"error", &client_->OnErrorHandler()},
             {"reconnected", &client_->OnReconnectedHandler()},
             {"unable to reconnect", &client_->OnUnableToReconnectHandler()},
             {"cancelled", &client_->OnCancelledHandler()},
             {"connect error", &client_->OnConnectErrorHandler()}}) {
      // The name is copied by an init capture, because before C++20 a lambda can't capture a
      // structured binding directly.
      subscriptions_.push_back(event->Subscribe([this, name = std::string(name)] { log_->push_back(name); }));
    }
  }

  void Connect() {
    client_->Connect(
        "token",
        [this] { log_->push_back("before join, retries " + std::to_string(client_->JoinMatchConnectionRetries())); },
        [this](const PrepareMatchMessage&) { log_->push_back("success"); },
        [this](const GameplayErrorMessage& e) {
          log_->push_back("failure " + std::to_string(e.Code) + " " + e.Message);
        },
        true);
  }
  // Brings the client past the handshake and clears the log, so a test sees only what follows. A
  // failed ASSERT here leaves this helper, not the test that called it.
  void Joined() {
    Connect();
    transport_->Succeed();
    ASSERT_TRUE(transport_->Deliver(GameplayMsg::PrepareMatch, PrepareMatchMessage{}));
    log_->clear();
  }

  FakeTransport* transport_;
  std::shared_ptr<std::vector<std::string>> log_;
  std::unique_ptr<GameplayClient> client_;
  // Declared last and so destroyed first, while the client whose events they watch still exists.
  std::vector<core::Subscription> subscriptions_;
};

using Log = std::vector<std::string>;

TEST_F(GameplayClientTest, FailedConnectsCountUntilOneSucceeds) {
  for (int i = 0; i < 3; ++i) {
    Connect();
    transport_->Fail(520);
  }
  EXPECT_EQ(client_->JoinMatchConnectionRetries(), 3);
  // Each failed round logs connect, disconnect and failure, so index 2 is the first round's
  // failure.
  EXPECT_EQ((*log_)[2], "failure 520 Couldn't connect to other player.");
  log_->clear();
  Connect();
  transport_->Succeed();
  // The count is back to 0 from 3 before the callback runs, and JoinMatch, type 1000, goes out
  // only after it.
  EXPECT_EQ(*log_, (Log{"connect 10.0.0.1:7000", "before join, retries 0", "send 1000"}));
  // Index 0, because the three failed connects sent nothing.
  const auto join = transport_->SentBody<JoinMatchMessage>(0);
  EXPECT_EQ(join.MatchId, "match-1");
  EXPECT_EQ(join.AccessToken, "token");
  EXPECT_TRUE(join.ConsumableSuggestionEnabled);
}

TEST_F(GameplayClientTest, PrepareMatchSendsPreparingBeforeSuccessAndIsOneShot) {
  Connect();
  transport_->Succeed();
  log_->clear();
  ASSERT_TRUE(transport_->Deliver(GameplayMsg::PrepareMatch, PrepareMatchMessage{}));
  // Type 1005 is PreparingMatch, sent before the success callback.
  EXPECT_EQ(*log_, (Log{"send 1005", "success"}));
  EXPECT_FALSE(transport_->Deliver(GameplayMsg::PrepareMatch, PrepareMatchMessage{}));
  // The first PrepareMatch removed both join handlers, so a late refusal finds no one to fail.
  EXPECT_FALSE(transport_->Deliver(GameplayMsg::JoinMatchError, GameplayErrorMessage(404, "late")));
  // With the failure handler cleared, the error reaches the event and no failure is logged.
  transport_->error.Raise(7);  // in match now
  EXPECT_EQ(log_->back(), "error");
}

TEST_F(GameplayClientTest, RefusedJoinDisconnectsAndReportsTheServersText) {
  Connect();
  transport_->Succeed();
  log_->clear();
  ASSERT_TRUE(transport_->Deliver(GameplayMsg::JoinMatchError,
                                  GameplayErrorMessage(403, "You're not allowed to join the match.")));
  // The link is closed before the callback runs, and the server's code and text arrive unchanged.
  EXPECT_EQ(*log_, (Log{"disconnect", "failure 403 You're not allowed to join the match."}));
  // A PrepareMatch that comes after the refusal must not count as success.
  EXPECT_FALSE(transport_->handlers.Contains(GameplayMsg::PrepareMatch));
}

TEST_F(GameplayClientTest, TransportErrorWhileJoiningFailsOnceAndKeepsTheJoinHandlers) {
  Connect();
  transport_->Succeed();
  log_->clear();
  transport_->error.Raise(33);
  EXPECT_EQ(*log_, (Log{"disconnect", "failure 33 Unknown error."}));
  // Only an answer to the join removes these handlers; after a transport error they stay until the
  // next Join registers its own.
  EXPECT_TRUE(transport_->handlers.Contains(GameplayMsg::PrepareMatch));
  EXPECT_TRUE(transport_->handlers.Contains(GameplayMsg::JoinMatchError));
  // Disconnect unsubscribed the transport events: nothing more is reported.
  transport_->error.Raise(34);
  transport_->lost.Raise();
  EXPECT_EQ(log_->size(), 2u);
}

TEST_F(GameplayClientTest, LostLinkAndDisconnects) {
  Joined();
  client_->Disconnect();
  EXPECT_EQ(*log_, (Log{"disconnect"}));  // raises nothing

  Joined();
  client_->ForceDisconnect();
  // The second close comes from OnLinkLost, which ForceDisconnect runs after closing the link
  // itself.
  EXPECT_EQ(*log_, (Log{"force disconnect", "disconnect", "disconnected"}));

  Joined();
  transport_->lost.Raise();  // AutoReconnect is false: nothing follows
  EXPECT_EQ(*log_, (Log{"disconnect", "disconnected"}));
  // The first loss ended the subscription, so this one adds nothing to the two entries.
  transport_->lost.Raise();
  EXPECT_EQ(log_->size(), 2u);
}

TEST_F(GameplayClientTest, AutoReconnectRunsTheWholeJoinAgain) {
  // Set before joining, although the client reads it only when the link is lost.
  client_->SetAutoReconnect(true);
  Joined();
  transport_->lost.Raise();
  // The loss is reported before the new connect starts.
  EXPECT_EQ(*log_, (Log{"disconnect", "disconnected", "connect 10.0.0.1:7000"}));
  transport_->Succeed();
  ASSERT_TRUE(transport_->Deliver(GameplayMsg::PrepareMatch, PrepareMatchMessage{}));
  // The repeat raises the event and doesn't call the first Connect's success callback.
  EXPECT_EQ(log_->back(), "reconnected");
  // Each join sends JoinMatch and then PreparingMatch. After two joins there are four sends, so
  // size minus 2 is index 2, the second JoinMatch.
  EXPECT_EQ(transport_->SentBody<JoinMatchMessage>(transport_->sent.size() - 2).AccessToken, "token");
}

TEST_F(GameplayClientTest, ReconnectFailures) {
  Joined();
  client_->Reconnect();
  transport_->Succeed();
  log_->clear();
  ASSERT_TRUE(transport_->Deliver(GameplayMsg::JoinMatchError, GameplayErrorMessage(404, "Match not found.")));
  // Code 404 is final: one disconnect, made by the refused join, and no "connect error".
  EXPECT_EQ(*log_, (Log{"disconnect", "unable to reconnect"}));

  log_->clear();
  client_->Reconnect();
  transport_->Fail(520);
  // The first disconnect comes from Connect's own failure path, the second from Reconnect's
  // callback, which closes again for codes other than 403 and 404.
  EXPECT_EQ(*log_, (Log{"connect 10.0.0.1:7000", "disconnect", "disconnect", "connect error"}));
  // The successful connects before this reset the count, so a single failure gives 1.
  EXPECT_EQ(client_->JoinMatchConnectionRetries(), 1);
}

TEST_F(GameplayClientTest, NoticesAndSends) {
  Joined();
  std::vector<std::string> seen;
  // Records the newest log entry, which shows that the link was closed before the callback ran.
  client_->OnMatchCancelled([&](const NullMessage&) { seen.push_back("cancelled, " + log_->back()); });
  client_->OnJoinedMatch([&](const NullMessage&) { seen.push_back("joined"); });
  client_->OnLeftMatch([&](const LeftMatchMessage& m) { seen.push_back("left " + m.PlayerId); });
  LeftMatchMessage left;
  left.PlayerId = "p2";
  EXPECT_TRUE(transport_->Deliver(GameplayMsg::JoinedMatch, NullMessage{}));
  // Delivered twice on purpose: this handler stays registered, unlike the one for CancelMatch
  // below.
  EXPECT_TRUE(transport_->Deliver(GameplayMsg::JoinedMatch, NullMessage{}));
  EXPECT_TRUE(transport_->Deliver(GameplayMsg::LeftMatch, left));
  client_->ResetHandlers();
  client_->ResetLeftMatchHandler();
  EXPECT_FALSE(transport_->Deliver(GameplayMsg::JoinedMatch, NullMessage{}));
  EXPECT_FALSE(transport_->Deliver(GameplayMsg::LeftMatch, left));
  EXPECT_TRUE(transport_->Deliver(GameplayMsg::CancelMatch, NullMessage{}));
  EXPECT_FALSE(transport_->Deliver(GameplayMsg::CancelMatch, NullMessage{}));
  EXPECT_EQ(seen, (Log{"joined", "joined", "left p2", "cancelled, disconnect"}));

  int first = 0;
  int second = 0;
  client_->SendHealthCheck([&] { ++first; });
  client_->SendHealthCheck([&] { ++second; });
  transport_->Deliver(GameplayMsg::Healthcheck, NullMessage{});
  transport_->Deliver(GameplayMsg::Healthcheck, NullMessage{});
  EXPECT_EQ(first, 0);
  // The second call replaced the first one's handler, and that handler stays, so both echoes go to
  // it.
  EXPECT_EQ(second, 2);

  GameplayCheatFeatures cheat;
  cheat.WinMatch = true;
  client_->SendCheat(cheat);
  const auto sent_cheat = transport_->SentBody<GameplayCheatMessage>(transport_->sent.size() - 1);
  EXPECT_EQ(sent_cheat.MatchId, "match-1");
  // The test passes no token to SendCheat; the client adds the one from its last join.
  EXPECT_EQ(sent_cheat.AccessToken, "token");
  EXPECT_TRUE(sent_cheat.Cheat.WinMatch);

  client_->Dispose();
  EXPECT_EQ(log_->back(), "dispose");
}

TEST(NullGameplayClient, DoesNothing) {
  NullGameplayClient client;
  // One flag for all the callbacks: any of them running, even the failure one, fails the test.
  bool called = false;
  auto subscription = client.OnDisconnectedHandler().Subscribe([&] { called = true; });
  client.Connect(
      "t", [&] { called = true; }, [&](const PrepareMatchMessage&) { called = true; },
      [&](const GameplayErrorMessage&) { called = true; }, false);
  client.ForceDisconnect();
  client.SendHealthCheck([&] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(client.Client(), nullptr);
  EXPECT_FALSE(client.Connected());
  EXPECT_EQ(client.JoinMatchConnectionRetries(), 0);
}

// The whole handshake over the in-process transport, against a scripted server.
class LoopbackHandshakeTest : public ::testing::Test {
 protected:
  LoopbackHandshakeTest() { loopback_.SetupLoopback(pool_); }

  std::unique_ptr<GameplayClient> MakeClient(const std::string& match_id) {
    return std::make_unique<GameplayClient>(match_id, "", 0, std::make_unique<LocalClient>(loopback_, host_));
  }
  testing::PumpUntil Pump() {
    return [this](const std::function<bool()>& done) {
      // Runs at most 20 frames of 1/60 s, a third of a second of game time. The condition is
      // checked before each frame and once more at the end, so a timeout returns false and doesn't
      // hang.
      for (int frame = 0; frame < 20 && !done(); ++frame) world_.RunFrame(1.0f / 60.0f);
      return done();
    };
  }

  // The order of these members matters: the later ones are built from those above them and are
  // destroyed before them.
  engine::World world_;
  core::CoroutineWrapper host_{world_, "host"};
  Loopback loopback_;
  LocalNetworkConnectionPool pool_{loopback_, host_};
  LocalGameplayServer server_{loopback_, pool_, host_, world_.GetPreferences()};
  // Registers its handlers through server_, so it has to come after it. These are the match id and
  // token that the joins below match or miss.
  testing::ScriptedMatchServer script_{
      "match-1", "good-token",
      [this](int16_t type, GameNetworkMessageDelegate handler) { server_.RegisterHandler(type, std::move(handler)); }};
};

TEST_F(LoopbackHandshakeTest, PlaysTheWholeMatch) {
  auto client = MakeClient("match-1");
  // Compares both ends: first what the client saw, then what the server received.
  EXPECT_EQ(testing::PlayWholeMatch(*client, Pump()), testing::WholeMatchAsSeen());
  EXPECT_EQ(script_.received, testing::WholeMatchAsReceived());
  EXPECT_TRUE(script_.consumableSuggestion);
}

TEST_F(LoopbackHandshakeTest, RefusedJoins) {
  // The token is the accepted one, so only the match id can cause the 404. The second client turns
  // this round and gets 403.
  auto unknown = MakeClient("match-9");
  EXPECT_EQ(testing::RefusedJoin(*unknown, "good-token", Pump()), "404 Match not found.");
  auto stranger = MakeClient("match-1");
  EXPECT_EQ(testing::RefusedJoin(*stranger, "bad-token", Pump()), "403 You're not allowed to join the match.");
}

TEST_F(LoopbackHandshakeTest, NoticeHandlersSurviveAReconnect) {
  auto client = MakeClient("match-1");
  // The helper returns "joined" when the join isn't refused, so here it serves as a plain connect.
  EXPECT_EQ(testing::RefusedJoin(*client, "good-token", Pump()), "joined");
  int joined = 0;
  // Registered before the link closes and not again, which is what the last check relies on.
  client->OnJoinedMatch([&](const NullMessage&) { ++joined; });
  bool reconnected = false;
  auto subscription = client->OnReconnectedHandler().Subscribe([&] { reconnected = true; });
  client->Disconnect();
  client->Reconnect();
  ASSERT_TRUE(Pump()([&] { return reconnected; }));
  // Read after the reconnect, so the notice goes to the connection now in use.
  const int32_t id = static_cast<LocalClient*>(client->Client())->Connection()->connectionId();
  server_.Send(GameplayMsg::JoinedMatch, NullMessage{}, std::vector<int32_t>{id});
  EXPECT_TRUE(Pump()([&] { return joined == 1; }));
}

}  // namespace
}  // namespace networking
