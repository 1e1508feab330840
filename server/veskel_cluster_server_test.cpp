/*
 * Exercises VeskelClusterServer against a FakeCluster, so nothing here needs a network. A test
 * builds the server with Make and calls Initialize, which hands the fake the discovery listener.
 * The test then plays the library by delivering discovery events and completing recorded calls,
 * often from a short-lived thread. Callbacks are expected only after RunFrame, because results
 * travel through the dispatch queue to the main loop. The final test needs none of this and checks
 * how settings turn into configurations.
 */
#include "server/veskel_cluster_server.h"

#include <google/protobuf/wrappers.pb.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "platform/engine/world.h"
#include "server/veskel_cluster_server_test_support.h"
#include "services/dispatcher/main_thread_dispatcher.h"

namespace server {
namespace {

using google::protobuf::StringValue;
using testing::FakeCluster;
using veskel::cluster::DiscoveryAction;
using veskel::cluster::RpcError;
using veskel::cluster::Server;

// Members are destroyed in reverse order, so server_ goes before the queue, the world and the sink
// it works with. Keep that order when adding fields.
class VeskelClusterServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The level is Verbose so that no log line is filtered out before LoggedTemplates looks for
    // it.
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Verbose), sink_));
    // Discovery records in the tests below match only if they name this stack. A test that needs
    // other settings changes defines_ before it calls Make.
    defines_.stack = "blue";
    defines_.nativeLogLevel = NativeLogLevel::Warn;
  }
  void TearDown() override { core::Logger::Install(nullptr); }

  // Can be called several times in one test. Each call destroys the previous server together with
  // its fake, so references returned earlier dangle and fake_ points at the newest fake only.
  VeskelClusterServer& Make() {
    auto fake = std::make_unique<FakeCluster>();
    // The raw pointer is taken before ownership moves into the server; afterwards the unique_ptr
    // is empty.
    fake_ = fake.get();
    server_ = std::make_unique<VeskelClusterServer>(
        *BuildClusterConfigs(defines_), defines_, "pod-1", MatchAddress{"127.0.0.1", 3000}, [this] { ++ready_runs_; },
        queue_, std::move(fake), 7);
    return *server_;
  }
  // A discovery event from a library thread.
  void Discover(DiscoveryAction action, const std::string& id, const std::string& metadata,
                const std::string& type = "metagame") {
    // Joining at once keeps the test deterministic while the listener still runs off the main
    // thread. Initialize must have run first, since that is what fills discoveryListener.
    std::thread([&] { fake_->discoveryListener(action, Server{id, type, metadata, "h", false}); }).join();
  }
  void RunFrame() { world_.RunFrame(1.0f / 60.0f); }
  // Returns the templates and not the rendered text, so expectations do not depend on the values
  // filled into {Error} or {Route}.
  std::vector<std::string> LoggedTemplates() const {
    std::vector<std::string> templates;
    for (const core::LogEvent& event : sink_->Events()) templates.push_back(event.message_template);
    return templates;
  }

  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  engine::World world_;
  // Built from world_, which therefore has to be declared above it.
  std::shared_ptr<services::DispatchQueue> queue_ = services::MainThreadDispatcher::Create(world_).Queue();
  ServerDefines defines_;
  // Not owned: it is valid only while server_ holds the fake, so read what you need from it before
  // resetting server_.
  FakeCluster* fake_ = nullptr;
  std::unique_ptr<VeskelClusterServer> server_;
  int ready_runs_ = 0;
};

