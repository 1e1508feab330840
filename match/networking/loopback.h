#pragma once

// Loopback is the in-process wire between LocalClients and the local
// gameplay server of one match inside the client: a handler table per
// connected client and one for the server. Every message travels as bytes:
// its body is written with the LegacyNet encoding (no id, no length) and the
// receiving handler reads it back through a fresh reader, exactly as over a
// network; nothing is lost and nothing leaves the process. The Send* calls
// deliver at once; the one-frame delays belong to LocalClient (client to
// server) and to LocalNetworkConnection and LocalGameplayServer (server to
// client). A message without a handler, or to a connection without a client
// table, is logged and dropped; a malformed body is dropped before its
// handler goes on. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "match/networking/message_handlers.h"
#include "match/networking/network_connection.h"

namespace networking {

class LocalNetworkConnectionPool;

// A body already encoded: it writes its bytes as they are and reads nothing.
// The in-process transport encodes a body when it is sent, so what arrives is
// the body as it was then, whatever becomes of the sender's object.
class EncodedBody final : public IMessageBase {
 public:
  explicit EncodedBody(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  void Serialize(INetworkWriter& writer) const override { writer.Write(std::span<const uint8_t>(bytes_)); }
  void Deserialize(INetworkReader&) override {}

 private:
  std::vector<uint8_t> bytes_;
};

// The body's bytes as the in-process transport carries them, or nullopt
// (logged by the writer) when the body cannot be encoded.
std::optional<std::vector<uint8_t>> EncodeLocalBody(const IMessageBase& body);

class Loopback {
 public:
  using ClientHandler = std::function<void(INetworkMessage& message)>;

  Loopback() = default;
  Loopback(const Loopback&) = delete;
  Loopback& operator=(const Loopback&) = delete;

  // Keeps the server's pool. REQUIRES: `pool` outlives the loop-back.
  void SetupLoopback(LocalNetworkConnectionPool& pool) { pool_ = &pool; }

  // A new connection of the pool (ids 1, 2, ...) with an empty client table.
  // REQUIRES: SetupLoopback was called.
  std::shared_ptr<INetworkConnection> Connect();
  // Removes the connection's client table; the connection stays in the pool.
  void Disconnect(const INetworkConnection& connection) { client_tables_.erase(connection.connectionId()); }

  // Sets the client handler of `type` for `connection`, replacing an earlier
  // one; nothing when the connection has no client table.
  void On(const INetworkConnection& connection, int16_t type, ClientHandler callback);
  template <typename T>
  void On(const INetworkConnection& connection, int16_t type, std::function<void(const T&)> callback) {
    On(connection, type, [callback = std::move(callback)](INetworkMessage& m) { callback(m.ReadMessage<T>()); });
  }
  // Removes that entry when both the table and the entry exist.
  void RemoveHandler(const INetworkConnection& connection, int16_t type);

  // The server handler of `type`, replacing an earlier one.
  void On(int16_t type, GameNetworkMessageDelegate callback) { server_table_.Register(type, std::move(callback)); }
  void RemoveHandler(int16_t type) { server_table_.Unregister(type); }
  const ServerHandlerTable& ServerHandlers() const { return server_table_; }
  bool HasClientTable(int32_t connectionId) const { return client_tables_.contains(connectionId); }

  // Client to server, at once: the server handler of `type` gets the body
  // with `from` as its connection. REQUIRES: `from` is not null.
  void SendFromConnection(const std::shared_ptr<INetworkConnection>& from, int16_t type, const IMessageBase& message);
  // Server to client, at once: the client handler of `type` of the connection.
  void SendToConnection(const INetworkConnection& to, int16_t type, const IMessageBase& message);

  // The same two deliveries for bodies already encoded.
  void DeliverToServer(const std::shared_ptr<INetworkConnection>& from, int16_t type, std::span<const uint8_t> body);
  void DeliverToClient(int32_t connectionId, int16_t type, std::span<const uint8_t> body);

  // Expires with the loop-back: deferred deliveries check it before they run.
  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  // Frame-loop state.
  LocalNetworkConnectionPool* pool_ = nullptr;
  std::map<int32_t, HandlerTable<ClientHandler>> client_tables_;
  ServerHandlerTable server_table_;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

}  // namespace networking
