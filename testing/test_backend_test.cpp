// The match server's cluster membership against the test backend, on real NATS and etcd servers; the calls of every
// cluster message kind and their time-out over NATS and over gRPC (on loopback ports the system chooses).

#include "testing/test_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <set>

#include "core/logging/log_sink.h"
#include "core/logging/logger.h"
#include "gameplay_data/item_test_support.h"
#include "match/descriptors/descriptor_test_support.h"
#include "platform/engine/world.h"
#include "platform/veskel/cluster/testing/cluster_test_servers.h"
#include "server/gameplay_match_remote.h"
#include "server/server_config_client.h"
#include "server/veskel_cluster_server.h"
#include "services/dispatcher/main_thread_dispatcher.h"

namespace testing_support {
namespace {

using veskel::cluster::RpcError;
using veskel::cluster::testing::ClusterTestServers;
using veskel::cluster::testing::StatsdCatcher;
using veskel::cluster::testing::WaitFor;

// One limit for both transports, in milliseconds. The silent-backend test measures its wait
// against this value, so the constant and the server's settings can't drift apart.
constexpr int32_t kRequestTimeoutMs = 400;

// One match server on its own frame loop, with its log recorded.
class MatchServerTest : public ::testing::Test {
 protected:
  // The NATS and etcd servers start once per suite, not per test. Tests of one suite therefore
  // share an etcd store, and a record that one test leaves can still be there in the next.
  static void SetUpTestSuite() { servers_ = new ClusterTestServers(); }
  static void TearDownTestSuite() {
    delete servers_;
    // Cleared so that the pointer doesn't dangle between suites. The suite of the derived fixture
    // runs this pair again and makes its own servers.
    servers_ = nullptr;
  }
  void SetUp() override {
    // With the level at Warning, sink_ holds no lines of lower levels. That lets tests compare the
    // complete list of logged templates instead of searching it.
    core::Logger::Install(std::make_shared<core::StructuredLogger>(
        std::make_shared<core::LoggingLevelSwitch>(core::LogEventLevel::Warning), sink_));
    defines_.natsAddr = servers_->NatsAddress();
    defines_.etcdAddr = servers_->EtcdAddress();
    // A short lease and sync interval let joins and departures show up within the bounded waits of
    // the tests.
    defines_.etcdHeartbeatTTLSec = 2;
    defines_.etcdSyncServersIntervalSec = 1;
    defines_.rpcReqTimeout = kRequestTimeoutMs;
    defines_.stack = "blue";
  }
  void TearDown() override {
    // The server goes while the logger is still installed, so that what it logs while shutting
    // down lands in sink_.
    server_.reset();
    core::Logger::Install(nullptr);
  }

  // Points a backend at the suite's servers and leaves the other options at their defaults: NATS
  // transport and the "soccer/" prefix.
  TestBackendOptions Backend(std::string id, std::string stack) {
    TestBackendOptions options;
    options.natsAddress = servers_->NatsAddress();
    options.etcdAddress = servers_->EtcdAddress();
    options.serverId = std::move(id);
    options.stack = std::move(stack);
    return options;
  }
  // Reads defines_ at the time of the call, so a test changes them first. A second call replaces
  // the earlier server, and references to that one are then dead. No match address is given, and
  // each ready callback raises ready_ by one.
  server::VeskelClusterServer& MakeServer(const std::string& id = "pod-1") {
    server_ = std::make_unique<server::VeskelClusterServer>(
        *server::BuildClusterConfigs(defines_), defines_, id, std::nullopt, [this] { ++ready_; }, queue_,
        std::make_unique<veskel::cluster::Cluster>());
    return *server_;
  }
  // Runs frames until `condition` holds, within a bound.
  bool RunUntil(const std::function<bool()>& condition) {
    // A frame runs before each check, so work queued for the main loop gets its turn. Waiting with
    // plain WaitFor would never let callbacks that need a frame arrive.
    return WaitFor([&] {
      world_.RunFrame(1.0f / 60.0f);
      return condition();
    });
  }
  // Sends one call and runs frames until its outcome arrives on the main loop.
  template <typename T>
  std::variant<T, RpcError> Call(const std::string& route, const google::protobuf::MessageLite& arg) {
    // Exactly one of the two callbacks is expected to fill this. If neither does within the bound,
    // the test is marked failed and the caller gets an error with code "none", which matches no
    // code that the tests expect.
    std::optional<std::variant<T, RpcError>> outcome;
    server_->RPC<T>(
        route, arg, [&](const T& answer) { outcome = answer; }, [&](const RpcError& error) { outcome = error; });
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); })) << route;
    return outcome.value_or(RpcError{"none", "no outcome"});
  }
  // Collects the templates and not the rendered messages, so the comparison doesn't depend on the
  // error text filled in for {Error}.
  std::vector<std::string> LoggedTemplates() const {
    std::vector<std::string> templates;
    for (const core::LogEvent& event : sink_->Events()) templates.push_back(event.message_template);
    return templates;
  }

  static ClusterTestServers* servers_;
  std::shared_ptr<core::RecordingLogSink> sink_ = std::make_shared<core::RecordingLogSink>();
  // Declared before queue_, which is created from it, and before server_, which is handed that
  // queue. Destruction runs the other way round.
  engine::World world_;
  std::shared_ptr<services::DispatchQueue> queue_ = services::MainThreadDispatcher::Create(world_).Queue();
  server::ServerDefines defines_;
  std::unique_ptr<server::VeskelClusterServer> server_;
  int ready_ = 0;
};