TEST_F(VeskelClusterServerTest, JoinsAsAGameServerWatchingMetagameServers) {
  auto& server = Make();
  // Initialize returns true on failure, so EXPECT_FALSE means that the join worked.
  EXPECT_FALSE(server.Initialize());
  EXPECT_EQ(fake_->transport, "nats");
  // Its record says where players reach its rooms.
  EXPECT_EQ(fake_->joinedAs,
            (Server{"pod-1", "game", R"({"ip":"127.0.0.1","port":3000})", ServerDefines::localhost(), false}));
  EXPECT_EQ(fake_->sdConfig.serverTypesFilter, std::vector<std::string>{"metagame"});
  EXPECT_EQ(fake_->natsConfig.requestTimeoutMs, 5000);
  EXPECT_EQ(fake_->logLevel, veskel::cluster::NativeLogLevel::Warn);
  EXPECT_FALSE(fake_->metrics.HasReporters()) << "statsd is off by default";

  // The second server comes with a new fake, so "grpc" below cannot be a leftover of the first
  // join.
  defines_.useGRPC = true;
  EXPECT_FALSE(Make().Initialize());
  EXPECT_EQ(fake_->transport, "grpc");
}

TEST_F(VeskelClusterServerTest, AJoinRefusedForAnIdALiveMemberHoldsNamesThatMember) {
  struct Case {
    std::string failure;
    std::optional<std::string> holder;
  };
  // The library puts its own words before it.
  const std::string taken = "service discovery: " + std::string(veskel::cluster::kIdTakenError);
  const Case cases[] = {
      {taken + R"({"id":"pod-1","type":"game","metadata":"{\"ip\":\"10.0.0.7\",\"port\":3001}","hostname":"vm-2"})",
       "a game server at 10.0.0.7:3001 (host vm-2)"},
      {taken + R"({"id":"pod-1","type":"game","metadata":"{}","hostname":"vm-2","grpc":"vm-2:3434"})",
       "a game server (host vm-2, gRPC vm-2:3434)"},
      {taken + "garbage", "a member whose record does not read"},
      {"no NATS", std::nullopt},
  };
  for (const Case& c : cases) {
    auto& server = Make();
    // Has to sit between Make, which creates the fake, and Initialize, during which the fake
    // returns this value.
    fake_->failJoin = c.failure;
    EXPECT_TRUE(server.Initialize()) << c.failure;
    EXPECT_EQ(server.IdTakenBy(), c.holder) << c.failure;
  }
}

TEST_F(VeskelClusterServerTest, FailedJoinIsLoggedAndReportedAsTrue) {
  auto& server = Make();
  fake_->failJoin = "no NATS";
  EXPECT_TRUE(server.Initialize());
  // Comparing the whole list also proves that the failure is logged once and that nothing else is
  // logged.
  EXPECT_EQ(LoggedTemplates(), std::vector<std::string>{"Failed to initialize veskel server! {Error}"});
}

TEST_F(VeskelClusterServerTest, StatsdReporterNeedsAUsableAddress) {
  defines_.statsdEnabled = true;
  // clang-format off
  const struct { const char* address; bool fails; } cases[] = {
    {"127.0.0.1:8125", false},
    {"127.0.0.1", true},
    {"127.0.0.1:port", true},
    {"127.0.0.1:0", true},
  };
  // clang-format on
  for (const auto& c : cases) {
    // Besides the usable address, the table covers a missing port, a port that is not a number and
    // port 0. Each one must make Initialize fail, although the join itself succeeds in the fake.
    defines_.statsdAddr = c.address;
    auto& server = Make();
    EXPECT_EQ(server.Initialize(), c.fails) << c.address;
    EXPECT_EQ(fake_->metrics.HasReporters(), !c.fails) << c.address;
    EXPECT_EQ(fake_->terminated, c.fails ? 1 : 0) << "a failed start leaves the cluster: " << c.address;
  }
}

