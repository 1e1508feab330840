#pragma once

// NullServer is the transport server that does nothing: Configure and Listen
// answer true, the other operations return at once, registering a handler
// keeps nothing, and the handler properties and the (null) pool are plain
// storage.

#include "match/networking/transport_server.h"

namespace networking {

class NullServer final : public TransportServer {
 public:
  INetworkConnectionPool& ConnectionPool() override { return pool_; }

  void Initialize() override {}
  bool Configure(const NetworkingConfig&) override { return true; }
  bool Listen(int32_t) override { return true; }
  void Stop() override {}
  void Update() override {}
  void DisconnectAllConnections() override {}
  void UnregisterHandler(int16_t) override {}
  void RegisterHandler(int16_t, GameNetworkMessageDelegate) override {}

 private:
  NullNetworkConnectionPool pool_;
};

}  // namespace networking