ClusterTestServers* MatchServerTest::servers_ = nullptr;

// The same over either transport: the server with useGRPC set and the backends speaking gRPC too.
class MatchServerTransportTest : public MatchServerTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The base SetUp has to run first: it fills defines_, and the lines after it adjust the result
  // for the transport.
  void SetUp() override {
    MatchServerTest::SetUp();
    defines_.useGRPC = GetParam();
    defines_.grpcHost = "127.0.0.1";
    defines_.grpcPort = "0";
    // The gRPC client has a time-out setting of its own. Giving it the same value as rpcReqTimeout
    // lets one time-out test hold for both transports.
    defines_.grpcClientRpcTimeoutMs = kRequestTimeoutMs;
    // Each run its own prefix: a record left by the other transport's run is never called.
    defines_.etcdPrefix = GetParam() ? "grpc-run/" : "nats-run/";
  }
  // Hides the base method, so the TEST_P bodies get backends with the matching transport. The
  // prefix is copied from defines_ because server and backend find each other only under the same
  // one.
  TestBackendOptions Backend(std::string id, std::string stack) {
    TestBackendOptions options = MatchServerTest::Backend(std::move(id), std::move(stack));
    options.useGrpc = GetParam();
    options.etcdPrefix = defines_.etcdPrefix;
    return options;
  }
};

