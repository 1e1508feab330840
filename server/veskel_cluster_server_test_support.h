/*
 * Both Initialize overloads end in Join, which stores their arguments in public fields and returns
 * failJoin. From then on the test drives everything through discoveryListener and the done
 * callbacks kept in calls: a call stays open until the test completes it. The fields have no lock,
 * so join a helper thread before reading what it may have changed.
 */
#pragma once

// A cluster library for tests of its member: it records what it is asked and
// lets the test finish calls and deliver discovery events, as a library
// thread would.

#include <google/protobuf/message_lite.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/veskel/cluster/cluster.h"

namespace server::testing {

namespace cluster = veskel::cluster;
using cluster::Server;

class FakeCluster : public cluster::ICluster {
 public:
  struct Call {
    std::string target;
    std::string route;
    std::string bytes;
    cluster::RawDone done;
  };

  std::optional<std::string> Initialize(const cluster::NatsConfig& rpc, const cluster::SdConfig& sd, const Server& self,
                                        cluster::NativeLogLevel level, cluster::DiscoveryListener listener,
                                        const std::string&) override {
    natsConfig = rpc;
    return Join(sd, self, level, std::move(listener), "nats");
  }
  // The gRPC settings are not recorded, so natsConfig keeps its defaults on this path.
  std::optional<std::string> Initialize(const cluster::GrpcConfig&, const cluster::SdConfig& sd, const Server& self,
                                        cluster::NativeLogLevel level, cluster::DiscoveryListener listener,
                                        const std::string&) override {
    return Join(sd, self, level, std::move(listener), "grpc");
  }
  // Accepts every remote and keeps only the name it was registered under.
  std::optional<std::string> RegisterRemote(const cluster::Remote&, const std::string& name,
                                            const cluster::NameRule&) override {
    remotes.push_back(name);
    return std::nullopt;
  }
  void Rpc(const std::string& serverId, const cluster::Route& route, const google::protobuf::MessageLite& message,
           cluster::RawDone done) override {
    // Serialized at once because the message is only borrowed for the duration of the call.
    calls.push_back({serverId, route.ToString(), message.SerializeAsString(), std::move(done)});
  }
  // A count and not a flag, so that leaving the cluster twice is visible.
  void Terminate() override { ++terminated; }
  cluster::Metrics& GetMetrics() override { return metrics; }

  // Switches.
  std::optional<std::string> failJoin;

  // What was asked.
  std::string transport;
  cluster::NatsConfig natsConfig;
  cluster::SdConfig sdConfig;
  Server joinedAs;
  cluster::NativeLogLevel logLevel{};
  cluster::DiscoveryListener discoveryListener;
  std::vector<std::string> remotes;
  std::vector<Call> calls;
  int terminated = 0;
  cluster::Metrics metrics;

 private:
  std::optional<std::string> Join(const cluster::SdConfig& config, const Server& own, cluster::NativeLogLevel level,
                                  cluster::DiscoveryListener l, std::string kind) {
    transport = std::move(kind);
    sdConfig = config;
    joinedAs = own;
    logLevel = level;
    discoveryListener = std::move(l);
    // The arguments are recorded even when the join is set to fail, so a test can inspect them
    // either way.
    return failJoin;
  }
};

}  // namespace server::testing
