// The connection's decorators: the debug throttle's departure times on the
// frame loop, the interception proxy with its handler proxy, and the null
// connection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/connection/metagame_client_proxy.h"
#include "core/connection/metagame_client_test_support.h"
#include "core/connection/metagame_client_throttle.h"
#include "platform/engine/world.h"

namespace core {
namespace {

using core_testing::FakeMetagameClient;
using core_testing::RecordingMetagameClientHandler;

// Both requests are made before the first frame, at game time 0. The first is due after 0.2 / 2 =
// 0.1 s, which is frame 10 of 10 ms; the second waits for the spacing of 0.02 s behind it and
// leaves at 0.12 s, frame 12.
TEST(MetagameClientThrottle, RequestsLeaveHalfARoundTripLateAndSpacedInOrder) {
  engine::World world;
  CoroutineWrapper routines(world, "routines");
  auto inner = std::make_shared<FakeMetagameClient>();
  // With a variance of 0 the fixed draw of 0.5 adds nothing, which keeps the expected frames
  // exact.
  MetagameClientThrottle throttle(inner, 0.2f, 0.0f, routines, [] { return 0.5f; });
  int answers = 0;
  throttle.Request(
      "first", Json::object(), [&](const Json&) { ++answers; }, nullptr);
  throttle.Request("second", Json{{"n", 2}}, 5, nullptr, nullptr);
  std::vector<std::pair<std::string, int>> departures;  // route, frame of 10 ms
  for (int frame = 1; frame <= 20; ++frame) {
    world.RunFrame(0.01f);
    while (departures.size() < inner->sent.size()) departures.emplace_back(inner->sent[departures.size()].route, frame);
  }
  ASSERT_EQ(departures.size(), 2u);
  EXPECT_EQ(departures[0], (std::pair<std::string, int>{"first", 10}));
  EXPECT_EQ(departures[1], (std::pair<std::string, int>{"second", 12}));
  // The short overload passes the default time-out on, seen here as -1.
  EXPECT_EQ(inner->sent[0].timeout, -1);
  EXPECT_EQ(inner->sent[1].timeout, 5);
  EXPECT_EQ(inner->sent[1].body, Json::parse(R"({"n":2})"));
  inner->Succeed(0);
  EXPECT_EQ(answers, 1);  // answers come back at once
}

// Calls NextDelay directly with chosen times and draws, so the throttle's own random generator
// plays no part in the numbers.
TEST(MetagameClientThrottle, DelayFollowsTheVarianceDraw) {
  engine::World world;
  CoroutineWrapper routines(world, "routines");
  MetagameClientThrottle throttle(std::make_shared<FakeMetagameClient>(), 0.2f, 0.4f, routines);
  // The full draw gives (0.2 + 0.4) / 2 = 0.3 and records 0.3 as the last departure.
  EXPECT_NEAR(throttle.NextDelay(0.0, 1.0f), 0.3, 1e-6);
  // At 10.0 the departure at 0.3 is long past, so nothing is pending and the plain half of 0.2
  // applies.
  EXPECT_NEAR(throttle.NextDelay(10.0, 0.0f), 0.1, 1e-6);
  EXPECT_NEAR(throttle.NextDelay(10.0, 0.0f), 0.12, 1e-6);  // the previous one is still pending
}

TEST(MetagameClientThrottle, EverythingElseIsForwarded) {
  engine::World world;
  CoroutineWrapper routines(world, "routines");
  auto inner = std::make_shared<FakeMetagameClient>();
  MetagameClientThrottle throttle(inner, 1.0f, 0.0f, routines);
  EXPECT_TRUE(throttle.IsConnected());
  // No frame is run in this test, so the disconnect must reach the inner client within the call
  // itself.
  EXPECT_TRUE(throttle.TryDisconnect());
  EXPECT_EQ(inner->force_disconnects, 1);
  EXPECT_TRUE(throttle.IsDisconnected());
}

// Records each call's name and argument count, then lets it through (or swallows it).
class RecordingInterceptor final : public IInterceptor {
 public:
  std::vector<std::string> calls;
  bool proceed = true;
  // The call is recorded before the decision, so swallowed calls appear in the list as well. An
  // empty std::any stands for the missing result.
  std::any Intercept(Invocation& invocation) override {
    calls.push_back(invocation.MethodName() + "/" + std::to_string(invocation.Args().size()));
    return proceed ? invocation.Proceed() : std::any();
  }
};

// The members build on one another in declaration order: `proxy` needs `target` and `interceptor`,
// and `client` needs `proxy`. Reordering them would use members before they are initialized.
struct ProxyFixture {
  std::shared_ptr<FakeMetagameClient> target = std::make_shared<FakeMetagameClient>();
  std::shared_ptr<RecordingInterceptor> interceptor = std::make_shared<RecordingInterceptor>();
  std::shared_ptr<Proxy> proxy = std::make_shared<Proxy>(std::any(target), MetagameClientMethods(target), interceptor);
  MetagameClientProxy client{proxy};
};

// The argument count after the slash tells the two Request overloads apart in the recorded list.
TEST(MetagameClientProxy, EveryOperationGoesThroughInvokeByName) {
  ProxyFixture f;
  f.client.Request("a.b.c", Json::object(), nullptr, nullptr);
  f.client.Request("a.b.c", Json::object(), 3, nullptr, nullptr);
  EXPECT_TRUE(f.client.IsConnected());
  EXPECT_FALSE(f.client.IsDisconnected());
  f.client.Connect();
  f.client.Reconnect();
  f.client.HealthCheck(nullptr, nullptr);
  f.client.Subscribe("r", nullptr);
  f.client.Unsubscribe("r");
  // Must come before the other two disconnects, since the fake answers false once it is
  // disconnected.
  EXPECT_TRUE(f.client.TryDisconnect());
  f.client.ForceDisconnect();
  f.client.Disconnect();
  f.client.Dispose();
  f.client.Handler();
  // Although the fake's short Request calls its own long one, no extra "Request/5" shows up: calls
  // the target makes on itself do not pass the interceptor.
  EXPECT_EQ(f.interceptor->calls,
            (std::vector<std::string>{"Request/4", "Request/5", "IsConnected/0", "IsDisconnected/0", "Connect/0",
                                      "Reconnect/0", "HealthCheck/2", "Subscribe/2", "Unsubscribe/1", "TryDisconnect/0",
                                      "ForceDisconnect/0", "Disconnect/0", "Dispose/0", "get_Handler/0"}));
  ASSERT_EQ(f.target->sent.size(), 2u);
  EXPECT_EQ(f.target->sent[1].timeout, 3);
}

// The fake is connected, so a call that reached it would make IsConnected and TryDisconnect answer
// true. The false answers and the untouched counter show that the proxy replaces an empty result
// with a neutral one.
TEST(MetagameClientProxy, SwallowedQueriesAnswerNeutralValues) {
  ProxyFixture f;
  f.interceptor->proceed = false;
  EXPECT_FALSE(f.client.IsConnected());
  EXPECT_FALSE(f.client.TryDisconnect());
  EXPECT_EQ(f.client.Handler(), nullptr);
  EXPECT_EQ(f.target->force_disconnects, 0);
}

TEST(MetagameClientProxy, HandlerIsWrappedSoItSeesTheProxyAsItsClient) {
  // The null connection keeps its handler, as the real one does.
  auto target = std::make_shared<NullMetagameClient>();
  auto interceptor = std::make_shared<RecordingInterceptor>();
  MetagameClientProxy client(std::make_shared<Proxy>(std::any(target), MetagameClientMethods(target), interceptor));
  auto handler = std::make_shared<RecordingMetagameClientHandler>();
  client.SetHandler(handler);
  EXPECT_EQ(interceptor->calls, std::vector<std::string>{"set_Handler/1"});
  // The target holds the wrapper rather than the handler that was set; the cast gives access to
  // the wrapped one.
  auto wrapped = std::dynamic_pointer_cast<MetagameClientHandlerProxy>(target->Handler());
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->Wrapped(), handler);

