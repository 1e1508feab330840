// The session client against the test server over loopback, plain and TLS.
// Time-outs run on a manual clock; real time passes only for socket I/O,
// waited for by polling with a bound.

#include "platform/veskel/veskel_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/veskel/frame_codec.h"
#include "platform/veskel/testing/test_certificates.h"
#include "platform/veskel/testing/veskel_test_server.h"

namespace veskel {
namespace {

using veskel_testing::Reply;
using veskel_testing::ServerMessage;
using veskel_testing::TestCertificates;
using veskel_testing::VeskelTestServer;
using veskel_testing::VeskelTestServerOptions;
using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Enough for slow machines: each poll waits at most 1 ms for I/O.
constexpr int kMaxPolls = 10000;

// Made on first use and then shared. Server and client options must draw on the same set: each
// MakeTestCertificates call creates a new root, and a client that trusts one root refuses a server
// signed by another.
const TestCertificates& Certificates() {
  static const TestCertificates certificates = veskel_testing::MakeTestCertificates();
  return certificates;
}

// A message type with the Protocol Buffers shape; "bad" does not parse.
struct TextMessage {
  std::string value;
  std::string SerializeAsString() const { return value; }
  // The value is stored even when parsing fails, so a caller has to go by the result and not by
  // the content.
  bool ParseFromString(const std::string& s) {
    value = s;
    return s != "bad";
  }
};

struct SeenEvent {
  VeskelNetWorkState state;
  NetworkError error;
  VeskelClientState client_state;  // as read inside the listener
};

// Each TEST_P below runs twice, once plain and once over TLS. The fixture holds one started
// server, one client and a record of the network events that client delivered.
class SessionTest : public ::testing::TestWithParam<bool> {
 protected:
  bool Tls() const { return GetParam(); }

  VeskelTestServerOptions ServerOptions() const {
    VeskelTestServerOptions options;
    options.use_tls = Tls();
    options.certificate_chain_pem = Certificates().server_chain_pem;
    options.private_key_pem = Certificates().server_key_pem;
    return options;
  }

  // The clock reads now_ms_ through `this`, so client time stands still until a test moves it, and
  // the fixture must outlive a client made with these options.
  VeskelClientOptions ClientOptions() {
    VeskelClientOptions options;
    options.use_tls = Tls();
    options.root_certificate_pem = Certificates().ca_pem;
    options.clock_ms = [this] { return now_ms_; };
    return options;
  }

  // A test that needs other options calls StartServer or MakeClient again, which replaces what was
  // set up here.
  void SetUp() override { StartServer(ServerOptions()); }

  // The old client goes before its server is replaced, so it never sees that server vanish. After
  // Start the server needs no help from the test: PollUntil polls the client alone.
  void StartServer(VeskelTestServerOptions options) {
    client_.reset();
    server_ = std::make_unique<VeskelTestServer>(std::move(options));
    server_->Start();
    MakeClient(ClientOptions());
  }

  // Replaces the client but keeps the server and the clock. Route handlers and additional
  // listeners belong to the old client and have to be registered again.
  void MakeClient(VeskelClientOptions options) {
    client_ = std::make_unique<VeskelClient>(std::move(options));
    events_.clear();
    subscription_ =
        client_->NetWorkStateChangedEvent().Subscribe([this](VeskelNetWorkState state, const NetworkError& error) {
          // The state is read during delivery, so a test can check that the client had already
          // changed state when the listener heard of it.
          events_.push_back({state, error, client_->State()});
        });
  }

  // The condition is checked before each poll, so one that already holds costs no poll, and once
  // more at the end so that the last poll counts. At 10000 polls of at most 1 ms the wait is
  // bounded to roughly ten seconds. now_ms_ does not move here, so no time-out on the manual clock
  // can fire during a wait.
  bool PollUntil(const std::function<bool()>& done) {
    for (int i = 0; i < kMaxPolls && !done(); ++i) client_->PollFor(1ms);
    return done();
  }

  bool Saw(VeskelNetWorkState state) const {
    for (const auto& e : events_) {
      if (e.state == state) return true;
    }
    return false;
  }
  // Searches from the newest event backwards and returns null when there is none. The pointer
  // leads into events_, so it is good only until the next event is recorded or the list is
  // cleared.
  const SeenEvent* Last(VeskelNetWorkState state) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
      if (it->state == state) return &*it;
    }
    return nullptr;
  }

