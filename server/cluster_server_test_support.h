#pragma once

// A scripted cluster membership for tests: it records every call and the registered remote, and the test answers
// a call by running its success or failure itself, as the main loop would.

#include <optional>
#include <string>
#include <vector>

#include "server/i_cluster_server_interface.h"

namespace server::testing {

class FakeClusterServer final : public IClusterServerInterface {
 public:
  struct Call {
    std::string route;
    std::string bytes;  // the argument, serialized
    RawSuccess success;
    Failure failure;
  };

  void AddServer(const std::string&) override {}
  void RemoveServer(const std::string&) override {}
  void Destroy() override {}
  bool Initialize() override { return idTakenBy.has_value(); }
  std::optional<std::string> IdTakenBy() const override { return idTakenBy; }
  void RpcBytes(const std::string& route, const google::protobuf::MessageLite& args, RawSuccess success,
                Failure failure) override {
    calls.push_back({route, args.SerializeAsString(), std::move(success), std::move(failure)});
  }
  std::optional<std::string> RegisterRemote(const veskel::cluster::Remote& r, const std::string& name,
                                            const veskel::cluster::NameRule& rule) override {
    if (registerError) return registerError;
    remote = r;
    remoteName = name;
    routeOf = rule;
    return std::nullopt;
  }
  veskel::cluster::Metrics& GetMetrics() override { return metrics; }

  // Set: Initialize fails as when this member holds the server's id.
  std::optional<std::string> idTakenBy;

  // The registered method whose route part is `method`; null when there is none.
  const veskel::cluster::Remote::Method* Method(const std::string& method) const {
    if (!remote) return nullptr;
    for (const auto& m : remote->Methods()) {
      if (routeOf(m.name) == method) return &m;
    }
    return nullptr;
  }

  std::optional<std::string> registerError;
  std::vector<Call> calls;
  std::optional<veskel::cluster::Remote> remote;
  std::string remoteName;
  veskel::cluster::NameRule routeOf;
  veskel::cluster::Metrics metrics;
};

}  // namespace server::testing
