/*
 * Routes encoded bodies between the two sides of a local match by looking up a handler table and
 * dispatching within the call. Connect opens a client table under the new connection's id, and
 * client handlers can be registered only while that table exists. Both directions check for a
 * handler before they wrap the bytes in a message, so a missing handler and a malformed body are
 * logged differently.
 */
#include "match/networking/loopback.h"

#include <cassert>
#include <string>

#include "core/logging/logger.h"
#include "match/networking/local_network_connection.h"
#include "match/networking/packet_framing.h"

namespace networking {

std::optional<std::vector<uint8_t>> EncodeLocalBody(const IMessageBase& body) { return EncodeLoopbackBody(body); }

std::shared_ptr<INetworkConnection> Loopback::Connect() {
  assert(pool_ != nullptr);
  std::shared_ptr<INetworkConnection> connection = pool_->CreateConnection();
  // Indexing creates the empty table. Without it On would ignore each handler for this id, and
  // DeliverToClient would report the connection as unknown.
  client_tables_[connection->connectionId()];
  return connection;
}

void Loopback::On(const INetworkConnection& connection, int16_t type, ClientHandler callback) {
  const auto table = client_tables_.find(connection.connectionId());
  if (table != client_tables_.end()) table->second.Register(type, std::move(callback));
}

void Loopback::RemoveHandler(const INetworkConnection& connection, int16_t type) {
  const auto table = client_tables_.find(connection.connectionId());
  if (table != client_tables_.end()) table->second.Unregister(type);
}

void Loopback::SendFromConnection(const std::shared_ptr<INetworkConnection>& from, int16_t type,
                                  const IMessageBase& message) {
  // The bytes live until the end of this statement, which is long enough for the span because
  // delivery finishes before DeliverToServer returns.
  if (std::optional<std::vector<uint8_t>> body = EncodeLocalBody(message)) DeliverToServer(from, type, *body);
}

void Loopback::SendToConnection(const INetworkConnection& to, int16_t type, const IMessageBase& message) {
  if (std::optional<std::vector<uint8_t>> body = EncodeLocalBody(message)) {
    DeliverToClient(to.connectionId(), type, *body);
  }
}

void Loopback::DeliverToServer(const std::shared_ptr<INetworkConnection>& from, int16_t type,
                               std::span<const uint8_t> body) {
  assert(from != nullptr);
  if (!server_table_.Contains(type)) {
    core::Logger::LogError("Local Server is not registered for message type = {messageType}", type);
    return;
  }
  // The server handler sees the sender as the message's connection, so it can answer by that
  // connection's id.
  GenericNetworkMessage message(std::make_shared<LegacyNetNetworkMessageWrapper>(type, body, from), from);
  std::string error;
  if (server_table_.Dispatch(type, &error, message) == DispatchOutcome::Malformed) {
    core::Logger::LogWarning("Local Server dropped a malformed message type = {messageType}: {error}", type, error);
  }
}

void Loopback::DeliverToClient(int32_t connectionId, int16_t type, std::span<const uint8_t> body) {
  // Looked up at delivery, not at the send: a client that disconnects while a message is pending
  // makes it end here with a logged error.
  const auto table = client_tables_.find(connectionId);
  if (table == client_tables_.end()) {
    core::Logger::LogError("Local Server doesn't know about connid = {connectionId}", connectionId);
    return;
  }
  if (!table->second.Contains(type)) {
    core::Logger::LogError("Client Handler on Local Server is not registered for message type = {messageType}", type);
    return;
  }
  // A copy of the table: the handler may disconnect its own client.
  const HandlerTable<ClientHandler> handlers = table->second;
  // A client handler gets a null connection here, unlike a server handler, which gets the real
  // sender.
  LegacyNetNetworkMessageWrapper message(type, body, std::make_shared<NullNetworkConnection>());
  std::string error;
  if (handlers.Dispatch(type, &error, message) == DispatchOutcome::Malformed) {
    core::Logger::LogWarning("Local client dropped a malformed message type = {messageType}: {error}", type, error);
  }
}

}  // namespace networking