  void Connect(const std::string& host = "127.0.0.1") {
    // On a reconnect, a Connected left over from the earlier session would end the wait below at
    // once.
    events_.clear();
    client_->Connect(host, server_->Port(), "");
    // Waiting for either outcome lets a failed attempt end the wait immediately, and its
    // description then goes into the test output.
    ASSERT_TRUE(
        PollUntil([&] { return Saw(VeskelNetWorkState::Connected) || Saw(VeskelNetWorkState::FailToConnect); }));
    ASSERT_EQ(client_->State(), VeskelClientState::Connected)
        << Last(VeskelNetWorkState::FailToConnect)->error.Description;
  }

  // Sends a request and waits for either outcome.
  struct Outcome {
    std::optional<std::string> answer;
    std::optional<VeskelError> error;
    bool Done() const { return answer || error; }
  };
  // Both callbacks share ownership of the outcome, so an answer or time-out that comes after the
  // test has let go of it still writes to a live object. The default of -1 selects the client's
  // own request time-out.
  std::shared_ptr<Outcome> Send(const std::string& route, const std::string& msg, int32_t timeout_s = -1) {
    auto outcome = std::make_shared<Outcome>();
    client_->Request(
        route, msg, timeout_s, [outcome](const std::string& a) { outcome->answer = a; },
        [outcome](const VeskelError& e) { outcome->error = e; });
    return outcome;
  }
  // If the wait runs out, the test is marked failed and an outcome with neither field set comes
  // back, so callers check the field they need before reading it.
  Outcome RoundTrip(const std::string& route, const std::string& msg = "{}") {
    auto outcome = Send(route, msg);
    EXPECT_TRUE(PollUntil([&] { return outcome->Done(); })) << route;
    return *outcome;
  }

  // Declared first so that it is destroyed last: the client's clock reads it. At the end of a test
  // the members go in reverse order, the subscription first and the client before the server.
  int64_t now_ms_ = 1000;
  std::unique_ptr<VeskelTestServer> server_;
  std::unique_ptr<VeskelClient> client_;
  std::vector<SeenEvent> events_;
  engine::Subscription subscription_;
};

INSTANTIATE_TEST_SUITE_P(PlainAndTls, SessionTest, ::testing::Bool(),
                         [](const auto& param_info) { return param_info.param ? "Tls" : "Plain"; });

TEST_P(SessionTest, ConnectsWithHandshakeOptionsAndAnswersRequests) {
  server_->Handle("connector.entryHandler.entry", [](const ServerMessage& request) {
    return Reply::Answer("ZET-200", "", json{{"echo", json::parse(request.message)}});
  });
  // The map overload is used here, and the server is expected to see the options as the JSON
  // object {"token":"t1"}.
  client_->Connect("127.0.0.1", server_->Port(), std::map<std::string, std::string>{{"token", "t1"}});
  EXPECT_EQ(client_->State(), VeskelClientState::Connecting);
  EXPECT_TRUE(events_.empty()) << "nothing is delivered inside Connect";
  ASSERT_TRUE(PollUntil([&] { return Saw(VeskelNetWorkState::Connected); }));
  // Exactly two events, Connecting and then Connected: neither is repeated or left out, although
  // the state had already changed inside Connect.
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_EQ(events_[0].state, VeskelNetWorkState::Connecting);
  EXPECT_EQ(client_->State(), VeskelClientState::Connected);
  EXPECT_EQ(server_->LastHandshakeOptions(), R"({"token":"t1"})");

  const Outcome outcome = RoundTrip("connector.entryHandler.entry", R"({"n":1})");
  ASSERT_TRUE(outcome.answer);
  // `json` is the ordered variant, whose objects are equal only when their keys come in the same
  // order, so this also pins code, msg, payload as the order in the answer.
  EXPECT_EQ(json::parse(*outcome.answer),
            (json{{"code", "ZET-200"}, {"msg", ""}, {"payload", {{"echo", {{"n", 1}}}}}}));
  EXPECT_EQ(client_->PendingRequestCount(), 0u);
}

