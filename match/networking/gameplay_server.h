#pragma once

// IGameplayServer is the transport facade the match routers use on the
// server side: a handler per message id, sends to lists of connection ids,
// and the connection events. The match-server process puts its own facade
// over a transport IServer; matches inside the client use
// LocalGameplayServer (local_gameplay_server.h). No operation reports a
// failure: sends to ids nobody holds are absorbed by null connections.
// Beside it: NullGameplayServer, which does nothing. Frame-loop only.

#include <cstdint>
#include <memory>
#include <span>

#include "core/event.h"
#include "match/networking/gameplay_remote_config.h"
#include "match/networking/message_handlers.h"
#include "match/networking/network_connection_pool.h"
#include "match/networking/networking_config.h"
#include "match/networking/server.h"

namespace networking {

class IGameplayServer {
 public:
  virtual ~IGameplayServer() = default;

  // The server's pool; null for a server that has none (its users ask it for nothing).
  virtual INetworkConnectionPool* ConnectionPool() = 0;
  // A new object at every call.
  virtual networking::NetworkingConfig NetworkingConfig() const = 0;
  virtual std::unique_ptr<IGameplayRemoteConfig> GameplayRemoteConfig() const = 0;
  virtual core::Event<INetworkConnection&>& OnConnectedHandler() = 0;
  virtual core::Event<INetworkConnection&>& OnDisconnectedHandler() = 0;
  virtual void DisconnectAllClients() = 0;
  virtual void Update() = 0;
  virtual void Initialize(int32_t port) = 0;
  // One handler per id; registering an id again replaces its handler.
  virtual void RegisterHandler(int16_t msgType, GameNetworkMessageDelegate handler) = 0;
  virtual void UnregisterHandler(int16_t msgType) = 0;
  // Sends `message` to each id in order (reliable channel).
  virtual void Send(int16_t msgType, const IMessageBase& message, std::span<const int32_t> connectionIds) = 0;
  // The same on the unreliable channel.
  virtual void SendUnreliable(int16_t msgType, const IMessageBase& message, std::span<const int32_t> connectionIds) = 0;
  virtual void Stop() = 0;
  // As IServer's; a server without a transport of its own pairs nothing.
  virtual bool PairForRelay(const RelayPair& /*pair*/, IRelayForwarder& /*forwarder*/) { return false; }
  virtual void UnpairForRelay(int32_t /*connectionId*/, const IRelayForwarder& /*forwarder*/) {}
};

// Holds its event subscribers and nothing else; both configuration reads
// give new objects, as the local server's do: the default networking
// settings and the tolerances stored in the preferences (their defaults
// where none is stored).
class NullGameplayServer final : public IGameplayServer {
 public:
  // REQUIRES: `preferences` outlives the server.
  explicit NullGameplayServer(const engine::Preferences& preferences) : preferences_(preferences) {}

  INetworkConnectionPool* ConnectionPool() override { return nullptr; }
  networking::NetworkingConfig NetworkingConfig() const override { return networking::NetworkingConfig(); }
  std::unique_ptr<IGameplayRemoteConfig> GameplayRemoteConfig() const override {
    return std::make_unique<networking::GameplayRemoteConfig>(preferences_);
  }
  core::Event<INetworkConnection&>& OnConnectedHandler() override { return on_connected_; }
  core::Event<INetworkConnection&>& OnDisconnectedHandler() override { return on_disconnected_; }
  void DisconnectAllClients() override {}
  void Update() override {}
  void Initialize(int32_t) override {}
  void RegisterHandler(int16_t, GameNetworkMessageDelegate) override {}
  void UnregisterHandler(int16_t) override {}
  void Send(int16_t, const IMessageBase&, std::span<const int32_t>) override {}
  void SendUnreliable(int16_t, const IMessageBase&, std::span<const int32_t>) override {}
  void Stop() override {}

 private:
  const engine::Preferences& preferences_;
  core::Event<INetworkConnection&> on_connected_;
  core::Event<INetworkConnection&> on_disconnected_;
};

}  // namespace networking
