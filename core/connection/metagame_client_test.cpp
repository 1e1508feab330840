// The metagame connection over a scripted session library: the answer
// envelope, transport errors, the connect and reconnect phases with their
// listener rules, the disconnect table, pushes, the health check and Dispose.

#include "core/connection/metagame_client.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/connection/metagame_client_test_support.h"
#include "core/connection/veskel_client_test_support.h"

namespace core {
namespace {

using core_testing::RecordingMetagameClientHandler;
using core_testing::ScriptedVeskelClient;
using veskel::NetworkError;
using veskel::VeskelClientState;
using veskel::VeskelError;
using veskel::VeskelNetWorkState;

// The optionals tell a callback that never ran from one that passed an empty value, and calls
// shows that a request was completed exactly once.
struct Outcome {
  std::optional<Json> success;
  std::optional<std::string> message;
  std::optional<std::string> code;
  std::optional<Json> data;
  int calls = 0;
};

class MetagameClientTest : public ::testing::Test {
 protected:
  // The client owns the library; library_ is only a view of it and dies with the client. Calling
  // this again within a test replaces all three objects, so pointers taken earlier must not be
  // used after it.
  void Make(int32_t retries) {
    auto library = std::make_unique<ScriptedVeskelClient>();
    library_ = library.get();
    client_ = std::make_unique<MetagameClient>("metagame.example", 3250, std::move(library), retries);
    handler_ = std::make_shared<RecordingMetagameClientHandler>();
    client_->SetHandler(handler_);
  }
  void SetUp() override { Make(0); }

  // Each Outcome has its own heap allocation, because the callbacks and the returned reference
  // must stay valid when a later Send makes the vector grow.
  Outcome& Send(const std::string& route = "metagame.playerHandler.get", const Json& body = Json::object()) {
    outcomes_.push_back(std::make_unique<Outcome>());
    Outcome* o = outcomes_.back().get();
    client_->Request(
        route, body,
        [o](const Json& payload) {
          o->success = payload;
          ++o->calls;
        },
        [o](const std::string& message, const std::string& code, const Json& data) {
          o->message = message;
          o->code = code;
          o->data = data;
          ++o->calls;
        });
    return *o;
  }

  // The state is set before the event is raised, because the client judges some events by the
  // state the library has at that moment.
  void ConnectAndSucceed() {
    client_->Connect();
    library_->state = VeskelClientState::Connected;
    library_->Raise(VeskelNetWorkState::Connected);
  }