TEST_P(SessionTest, ServerErrorsCarryCodeMessageAndMetadata) {
  // The three cases tell full, absent and empty metadata apart: nullopt and an empty map are
  // different values, and the comparison below would notice if one turned into the other.
  const std::vector<VeskelError> errors = {
      {"ZET-500", "storage down", std::map<std::string, std::string>{{"retryAfter", "5"}, {"shard", "eu-2"}}},
      {"ZET-400", "", std::nullopt},
      {"ZET-401", "empty metadata", std::map<std::string, std::string>{}},
  };
  server_->Handle("metagame.fail.now", [&errors](const ServerMessage& request) {
    // The message is the index of the error to return, so "1" yields ZET-400 without metadata.
    const VeskelError& e = errors.at(std::stoul(request.message));
    return Reply::Error(e.Code, e.Msg, e.Metadata);
  });
  Connect();
  for (size_t i = 0; i < errors.size(); ++i) {
    const Outcome outcome = RoundTrip("metagame.fail.now", std::to_string(i));
    ASSERT_TRUE(outcome.error) << i;
    EXPECT_EQ(*outcome.error, errors[i]) << i;
  }
  // Here the error comes from the server itself, since no handler is registered for the route.
  const Outcome unknown = RoundTrip("metagame.no.handler");
  ASSERT_TRUE(unknown.error);
  EXPECT_EQ(unknown.error->Code, "VSK-NO-ROUTE");
}

TEST_P(SessionTest, UnansweredRequestTimesOutOnTheClientClockOnly) {
  server_->Handle("metagame.slow.call", [](const ServerMessage&) { return Reply::None(); });
  Connect();
  auto explicit_timeout = Send("metagame.slow.call", "{}", 2);
  auto default_timeout = Send("metagame.slow.call", "{}", -1);
  // Both requests must have reached the server first; otherwise the time-outs could just as well
  // come from messages that were never sent.
  ASSERT_TRUE(PollUntil([&] { return server_->RequestCount() == 2; }));
  // Both requests were made at 1000, so they are due at 3000 and, with the default of 10 s, at
  // 11000. At 2999 nothing may fire, at 3000 only the explicit one, and the 8000 added below
  // reaches 11000 exactly.
  now_ms_ += 1999;
  client_->Poll();
  EXPECT_FALSE(explicit_timeout->Done());
  now_ms_ += 1;
  client_->Poll();
  ASSERT_TRUE(explicit_timeout->error);
  EXPECT_EQ(explicit_timeout->error->Code, kErrorTimeout);
  EXPECT_FALSE(default_timeout->Done());
  now_ms_ += 8000;  // the default of 10 s
  client_->Poll();
  ASSERT_TRUE(default_timeout->error);
  EXPECT_EQ(default_timeout->error->Code, kErrorTimeout);
  EXPECT_EQ(client_->PendingRequestCount(), 0u);
}

TEST_P(SessionTest, PushesReachTheRouteHandlerUntilItIsRemoved) {
  server_->HandleWith("connector.sync.barrier", "ZET-200", json::object());
  Connect();
  std::vector<std::string> chats;
  // The handler is registered before the push is sent, because a push on a route without a handler
  // is dropped and not kept for later.
  client_->OnRoute("onChat", [&](const std::string& body) { chats.push_back(body); });
  server_->Push("onChat", R"({"text":"hi"})");
  server_->Push("onOther", "ignored");
  ASSERT_TRUE(PollUntil([&] { return !chats.empty(); }));
  EXPECT_EQ(chats, std::vector<std::string>{R"({"text":"hi"})"});

  client_->OffRoute("onChat");
  server_->Push("onChat", "late");
  // The push travels before the barrier's answer on the same stream.
  EXPECT_TRUE(RoundTrip("connector.sync.barrier").answer);
  // This covers "onOther" as well, which may still have been on its way at the first comparison:
  // it too was sent before the barrier's answer.
  EXPECT_EQ(chats.size(), 1u);
}

TEST_P(SessionTest, NotifiesReachTheServerWithoutAnswer) {
  Connect();
  client_->Notify("metagame.log.event", R"({"e":1})");
  // This goes through the typed overload with a time-out, which serializes the message and passes
  // it on as text. As nothing is ever answered, the test can only wait for the server's own
  // record.
  client_->Notify("metagame.log.event", 5, TextMessage{"typed"});
  ASSERT_TRUE(PollUntil([&] { return server_->Notifies().size() == 2; }));
  EXPECT_EQ(server_->Notifies()[0].route, "metagame.log.event");
  EXPECT_EQ(server_->Notifies()[0].message, R"({"e":1})");
  EXPECT_EQ(server_->Notifies()[1].message, "typed");
}

