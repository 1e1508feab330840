#pragma once

// GameplayServer is the match server's gameplay server: a thin facade over
// one transport IServer. It configures the transport at construction, starts
// and listens on Initialize, polls it in Update, and wraps every registered
// handler so that its result is counted as "tessel_game_handlers" with the
// message name, status code and error text. A handler that throws is caught
// there: the message is counted with 400 (a body that does not read) or 500
// (any other failure) and dropped, so no packet ends the process. Sends go
// to each listed id through the transport; ids without a peer drop the message.
// Requests the transport forwards itself (PairForRelay) are counted the same
// way, as answered 200, once per Update for all of them.
// Transport errors are dropped silently. Main loop only.

#include <cstdint>
#include <memory>
#include <span>

#include "match/networking/gameplay_remote_config.h"
#include "match/networking/gameplay_server.h"
#include "match/networking/server.h"
#include "server/rooms/room_services.h"

namespace server::rooms {

class GameplayServer final : public networking::IGameplayServer {
 public:
  static constexpr const char* kHandlersMetric = "tessel_game_handlers";

  // REQUIRES: `server` and `metrics` outlive the facade.
  GameplayServer(networking::IServer& server, networking::NetworkingConfig networkingConfig,
                 networking::GameplayRemoteConfig gameplayRemoteConfig, IRoomMetrics& metrics);

  networking::INetworkConnectionPool* ConnectionPool() override { return &server_.ConnectionPool(); }
  networking::NetworkingConfig NetworkingConfig() const override { return networking_config_; }
  std::unique_ptr<networking::IGameplayRemoteConfig> GameplayRemoteConfig() const override {
    return std::make_unique<networking::GameplayRemoteConfig>(gameplay_remote_config_);
  }
  core::Event<networking::INetworkConnection&>& OnConnectedHandler() override { return on_connected_; }
  core::Event<networking::INetworkConnection&>& OnDisconnectedHandler() override { return on_disconnected_; }
  void DisconnectAllClients() override { server_.DisconnectAllConnections(); }
  void Update() override;
  void Initialize(int32_t port) override;
  void RegisterHandler(int16_t msgType, networking::GameNetworkMessageDelegate handler) override;
  void UnregisterHandler(int16_t msgType) override { server_.UnregisterHandler(msgType); }
  void Send(int16_t msgType, const networking::IMessageBase& message, std::span<const int32_t> connectionIds) override;
  void SendUnreliable(int16_t msgType, const networking::IMessageBase& message,
                      std::span<const int32_t> connectionIds) override;
  void Stop() override;
  bool PairForRelay(const networking::RelayPair& pair, networking::IRelayForwarder& forwarder) override {
    return server_.PairForRelay(pair, forwarder);
  }
  void UnpairForRelay(int32_t connectionId, const networking::IRelayForwarder& forwarder) override {
    server_.UnpairForRelay(connectionId, forwarder);
  }

  // Whether the last Initialize opened its port.
  bool Listening() const { return listening_; }

 private:
  // Fixed after construction.
  networking::IServer& server_;
  const networking::NetworkingConfig networking_config_;
  const networking::GameplayRemoteConfig gameplay_remote_config_;
  IRoomMetrics& metrics_;

  core::Event<networking::INetworkConnection&> on_connected_;
  core::Event<networking::INetworkConnection&> on_disconnected_;
  bool listening_ = false;
  uint64_t forwarded_counted_ = 0;  // the transport's forwarded requests already counted
};

}  // namespace server::rooms
