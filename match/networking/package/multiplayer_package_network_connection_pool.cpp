#include "match/networking/package/multiplayer_package_network_connection_pool.h"

#include "match/networking/package/multiplayer_package_network_connection_wrapper.h"
#include "match/networking/package/multiplayer_package_server.h"
#include "platform/package/package.h"

namespace package {

int32_t MultiplayerPackageNetworkConnectionPool::ConnectionsCount() const {
  return static_cast<int32_t>(mpkg::Package::Of(world_).Server().Connections().size());
}

std::shared_ptr<networking::INetworkConnection> MultiplayerPackageNetworkConnectionPool::CreateBotConnection() {
  return bots_.Create(--last_bot_id_, server_, host_);
}

std::shared_ptr<networking::INetworkConnection> MultiplayerPackageNetworkConnectionPool::FindConnection(
    int32_t connectionId) {
  if (IsBotConnectionId(connectionId)) return bots_.Create(connectionId, server_, host_);
  if (auto connection = mpkg::Package::Of(world_).Server().FindConnection(connectionId)) {
    return std::make_shared<MultiplayerPackageNetworkConnectionWrapper>(connection);
  }
  return std::make_shared<networking::NullNetworkConnection>();
}

std::vector<std::shared_ptr<networking::INetworkConnection>> MultiplayerPackageNetworkConnectionPool::Connections() {
  std::vector<std::shared_ptr<networking::INetworkConnection>> connections;
  for (const auto& [id, connection] : mpkg::Package::Of(world_).Server().Connections()) {
    connections.push_back(std::make_shared<MultiplayerPackageNetworkConnectionWrapper>(connection));
  }
  return connections;
}

}  // namespace package
