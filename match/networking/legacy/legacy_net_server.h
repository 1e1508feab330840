#pragma once

// LegacyNetServer is the match server's listener over the legacy layer: the
// layer's simple server with the handler properties of IServer, each called
// only when set and with a new connection wrapper. It is the only transport
// server that passes all five kinds of notice on: connects, disconnects,
// refused connects (a full server), disconnect errors (a link that timed
// out, before its disconnect) and data errors (a packet that is not whole
// messages). Messages reach one handler per id; a handler that throws or a
// malformed body is logged and the link stays up. Frame-loop only.

#include <cstdint>

#include "match/networking/legacy/legacy_net_network_connection_pool.h"
#include "match/networking/message_handlers.h"
#include "match/networking/networking_config.h"
#include "match/networking/transport_server.h"
#include "platform/legacy_net/simple_server.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace legacy {

class LegacyNetServer final : public legacy_net::SimpleServer, public networking::TransportServer {
 public:
  // REQUIRES: all three outlive the server.
  LegacyNetServer(engine::World& world, core::CoroutineWrapper& host, networking::IBotNetworkConnectionFactory& bots)
      : SimpleServer(world), pool_(*this, bots, host) {}

  networking::INetworkConnectionPool& ConnectionPool() override { return pool_; }

  void Initialize() override { SimpleServer::Initialize(); }
  bool Configure(const networking::NetworkingConfig& config) override;
  bool Listen(int32_t port) override { return SimpleServer::Listen(port); }
  void Stop() override { SimpleServer::Stop(); }
  void Update() override { SimpleServer::Update(); }
  void DisconnectAllConnections() override { SimpleServer::DisconnectAllConnections(); }
  void RegisterHandler(int16_t msgType, networking::GameNetworkMessageDelegate handler) override;
  void UnregisterHandler(int16_t msgType) override;

 protected:
  void OnConnected(const ConnectionPtr& conn) override;
  void OnDisconnected(const ConnectionPtr& conn) override;
  void OnConnectError(int32_t connectionId, uint8_t error) override;
  void OnDisconnectError(const ConnectionPtr& conn, uint8_t error) override;
  void OnDataError(const ConnectionPtr& conn, uint8_t error) override;

 private:
  LegacyNetNetworkConnectionPool pool_;
};

}  // namespace legacy