  ScriptedVeskelClient* library_ = nullptr;
  std::unique_ptr<MetagameClient> client_;
  std::shared_ptr<RecordingMetagameClientHandler> handler_;
  std::vector<std::unique_ptr<Outcome>> outcomes_;
};

TEST_F(MetagameClientTest, RequestSendsTheBodyTextAndTheTimeOutUnchanged) {
  client_->Request("a.b.c", Json{{"x", 1}}, nullptr, nullptr);
  client_->Request("a.b.d", Json::object(), 7, nullptr, nullptr);
  ASSERT_EQ(library_->requests.size(), 2u);
  EXPECT_EQ(library_->requests[0].route, "a.b.c");
  EXPECT_EQ(library_->requests[0].msg, R"({"x":1})");
  // The overload without a time-out passes -1 to the library.
  EXPECT_EQ(library_->requests[0].timeout, -1);
  EXPECT_EQ(library_->requests[1].timeout, 7);
}

// The byte FF cannot occur in UTF-8. It goes out as EF BF BD, the replacement character U+FFFD, so
// bad text from a caller costs one character and not the whole request.
TEST_F(MetagameClientTest, BodyTextThatIsNotUtf8IsSentReplacedNotThrown) {
  EXPECT_NO_THROW(client_->Request("a.b.c", Json{{"x", "h\xFF"}}, nullptr, nullptr));
  ASSERT_EQ(library_->requests.size(), 1u);
  EXPECT_EQ(library_->requests[0].msg, "{\"x\":\"h\xEF\xBF\xBD\"}");
}

TEST_F(MetagameClientTest, AnswerEnvelopeDecidesSuccessAndPayload) {
  struct Case {
    const char* answer;
    bool success;
    const char* payload_or_data;  // the success payload, or the failure's data
    const char* message;
    const char* code;
  };
  // The number inside the code decides, whatever surrounds it: 201 between "X-" and "-Y" succeeds
  // and 304 fails. On success a missing payload becomes an empty object, and one that is not an
  // object becomes null. On failure the data is the whole answer, and a msg or code that is not a
  // string reads as empty. Text that is not a JSON object gives the fixed message with empty data.
  const Case cases[] = {
      {R"({"code":"ZET-200","payload":{"a":1}})", true, R"({"a":1})", "", ""},
      {R"({"code":"X-201-Y","payload":{}})", true, "{}", "", ""},
      {R"({"code":"ZET-200"})", true, "{}", "", ""},
      {R"({"code":"ZET-200","payload":[1,2]})", true, "null", "", ""},
      {R"({"code":"ZET-200","payload":"text"})", true, "null", "", ""},
      {R"({"code":"ZET-304","msg":"stale","payload":{}})", false, R"({"code":"ZET-304","msg":"stale","payload":{}})",
       "stale", "ZET-304"},
      {R"({"code":"ZET-500","msg":7})", false, R"({"code":"ZET-500","msg":7})", "", "ZET-500"},
      {R"({"msg":"no code"})", false, R"({"msg":"no code"})", "no code", ""},
      {R"({"code":200})", false, R"({"code":200})", "", ""},
      {"not json", false, "{}", MetagameClient::kMalformedAnswerMessage, ""},
      {"[1]", false, "{}", MetagameClient::kMalformedAnswerMessage, ""},
  };
  for (const Case& c : cases) {
    Outcome& o = Send();
    // Requests pile up in the library from case to case, so the one just sent is the last.
    library_->Answer(library_->requests.size() - 1, c.answer);
    // Has to stop the test on a mismatch, since the lines below read optionals that only a
    // callback fills.
    ASSERT_EQ(o.calls, 1) << c.answer;
    EXPECT_EQ(o.success.has_value(), c.success) << c.answer;
    if (c.success) {
      EXPECT_EQ(*o.success, Json::parse(c.payload_or_data)) << c.answer;
    } else {
      EXPECT_EQ(*o.data, Json::parse(c.payload_or_data)) << c.answer;
      EXPECT_EQ(*o.message, c.message) << c.answer;
      EXPECT_EQ(*o.code, c.code) << c.answer;
    }
  }
}

// The brackets match, so depth is the difficulty here: 100000 levels could exhaust the stack of a
// recursive reader. The request must end as an ordinary failure.
TEST_F(MetagameClientTest, DeeplyNestedAnswerIsAMalformedFailure) {
  Outcome& o = Send();
  library_->Answer(0, std::string(100000, '[') + std::string(100000, ']'));
  ASSERT_EQ(o.calls, 1);
  EXPECT_EQ(*o.message, MetagameClient::kMalformedAnswerMessage);
}

// Error metadata is wrapped under "payload", the same key an answer uses, so a failure callback
// can look in one place. Without metadata the data is an empty object with no "payload" key.
TEST_F(MetagameClientTest, TransportErrorCarriesMetadataAsPayload) {
  Outcome& plain = Send();
  Outcome& with_metadata = Send();
  library_->Fail(0, VeskelError{"VSK-TIMEOUT", "timed out", std::nullopt});
  library_->Fail(1, VeskelError{"E-1", "bad", std::map<std::string, std::string>{{"k", "v"}, {"a", "b"}}});
  EXPECT_EQ(*plain.message, "timed out");
  EXPECT_EQ(*plain.code, "VSK-TIMEOUT");
  EXPECT_EQ(*plain.data, Json::object());
  EXPECT_EQ(*with_metadata.data, Json::parse(R"({"payload":{"a":"b","k":"v"}})"));
}

TEST_F(MetagameClientTest, FailedAttemptsAreRepeatedAtOnceThenReportedOnce) {
  Make(2);
  client_->Connect();
  EXPECT_EQ(library_->last_host, "metagame.example");
  EXPECT_EQ(library_->last_port, 3250);
  EXPECT_EQ(library_->last_handshake, "");
  // Two retries allow three attempts. On entering round n the library has been asked to connect n
  // times; the first two failures each start the next attempt, and the third is reported and
  // removes the listener.
  for (int failure = 1; failure <= 3; ++failure) {
    EXPECT_EQ(library_->connects, failure);
    library_->state = VeskelClientState::Inited;
    library_->Raise(VeskelNetWorkState::FailToConnect, NetworkError{"connect_failed", ""});
  }
  EXPECT_EQ(library_->connects, 3);
  EXPECT_EQ(handler_->lines, std::vector<std::string>{"failed:connect_failed"});
  EXPECT_EQ(library_->Listeners(), 0u);
}

// With zero retries the first failure is final, so no second connect follows it.
TEST_F(MetagameClientTest, DefaultRetriesReportTheFirstFailure) {
  client_->Connect();
  library_->Raise(VeskelNetWorkState::FailToConnect, NetworkError{"resolve_failed", ""});
  EXPECT_EQ(library_->connects, 1);
  EXPECT_EQ(handler_->lines, std::vector<std::string>{"failed:resolve_failed"});
}

TEST_F(MetagameClientTest, ConnectedListenerStaysAndHearsAForcedDisconnect) {
  ConnectAndSucceed();
  EXPECT_TRUE(client_->IsConnected());
  EXPECT_FALSE(client_->IsDisconnected());
  // The listener stays after success because it is also the one that hears the connection end. It
  // goes away once that end has been reported.
  EXPECT_EQ(library_->Listeners(), 1u);
  client_->ForceDisconnect();
  EXPECT_EQ(library_->disconnects, 1);
  library_->Raise(VeskelNetWorkState::Disconnected, NetworkError{"disconnected", ""});
  EXPECT_EQ(handler_->lines, (std::vector<std::string>{"connected", "disconnected:disconnected"}));
  EXPECT_EQ(library_->Listeners(), 0u);
  // Notifications pass the client itself, so a handler can tell which connection they concern.
  EXPECT_EQ(handler_->last_client, client_.get());
}

// In contrast to ForceDisconnect, a disconnect asked for this way is not reported, even when the
// library raises the event afterwards.
TEST_F(MetagameClientTest, DisconnectTellsNobody) {
  ConnectAndSucceed();
  client_->Disconnect();
  library_->Raise(VeskelNetWorkState::Disconnected);
  EXPECT_EQ(handler_->lines, std::vector<std::string>{"connected"});
}

// While an attempt is still under way the call returns false and leaves the attempt running; only
// an established connection is closed.
TEST_F(MetagameClientTest, TryDisconnectActsOnlyWhenConnected) {
  client_->Connect();
  EXPECT_FALSE(client_->TryDisconnect());
  EXPECT_EQ(library_->disconnects, 0);
  EXPECT_EQ(library_->state, VeskelClientState::Connecting);
  library_->state = VeskelClientState::Connected;
  EXPECT_TRUE(client_->TryDisconnect());
  EXPECT_EQ(library_->disconnects, 1);
}

TEST_F(MetagameClientTest, DisconnectedAndKickedCountOnlyWhileClosing) {
  struct Case {
    VeskelClientState state;
    bool counts;
  };
  // Inited and Disconnecting mean the connection is really going down. In the other states the
  // event is ignored and the listener is kept, so a later real end is still heard. The counts
  // below include the "connected" line, so 2 means that the event was reported.
  for (const Case c : {Case{VeskelClientState::Connected, false}, Case{VeskelClientState::Connecting, false},
                       Case{VeskelClientState::Unknown, false}, Case{VeskelClientState::Inited, true},
                       Case{VeskelClientState::Disconnecting, true}}) {
    for (const VeskelNetWorkState event : {VeskelNetWorkState::Disconnected, VeskelNetWorkState::Kicked}) {
      // Each pair needs a fresh client, because an event that counts removes the listener.
      Make(0);
      ConnectAndSucceed();
      library_->state = c.state;
      library_->Raise(event);
      EXPECT_EQ(handler_->lines.size(), c.counts ? 2u : 1u) << static_cast<int>(c.state);
      EXPECT_EQ(library_->Listeners(), c.counts ? 0u : 1u) << static_cast<int>(c.state);
    }
  }
}

TEST_F(MetagameClientTest, AfterAKickNoListenerIsLeftInEitherPhase) {
  for (const bool reconnect : {false, true}) {
    Make(0);
    reconnect ? client_->Reconnect() : client_->Connect();
    library_->state = VeskelClientState::Inited;
    library_->Raise(VeskelNetWorkState::Kicked, NetworkError{"kicked", "bye"});
    // A second closing event after the kick must add nothing; one lost connection gives one
    // notification.
    library_->Raise(VeskelNetWorkState::Disconnected);
    EXPECT_EQ(handler_->lines, std::vector<std::string>{"kicked"});
    EXPECT_EQ(library_->Listeners(), 0u);
  }
}

TEST_F(MetagameClientTest, OtherNetworkStatesAreIgnored) {
  client_->Connect();
  for (const VeskelNetWorkState s : {VeskelNetWorkState::Closed, VeskelNetWorkState::Connecting,
                                     VeskelNetWorkState::Timeout, VeskelNetWorkState::Error}) {
    library_->Raise(s);
  }
  EXPECT_TRUE(handler_->lines.empty());
  // The listener must survive these events, or the result of the attempt still under way would be
  // lost.
  EXPECT_EQ(library_->Listeners(), 1u);
}

TEST_F(MetagameClientTest, ReconnectPhaseRetriesAndReportsReconnected) {
  // One retry gives three connects in all: the first connection, the reconnect and its repeat
  // after the failure. The failure is not reported because the repeat was still allowed.
  Make(1);
  ConnectAndSucceed();
  client_->Reconnect();
  EXPECT_EQ(library_->Listeners(), 1u);  // the connect-phase listener was replaced
  library_->state = VeskelClientState::Inited;
  library_->Raise(VeskelNetWorkState::FailToConnect);
  EXPECT_EQ(library_->connects, 3);
  library_->state = VeskelClientState::Connected;
  library_->Raise(VeskelNetWorkState::Connected);
  EXPECT_EQ(handler_->lines, (std::vector<std::string>{"connected", "reconnected"}));
}

// The two phases keep separate listeners. Connect replaces only its own, so the count stays at 2
// however often it is called, and a single Connected event is then reported once for each phase.
TEST_F(MetagameClientTest, ConnectDuringAReconnectPhaseKeepsTheReconnectListener) {
  ConnectAndSucceed();
  client_->Reconnect();
  library_->state = VeskelClientState::Inited;
  client_->Connect();
  EXPECT_EQ(library_->Listeners(), 2u);
  client_->Connect();  // still one connect-phase listener
  EXPECT_EQ(library_->Listeners(), 2u);
  library_->state = VeskelClientState::Connected;
  library_->Raise(VeskelNetWorkState::Connected);
  // The reconnect listener was subscribed first, so it hears the event first.
  EXPECT_EQ(handler_->lines, (std::vector<std::string>{"connected", "reconnected", "connected"}));
}

// The hook feeds the event straight to the connect-phase listener, with no Connect call and no
// event from the library.
TEST_F(MetagameClientTest, TestHookReachesTheConnectPhaseListener) {
  IMetagameClientTest& hook = *client_;
  hook.ConnectNetworkStateChangedEvent(VeskelNetWorkState::Connected, {});
  EXPECT_EQ(handler_->lines, std::vector<std::string>{"connected"});
}

TEST_F(MetagameClientTest, NoHandlerDropsNotifications) {
  // The test still holds the recording handler, so its empty list shows that nothing reached it
  // after it was taken off.
  client_->SetHandler(nullptr);
  client_->Connect();
  library_->Raise(VeskelNetWorkState::FailToConnect);
  EXPECT_TRUE(handler_->lines.empty());
}

// The success callback takes nothing, so the payload of the answer is dropped; the failure
// callback gets the message and code but no data.
TEST_F(MetagameClientTest, HealthCheckSendsEmptyBodyWithTimeOutTwo) {
  int successes = 0;
  std::vector<std::string> failures;
  for (int i = 0; i < 2; ++i) {
    client_->HealthCheck(
        [&] { ++successes; },
        [&](const std::string& message, const std::string& code) { failures.push_back(message + "/" + code); });
  }
  ASSERT_EQ(library_->requests.size(), 2u);
  EXPECT_EQ(library_->requests[0].route, "connector.healthCheckHandler.healthCheck");
  EXPECT_EQ(library_->requests[0].msg, "{}");
  EXPECT_EQ(library_->requests[0].timeout, 2);
  library_->Answer(0, R"({"code":"ZET-200","payload":{"ignored":true}})");
  library_->Fail(1, VeskelError{"VSK-TIMEOUT", "late", std::nullopt});
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, std::vector<std::string>{"late/VSK-TIMEOUT"});
}

// An array and a text that cannot be parsed never reach the callback, so a subscriber can rely on
// getting an object.
TEST_F(MetagameClientTest, PushesAreReadAsObjects) {
  std::vector<Json> bodies;
  client_->Subscribe("metagame.push", [&](const Json& body) { bodies.push_back(body); });
  library_->Push("metagame.push", R"({"a":1})");
  library_->Push("metagame.push", "[1]");
  library_->Push("metagame.push", "{broken");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0], Json::parse(R"({"a":1})"));
  client_->Unsubscribe("metagame.push");
  EXPECT_EQ(library_->routes_removed, std::vector<std::string>{"metagame.push"});
}