TEST_P(SessionTest, KickEndsTheSessionWithKickedWhileInited) {
  Connect();
  server_->Kick("duplicate login");
  ASSERT_TRUE(PollUntil([&] { return Saw(VeskelNetWorkState::Kicked); }));
  const SeenEvent* kicked = Last(VeskelNetWorkState::Kicked);
  EXPECT_EQ(kicked->client_state, VeskelClientState::Inited);
  EXPECT_EQ(kicked->error, (NetworkError{kNetKicked, "duplicate login"}));
  // A kick is reported as Kicked in place of Disconnected, so a listener that handles both does
  // not run its clean-up twice for one session.
  EXPECT_FALSE(Saw(VeskelNetWorkState::Disconnected));
  EXPECT_EQ(client_->State(), VeskelClientState::Inited);
}

TEST_P(SessionTest, ServerDropDisconnectsAndTheClientReconnects) {
  server_->Handle("metagame.slow.call", [](const ServerMessage&) { return Reply::None(); });
  server_->HandleWith("metagame.player.load", "ZET-200", json{{"level", 3}});
  Connect();
  auto in_flight = Send("metagame.slow.call", "{}", 5);
  // The request has to be at the server before the connection drops, so that it is truly in flight
  // and not merely queued in the client.
  ASSERT_TRUE(PollUntil([&] { return server_->RequestCount() == 1; }));
  server_->DropAll();
  ASSERT_TRUE(PollUntil([&] { return Saw(VeskelNetWorkState::Disconnected); }));
  const SeenEvent* dropped = Last(VeskelNetWorkState::Disconnected);
  EXPECT_EQ(dropped->client_state, VeskelClientState::Inited);
  EXPECT_EQ(dropped->error.Error, kNetConnectionLost);
  EXPECT_FALSE(in_flight->Done()) << "a request outlives the connection until its time-out";

  // Connect clears events_, so `dropped` must not be used from here on.
  Connect();
  EXPECT_EQ(server_->HandshakeCount(), 2u);
  EXPECT_TRUE(RoundTrip("metagame.player.load").answer);
  // The request was made at 1000 with 5 s, and the clock has stood still through the drop and the
  // reconnect. This step reaches its deadline of 6000 exactly, although the session it was sent on
  // is long gone.
  now_ms_ += 5000;
  client_->Poll();
  ASSERT_TRUE(in_flight->error);
  EXPECT_EQ(in_flight->error->Code, kErrorTimeout);
}

TEST_P(SessionTest, LocalDisconnectIsFollowedByDisconnectedWhileInited) {
  Connect();
  client_->Disconnect();
  EXPECT_EQ(client_->State(), VeskelClientState::Inited);
  EXPECT_FALSE(Saw(VeskelNetWorkState::Disconnected)) << "delivered from Poll only";
  client_->Poll();
  const SeenEvent* disconnected = Last(VeskelNetWorkState::Disconnected);
  ASSERT_NE(disconnected, nullptr);
  EXPECT_EQ(disconnected->client_state, VeskelClientState::Inited);
  EXPECT_EQ(disconnected->error.Error, kNetLocalDisconnect);
  // The other side has to notice too: the socket is really closed and not just forgotten by the
  // client.
  ASSERT_TRUE(PollUntil([&] { return server_->OpenSessionCount() == 0; }));

  const size_t seen = events_.size();
  client_->Disconnect();
  client_->Poll();
  EXPECT_EQ(events_.size(), seen) << "nothing to disconnect while Inited";
  // A local disconnect is not final, unlike Dispose: the same client connects again.
  Connect();
}

TEST_P(SessionTest, RefusedHandshakeFailsToConnect) {
  server_->SetRefuseConnections(true);
  client_->Connect("127.0.0.1", server_->Port(), "");
  ASSERT_TRUE(PollUntil([&] { return Saw(VeskelNetWorkState::FailToConnect); }));
  EXPECT_EQ(Last(VeskelNetWorkState::FailToConnect)->error,
            (NetworkError{kNetHandshakeRefused, "server refused the connection"}));
  EXPECT_EQ(client_->State(), VeskelClientState::Inited);
  // After a refusal the state is back at Inited, the only state Connect works from, so the same
  // client can try again as soon as the server accepts.
  server_->SetRefuseConnections(false);
  Connect();
}

