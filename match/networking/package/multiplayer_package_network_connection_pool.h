#pragma once

// MultiplayerPackageNetworkConnectionPool is the connections of the world's
// package server, looked up afresh at every call, and the match server's
// bot connections (ids -1, -2, ...; every negative id is a bot id, and a
// lookup of one gives a new bot connection even when none was created). An
// id no link holds gives a null connection. Frame-loop only.

#include <cstdint>
#include <memory>
#include <vector>

#include "match/networking/transport_connection_pool.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace engine {
class World;
}  // namespace engine

namespace package {

class MultiplayerPackageServer;

class MultiplayerPackageNetworkConnectionPool final : public networking::TransportConnectionPool {
 public:
  // REQUIRES: all four outlive the pool.
  MultiplayerPackageNetworkConnectionPool(engine::World& world, MultiplayerPackageServer& server,
                                          networking::IBotNetworkConnectionFactory& bots, core::CoroutineWrapper& host);

  int32_t ConnectionsCount() const override;
  std::shared_ptr<networking::INetworkConnection> FindConnection(int32_t connectionId) override;
  std::vector<std::shared_ptr<networking::INetworkConnection>> Connections() override;

 private:
  engine::World& world_;
};

}  // namespace package