TEST_F(VeskelClusterServerTest, OnlyMetagameServersOfTheSameStackAreListed) {
  // With "default" as the server's own stack, a record that names no stack can match, which "blue"
  // would not show.
  defines_.stack = "default";
  auto& server = Make();
  ASSERT_FALSE(server.Initialize());
  // clang-format off
  const struct { const char* id; const char* type; const char* metadata; bool listed; } cases[] = {
    {"same", "metagame", R"({"stack":"default"})", true},
    {"no-stack", "metagame", R"({"region":"eu"})", true},  // counts as "default"
    {"other-stack", "metagame", R"({"stack":"blue"})", false},
    {"other-type", "game", R"({"stack":"default"})", false},
    {"bad-json", "metagame", "{", false},
    {"not-object", "metagame", "[]", false},
    {"stack-number", "metagame", R"({"stack":7})", false},
  };
  // clang-format on
  std::vector<std::string> expected;
  // The fake does not apply the type filter it was given, so the "game" record reaches the server,
  // whose own check must drop it. The expected ids are gathered in order of arrival, and the
  // comparison below depends on that order.
  for (const auto& c : cases) {
    Discover(DiscoveryAction::ServerAdded, c.id, c.metadata, c.type);
    if (c.listed) expected.push_back(c.id);
  }
  EXPECT_EQ(server.ValidServers(), expected);
  Discover(DiscoveryAction::ServerRemoved, "same", R"({"stack":"default"})");
  // Removing a server that was never listed must change nothing.
  Discover(DiscoveryAction::ServerRemoved, "other-stack", R"({"stack":"blue"})");
  EXPECT_EQ(server.ValidServers(), std::vector<std::string>{"no-stack"});
}

TEST_F(VeskelClusterServerTest, ReadyRunsOnceOnTheMainLoopAtTheFirstMatchingServer) {
  auto& server = Make();
  ASSERT_FALSE(server.Initialize());
  // A server of another stack must not count as the first match.
  Discover(DiscoveryAction::ServerAdded, "other", R"({"stack":"red"})");
  Discover(DiscoveryAction::ServerAdded, "m1", R"({"stack":"blue"})");
  // Two matches arrive before any frame has run, yet they must lead to one run of the ready
  // callback, not two.
  Discover(DiscoveryAction::ServerAdded, "m2", R"({"stack":"blue"})");
  EXPECT_EQ(ready_runs_, 0) << "not on the library thread";
  RunFrame();
  EXPECT_EQ(ready_runs_, 1);
  // m1 leaves and returns while m2 stays listed; its return must not trigger the callback again.
  Discover(DiscoveryAction::ServerRemoved, "m1", R"({"stack":"blue"})");
  Discover(DiscoveryAction::ServerAdded, "m1", R"({"stack":"blue"})");
  RunFrame();
  EXPECT_EQ(ready_runs_, 1);
}

TEST_F(VeskelClusterServerTest, CallsGoToListedServersAtRandomAndNeverToRemovedOnes) {
  auto& server = Make();
  ASSERT_FALSE(server.Initialize());
  for (const char* id : {"m1", "m2", "m3"}) Discover(DiscoveryAction::ServerAdded, id, R"({"stack":"blue"})");
  Discover(DiscoveryAction::ServerRemoved, "m2", R"({"stack":"blue"})");
  // With two servers left and an even choice, the odds that 64 calls all hit the same one are 2 in
  // 2^64, so the exact set below is stable. A call to the removed m2 would show up as an extra
  // element.
  for (int i = 0; i < 64; ++i) server.RPC<StringValue>("metagame.metagameRemote.get", StringValue(), nullptr, nullptr);
  std::set<std::string> targets;
  for (const auto& call : fake_->calls) {
    targets.insert(call.target);
    EXPECT_EQ(call.route, "metagame.metagameRemote.get");
  }
  EXPECT_EQ(targets, (std::set<std::string>{"m1", "m3"}));
}