TEST_P(SessionTest, MissingAcknowledgementTimesOutOnTheConfiguredSeconds) {
  VeskelClientOptions options = ClientOptions();
  options.connection_timeout_s = 3;
  // The connection time-out is fixed when a client is made, so the one from SetUp has to be
  // replaced.
  MakeClient(options);
  server_->SetAckDelay(1h);
  client_->Connect("127.0.0.1", server_->Port(), "");
  // Once the server has counted the handshake, the transport is up and only the acknowledgement is
  // missing, held back by an hour of delay.
  ASSERT_TRUE(PollUntil([&] { return server_->HandshakeCount() == 1; }));
  // The attempt began at 1000 with 3 s allowed: at 3999 it is still Connecting, at 4000 it has
  // failed.
  now_ms_ += 2999;
  client_->Poll();
  EXPECT_EQ(client_->State(), VeskelClientState::Connecting);
  now_ms_ += 1;
  client_->Poll();
  EXPECT_EQ(client_->State(), VeskelClientState::Inited);
  ASSERT_TRUE(Saw(VeskelNetWorkState::FailToConnect));
  EXPECT_EQ(Last(VeskelNetWorkState::FailToConnect)->error.Error, kNetConnectTimeout);
}

TEST_P(SessionTest, NoServerAtThePortFailsToConnect) {
  // The port is read before the server goes away; destroying the server then leaves nothing
  // listening there. The clock does not move in this test, so the failure has to come from the
  // socket and not from the connection time-out.
  const uint16_t port = server_->Port();
  server_.reset();
  client_->Connect("127.0.0.1", port, "");
  ASSERT_TRUE(PollUntil([&] { return Saw(VeskelNetWorkState::FailToConnect); }));
  EXPECT_EQ(Last(VeskelNetWorkState::FailToConnect)->error.Error, kNetConnectFailed);
}

TEST_P(SessionTest, SilentServerEndsTheSessionAfterTwoHeartbeatIntervals) {
  VeskelTestServerOptions options = ServerOptions();
  // Only the server is given an interval, and the client is expected to follow it. With 1000 ms
  // and a connection made at 1000, the session must survive 2999 and end at 3000.
  options.heartbeat_interval_ms = 1000;
  StartServer(options);
  // Echoes are switched off before connecting, so not a single heartbeat is answered during the
  // session.
  server_->SetEchoHeartbeats(false);
  Connect();
  now_ms_ += 1999;
  client_->Poll();
  EXPECT_EQ(client_->State(), VeskelClientState::Connected);
  now_ms_ += 1;
  client_->Poll();
  EXPECT_EQ(client_->State(), VeskelClientState::Inited);
  EXPECT_EQ(Last(VeskelNetWorkState::Disconnected)->error.Error, kNetHeartbeatTimeout);
}

TEST_P(SessionTest, MalformedServerFramesCloseTheConnectionWithAnError) {
  // Each case sends raw bytes past the server's own framing. They differ in what is wrong, but all
  // must end the same way: Disconnected with kNetProtocolError and the state already Inited.
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::string oversized;
  AppendPush(oversized, "onBig", std::string(2048, 'x'));
  std::string bad_error_body = {static_cast<char>(format::FrameType::kError), 0, 0, 0, 2, 0, 1};
  std::string request_from_server;
  AppendRequest(request_from_server, 1, "a.b.c", "");
  const std::vector<Case> cases = {
      {"unknown type", std::string("\x7f\0\0\0\0", 5)},
      {"over the client's limit", oversized},
      {"error body cut short", bad_error_body},
      {"frame the server may not send", request_from_server},
  };
  for (const Case& c : cases) {
    // A fresh client for each case starts with an empty event list, so the Disconnected seen below
    // belongs to this case. The limit of 1024 bytes is what makes the 2048-byte push too large.
    VeskelClientOptions options = ClientOptions();
    options.max_frame_body_bytes = 1024;
    MakeClient(options);
    Connect();
    server_->SendRaw(c.bytes);
    ASSERT_TRUE(PollUntil([&] { return Saw(VeskelNetWorkState::Disconnected); })) << c.name;
    EXPECT_EQ(Last(VeskelNetWorkState::Disconnected)->error.Error, kNetProtocolError) << c.name;
    EXPECT_EQ(Last(VeskelNetWorkState::Disconnected)->client_state, VeskelClientState::Inited) << c.name;
  }
}

