#include "server/cluster_configs.h"

#include <algorithm>
#include <optional>

namespace server {

namespace {

constexpr int32_t kNatsConnectionTimeoutMs = 1000;
constexpr int32_t kNatsServerShutdownDeadlineMs = 10000;
constexpr int32_t kNatsServerMaxNumberOfRpcs = 2147483647;
constexpr int32_t kNatsMaxReconnectionRetries = 3;
constexpr int32_t kNatsMaxPendingMessages = 100;
constexpr int32_t kNatsPendingMessagesPerMatch = 2;

}  // namespace

core::Parsed<ClusterConfigs> BuildClusterConfigs(const ServerDefines& defines) {
  // The settings refuse a bad port before the start; this guards settings built another way.
  const std::optional<int32_t> grpc_port = ParsePortSetting(defines.grpcPort);
  if (!grpc_port) {
    return core::Parsed<ClusterConfigs>::Failure("GAME_VESKEL_CLUSTER_RPC_SERVER_GRPC_PORT is not a port: \"" +
                                                 defines.grpcPort + "\"");
  }
  ClusterConfigs configs;
  configs.sd.endpoints = defines.etcdAddr;
  configs.sd.etcdPrefix = defines.etcdPrefix;
  configs.sd.serverTypesFilter = {kMetagameServerType};
  configs.sd.heartbeatTTLSec = defines.etcdHeartbeatTTLSec;
  configs.sd.logHeartbeat = defines.etcdLogHeartbeat;
  configs.sd.logServerSync = defines.etcdLogServerSync;
  configs.sd.logServerDetails = defines.etcdLogServerDetails;
  configs.sd.syncServersIntervalSec = defines.etcdSyncServersIntervalSec;
  configs.sd.maxNumberOfRetries = defines.etcdMaxNumberOfRetries;

  configs.nats.endpoint = defines.natsAddr;
  configs.nats.connectionTimeoutMs = kNatsConnectionTimeoutMs;
  configs.nats.requestTimeoutMs = defines.rpcReqTimeout;
  configs.nats.serverShutdownDeadlineMs = kNatsServerShutdownDeadlineMs;
  configs.nats.serverMaxNumberOfRpcs = kNatsServerMaxNumberOfRpcs;
  configs.nats.maxReconnectionRetries = kNatsMaxReconnectionRetries;
  // A burst of creates (up to a create per match the server holds, and the calls around them) waits its turn
  // instead of being dropped by the library.
  configs.nats.maxPendingMessages =
      std::max(kNatsMaxPendingMessages, kNatsPendingMessagesPerMatch * defines.maxNumberOfMatches);

  configs.grpc.host = defines.grpcHost;
  configs.grpc.port = *grpc_port;
  configs.grpc.serverShutdownDeadlineMs = defines.grpcServerShutdownDeadlineMs;
  configs.grpc.serverMaxNumberOfRpcs = defines.grpcServerMaxNumberOfRpcs;
  configs.grpc.clientRpcTimeoutMs = defines.grpcClientRpcTimeoutMs;
  return configs;
}

}  // namespace server
