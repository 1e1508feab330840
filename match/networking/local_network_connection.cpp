/*
 * Gives the server its end of each in-process connection and keeps the table that maps ids to
 * them. Real connections defer their bytes to the loop-back, while bots and unknown ids resolve to
 * null connections, so a caller of FindConnection need not test for a missing entry.
 */
#include "match/networking/local_network_connection.h"

#include <optional>
#include <utility>

#include "core/coroutine_wrapper.h"
#include "match/networking/loopback.h"

namespace networking {

LocalNetworkConnection::LocalNetworkConnection(int32_t connection_id, Loopback& loopback, core::CoroutineWrapper& host)
    : connection_id_(connection_id), loopback_(loopback), host_(host) {}

bool LocalNetworkConnection::Send(int16_t msgType, const IMessageBase& msg) {
  std::optional<std::vector<uint8_t>> body = EncodeLocalBody(msg);
  if (!body) return false;
  // Captures the id and not this, so the connection may be destroyed while the send is pending.
  host_.DispatchAsync(
      [life = loopback_.LifeToken(), loopback = &loopback_, id = connection_id_, msgType, body = std::move(*body)] {
        if (!life.expired()) loopback->DeliverToClient(id, msgType, body);
      },
      0.0f);
  return true;
}

std::shared_ptr<INetworkConnection> LocalNetworkConnectionPool::CreateBotConnection() {
  auto bot = std::make_shared<NullNetworkConnection>();
  table_[bot->connectionId()] = bot;
  return bot;
}

std::shared_ptr<INetworkConnection> LocalNetworkConnectionPool::FindConnection(int32_t connectionId) {
  const auto entry = table_.find(connectionId);
  if (entry != table_.end()) return entry->second;
  // Not entered in the table, so looking up an unknown id leaves the count and Connections
  // unchanged.
  return std::make_shared<NullNetworkConnection>();
}

std::vector<std::shared_ptr<INetworkConnection>> LocalNetworkConnectionPool::Connections() {
  std::vector<std::shared_ptr<INetworkConnection>> connections;
  connections.reserve(table_.size());
  for (const auto& [id, connection] : table_) connections.push_back(connection);
  return connections;
}

std::shared_ptr<LocalNetworkConnection> LocalNetworkConnectionPool::CreateConnection() {
  // The increment comes first, so 0 stays free for the bot entry. Ids are not reused: after 1 and
  // 2, destroying 2 still makes the next one 3.
  auto connection = std::make_shared<LocalNetworkConnection>(++last_id_, loopback_, host_);
  table_[connection->connectionId()] = connection;
  return connection;
}

}  // namespace networking