TEST_F(VeskelClusterServerTest, CallWithoutAServerFailsOnTheMainLoopAfterTheLogLine) {
  auto& server = Make();
  ASSERT_FALSE(server.Initialize());
  std::vector<RpcError> failures;
  // No server has been announced, so the valid route fails for lack of a target. The malformed
  // route fails with its own code even though the list is empty too, so it must be recognised as
  // malformed first.
  for (const char* route : {"metagame.metagameRemote.get", "not a route"}) {
    server.RPC<StringValue>(
        route, StringValue(), [](const StringValue&) { FAIL(); },
        [&](const RpcError& error) { failures.push_back(error); });
  }
  EXPECT_TRUE(fake_->calls.empty());
  EXPECT_TRUE(failures.empty()) << "never inside the call";
  // The log lines are already there before the frame runs, while the failure callbacks still wait
  // in the queue.
  EXPECT_EQ(LoggedTemplates(), std::vector<std::string>(2, "Failed to RPC route: {Route}, error: {Error}"));
  RunFrame();
  ASSERT_EQ(failures.size(), 2u);
  // Failures arrive in the order of the calls, which is what ties each code to its route.
  EXPECT_EQ(failures[0].code, "ZET-404");
  EXPECT_EQ(failures[1].code, "ZET-400");
}

TEST_F(VeskelClusterServerTest, AnswersAndErrorsReachTheCallerOnTheMainLoop) {
  auto& server = Make();
  ASSERT_FALSE(server.Initialize());
  Discover(DiscoveryAction::ServerAdded, "m1", R"({"stack":"blue"})");
  std::vector<std::string> outcomes;
  // Three calls are left open, one for each ending tried below: an answer, an error, and bytes
  // that do not parse.
  for (int i = 0; i < 3; ++i) {
    StringValue arg;
    arg.set_value("arg" + std::to_string(i));
    server.RPC<StringValue>(
        "metagame.metagameRemote.get", arg, [&](const StringValue& answer) { outcomes.push_back(answer.value()); },
        [&](const RpcError& error) { outcomes.push_back(error.code); });
  }
  ASSERT_EQ(fake_->calls.size(), 3u);
  StringValue sent;
  ASSERT_TRUE(sent.ParseFromString(fake_->calls[0].bytes));
  EXPECT_EQ(sent.value(), "arg0");

  StringValue answer;
  answer.set_value("configs");
  std::thread([&] {
    fake_->calls[0].done(answer.SerializeAsString());
    fake_->calls[1].done(RpcError{"ZET-504", "no answer within 5000 ms"});
    // The explicit length keeps exactly three bytes. Each has the continuation bit set, so they
    // form a varint that never ends and cannot parse as a StringValue; the caller gets ZET-500
    // instead of an answer.
    fake_->calls[2].done(std::string("\xff\xff\xff", 3));
  }).join();
  EXPECT_TRUE(outcomes.empty());
  RunFrame();
  // The outcomes keep the order in which the library thread finished the calls.
  EXPECT_EQ(outcomes, (std::vector<std::string>{"configs", "ZET-504", "ZET-500"}));
}

// A listed server that nobody listens for (dead, its record still leased) passes the call on to another listed one;
// with none left the call fails with that error.
TEST_F(VeskelClusterServerTest, ACallToAServerNobodyListensForGoesToAnotherListedOne) {
  auto& server = Make();
  ASSERT_FALSE(server.Initialize());
  // With exactly two servers the retry has only one possible target, so the test holds whichever
  // one is picked first.
  for (const char* id : {"m1", "m2"}) Discover(DiscoveryAction::ServerAdded, id, R"({"stack":"blue"})");
  std::vector<std::string> outcomes;
  StringValue arg;
  arg.set_value("configs?");
  server.RPC<StringValue>(
      "metagame.metagameRemote.get", arg, [&](const StringValue& answer) { outcomes.push_back(answer.value()); },
      [&](const RpcError& error) { outcomes.push_back(error.code); });
  ASSERT_EQ(fake_->calls.size(), 1u);
  std::thread([&] { fake_->calls[0].done(RpcError{"ZET-503", "no server listens on the target's subject"}); }).join();
  RunFrame();
  ASSERT_EQ(fake_->calls.size(), 2u);
  EXPECT_NE(fake_->calls[1].target, fake_->calls[0].target) << "the other one";
  // The retry must carry the original argument, so the request has to outlive the first attempt.
  EXPECT_EQ(fake_->calls[1].bytes, fake_->calls[0].bytes);
  std::thread([&] { fake_->calls[1].done(RpcError{"ZET-503", "no server listens on the target's subject"}); }).join();
  RunFrame();
  // The extra frame gives an unwanted third attempt, or a second failure callback, the chance to
  // appear before the counts are checked.
  RunFrame();
  EXPECT_EQ(fake_->calls.size(), 2u) << "each listed server is tried once";
  EXPECT_EQ(outcomes, std::vector<std::string>{"ZET-503"});
}

