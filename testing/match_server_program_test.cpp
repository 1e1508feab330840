// The match-server program joins a real cluster, is found by the test backend, and leaves it on SIGTERM.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "platform/veskel/cluster/testing/cluster_test_servers.h"
#include "server/server_defines.h"
#include "testing/test_backend.h"

namespace testing_support {
namespace {

using veskel::cluster::testing::ClusterTestServers;

TEST(MatchServerProgramTest, JoinsTheClusterAndLeavesItOnTerminate) {
  ClusterTestServers servers;
  TestBackendOptions options;
  options.natsAddress = servers.NatsAddress();
  options.etcdAddress = servers.EtcdAddress();
  TestBackend backend(options);
  ASSERT_EQ(backend.Start(), std::nullopt);

  const std::string log =
      (std::filesystem::temp_directory_path() / ("dp-match-server-" + std::to_string(getpid()) + ".log")).string();
  const pid_t program =
      veskel::cluster::testing::SpawnProcess({DP_MATCH_SERVER_PROGRAM},
                                             {"GAME_VESKEL_CLUSTER_RPC_SERVER_NATS_CONNECT=" + servers.NatsAddress(),
                                              "GAME_VESKEL_CLUSTER_SD_ETCD_ENDPOINTS=" + servers.EtcdAddress(),
                                              "ETCD_HEARTBEAT_TTL=2", "ETCD_SYNC_INTERVAL=1"},
                                             log);
  const std::string id = server::MachineName();
  const bool joined = backend.WaitForGameServer(id, true);
  const auto listing = servers.Etcdctl("get --prefix soccer/servers/game/");
  const auto exit_code = veskel::cluster::testing::StopProcess(program, SIGTERM);
  EXPECT_TRUE(joined) << "see " << log;
  ASSERT_TRUE(listing.has_value());
  EXPECT_NE(listing->find("soccer/servers/game/" + id), std::string::npos) << *listing;
  EXPECT_EQ(exit_code, 0);
  EXPECT_TRUE(backend.WaitForGameServer(id, false)) << "the record is withdrawn when the program ends";
  std::filesystem::remove(log);
}

}  // namespace
}  // namespace testing_support
