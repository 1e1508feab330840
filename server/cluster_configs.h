#pragma once

// ClusterConfigs are the three configurations with which the match server joins the backend's cluster (service
// discovery, NATS and gRPC), built from its settings; the NATS limits that no setting covers are fixed here.

#include <string>

#include "core/base/parsed.h"
#include "platform/veskel/cluster/cluster_types.h"
#include "server/settings/server_defines.h"

namespace server {

// The only server type whose members the match server watches.
inline constexpr const char* kMetagameServerType = "metagame";

struct ClusterConfigs {
  veskel::cluster::SdConfig sd;
  veskel::cluster::NatsConfig nats;
  veskel::cluster::GrpcConfig grpc;
};

// Success: the configurations. Failure: an error text when `grpcPort` is not a decimal integer.
core::Parsed<ClusterConfigs> BuildClusterConfigs(const ServerDefines& defines);

}  // namespace server
