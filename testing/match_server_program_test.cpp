// The programs on a real cluster: the match server joins, is found by the test backend and leaves on SIGTERM, and
// ends with one line when its UDP port is taken; the test backend program answers the backend routes and runs the
// telemetry collector.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/veskel/cluster/testing/cluster_test_servers.h"
#include "server/settings/server_defines.h"
#include "testing/local_match.h"
#include "testing/test_backend.h"

namespace testing_support {
namespace {

using veskel::cluster::testing::ClusterTestServers;

// A socket of `type` (SOCK_DGRAM, or SOCK_STREAM listening) on a 127.0.0.1 port the system chose, which `port`
// receives; -1 when it cannot be had.
int TakeLoopbackPort(int type, int* port) {
  const int taken = socket(AF_INET, type, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (taken < 0 || bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      (type == SOCK_STREAM && listen(taken, 1) != 0) ||
      getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (taken >= 0) close(taken);
    return -1;
  }
  *port = ntohs(address.sin_port);
  return taken;
}

// The test backend on `servers`, and the match-server program pointed at them with a short record lifetime.
class MatchServerProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestBackendOptions options;
    options.natsAddress = servers_.NatsAddress();
    options.etcdAddress = servers_.EtcdAddress();
    backend_ = std::make_unique<TestBackend>(options);
    backend_->onConfigGet = LocalConfigs(3);
    ASSERT_EQ(backend_->Start(), std::nullopt);
  }
  // Nothing listens on the scheduler's loopback port: its status calls fail at once and are only logged.
  pid_t StartProgram(const std::string& log, int port = 0, const std::vector<std::string>& settings = {},
                     const std::vector<std::string>& arguments = {}) {
    std::vector<std::string> environment = {"GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT=" + servers_.NatsAddress(),
                                            "GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS=" + servers_.EtcdAddress(),
                                            "ETCD_HEARTBEAT_TTL=2", "ETCD_SYNC_INTERVAL=1",
                                            "DRAVEL_URL=http://127.0.0.1:1"};
    environment.insert(environment.end(), settings.begin(), settings.end());
    std::vector<std::string> command = {DP_MATCH_SERVER_PROGRAM, "--listen-host", "127.0.0.1", "--listen-port",
                                        std::to_string(port)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return veskel::cluster::testing::SpawnProcess(command, environment, log);
  }

  // The id of the first match server the backend finds within `timeout`; empty when none joined.
  std::string JoinedId(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const {
    std::string id;
    veskel::cluster::testing::WaitFor(
        [&] {
          const auto servers = backend_->GameServers();
          if (!servers.empty()) id = servers.front();
          return !id.empty();
        },
        timeout);
    return id;
  }

  ClusterTestServers servers_;
  std::unique_ptr<TestBackend> backend_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The UDP port a program's log says it listens on; 0 before it said so.
int ListenedPort(const std::string& log) {
  static const std::regex line("listening on UDP port \\{Port\\}[^\\n]*\"Port\":([0-9]+)");
  std::smatch match;
  const std::string text = ReadFile(log);
  return std::regex_search(text, match, line) ? std::stoi(match[1]) : 0;
}

TEST_F(MatchServerProgramTest, JoinsTheClusterAndLeavesItOnTerminate) {
  const std::string log =
      (std::filesystem::temp_directory_path() / ("dp-match-server-" + std::to_string(getpid()) + ".log")).string();
  const pid_t program = StartProgram(log);
  const std::string id = JoinedId();
  const auto listing = servers_.Etcdctl("get --prefix soccer/servers/game/");
  const auto exit_code = veskel::cluster::testing::StopProcess(program, SIGTERM);
  ASSERT_FALSE(id.empty()) << "see " << log;
  EXPECT_EQ(id, server::MachineName() + "-" + std::to_string(ListenedPort(log))) << "the host name and its port";
  EXPECT_NE(ReadFile(log).find("in the cluster as {ServerId} at {Address}\",\"level\":\"Warning\",\"Port\":" +
                               std::to_string(ListenedPort(log)) + ",\"ServerId\":\"" + id +
                               "\",\"Address\":\"127.0.0.1:" + std::to_string(ListenedPort(log)) + "\""),
            std::string::npos)
      << ReadFile(log);
  ASSERT_TRUE(listing.has_value());
  EXPECT_NE(listing->find("soccer/servers/game/" + id), std::string::npos) << *listing;
  EXPECT_NE(listing->find("\"hostname\":\"" + server::MachineName() + "\""), std::string::npos) << *listing;
  // Where players reach it, for the backend to send them there.
  EXPECT_NE(listing->find(R"("metadata":"{\"ip\":\"127.0.0.1\",\"port\":)" + std::to_string(ListenedPort(log)) + "}"),
            std::string::npos)
      << *listing;
  EXPECT_EQ(exit_code, 0);
  EXPECT_TRUE(backend_->WaitForGameServer(id, false)) << "the record is withdrawn when the program ends";
  std::filesystem::remove(log);
}

// A server behind an address of its own (a public one, a load balancer's) sends the players there.
TEST_F(MatchServerProgramTest, ItsRecordSendsPlayersToTheHostItIsToAnnounce) {
  const std::string log =
      (std::filesystem::temp_directory_path() / ("dp-match-server-announce-" + std::to_string(getpid()) + ".log"))
          .string();
  const pid_t program = StartProgram(log, 0, {}, {"--announce-host", "play-1.example.test"});
  const std::string id = JoinedId();
  const auto listing = servers_.Etcdctl("get --prefix soccer/servers/game/");
  const auto exit_code = veskel::cluster::testing::StopProcess(program, SIGTERM);
  ASSERT_FALSE(id.empty()) << "see " << log;
  ASSERT_TRUE(listing.has_value());
  EXPECT_NE(listing->find(R"("metadata":"{\"ip\":\"play-1.example.test\",\"port\":)" +
                          std::to_string(ListenedPort(log)) + "}"),
            std::string::npos)
      << *listing;
  EXPECT_EQ(exit_code, 0);
  std::filesystem::remove(log);
}

TEST_F(MatchServerProgramTest, APortInUseEndsItWithOneLine) {
  int port = 0;
  const int taken = TakeLoopbackPort(SOCK_DGRAM, &port);
  ASSERT_GE(taken, 0);
  const std::string log =
      (std::filesystem::temp_directory_path() / ("dp-match-server-port-" + std::to_string(getpid()) + ".log")).string();

  const pid_t program = StartProgram(log, port);
  int status = 0;
  ASSERT_TRUE(veskel::cluster::testing::WaitFor([&] { return waitpid(program, &status, WNOHANG) == program; }));
  close(taken);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 71);
  std::ifstream file(log);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("cannot listen on UDP port " + std::to_string(port)), std::string::npos) << text;
  EXPECT_NE(text.find("\"listenPort\":\"" + std::to_string(port) + "\""), std::string::npos)
      << "the logged settings name the command line's port: " << text;
  EXPECT_EQ(JoinedId(std::chrono::milliseconds(500)), "") << "it never joined";
  std::filesystem::remove(log);
}

TEST_F(MatchServerProgramTest, AGrpcPortInUseEndsItWithTheClusterExitCode) {
  int number = 0;
  const int taken = TakeLoopbackPort(SOCK_STREAM, &number);
  ASSERT_GE(taken, 0);
  const std::string port = std::to_string(number);
  const std::string log =
      (std::filesystem::temp_directory_path() / ("dp-match-server-grpc-" + std::to_string(getpid()) + ".log")).string();

  const pid_t program = StartProgram(
      log, 0,
      {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_ENABLED=true", "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_HOST=127.0.0.1",
       "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT=" + port});
  int status = 0;
  ASSERT_TRUE(veskel::cluster::testing::WaitFor([&] { return waitpid(program, &status, WNOHANG) == program; }));
  close(taken);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 69) << "the help's exit code of a cluster that could not be joined";
  std::ifstream file(log);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("cannot listen for gRPC on 127.0.0.1:" + port + " (the port is in use"), std::string::npos)
      << text;
  EXPECT_NE(text.find("cannot join the cluster (gRPC on 127.0.0.1:" + port + ", etcd "), std::string::npos) << text;
  EXPECT_EQ(JoinedId(std::chrono::milliseconds(500)), "") << "it never joined";
  std::filesystem::remove(log);
}

TEST_F(MatchServerProgramTest, ItsRecordLapsesWhenItDies) {
  const pid_t program = StartProgram("/dev/null");
  const std::string id = JoinedId();
  EXPECT_EQ(veskel::cluster::testing::StopProcess(program, SIGKILL), std::nullopt);  // no chance to leave
  ASSERT_FALSE(id.empty());
  EXPECT_TRUE(backend_->WaitForGameServer(id, false));
}

std::string TempLog(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("dp-" + name + "-" + std::to_string(getpid()) + ".log")).string();
}

// A second match server of the same machine started and stopped beside the first leaves the first's record alone.
TEST_F(MatchServerProgramTest, TwoServersOfOneMachineTakeAnIdEachAndTheSecondsStopLeavesTheFirst) {
  const std::string logs[] = {TempLog("match-server-first"), TempLog("match-server-second")};
  const pid_t first = StartProgram(logs[0]);
  const std::string first_id = JoinedId();
  ASSERT_FALSE(first_id.empty()) << ReadFile(logs[0]);
  const pid_t second = StartProgram(logs[1]);
  const bool both = veskel::cluster::testing::WaitFor([&] { return backend_->GameServers().size() == 2; });
  EXPECT_EQ(veskel::cluster::testing::StopProcess(second, SIGTERM), 0);
  EXPECT_TRUE(both) << ReadFile(logs[1]);
  EXPECT_EQ(veskel::cluster::testing::WaitFor([&] { return backend_->GameServers().size() == 1; }), true);
  EXPECT_EQ(backend_->GameServers(), std::vector<std::string>{first_id});
  const auto listing = servers_.Etcdctl("get --prefix soccer/servers/game/ --keys-only");
  ASSERT_TRUE(listing.has_value());
  EXPECT_NE(listing->find("soccer/servers/game/" + first_id), std::string::npos) << *listing;
  EXPECT_EQ(veskel::cluster::testing::StopProcess(first, SIGTERM), 0);
  for (const auto& log : logs) std::filesystem::remove(log);
}

// Started while the record of a backend that was killed is still leased: the server waits, choosing again, until
// a live backend serves its configs, instead of ending when the dead one does not answer.
TEST_F(MatchServerProgramTest, AStartBesideADeadBackendsLeasedRecordWaitsForALiveOne) {
  backend_->Stop();
  TestBackendOptions dead_options;
  dead_options.natsAddress = servers_.NatsAddress();
  dead_options.etcdAddress = servers_.EtcdAddress();
  dead_options.serverId = "metagame-dead";
  dead_options.heartbeatTTLSec = 60;
  TestBackend dead(dead_options);
  ASSERT_EQ(dead.Start(), std::nullopt);
  dead.Cluster().Abandon();

  const std::string log = TempLog("match-server-dead-backend");
  const pid_t program = StartProgram(log);
  const bool told = veskel::cluster::testing::WaitFor(
      [&] { return ReadFile(log).find("The backend server found does not answer") != std::string::npos; });
  TestBackendOptions live_options = dead_options;
  live_options.serverId = "metagame-live";
  live_options.heartbeatTTLSec = 2;
  TestBackend live(live_options);
  live.onConfigGet = LocalConfigs(3);
  ASSERT_EQ(live.Start(), std::nullopt);
  const bool downloaded = live.WaitForRequest("metagame.metagameRemote.get");
  const bool running = waitpid(program, nullptr, WNOHANG) == 0;
  EXPECT_EQ(veskel::cluster::testing::StopProcess(program, SIGTERM), 0);
  EXPECT_TRUE(told) << ReadFile(log);
  EXPECT_TRUE(downloaded) << ReadFile(log);
  EXPECT_TRUE(running) << ReadFile(log);
  std::filesystem::remove(log);
}

// SIGTERM to the match server, the test backend program, NATS and etcd at once: each program still ends promptly
// (StopProcess waits a bounded time and reports a program that did not end), the server after its last line.
TEST_F(MatchServerProgramTest, EveryProgramEndsPromptlyWhenTheClusterStopsWithIt) {
  backend_->Stop();
  const std::string backend_log = TempLog("test-backend-stop");
  const pid_t backend = veskel::cluster::testing::SpawnProcess(
      {DP_TEST_BACKEND_PROGRAM, "--nats", servers_.NatsAddress(), "--etcd", servers_.EtcdAddress()}, {}, backend_log);
  const std::string log = TempLog("match-server-stop");
  const pid_t program = StartProgram(log);
  const bool ready = veskel::cluster::testing::WaitFor(
      [&] { return ReadFile(backend_log).find("request metagame.metagameRemote.get") != std::string::npos; },
      std::chrono::seconds(20));
  kill(program, SIGTERM);
  kill(backend, SIGTERM);
  servers_.StopNats();
  servers_.StopEtcd();
  const auto server_code = veskel::cluster::testing::StopProcess(program, SIGTERM);
  const auto backend_code = veskel::cluster::testing::StopProcess(backend, SIGTERM);
  EXPECT_TRUE(ready) << ReadFile(log) << ReadFile(backend_log);
  EXPECT_EQ(server_code, 0) << ReadFile(log);
  EXPECT_NE(ReadFile(log).find("Match server stopped with exit code {Code}\",\"level\":\"Warning\",\"Code\":0"),
            std::string::npos)
      << ReadFile(log);
  EXPECT_EQ(backend_code, 0) << ReadFile(backend_log);
  std::filesystem::remove(log);
  std::filesystem::remove(backend_log);
}

// Two servers given one GAME_VESKEL_SERVER_ID: the second does not start, with a line naming the id and where the
// live one is; the first keeps its record.
TEST_F(MatchServerProgramTest, ASecondServerOfALiveIdDoesNotStartAndNamesTheFirst) {
  const std::string logs[] = {TempLog("match-server-id-first"), TempLog("match-server-id-second")};
  const pid_t first = StartProgram(logs[0], 0, {"GAME_VESKEL_SERVER_ID=game-a"});
  ASSERT_EQ(JoinedId(), "game-a") << ReadFile(logs[0]);
  const pid_t second = StartProgram(logs[1], 0, {"GAME_VESKEL_SERVER_ID=game-a"});
  const std::optional<int> code = WaitForExit(second, std::chrono::seconds(20));
  EXPECT_EQ(code, 78) << "the id-taken exit code of its --help: " << ReadFile(logs[1]);
  const std::string line =
      "the server id game-a is held by a game server at 127.0.0.1:" + std::to_string(ListenedPort(logs[0])) +
      " (host " + server::MachineName() + ")";
  EXPECT_NE(ReadFile(logs[1]).find(line), std::string::npos) << ReadFile(logs[1]);
  EXPECT_NE(ReadFile(logs[1]).find("\"level\":\"Fatal\""), std::string::npos) << ReadFile(logs[1]);
  EXPECT_EQ(backend_->GameServers(), std::vector<std::string>{"game-a"});
  const auto listing = servers_.Etcdctl("get soccer/servers/game/game-a");
  ASSERT_TRUE(listing.has_value());
  EXPECT_NE(listing->find("\\\"port\\\":" + std::to_string(ListenedPort(logs[0]))), std::string::npos)
      << "the first's record, untouched: " << *listing;
  EXPECT_EQ(veskel::cluster::testing::StopProcess(first, SIGTERM), 0);
  for (const auto& log : logs) std::filesystem::remove(log);
}

// NATS and etcd frozen (connected, answering nothing) when both programs are told to stop: neither outlives its
// deadline, and neither says it stopped cleanly when it did not. The test backend's leaving hangs past it: its line
// names what did not finish, and it ends with 74. The match server's leaving gives up on each frozen link within
// about 4 s; when it does not, it is cut short the same way.
TEST_F(MatchServerProgramTest, AStopCutShortByFrozenLinksEndsWithALineAndItsExitCode) {
  backend_->Stop();
  const std::string backend_log = TempLog("test-backend-frozen");
  const pid_t backend = veskel::cluster::testing::SpawnProcess(
      {DP_TEST_BACKEND_PROGRAM, "--nats", servers_.NatsAddress(), "--etcd", servers_.EtcdAddress()}, {}, backend_log);
  const std::string log = TempLog("match-server-frozen");
  const pid_t program = StartProgram(log);
  const bool ready = veskel::cluster::testing::WaitFor(
      [&] { return ReadFile(backend_log).find("request metagame.metagameRemote.get") != std::string::npos; },
      std::chrono::seconds(20));
  servers_.Freeze();
  kill(program, SIGTERM);
  kill(backend, SIGTERM);
  // The drain (at most a second of the scheduler's last status) and the 5 s deadline, with room to spare.
  const std::optional<int> server_code = WaitForExit(program, std::chrono::seconds(12));
  const std::optional<int> backend_code = WaitForExit(backend, std::chrono::seconds(12));
  servers_.Thaw();
  EXPECT_TRUE(ready) << ReadFile(log) << ReadFile(backend_log);
  const bool cut_short = ReadFile(log).find(
                             "Match server stop cut short after {Seconds} s: {Step} did not finish\",\"level\":"
                             "\"Error\",\"Seconds\":5,\"Step\":\"leaving the cluster (withdrawing its record from "
                             "etcd, then draining its cluster link)\"") != std::string::npos;
  const bool stopped = ReadFile(log).find(
                           "Match server stopped with exit code {Code}\",\"level\":\"Warning\","
                           "\"Code\":0") != std::string::npos;
  EXPECT_TRUE(cut_short != stopped) << "one end, said once: " << ReadFile(log);
  EXPECT_EQ(server_code, cut_short ? 74 : 0) << ReadFile(log);
  EXPECT_EQ(backend_code, 74) << ReadFile(backend_log);
  EXPECT_NE(ReadFile(backend_log)
                .find("test backend stop cut short after 5 s: leaving the cluster (withdrawing its "
                      "record from etcd, then draining its cluster link) did not finish\n"),
            std::string::npos)
      << ReadFile(backend_log);
  std::filesystem::remove(log);
  std::filesystem::remove(backend_log);
}

TEST(TestBackendProgramTest, AnswersTheBackendRoutesUntilTerminated) {
  ClusterTestServers servers;
  const std::string log =
      (std::filesystem::temp_directory_path() / ("dp-test-backend-" + std::to_string(getpid()) + ".log")).string();
  const pid_t program = veskel::cluster::testing::SpawnProcess(
      {DP_TEST_BACKEND_PROGRAM, "--nats", servers.NatsAddress(), "--etcd", servers.EtcdAddress(), "--id", "mg-7"}, {},
      log);

  veskel::cluster::Cluster caller;
  std::atomic<bool> found{false};
  veskel::cluster::NatsConfig nats;
  nats.endpoint = servers.NatsAddress();
  veskel::cluster::SdConfig sd;
  sd.endpoints = servers.EtcdAddress();
  sd.etcdPrefix = "soccer/";
  sd.serverTypesFilter = {"metagame"};
  auto listener = [&](veskel::cluster::DiscoveryAction action, const veskel::cluster::Server& server) {
    if (action == veskel::cluster::DiscoveryAction::ServerAdded && server.id == "mg-7") found = true;
  };
  ASSERT_EQ(caller.Initialize(nats, sd, {"pod-9", "game", "{}", "h", false}, veskel::cluster::NativeLogLevel::Warn,
                              listener, ""),
            std::nullopt);
  EXPECT_TRUE(veskel::cluster::testing::WaitFor([&] { return found.load(); })) << "see " << log;

  std::mutex lock;
  std::optional<std::variant<protos::MetagameGetResponse, veskel::cluster::RpcError>> answer;
  veskel::cluster::RpcAs<protos::MetagameGetResponse>(caller, "mg-7", {"metagame", "metagameRemote", "get"},
                                                      protos::MetagameGetArg(), [&](auto result) {
                                                        std::lock_guard<std::mutex> guard(lock);
                                                        answer = std::move(result);
                                                      });
  EXPECT_TRUE(veskel::cluster::testing::WaitFor([&] {
    std::lock_guard<std::mutex> guard(lock);
    return answer.has_value();
  }));
  caller.Terminate();
  EXPECT_EQ(veskel::cluster::testing::StopProcess(program, SIGTERM), 0);
  ASSERT_TRUE(answer.has_value());
  ASSERT_TRUE(std::holds_alternative<protos::MetagameGetResponse>(*answer))
      << std::get<veskel::cluster::RpcError>(*answer).ToString();
  EXPECT_EQ(std::get<protos::MetagameGetResponse>(*answer).code(), "ZET-200");
  std::filesystem::remove(log);
}

// How many lines of the file at `path` hold `text`.
int LinesWith(const std::string& path, const std::string& text) {
  std::ifstream file(path);
  int count = 0;
  for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

// A backend frozen longer than its lease (SIGSTOP, as a process that stalls) finds its record gone with the lease
// when it runs again: it announces itself again under a new lease, says so in one Warning and logs no Error about a
// record that is its own.
TEST(TestBackendProgramTest, AFreezeLongerThanItsLeaseEndsInOneWarningAndItsRecordBack) {
  ClusterTestServers servers;
  const std::string log =
      (std::filesystem::temp_directory_path() / ("dp-test-backend-frozen-" + std::to_string(getpid()) + ".log"))
          .string();
  std::filesystem::remove(log);
  const pid_t program = veskel::cluster::testing::SpawnProcess(
      {DP_TEST_BACKEND_PROGRAM, "--nats", servers.NatsAddress(), "--etcd", servers.EtcdAddress(), "--id", "mg-8"}, {},
      log);
  const auto listed = [&servers] {
    const auto keys = servers.Etcdctl("get --prefix soccer/servers/metagame/ --keys-only");
    return keys.has_value() && keys->find("soccer/servers/metagame/mg-8") != std::string::npos;
  };
  // Why 30 s: the program's lease is 10 s; it lapses within that of the freeze, and the record goes with it.
  constexpr auto kLeaseBound = std::chrono::seconds(30);
  EXPECT_TRUE(veskel::cluster::testing::WaitFor(listed)) << "see " << log;
  ASSERT_EQ(::kill(program, SIGSTOP), 0);
  const bool lapsed = veskel::cluster::testing::WaitFor([&] { return !listed(); }, kLeaseBound);
  ASSERT_EQ(::kill(program, SIGCONT), 0);
  EXPECT_TRUE(lapsed) << "the record outlived its lease";
  EXPECT_TRUE(veskel::cluster::testing::WaitFor(
      [&] { return listed() && LinesWith(log, "lease lapsed; announced again") > 0; }, kLeaseBound))
      << "see " << log;
  EXPECT_EQ(veskel::cluster::testing::StopProcess(program, SIGTERM), 0);
  EXPECT_EQ(LinesWith(log, "lease lapsed; announced again"), 1) << ReadFile(log);
  EXPECT_EQ(LinesWith(log, "] error: "), 0) << ReadFile(log);
  if (!::testing::Test::HasFailure()) std::filesystem::remove(log);
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The client's boot against the test backend program's collector, given the address the program prints and the same
// with a "/" after it: every event the client sends arrives, the analytics module's included, and the program's
// summary counts them all. The program's
// own lines go to standard error; its standard output holds none.
TEST(TestBackendProgramTest, RunsTheCollectorTheClientDeliversTo) {
  const auto folder = std::filesystem::temp_directory_path() / ("dp-collector-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string log = (folder / "backend.log").string();
  const std::string out = (folder / "backend.out").string();
  const pid_t program = veskel::cluster::testing::SpawnProcess(
      {DP_TEST_BACKEND_PROGRAM, "--port", "0", "--collector-port", "0"}, {}, log, out);
  std::smatch match;
  const std::regex address("telemetry collector on (http://127\\.0\\.0\\.1:[0-9]+)\n");
  std::string text;
  EXPECT_TRUE(veskel::cluster::testing::WaitFor([&] {
    text = ReadAll(log);
    return std::regex_search(text, match, address);
  })) << text;
  size_t delivered = 0;
  if (!match.empty()) {
    const std::string url = match[1];
    for (const std::string& given : {url, url + "/"}) {
      SCOPED_TRACE(given);
      const std::string client_log = (folder / "client.log").string();
      const pid_t client = veskel::cluster::testing::SpawnProcess({DP_CLIENT_PROGRAM, "--boot"},
                                                                  {"DUELPITCH_COLLECTOR_URL=" + given}, client_log);
      EXPECT_EQ(WaitForExit(client, std::chrono::minutes(2)), 0) << ReadAll(client_log);
      std::string lines;
      for (const std::string& line : PrintedLines(client_log)) lines += line + "\n";
      const std::regex sent(
          "telemetry sent to [^:]+:[^:]+:[0-9]+/?: ([0-9]+) events delivered, 0 dropped, 0 undelivered");
      std::smatch counted;
      if (!std::regex_search(lines, counted, sent)) {
        ADD_FAILURE() << "no delivery line: " << lines;
        continue;
      }
      EXPECT_GT(std::stoul(counted[1]), 0u) << lines;
      delivered += std::stoul(counted[1]);
    }
  }
  EXPECT_EQ(veskel::cluster::testing::StopProcess(program, SIGTERM), 0);
  const std::regex summary(
      "telemetry collector received ([0-9]+) events in [0-9]+ batches \\(([0-9]+) analytics, "
      "[0-9]+ monitoring, [0-9]+ crash, [0-9]+ attribution, [0-9]+ social\\), 0 dropped\n");
  text = ReadAll(log);
  std::smatch counted;
  ASSERT_TRUE(std::regex_search(text, counted, summary)) << text;
  EXPECT_EQ(std::stoul(counted[1]), delivered) << text;
  // The analytics module's own events (the session's start and close among them) go there too.
  EXPECT_GT(std::stoul(counted[2]), 0u) << text;
  EXPECT_EQ(ReadAll(out), "");
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

// The README's three commands: the cluster, the test backend program and the match server program, run by hand;
// the server downloads its configs from the backend program and listens, and drains on SIGTERM. Over either
// transport: NATS, or gRPC with the backend's --cluster-rpc grpc and the server's useGRPC.
TEST(TestBackendProgramTest, ServesTheConfigsOfAMatchServerRunByHand) {
  veskel::cluster::testing::ClusterTestServers servers;
  const struct {
    std::string name;
    std::vector<std::string> backendOptions;
    std::vector<std::string> serverSettings;
  } transports[] = {
      {"nats",
       {"--nats", servers.NatsAddress()},
       {"GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT=" + servers.NatsAddress()}},
      {"grpc",
       {"--cluster-rpc", "grpc"},
       {"GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_ENABLED=true", "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_HOST=127.0.0.1",
        "GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT=0"}},
  };
  for (const auto& transport : transports) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("dp-by-hand-" + transport.name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string backend_log = (folder / "backend.log").string();
    const std::string server_log = (folder / "server.log").string();
    std::vector<std::string> backend_argv = {DP_TEST_BACKEND_PROGRAM, "--etcd", servers.EtcdAddress(), "--prefix",
                                             transport.name + "/"};
    backend_argv.insert(backend_argv.end(), transport.backendOptions.begin(), transport.backendOptions.end());
    const pid_t backend = veskel::cluster::testing::SpawnProcess(backend_argv, {}, backend_log);
    EXPECT_TRUE(veskel::cluster::testing::WaitFor([&] {
      return ReadAll(backend_log).find("joined") != std::string::npos;
    })) << ReadAll(backend_log);
    std::vector<std::string> settings = {"GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS=" + servers.EtcdAddress(),
                                         "GAME_VESKEL_CLUSTER_SD_ETCD_PREFIX=" + transport.name + "/",
                                         "DRAVEL_URL=http://127.0.0.1:1"};
    settings.insert(settings.end(), transport.serverSettings.begin(), transport.serverSettings.end());
    const pid_t server = veskel::cluster::testing::SpawnProcess(
        {DP_MATCH_SERVER_PROGRAM, "--listen-host", "127.0.0.1", "--listen-port", "0"}, settings, server_log);
    EXPECT_TRUE(veskel::cluster::testing::WaitFor(
        [&] { return ReadAll(backend_log).find("request metagame.metagameRemote.get") != std::string::npos; },
        std::chrono::seconds(20)))
        << transport.name << ": " << ReadAll(backend_log) << ReadAll(server_log);
    EXPECT_TRUE(veskel::cluster::testing::WaitFor(
        [&] { return ReadAll(server_log).find("Match server listening on UDP port") != std::string::npos; },
        std::chrono::seconds(20)))
        << ReadAll(server_log);
    EXPECT_EQ(veskel::cluster::testing::StopProcess(server, SIGTERM), 0) << ReadAll(server_log);
    EXPECT_EQ(veskel::cluster::testing::StopProcess(backend, SIGTERM), 0);
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace testing_support