// Bool() yields false and then true, so the NATS run comes first. The lambda makes the test names
// end in "Nats" or "Grpc" instead of an index.
INSTANTIATE_TEST_SUITE_P(Transports, MatchServerTransportTest, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Grpc" : "Nats"; });

// The fixture puts the server on stack "blue", so of the two backends only metagame-blue may be
// listed and called.
TEST_P(MatchServerTransportTest, FindsTheBackendOfItsStackAndCallsItsRemotes) {
  TestBackend other(Backend("metagame-red", "red"));
  TestBackend backend(Backend("metagame-blue", "blue"));
  backend.onConfigGet = [](const protos::MetagameGetArg& arg) {
    protos::MetagameGetResponse response;
    response.set_code("ZET-200");
    auto& file = (*response.mutable_payload()->mutable_files())["items"];
    // The code depends on the argument: a request that names "items" gets "ZET-304", one that
    // doesn't gets "ZET-200". Seeing "ZET-304" below thus proves that the map crossed the
    // transport intact.
    file.set_code(arg.files().count("items") ? "ZET-304" : "ZET-200");
    return response;
  };
  // Both backends start before the server does, so that the red one is missing from ValidServers
  // because of its stack and not because it joined late.
  ASSERT_EQ(other.Start(), std::nullopt);
  ASSERT_EQ(backend.Start(), std::nullopt);
  auto& server = MakeServer();
  // Initialize gives a value that tests true on failure, as JoinFailureIsReported expects, so
  // ASSERT_FALSE means that the server joined.
  ASSERT_FALSE(server.Initialize());
  ASSERT_TRUE(RunUntil([&] { return ready_ == 1; }));
  EXPECT_EQ(server.ValidServers(), std::vector<std::string>{"metagame-blue"});

  protos::MetagameGetArg get;
  (*get.mutable_files())["items"] = "hash-1";
  const auto configs = Call<protos::MetagameGetResponse>("metagame.metagameRemote.get", get);
  ASSERT_TRUE(std::holds_alternative<protos::MetagameGetResponse>(configs));
  EXPECT_EQ(std::get<protos::MetagameGetResponse>(configs).payload().files().at("items").code(), "ZET-304");

  protos::MatchEndedArg ended;
  ended.set_matchid("m-1");
  // The three routes take the same argument and answer types. Waiting by route shows that each
  // call reached its own remote, although all of them carry "m-1".
  for (const char* route : {"metagame.matchmakingRemote.matchEnded", "metagame.matchmakingRemote.friendMatchEnded",
                            "metagame.eventsRemote.tournamentMatchEnded"}) {
    const auto answer = Call<protos::MatchEndedResponse>(route, ended);
    ASSERT_TRUE(std::holds_alternative<protos::MatchEndedResponse>(answer)) << route;
    EXPECT_EQ(std::get<protos::MatchEndedResponse>(answer).code(), "ZET-200");
    protos::MatchEndedArg received;
    EXPECT_TRUE(backend.WaitForRequest(route, &received));
    EXPECT_EQ(received.matchid(), "m-1");
  }
  protos::MatchCancelledArg cancelled;
  cancelled.set_matchid("m-2");
  EXPECT_TRUE(std::holds_alternative<protos::SimpleResponse>(
      Call<protos::SimpleResponse>("metagame.matchmakingRemote.matchCancelled", cancelled)));
  // Checked after the last call, so that it covers every route used above.
  EXPECT_TRUE(other.Requests().empty()) << "a backend of another stack is never called";

  // Reads etcd directly to pin down the stored form: the key is the prefix, "servers/game/" and
  // the server id. The metadata is "{}" here because MakeServer gives no address.
  const auto listing = servers_->Etcdctl("get --prefix " + defines_.etcdPrefix + "servers/game/");
  ASSERT_TRUE(listing.has_value());
  EXPECT_NE(listing->find(defines_.etcdPrefix + "servers/game/pod-1"), std::string::npos) << *listing;
  EXPECT_NE(listing->find(R"("type":"game","metadata":"{}")"), std::string::npos) << *listing;
}

TEST_P(MatchServerTransportTest, BackendCallsTheGameRemoteAndBothSeeEachOtherLeave) {
  TestBackend backend(Backend("metagame-1", ""));  // no stack member: "default"
  // Must come before MakeServer, which builds the cluster settings from defines_.
  defines_.stack = "default";
  ASSERT_EQ(backend.Start(), std::nullopt);
  auto& server = MakeServer("pod-2");
  ASSERT_FALSE(server.Initialize());
  ASSERT_TRUE(RunUntil([&] { return ready_ == 1; }));

  veskel::cluster::Remote remote;
  remote.Add<protos::CreateMatchArg, protos::CreateMatchResponse>(
      "CreateMatch",
      [](const protos::CreateMatchArg& arg, veskel::cluster::Answered<protos::CreateMatchResponse> answer) {
        protos::CreateMatchResponse response;
        response.set_code("ZET-200");
        response.set_msg("room for " + arg.matchid());
        answer(response);
      });
  // LowerFirstLetter turns "CreateMatch" into "createMatch", so the method answers to
  // "game.gameRemote.createMatch", the name the backend calls below. Here the remote is added
  // after Initialize; the test with several match servers adds it before.
  ASSERT_EQ(server.RegisterRemote(remote, "gameRemote", veskel::cluster::LowerFirstLetter), std::nullopt);
  ASSERT_TRUE(backend.WaitForGameServer("pod-2", true));

  // The outcome is written on a library thread and polled on this one, so both sides take the
  // lock.
  std::mutex lock;
  std::optional<std::variant<protos::CreateMatchResponse, RpcError>> created;
  protos::CreateMatchArg arg;
  arg.set_matchid("m-9");
  backend.CallGameRemote("pod-2", "createMatch", arg, [&](std::variant<protos::CreateMatchResponse, RpcError> r) {
    std::lock_guard<std::mutex> guard(lock);
    created = std::move(r);
  });
  // No frames run during this wait, so the remote's handler has to answer without help from the
  // main loop.
  ASSERT_TRUE(WaitFor([&] {
    std::lock_guard<std::mutex> guard(lock);
    return created.has_value();
  }));
  ASSERT_TRUE(std::holds_alternative<protos::CreateMatchResponse>(*created));
  EXPECT_EQ(std::get<protos::CreateMatchResponse>(*created).msg(), "room for m-9");

  backend.Stop();
  ASSERT_TRUE(WaitFor([&] { return server.ValidServers().empty(); }));
  // Drops whatever was logged up to here, including during the backend's departure, so that the
  // exact comparison below sees the failed call alone.
  sink_->Clear();
  const auto failed = Call<protos::MetagameGetResponse>("metagame.metagameRemote.get", protos::MetagameGetArg());
  ASSERT_TRUE(std::holds_alternative<RpcError>(failed));
  // With no valid backend left the call ends in "ZET-404", unlike the "ZET-504" of a backend that
  // is listed but doesn't answer.
  EXPECT_EQ(std::get<RpcError>(failed).code, "ZET-404");
  EXPECT_EQ(LoggedTemplates(), std::vector<std::string>{"Failed to RPC route: {Route}, error: {Error}"});

  TestBackend watcher(Backend("metagame-2", ""));
  ASSERT_EQ(watcher.Start(), std::nullopt);
  // The watcher must have seen pod-2 first. Otherwise the wait for its absence could succeed
  // before the server was ever discovered.
  ASSERT_TRUE(watcher.WaitForGameServer("pod-2", true));
  server.Destroy();
  EXPECT_TRUE(watcher.WaitForGameServer("pod-2", false));
}

// Two match servers of one cluster and the record of a third that died (its lease still running): the backend
// finds both live ones, reaches either, never fails a creation on the stale record, and once one live server has
// left it creates every match on the other.
TEST_P(MatchServerTransportTest, TheBackendCreatesOnALiveMatchServerWhateverRecordsLieBesideIt) {
  TestBackend backend(Backend("metagame-1", "blue"));
  ASSERT_EQ(backend.Start(), std::nullopt);
  std::vector<std::unique_ptr<server::VeskelClusterServer>> live;
  for (const std::string id : {"host-3000", "host-3001"}) {
    const server::MatchAddress address{"127.0.0.1", std::stoi(id.substr(5))};
    // Built directly because MakeServer holds a single server. The ready callback is empty, since
    // this test waits on what the backend has discovered instead.
    live.push_back(std::make_unique<server::VeskelClusterServer>(
        *server::BuildClusterConfigs(defines_), defines_, id, address, [] {}, queue_,
        std::make_unique<veskel::cluster::Cluster>()));
    veskel::cluster::Remote remote;
    remote.Add<protos::CreateMatchArg, protos::CreateMatchResponse>(
        "CreateMatch",
        [id](const protos::CreateMatchArg&, veskel::cluster::Answered<protos::CreateMatchResponse> answer) {
          protos::CreateMatchResponse response;
          response.set_code("ZET-200");
          // Each server answers with its own id, which lets the caller compare who really answered
          // with the server that CallAnyGameRemote names.
          response.set_msg(id);
          answer(response);
        });
    ASSERT_EQ(live.back()->RegisterRemote(remote, "gameRemote", veskel::cluster::LowerFirstLetter), std::nullopt);
    ASSERT_FALSE(live.back()->Initialize());
  }
  // The dead one's lease outlives the test.
  server::ServerDefines dead_defines = defines_;
  dead_defines.etcdHeartbeatTTLSec = 60;
  const auto dead_configs = *server::BuildClusterConfigs(dead_defines);
  veskel::cluster::Cluster dead;
  // A bare cluster member of type "game" with no remote registered: enough to put a record beside
  // the live ones.
  const veskel::cluster::Server dead_record{"host-3002", "game", "{}", "host", false};
  ASSERT_EQ(GetParam() ? dead.Initialize(dead_configs.grpc, dead_configs.sd, dead_record,
                                         veskel::cluster::NativeLogLevel::Warn, nullptr, "")
                       : dead.Initialize(dead_configs.nats, dead_configs.sd, dead_record,
                                         veskel::cluster::NativeLogLevel::Warn, nullptr, ""),
            std::nullopt);
  // All three must be listed before the third dies, or the creations below might never meet the
  // stale record.
  for (const char* id : {"host-3000", "host-3001", "host-3002"}) ASSERT_TRUE(backend.WaitForGameServer(id, true)) << id;
  // Leaves without withdrawing the record; the check after the first creations confirms that it is
  // still listed.
  dead.Abandon();

  // Where each of `count` creations went ("failed: CODE" when it failed).
  auto create = [&](int count) {
    std::mutex lock;
    // A multiset, because many creations end on the same server and the size has to count each
    // outcome.
    std::multiset<std::string> reached;
    for (int i = 0; i < count; ++i) {
      protos::CreateMatchArg arg;
      arg.set_matchid("m-" + std::to_string(i));
      backend.CallAnyGameRemote("createMatch", arg, [&](const TestBackend::GameServer& server, auto r) {
        std::lock_guard<std::mutex> guard(lock);
        if (auto* created = std::get_if<protos::CreateMatchResponse>(&r)) {
          // The server that answered is the one named, at the address its record announced.
          const server::MatchAddress announced{"127.0.0.1", std::stoi(created->msg().substr(5))};
          reached.insert(server.id == created->msg() && server.address == announced ? created->msg()
                                                                                    : "misnamed: " + server.id);
        } else {
          reached.insert("failed: " + std::get<RpcError>(r).code);
        }
      });
    }
    // Returns only after `count` outcomes have arrived, since the callbacks refer to the locals of
    // this lambda.
    EXPECT_TRUE(WaitFor([&] {
      std::lock_guard<std::mutex> guard(lock);
      return reached.size() == size_t(count);
    }));
    std::lock_guard<std::mutex> guard(lock);
    return reached;
  };
  // Enough calls to make the two checks for either server steady: with an even choice, one live
  // server is left out of 24 with a chance of 2 * (1/2)^24, about one in eight million.
  const auto both = create(24);
  EXPECT_EQ(both.count("host-3000") + both.count("host-3001"), 24u) << "no creation failed on the stale record";
  EXPECT_GT(both.count("host-3000"), 0u) << "either live server is chosen";
  EXPECT_GT(both.count("host-3001"), 0u) << "either live server is chosen";
  // A zero time-out asks about the present moment. The record still being there means that the
  // creations succeeded beside it, not after it had lapsed.
  EXPECT_TRUE(backend.WaitForGameServer("host-3002", true, std::chrono::milliseconds(0))) << "still listed";

  live.front()->Destroy();
  // Without this wait, the next creations could still find the departing server in the backend's
  // list.
  ASSERT_TRUE(backend.WaitForGameServer("host-3000", false));
  EXPECT_EQ(create(8).count("host-3001"), 8u) << "the live server left is chosen every time";
}

// Follows one match through the server: configs are downloaded, a create call is turned into match
// data, a bad match id is refused, and the result is reported to the backend.
TEST_F(MatchServerTest, DownloadsConfigsThenBuildsAndAnswersCreateCalls) {
  TestBackend backend(Backend("metagame-cfg", "blue"));
  backend.onConfigGet = [](const protos::MetagameGetArg& arg) {
    protos::MetagameGetResponse response;
    auto& files = *response.mutable_payload()->mutable_files();
    const std::pair<const char*, std::string> contents[] = {
        {"items", gameplay_data::testing::ItemsFile()["content"].dump()},
        {"bots", core::Json{{"botsPerSkill", {{"plain", match_descriptors::testing::BotDecisions()}}}}.dump()},
        {"matches", R"({"pointsToWinMatch": {"default": {"T1": 4}}})"}};
    for (const auto& [name, content] : contents) {
      auto& file = files[name];
      // The client sends the hash of its stored copy, or an empty one if it has none. An empty
      // hash gets the content with "ZET-200"; any other gets "ZET-304" without content. at() needs
      // an entry for each of the three names.
      const bool stored = !arg.files().at(name).empty();
      file.set_code(stored ? "ZET-304" : "ZET-200");
      if (!stored) file.set_content(content);
      file.set_hash(std::string("h-") + name);
    }
    return response;
  };
  ASSERT_EQ(backend.Start(), std::nullopt);
  auto& server = MakeServer("pod-6");
  ASSERT_FALSE(server.Initialize());
  ASSERT_TRUE(RunUntil([&] { return ready_ == 1; }));

  const auto folder =
      std::filesystem::temp_directory_path() / ("dp_match_server_configs_" + std::to_string(::getpid()));
  // Removes leftovers of an earlier process with the same id, which would make the first download
  // look like the second.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  gameplay_data::DownloadableConfigs names;
  names.ItemConfigs = {"items"};
  names.BotsConfig = "bots";
  names.MatchesConfig = "matches";
  std::optional<server::ServerConfigCollection> configs;
  for (int download = 0; download < 2; ++download) {  // the second reads the stored copies
    // Emptied so that the wait below is for this round's result. The client is new in each round
    // too, so what carries over is the folder.
    configs.reset();
    server::ServerConfigClient client(server, names, folder);
    client.GetMetagameConfigs([&](const server::ServerConfigCollection& c) { configs = c; },
                              [](const std::string& code, const core::Json&) { ADD_FAILURE() << code; });
    ASSERT_TRUE(RunUntil([&] { return configs.has_value(); }));
  }
  std::filesystem::remove_all(folder);

  server::GameplayMatchRemote remote(
      server,
      server::ServerMatchmakingDataFactory(configs->BotsConfig(), configs->ItemsConfig(), configs->MatchesConfig()),
      queue_, "1.0");
  ASSERT_TRUE(remote.StartListening());
  std::optional<gameplay_data::ServerMatchmakingData> built;
  // Takes the place of the game: keeps a copy of the match data for the checks below and returns
  // the response that the backend's call receives.
  auto handler = remote.CreateMatchAction().Subscribe([&](const gameplay_data::ServerMatchmakingData& data) {
    built = data;
    protos::CreateMatchResponse response;
    response.set_code("ZET-200");
    return response;
  });
  ASSERT_TRUE(backend.WaitForGameServer("pod-6", true));

  // Answers come back on a library thread while this thread runs the frames that build them.
  auto create = [&](const protos::CreateMatchArg& arg) {
    // Shared with the callback, so that an answer arriving after this lambda gave up still has a
    // place to be written to.
    auto answer = std::make_shared<std::optional<std::variant<protos::CreateMatchResponse, RpcError>>>();
    auto lock = std::make_shared<std::mutex>();
    backend.CallGameRemote("pod-6", "createBotMatch", arg,
                           [answer, lock](std::variant<protos::CreateMatchResponse, RpcError> r) {
                             std::lock_guard<std::mutex> guard(*lock);
                             *answer = std::move(r);
                           });
    EXPECT_TRUE(RunUntil([&] {
      std::lock_guard<std::mutex> guard(*lock);
      return answer->has_value();
    }));
    std::lock_guard<std::mutex> guard(*lock);
    return answer->value_or(RpcError{"none", "no answer"});
  };
  protos::CreateMatchArg arg;
  arg.set_matchid("m-42");
  // The match data holds the inverse as its time scale: 1 / 0.8 = 1.25.
  arg.set_slowdownfactor(0.8);
  arg.set_roomindex(2);
  auto* human = arg.add_teama();
  human->set_id("p-1");
  // Selects the "T1" entry of the "matches" config, whose value 4 comes back as Points().
  human->set_tourid("T1");
  human->set_accesstoken("token-1");
  auto* bot = arg.add_teamb();
  bot->set_id("bot-1");
  bot->set_accesstoken("bot-1");
  // Matches the "plain" key under botsPerSkill in the "bots" config. The bot plays under the
  // common kBotPlayerId, while its own id "bot-1" is kept in its profile.
  bot->set_botskill("plain");
  const auto answer = create(arg);
  ASSERT_TRUE(std::holds_alternative<protos::CreateMatchResponse>(answer)) << std::get<RpcError>(answer).message;
  EXPECT_EQ(std::get<protos::CreateMatchResponse>(answer).code(), "ZET-200");
  ASSERT_TRUE(built);
  EXPECT_EQ(built->MatchId(), "m-42");
  EXPECT_EQ(built->TimeScale(), 1.25f);
  EXPECT_EQ(built->Points(), 4);
  EXPECT_EQ(built->RoomIndex, 2);
  EXPECT_EQ(built->P2()->PlayerId(), gameplay_data::kBotPlayerId);
  ASSERT_EQ(built->BotProfiles().size(), 1u);
  EXPECT_EQ(built->BotProfiles()[0].BotId(), "bot-1");

  // Only the match id differs from the accepted call, so the refusal comes from its path
  // characters. It arrives as an RpcError and not as a response with an error code.
  arg.set_matchid("../../m-42");
  const auto refused = create(arg);
  ASSERT_TRUE(std::holds_alternative<RpcError>(refused));
  EXPECT_EQ(std::get<RpcError>(refused).code, "ZET-400");

  const auto data = *built;
  const server::IGameplayMatchRemote::Profiles winners = {
      std::make_shared<gameplay_data::PlayerServerGameplayProfile>(1, data.P1())};
  const server::IGameplayMatchRemote::Profiles losers = {
      std::make_shared<gameplay_data::PlayerServerGameplayProfile>(2, data.P2())};
  std::optional<std::string> reported;
  remote.MatchEnded(
      "m-42", "", winners, losers, {{1, {}}, {2, {}}}, 4, 1, "", std::nullopt, 0,
      [&](const protocol::MatchEndedReply& r) { reported = r.response.code(); }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return reported.has_value(); }));
  EXPECT_EQ(*reported, "ZET-200");
  protos::MatchEndedArg received;
  ASSERT_TRUE(backend.WaitForRequest("metagame.matchmakingRemote.matchEnded", &received));
  ASSERT_EQ(received.loserteam_size(), 1);
  // The report names the bot by the common id too, and its skill travels beside it.
  EXPECT_EQ(received.loserteam(0).playerid(), gameplay_data::kBotPlayerId);
  EXPECT_EQ(received.loserteam(0).botskill(), "plain");
}

