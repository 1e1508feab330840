#pragma once

// MultiplayerPackageServer is the match server's listener over the world's
// multiplayer package: at most 32 links, every message an envelope. The
// package's notices reach the handler properties from the package's update
// (MultiplayerPackageUpdater, after every frame), each only when set:
// connects and disconnects with a new connection wrapper, error bytes
// through OnDataErrorHandler, envelopes through one handler per id (an id
// without handler is logged to the engine's console). The package takes
// envelopes only from a connection that OnConnectedHandler's wrapper has
// authenticated. OnConnectErrorHandler and OnDisconnectErrorHandler are
// never called. Update does nothing: the updater drives the package.
// Frame-loop only.

#include <cstdint>

#include "match/networking/message_handlers.h"
#include "match/networking/networking_config.h"
#include "match/networking/package/multiplayer_package_network_connection_pool.h"
#include "match/networking/transport_server.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace engine {
class World;
}  // namespace engine

namespace mpkg {
struct Notice;
}  // namespace mpkg

namespace package {

class MultiplayerPackageServer final : public networking::TransportServer {
 public:
  // REQUIRES: all three outlive the server.
  MultiplayerPackageServer(engine::World& world, core::CoroutineWrapper& host,
                           networking::IBotNetworkConnectionFactory& bots)
      : world_(world), pool_(world, *this, bots, host) {}
  ~MultiplayerPackageServer() override;
  MultiplayerPackageServer(const MultiplayerPackageServer&) = delete;
  MultiplayerPackageServer& operator=(const MultiplayerPackageServer&) = delete;

  networking::INetworkConnectionPool& ConnectionPool() override { return pool_; }

  void Initialize() override {}
  bool Configure(const networking::NetworkingConfig& config) override {
    config_ = config;
    return true;
  }
  // Installs the package's transport when the world has none (throws
  // std::logic_error when it has one of another kind), sets its port (0:
  // one the system chooses) and starts the package server.
  bool Listen(int32_t port) override;
  void Stop() override;
  void Update() override {}
  void DisconnectAllConnections() override;

  const networking::NetworkingConfig& Config() const { return config_; }
  // The port listened on, 0 when not listening.
  uint16_t ListeningPort() const;

 private:
  void OnEnvelope(const mpkg::Notice& notice);

  engine::World& world_;
  networking::NetworkingConfig config_;
  MultiplayerPackageNetworkConnectionPool pool_;
};

}  // namespace package