TEST_P(SessionTest, RequestsThatCannotBeSentFailFromTheNextPoll) {
  bool called = false;
  auto expect_code = [&](const char* code) {
    return [&called, code](const VeskelError& e) {
      EXPECT_EQ(e.Code, code);
      called = true;
    };
  };
  // No connection exists yet, so both overloads must fail, but only from Poll: the flag is still
  // false straight after the calls. The answer callback may be empty, as here.
  client_->Request("metagame.any.route", nullptr, expect_code(kErrorNotConnected));
  client_->Request("metagame.any.route", "{}", nullptr, expect_code(kErrorNotConnected));
  EXPECT_FALSE(called);
  client_->Poll();
  EXPECT_TRUE(called);

  Connect();
  struct Case {
    std::string route;
    size_t msg_bytes;
    const char* code;
  };
  const std::vector<Case> cases = {
      {"", 2, kErrorBadRoute},
      {std::string(256, 'r'), 2, kErrorBadRoute},
      {"metagame.big.body", format::kDefaultMaxBodyBytes, kErrorTooLarge},
  };
  for (const Case& c : cases) {
    // Reset for each case, or the error of the previous one would satisfy the check.
    called = false;
    client_->Request(c.route, std::string(c.msg_bytes, ' '), nullptr, expect_code(c.code));
    client_->Poll();
    EXPECT_TRUE(called) << c.code;
  }
  // A request refused by the client itself leaves the session untouched.
  EXPECT_EQ(client_->State(), VeskelClientState::Connected);
}

TEST_P(SessionTest, TypedRequestsAndPushesParseTheirMessages) {
  // Raw returns the message as it came, without the code, msg and payload wrapper, so TextMessage
  // parses exactly the text that was sent.
  server_->Handle("metagame.echo.text", [](const ServerMessage& request) { return Reply::Raw(request.message); });
  Connect();
  std::optional<std::string> answer;
  std::optional<VeskelError> error;
  client_->Request<TextMessage>(
      "metagame.echo.text", TextMessage{"hello"}, [&](const TextMessage& m) { answer = m.value; },
      [&](const VeskelError& e) { error = e; });
  ASSERT_TRUE(PollUntil([&] { return answer || error; }));
  EXPECT_EQ(answer, "hello");

  // Without this the old "hello" would end the next wait at once. The answer "bad" fails to parse,
  // so the error callback runs in place of the typed one.
  answer.reset();
  client_->Request<TextMessage>(
      "metagame.echo.text", TextMessage{"bad"}, 3, [&](const TextMessage& m) { answer = m.value; },
      [&](const VeskelError& e) { error = e; });
  ASSERT_TRUE(PollUntil([&] { return answer || error; }));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->Code, kErrorBadAnswer);

  std::vector<std::string> pushed;
  client_->OnRoute<TextMessage>(
      "onText", std::function<void(const TextMessage&)>([&](const TextMessage& m) { pushed.push_back(m.value); }));
  // "bad" travels ahead of "good" on the same stream, so by the time "good" arrives it has been
  // handled, and the list shows that it was dropped.
  server_->Push("onText", "bad");
  server_->Push("onText", "good");
  ASSERT_TRUE(PollUntil([&] { return !pushed.empty(); }));
  EXPECT_EQ(pushed, std::vector<std::string>{"good"});
}

TEST_P(SessionTest, DisposeClearsEveryCallback) {
  server_->Handle("metagame.slow.call", [](const ServerMessage&) { return Reply::Answer("ZET-200", "", json{}); });
  // The delay keeps the answer under way while the client is disposed, so there is a live request
  // whose callbacks must be dropped.
  server_->SetAnswerDelay(20ms);
  Connect();
  int calls = 0;
  client_->OnRoute("onChat", [&](const std::string&) { ++calls; });
  client_->Request(
      "metagame.slow.call", "{}", 1, [&](const std::string&) { ++calls; }, [&](const VeskelError&) { ++calls; });
  server_->Push("onChat", "x");
  ASSERT_TRUE(PollUntil([&] { return server_->RequestCount() == 1; }));
  const size_t seen = events_.size();
  const int calls_before = calls;  // the push may have come in already
  client_->Dispose();
  for (int i = 0; i < 50; ++i) client_->PollFor(1ms);
  // Far past the request's time-out of 1 s: neither the delayed answer nor the time-out may still
  // reach a callback, and closing must not add an event.
  now_ms_ += 60000;
  client_->Poll();
  EXPECT_EQ(calls, calls_before);
  EXPECT_EQ(events_.size(), seen);
  EXPECT_EQ(client_->State(), VeskelClientState::Inited);
  client_->Connect("127.0.0.1", server_->Port(), "");
  EXPECT_EQ(client_->State(), VeskelClientState::Inited) << "a disposed client stays down";
}