TEST_F(VeskelClusterServerTest, DestroyLeavesOnceAndLateAnswersAreHarmless) {
  auto& server = Make();
  ASSERT_FALSE(server.Initialize());
  Discover(DiscoveryAction::ServerAdded, "m1", R"({"stack":"blue"})");
  bool called = false;
  server.RPC<StringValue>(
      "metagame.metagameRemote.get", StringValue(), [&](const StringValue&) { called = true; },
      [&](const RpcError&) { called = true; });
  // Moved out because the fake, and its calls with it, is destroyed when server_ is reset below.
  auto done = std::move(fake_->calls[0].done);
  FakeCluster* fake = fake_;
  server.Destroy();
  // The second call must do nothing. The count is read before the reset, while the fake still
  // exists.
  server.Destroy();
  EXPECT_EQ(fake->terminated, 1);
  server_.reset();
  // The server is gone by now, so completing the call must not touch it. The queue and the world
  // belong to the fixture and can still deliver the result.
  done(StringValue().SerializeAsString());
  RunFrame();
  EXPECT_TRUE(called) << "the caller still hears the answer on the main loop";
}

TEST(ClusterConfigsTest, SettingsBecomeTheThreeConfigurations) {
  ServerDefines defines;
  defines.etcdAddr = "http://etcd:2379";
  defines.grpcHost = "pod-1";
  // A separate object, so the later changes to defines do not affect the checks that still read
  // configs further down.
  const ClusterConfigs configs = *BuildClusterConfigs(defines);
  EXPECT_EQ(configs.sd.endpoints, "http://etcd:2379");
  EXPECT_EQ(configs.sd.etcdPrefix, "soccer/");
  EXPECT_EQ(configs.sd.heartbeatTTLSec, 30);
  EXPECT_EQ(configs.sd.syncServersIntervalSec, 60);
  EXPECT_EQ(configs.sd.maxNumberOfRetries, 2);
  EXPECT_EQ(configs.nats.endpoint, "nats://localhost:4222");
  EXPECT_EQ(configs.nats.connectionTimeoutMs, 1000);
  EXPECT_EQ(configs.nats.requestTimeoutMs, 5000);
  EXPECT_EQ(configs.nats.serverShutdownDeadlineMs, 10000);
  EXPECT_EQ(configs.nats.serverMaxNumberOfRpcs, 2147483647);
  EXPECT_EQ(configs.nats.maxReconnectionRetries, 3);
  EXPECT_EQ(configs.nats.maxPendingMessages, 100);
  // A server of many matches holds a burst of a create for each.
  defines.maxNumberOfMatches = 2000;
  // 2000 matches give 4000 pending messages, two per match, whereas the default settings above
  // give 100.
  EXPECT_EQ(BuildClusterConfigs(defines)->nats.maxPendingMessages, 4000);
  EXPECT_EQ(configs.grpc.host, "pod-1");
  EXPECT_EQ(configs.grpc.port, 3434);
  EXPECT_EQ(configs.grpc.clientRpcTimeoutMs, 5000);

  // An empty port, trailing letters, plain text, and a number beyond the 32-bit range (99999999999
  // is above 2147483647) must each be refused, not cut down to something usable.
  for (const char* bad : {"", "34x", "port", "99999999999"}) {
    defines.grpcPort = bad;
    EXPECT_FALSE(BuildClusterConfigs(defines).Ok()) << bad;
  }
}

}  // namespace
}  // namespace server
