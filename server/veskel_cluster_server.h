#pragma once

// VeskelClusterServer makes the match server a member of the backend's cluster, as a server of type "game" whose
// record's metadata announces where players reach its rooms (match_address.h). It refuses to join under an id that a
// live record of another member holds (IdTakenBy says by whom). It lists the discovered backend servers of type
// "metagame" whose metadata names the same stack (a metadata without "stack" counts as "default"), runs the ready
// action once on the main loop when the first one appears, sends each call to one listed server chosen at random (and
// on to another one while the chosen one has nobody listening), and reports metrics to statsd when enabled. Every
// call's outcome reaches its caller on the main loop through the dispatcher; nothing is thrown, and every failure is
// logged as "Failed to RPC route: {Route}, error: {Error}" before it is handed on.
//
// Threads: discovery events arrive on the cluster library's threads and only touch the list under its lock; every
// other operation belongs to the main loop.

#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/veskel/cluster/cluster.h"
#include "server/cluster_configs.h"
#include "server/i_cluster_server_interface.h"
#include "server/match_address.h"
#include "server/settings/server_defines.h"

namespace services {
class DispatchQueue;
}

namespace server {

class VeskelClusterServer final : public IClusterServerInterface {
 public:
  // The own record's server type.
  static constexpr const char* kServerType = "game";

  // `address`: where players reach this server's rooms, announced in its record (none: metadata "{}"); `ready` runs
  // once, on the main loop, at the first matching backend server; `mainLoop` is the world's dispatcher queue;
  // `cluster` is the library the membership runs on; `seed` drives the choice of target.
  VeskelClusterServer(ClusterConfigs configs, ServerDefines defines, std::string serverId,
                      std::optional<MatchAddress> address, std::function<void()> ready,
                      std::shared_ptr<services::DispatchQueue> mainLoop,
                      std::unique_ptr<veskel::cluster::ICluster> cluster, uint32_t seed = std::random_device{}());
  ~VeskelClusterServer() override;

  void AddServer(const std::string& serverId) override;
  void RemoveServer(const std::string& serverId) override;
  void Destroy() override;
  bool Initialize() override;
  std::optional<std::string> IdTakenBy() const override;
  void RpcBytes(const std::string& route, const google::protobuf::MessageLite& args, RawSuccess success,
                Failure failure) override;
  std::optional<std::string> RegisterRemote(const veskel::cluster::Remote& remote, const std::string& name,
                                            const veskel::cluster::NameRule& rule) override;
  veskel::cluster::Metrics& GetMetrics() override { return cluster_->GetMetrics(); }

  // Test hooks.
  std::vector<std::string> ValidServers() const;

 private:
  void OnDiscovery(veskel::cluster::DiscoveryAction action, const veskel::cluster::Server& server);
  std::optional<std::string> AddStatsdReporter();
  // Calls one listed server not in `tried`; one that nobody listens for passes the call on to another.
  void CallOne(const veskel::cluster::Route& parsed, const std::string& route,
               std::shared_ptr<google::protobuf::MessageLite> args, std::vector<std::string> tried, RawSuccess success,
               Failure failure);

  // Fixed after construction.
  const ClusterConfigs configs_;
  const ServerDefines defines_;
  const veskel::cluster::Server server_;
  const std::shared_ptr<services::DispatchQueue> main_loop_;
  const std::unique_ptr<veskel::cluster::ICluster> cluster_;

  // Shared with the library's threads, under lock_.
  mutable std::mutex lock_;
  std::vector<std::string> validServers_;
  std::function<void()> ready_;
  std::mt19937 random_;
  bool joined_ = false;
  // Main loop: the member whose record held this server's id at its last Initialize.
  std::optional<std::string> id_taken_by_;
  // Main loop: gone with this object, so that a call passed on after it left finds nothing.
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace server
