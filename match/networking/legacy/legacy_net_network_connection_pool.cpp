/*
 * Presents the server's connection list and the bot connections as one pool, reading the list at
 * each call and storing no links itself. Each lookup wraps the layer's connection anew, so two
 * lookups of one id give two objects over the same link.
 */
#include "match/networking/legacy/legacy_net_network_connection_pool.h"

#include "match/networking/legacy/legacy_net_network_connection_wrapper.h"
#include "match/networking/legacy/legacy_net_server.h"

namespace legacy {

LegacyNetNetworkConnectionPool::LegacyNetNetworkConnectionPool(LegacyNetServer& server,
                                                               networking::IBotNetworkConnectionFactory& bots,
                                                               core::CoroutineWrapper& host)
    : TransportConnectionPool(server, bots, host), server_(server) {}

int32_t LegacyNetNetworkConnectionPool::ConnectionsCount() const {
  int32_t count = 0;
  // Ended links leave null entries in the list, so its size would count too many: after two joins
  // and one leave it has two entries, but the count is 1.
  for (const auto& connection : server_.connections()) count += connection ? 1 : 0;
  return count;
}

std::shared_ptr<networking::INetworkConnection> LegacyNetNetworkConnectionPool::FindConnection(int32_t connectionId) {
  if (auto connection = server_.FindConnection(connectionId)) {
    return std::make_shared<LegacyNetNetworkConnectionWrapper>(connection);
  }
  // Reached only when the server has no link with this id.
  if (IsBotConnectionId(connectionId)) return BotConnection(connectionId);
  return std::make_shared<networking::NullNetworkConnection>();
}

std::vector<std::shared_ptr<networking::INetworkConnection>> LegacyNetNetworkConnectionPool::Connections() {
  std::vector<std::shared_ptr<networking::INetworkConnection>> connections;
  for (const auto& connection : server_.connections()) {
    connections.push_back(std::make_shared<LegacyNetNetworkConnectionWrapper>(connection));
  }
  return connections;
}

}  // namespace legacy