TEST_P(MatchServerTransportTest, SilentBackendFailsAtTheRequestTimeoutOnTheMainLoop) {
  TestBackend backend(Backend("metagame-slow", "blue"));
  std::mutex lock;
  std::condition_variable released;
  bool release = false;
  backend.onConfigGet = [&](const protos::MetagameGetArg&) {
    std::unique_lock<std::mutex> guard(lock);
    // Holds the library thread that serves the request, so no answer is sent. The predicate keeps
    // a spurious wake-up from letting it go early.
    released.wait(guard, [&] { return release; });
    return protos::MetagameGetResponse();
  };
  // Lets the held handler go however the test ends, before the backend stops.
  struct Release {
    std::function<void()> run;
    ~Release() { run(); }
  } release_at_end{[&] {
    {
      // Set under the lock, so the change can't slip in between the handler's check of the flag
      // and its going to sleep.
      std::lock_guard<std::mutex> guard(lock);
      release = true;
    }
    released.notify_all();
  }};
  ASSERT_EQ(backend.Start(), std::nullopt);
  auto& server = MakeServer("pod-3");
  ASSERT_FALSE(server.Initialize());
  ASSERT_TRUE(RunUntil([&] { return ready_ == 1; }));

  const auto start = std::chrono::steady_clock::now();
  const auto outcome = Call<protos::MetagameGetResponse>("metagame.metagameRemote.get", protos::MetagameGetArg());
  // The lower bound shows that the call waited out its limit instead of failing at once; the upper
  // bound is that of RunUntil inside Call. The clock is steady, so changes of the system time
  // don't matter.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kRequestTimeoutMs));
  ASSERT_TRUE(std::holds_alternative<RpcError>(outcome));
  EXPECT_EQ(std::get<RpcError>(outcome).code, "ZET-504");
}