  // A connection distinct from both the target and the proxy, so that finding `client` in
  // `last_client` proves the wrapper substituted it.
  NullMetagameClient other;
  wrapped->OnConnected(other);
  wrapped->OnDisconnected(other, veskel::NetworkError{"lost", ""});
  EXPECT_EQ(handler->lines, (std::vector<std::string>{"connected", "disconnected:lost"}));
  EXPECT_EQ(handler->last_client, &client);

  std::vector<std::string> raised;
  auto sub = wrapped->Disconnected().Subscribe(
      [&](IMetagameClient&, const veskel::NetworkError& error) { raised.push_back(error.Error); });
  // Raised on the original handler but observed through the wrapper's event, which shows the event
  // being passed on.
  handler->RaiseDisconnected(other, veskel::NetworkError{"gone", ""});
  EXPECT_EQ(raised, std::vector<std::string>{"gone"});
  // Two owners keep the wrapper alive, this local and the target. Both must let go before the next
  // raise, or "again" would still be forwarded.
  wrapped.reset();
  target->SetHandler(nullptr);  // the handler proxy is gone: its forwarding ended with it
  handler->RaiseDisconnected(other, veskel::NetworkError{"again", ""});
  EXPECT_EQ(raised, std::vector<std::string>{"gone"});
}

// The four callbacks share one counter, so a single zero covers success and failure of both calls.
TEST(NullMetagameClient, DropsEverythingAndAnswersFalse) {
  NullMetagameClient client;
  int calls = 0;
  client.Request(
      "a", Json::object(), [&](const Json&) { ++calls; },
      [&](const std::string&, const std::string&, const Json&) { ++calls; });
  client.HealthCheck([&] { ++calls; }, [&](const std::string&, const std::string&) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(client.IsConnected());
  // The null connection is neither connected nor disconnected, so one query must not be derived by
  // negating the other.
  EXPECT_FALSE(client.IsDisconnected());
  EXPECT_FALSE(client.TryDisconnect());
  // A handler exists without one being set.
  EXPECT_NE(std::dynamic_pointer_cast<NullMetagameClientHandler>(client.Handler()), nullptr);
}

}  // namespace
}  // namespace core