TEST_P(SessionTest, ClearingCallbacksInsideADeliveryStopsTheRest) {
  Connect();
  bool error_ran = false;
  // A second listener beside the fixture's own, which was subscribed earlier and still records the
  // event.
  auto clearing = client_->NetWorkStateChangedEvent().Subscribe([&](VeskelNetWorkState state, const NetworkError&) {
    if (state == VeskelNetWorkState::Disconnected) client_->ClearAllCallbacks();
  });
  // Disconnect and the request that follows each leave something for the next Poll: first the
  // Disconnected event, then a kErrorNotConnected. Clearing during the first delivery must also
  // drop the second, although the same Poll is already running.
  client_->Disconnect();
  client_->Request("metagame.any.route", "{}", nullptr, [&](const VeskelError&) { error_ran = true; });
  client_->Poll();
  EXPECT_TRUE(Saw(VeskelNetWorkState::Disconnected));
  EXPECT_FALSE(error_ran);
}

// This server is never started, so it advances only when polled. Each round gives both sides a
// turn on one thread, the arrangement of a program that hosts server and client in a single loop.
TEST(SessionPolledServer, ServerPolledInTheSameLoopServesTheClient) {
  VeskelTestServer server;
  server.HandleWith("connector.entryHandler.entry", "ZET-200", json{{"ok", true}});
  VeskelClient client;
  bool connected = false;
  std::optional<std::string> answer;
  // The |= keeps the flag set once Connected was seen, whatever events follow.
  auto subscription = client.NetWorkStateChangedEvent().Subscribe(
      [&](VeskelNetWorkState state, const NetworkError&) { connected |= state == VeskelNetWorkState::Connected; });
  auto poll_until = [&](const std::function<bool()>& done) {
    for (int i = 0; i < kMaxPolls && !done(); ++i) {
      server.Poll();
      client.PollFor(1ms);
    }
    return done();
  };
  client.Connect("127.0.0.1", server.Port(), "");
  ASSERT_TRUE(poll_until([&] { return connected; }));
  client.Request(
      "connector.entryHandler.entry", [&](const std::string& a) { answer = a; }, nullptr);
  ASSERT_TRUE(poll_until([&] { return answer.has_value(); }));
  EXPECT_EQ(json::parse(*answer)["payload"], (json{{"ok", true}}));
}

TEST(SessionPolledServer, ServerDropsAClientThatSendsGarbageAndServesOthers) {
  VeskelTestServer server;
  // Started, not polled: the blocking read below leaves this thread no chance to poll the server.
  server.Start();
  asio::io_context io;
  asio::ip::tcp::socket raw(io);
  raw.connect({asio::ip::address_v4::loopback(), server.Port()});
  const std::string garbage = std::string("\x42\xff\xff\xff\xff", 5);
  asio::write(raw, asio::buffer(garbage));
  // The server closes the stream: the read ends with an error, not with data.
  char byte;
  asio::error_code ec;
  raw.read_some(asio::buffer(&byte, 1), ec);
  EXPECT_TRUE(ec);

  // An ordinary client connects afterwards, which shows that only the offending connection was
  // ended and the server still accepts others.
  VeskelClient client;
  bool connected = false;
  auto subscription = client.NetWorkStateChangedEvent().Subscribe(
      [&](VeskelNetWorkState state, const NetworkError&) { connected |= state == VeskelNetWorkState::Connected; });
  client.Connect("127.0.0.1", server.Port(), "");
  for (int i = 0; i < kMaxPolls && !connected; ++i) client.PollFor(1ms);
  EXPECT_TRUE(connected);
}