TEST_F(MatchServerTest, MetricsCarryTheConstantTags) {
  StatsdCatcher agent;
  // Metrics settings are read when the server is made, so they are set before MakeServer. No
  // backend runs here: reporting doesn't wait for one.
  defines_.statsdEnabled = true;
  defines_.statsdAddr = "127.0.0.1:" + std::to_string(agent.Port());
  auto& server = MakeServer("pod-4");
  ASSERT_FALSE(server.Initialize());
  server.GetMetrics().ReportSummary("frame_time", {{"pod_name", "pod-4"}}, 0.016);
  // The datagram has the name prefixed with "soccer.", the value as a histogram ("h"), then the
  // constant tags, and last the tag given with the call.
  EXPECT_TRUE(agent.WaitForDatagram("soccer.frame_time:0.016|h|#game:soccer,serverType:game,stack:blue,pod_name:pod-4"))
      << (agent.Received().empty() ? std::string("nothing received") : agent.Received().front());
}

TEST_F(MatchServerTest, JoinFailureIsReported) {
  // A port with no listener makes the NATS connection fail, while the etcd address stays valid.
  defines_.natsAddr = "nats://127.0.0.1:" + std::to_string(veskel::cluster::testing::FreeLoopbackPort());
  auto& server = MakeServer("pod-5");
  EXPECT_TRUE(server.Initialize());
  EXPECT_EQ(LoggedTemplates(), std::vector<std::string>{"Failed to initialize veskel server! {Error}"});
}

}  // namespace
}  // namespace testing_support
