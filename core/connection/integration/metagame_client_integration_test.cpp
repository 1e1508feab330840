// The metagame connection and the request queue against the session
// library's test server on loopback: connect, answers and failures, the
// health check, pushes, a forced disconnect with its reconnect, and queued
// requests in order. Real time passes only for socket I/O, waited for by
// polling with a bound.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/connection/metagame_client.h"
#include "core/connection/metagame_client_queue.h"
#include "core/connection/metagame_client_test_support.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"
#include "platform/veskel/testing/veskel_test_server.h"
#include "platform/veskel/veskel_client.h"

namespace core {
namespace {

using core_testing::RecordingMetagameClientHandler;
using veskel_testing::Reply;
using veskel_testing::ServerMessage;
using veskel_testing::VeskelTestServer;

// Each poll waits at most 1 ms for I/O.
constexpr int kMaxPolls = 10000;

// Joins a real client to a test server on loopback. The tests advance it through PollUntil, and
// handler_ records the connection's life as lines of text.
class MetagameClientIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    // The client looks for 200 or 201 inside the code, so "ZET-200" ends in success and "ZET-500"
    // in failure.
    server_.HandleWith("metagame.playerHandler.get", "ZET-200", Json{{"name", "Ana"}});
    server_.HandleWith("metagame.playerHandler.fail", "ZET-500", Json::object());
    server_.Handle("connector.healthCheckHandler.healthCheck",
                   [](const ServerMessage&) { return Reply::Answer("ZET-200", "", Json::object()); });
    server_.Handle("metagame.echo", [](const ServerMessage& m) {
      return Reply::Answer("ZET-200", "", Json{{"echo", Json::parse(m.message)}});
    });
    server_.Start();
    auto library = std::make_unique<veskel::VeskelClient>();
    // Ownership moves into client_ on the next line; this raw pointer is kept so that PollUntil
    // can drive the library. It must not be used after client_ is disposed.
    library_ = library.get();
    // The final 0 means no retries: one attempt per Connect, so a refused connection is reported
    // after the first failure.
    client_ = std::make_shared<MetagameClient>("127.0.0.1", server_.Port(), std::move(library), 0);
    client_->SetHandler(handler_);
  }

  void PollUntil(const std::function<bool()>& done) {
    // Stops as soon as the condition holds. At no more than 1 ms of waiting per turn, 10000 turns
    // bound the wait for I/O at about 10 s.
    for (int i = 0; i < kMaxPolls && !done(); ++i) {
      library_->PollFor(std::chrono::milliseconds(1));
      // Routines in world_ advance only with its frames, which the queue test needs in addition to
      // the socket polling.
      world_.RunFrame(0.001f);
    }
    ASSERT_TRUE(done());
  }

  void ConnectNow() {
    client_->Connect();
    PollUntil([&] { return !handler_->lines.empty(); });
    // Compares the whole list, so a second notification or a different one fails too.
    ASSERT_EQ(handler_->lines, std::vector<std::string>{"connected"});
  }

  VeskelTestServer server_;
  veskel::VeskelClient* library_ = nullptr;
  std::shared_ptr<MetagameClient> client_;
  std::shared_ptr<RecordingMetagameClientHandler> handler_ = std::make_shared<RecordingMetagameClientHandler>();
  engine::World world_;
};

TEST_F(MetagameClientIntegration, AnswersFailuresHealthCheckAndPushes) {
  ConnectNow();
  std::vector<std::string> log;
  client_->Request(
      "metagame.playerHandler.get", Json::object(), [&](const Json& p) { log.push_back("ok " + p.dump()); }, nullptr);
  client_->Request("metagame.playerHandler.fail", Json::object(), nullptr,
                   [&](const std::string&, const std::string& code, const Json& data) {
                     // For an answer from the server, data is the whole answer, so the code is
                     // seen both as the argument and inside data: "fail ZET-500 ZET-500".
                     log.push_back("fail " + code + " " + data["code"].get<std::string>());
                   });
  // No handler is registered for this route; the failure carries the code VSK-NO-ROUTE.
  client_->Request("metagame.unknown", Json::object(), nullptr,
                   [&](const std::string&, const std::string& code, const Json&) { log.push_back("fail " + code); });
  client_->HealthCheck([&] { log.push_back("healthy"); }, nullptr);
  client_->Subscribe("metagame.push", [&](const Json& body) { log.push_back("push " + body.dump()); });
  // Three requests and the health check make four lines. The push is sent only after them, so its
  // line must be the fifth.
  PollUntil([&] { return log.size() == 4; });
  server_.Push("metagame.push", R"({"n":1})");
  PollUntil([&] { return log.size() == 5; });
  EXPECT_EQ(log, (std::vector<std::string>{R"(ok {"name":"Ana"})", "fail ZET-500 ZET-500", "fail VSK-NO-ROUTE",
                                           "healthy", R"(push {"n":1})"}));
}

TEST_F(MetagameClientIntegration, ForcedDisconnectIsReportedAndReconnectRestoresTheSession) {
  ConnectNow();
  // Unlike Disconnect, this leaves the listeners subscribed, which is why the handler gets a
  // second line.
  client_->ForceDisconnect();
  PollUntil([&] { return handler_->lines.size() == 2; });
  EXPECT_EQ(handler_->lines[1], "disconnected:disconnected");
  client_->Reconnect();
  PollUntil([&] { return handler_->lines.size() == 3; });
  // The attempt was started in the reconnect phase, so the same Connected state is reported as
  // "reconnected" and not as "connected".
  EXPECT_EQ(handler_->lines[2], "reconnected");
  EXPECT_TRUE(client_->IsConnected());
}

TEST_F(MetagameClientIntegration, RefusedConnectionIsReportedOnce) {
  server_.SetRefuseConnections(true);
  client_->Connect();
  PollUntil([&] { return !handler_->lines.empty(); });
  // With no retries left after the first attempt, the failure goes straight to the handler, once.
  EXPECT_EQ(handler_->lines.size(), 1u);
  EXPECT_TRUE(handler_->lines[0].starts_with("failed:"));
}

TEST_F(MetagameClientIntegration, QueuedRequestsRunInOrderOverTheSession) {
  CoroutineWrapper routines(world_, "routines");
  MetagameClientQueue queue(client_, routines);
  std::vector<int> order;
  for (int i = 1; i <= 3; ++i) {
    // The body is given as a function. It captures i by value, so it does not depend on the loop
    // variable still existing when it is called.
    queue.Request(
        "metagame.echo",
        [i] {
          return Json{{"i", i}};
        },
        [&order](const Json& payload) { order.push_back(payload["echo"]["i"].get<int>()); }, nullptr);
  }
  EXPECT_EQ(queue.GetQueueSize(), 3);  // not connected yet: waiting
  ConnectNow();
  // Resumed only once the session is up; the three waiting requests then have a connection to go
  // out on.
  queue.ResumeRequests();
  PollUntil([&] { return order.size() == 3; });
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.GetQueueSize(), 0);
}

}  // namespace
}  // namespace core