TEST_F(MetagameClientTest, DisposeDropsLateCallbacksAndReleasesTheLibrary) {
  ConnectAndSucceed();
  Outcome& o = Send();
  // Both callbacks are copied out first, because Dispose destroys the library together with its
  // list of requests. They stand for an answer that was already on its way.
  const veskel::TextAction late_answer = library_->requests[0].action;
  const veskel::ErrorAction late_error = library_->requests[0].error_action;
  client_->Dispose();
  library_ = nullptr;  // released
  late_answer(R"({"code":"ZET-200"})");
  late_error(VeskelError{"E", "m", std::nullopt});
  // The request ends without either callback, so a caller must not wait for an answer across
  // Dispose.
  EXPECT_EQ(o.calls, 0);
  EXPECT_TRUE(client_->Destroyed());
  EXPECT_FALSE(client_->IsConnected());
  EXPECT_TRUE(client_->IsDisconnected());
  // The handler is replaced by a null object and not by an empty pointer, so Handler() can still
  // be used.
  EXPECT_NE(std::dynamic_pointer_cast<NullMetagameClientHandler>(client_->Handler()), nullptr);
  // These calls find no library any more and must simply do nothing, a second Dispose included.
  client_->Disconnect();
  client_->Unsubscribe("x");
  client_->Dispose();
}

TEST_F(MetagameClientTest, DisposeClosesThenClearsCallbacksThenDisposesTheLibrary) {
  ConnectAndSucceed();
  // Taken before Dispose, since library_ dangles afterwards while the journal can still be read
  // through this pointer.
  const auto journal = library_->journal;
  client_->Dispose();
  // The session is closed first, then the callbacks are cleared, and the library is disposed last,
  // when nothing in it can call back into the client.
  EXPECT_EQ(*journal, (std::vector<std::string>{"disconnect", "clear", "dispose"}));
}

}  // namespace
}  // namespace core
