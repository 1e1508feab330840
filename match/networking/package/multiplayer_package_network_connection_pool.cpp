/*
 * Answers look-ups from the package server's live connections and wraps each one anew, keeping no
 * list of its own. Making a wrapper authenticates its connection, so finding or listing a link
 * also lets its envelopes in.
 */
#include "match/networking/package/multiplayer_package_network_connection_pool.h"

#include "match/networking/package/multiplayer_package_network_connection_wrapper.h"
#include "match/networking/package/multiplayer_package_server.h"
#include "platform/package/package.h"

namespace package {

MultiplayerPackageNetworkConnectionPool::MultiplayerPackageNetworkConnectionPool(
    engine::World& world, MultiplayerPackageServer& server, networking::IBotNetworkConnectionFactory& bots,
    core::CoroutineWrapper& host)
    : TransportConnectionPool(server, bots, host), world_(world) {}

// Bots are not counted, in line with Connections, which leaves them out as well.
int32_t MultiplayerPackageNetworkConnectionPool::ConnectionsCount() const {
  return static_cast<int32_t>(mpkg::Package::Of(world_).Server().Connections().size());
}

std::shared_ptr<networking::INetworkConnection> MultiplayerPackageNetworkConnectionPool::FindConnection(
    int32_t connectionId) {
  // Negative ids are answered before the package is asked, so they cannot reach its links.
  if (IsBotConnectionId(connectionId)) return BotConnection(connectionId);
  if (auto connection = mpkg::Package::Of(world_).Server().FindConnection(connectionId)) {
    return std::make_shared<MultiplayerPackageNetworkConnectionWrapper>(connection);
  }
  // Callers get an object for an unknown link id, so they can call it without a null test.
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