// TLS-only rules: the peer's chain and name are checked.
class TlsVerificationTest : public ::testing::Test {
 protected:
  // Runs one connection attempt against a server of its own and returns the events in order, the
  // outcome last. No clock is set, so the client keeps its default one. The client is declared
  // after the server and therefore destroyed before it.
  std::vector<SeenEvent> ConnectWith(const TestCertificates& server_certs, const std::string& trusted_ca_pem,
                                     const std::string& host) {
    VeskelTestServerOptions server_options;
    server_options.use_tls = true;
    server_options.certificate_chain_pem = server_certs.server_chain_pem;
    server_options.private_key_pem = server_certs.server_key_pem;
    VeskelTestServer server(server_options);
    server.Start();
    VeskelClientOptions options;
    options.use_tls = true;
    options.root_certificate_pem = trusted_ca_pem;
    VeskelClient client(options);
    std::vector<SeenEvent> events;
    auto subscription =
        client.NetWorkStateChangedEvent().Subscribe([&](VeskelNetWorkState state, const NetworkError& error) {
          events.push_back({state, error, client.State()});
        });
    client.Connect(host, server.Port(), "");
    for (int i = 0; i < kMaxPolls && client.State() == VeskelClientState::Connecting; ++i) client.PollFor(1ms);
    // The state can leave Connecting before the matching event has been delivered, so one more
    // poll hands over what is still pending.
    client.Poll();
    return events;
  }
};

TEST_F(TlsVerificationTest, ConnectsByDnsNameThatTheCertificateNames) {
  const auto events = ConnectWith(Certificates(), Certificates().ca_pem, "localhost");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().state, VeskelNetWorkState::Connected);
}

TEST_F(TlsVerificationTest, RefusalsSayWhichCheckFailed) {
  using veskel_testing::CertificateFlaw;
  // A second root with the same common name but another key. The key identifiers in the
  // certificates let OpenSSL see that the trusted root is not the issuer despite the equal name.
  const TestCertificates other_authority = veskel_testing::MakeTestCertificates();
  // Names one foreign host and no address, while its own root is trusted in the cases below. The
  // chain therefore passes and only the name check can fail, once for an address and once for a
  // host name.
  const TestCertificates other_name = veskel_testing::MakeTestCertificates({"metagame.example"}, {});
  const TestCertificates expired =
      veskel_testing::MakeTestCertificates({"localhost"}, {"127.0.0.1"}, CertificateFlaw::kExpired);
  const TestCertificates self_signed =
      veskel_testing::MakeTestCertificates({"localhost"}, {"127.0.0.1"}, CertificateFlaw::kSelfSigned);
  struct Case {
    const char* name;
    // A reference, so the certificate sets above have to outlive `cases`.
    const TestCertificates& server;
    std::string trusted;
    std::string host;
    const char* error;
    // For the kNetTlsFailed cases this is OpenSSL's own wording, searched for as part of the
    // description, so another wording in the library would fail the test.
    const char* reason;  // in the description
  };
  const std::vector<Case> cases = {
      {"unknown issuer", other_authority, Certificates().ca_pem, "127.0.0.1", kNetTlsFailed,
       "unable to get local issuer certificate"},
      {"address not in the certificate", other_name, other_name.ca_pem, "127.0.0.1", kNetTlsFailed,
       "IP address mismatch"},
      {"another host name", other_name, other_name.ca_pem, "localhost", kNetTlsFailed, "hostname mismatch"},
      {"expired", expired, expired.ca_pem, "127.0.0.1", kNetTlsFailed, "certificate has expired"},
      {"self-signed", self_signed, self_signed.ca_pem, "127.0.0.1", kNetTlsFailed, "self-signed certificate"},
      {"root that does not load", Certificates(), "not a certificate", "127.0.0.1", kNetTlsConfig, "root certificate"},
  };
  for (const Case& c : cases) {
    const auto events = ConnectWith(c.server, c.trusted, c.host);
    ASSERT_FALSE(events.empty()) << c.name;
    EXPECT_EQ(events.back().state, VeskelNetWorkState::FailToConnect) << c.name;
    EXPECT_EQ(events.back().error.Error, c.error) << c.name << ": " << events.back().error.Description;
    EXPECT_NE(events.back().error.Description.find(c.reason), std::string::npos)
        << c.name << ": " << events.back().error.Description;
  }
}

}  // namespace
}  // namespace veskel
