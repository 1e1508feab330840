#pragma once

// LocalGameplayServer is the gameplay server of a match inside the client:
// it carries everything through the in-process Loopback. A Send looks each
// connection up at the call, encodes the body once, and hands it to the
// connection on the next frame; the connection delivers on the frame after,
// so a client handler runs two frames after Send (reliable and unreliable
// alike). It never raises its connection events; Initialize, Update and Stop
// do nothing. Frame-loop only.
//
// One local match: a Loopback; a LocalNetworkConnectionPool over it; this
// server over both; Loopback::SetupLoopback with that pool; the LocalClient
// over the same Loopback then gets connection ids 1, 2, ...

#include "match/networking/gameplay_server.h"
#include "match/networking/loopback.h"
#include "platform/engine/preferences.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace networking {

class LocalGameplayServer final : public IGameplayServer {
 public:
  // REQUIRES: every argument outlives the server; `pool` is the loop-back's pool.
  LocalGameplayServer(Loopback& loopback, INetworkConnectionPool& pool, core::CoroutineWrapper& host,
                      const engine::Preferences& preferences)
      : loopback_(loopback), pool_(pool), host_(host), preferences_(preferences) {}

  INetworkConnectionPool* ConnectionPool() override { return &pool_; }
  // The defaults, without overrides.
  networking::NetworkingConfig NetworkingConfig() const override { return networking::NetworkingConfig(); }
  // The values stored in the preferences, with their defaults.
  std::unique_ptr<IGameplayRemoteConfig> GameplayRemoteConfig() const override {
    return std::make_unique<networking::GameplayRemoteConfig>(preferences_);
  }
  core::Event<INetworkConnection&>& OnConnectedHandler() override { return on_connected_; }
  core::Event<INetworkConnection&>& OnDisconnectedHandler() override { return on_disconnected_; }
  // Disconnect on every connection of the pool (local and null ones ignore it).
  void DisconnectAllClients() override;
  void Update() override {}
  void Initialize(int32_t) override {}
  void RegisterHandler(int16_t msgType, GameNetworkMessageDelegate handler) override {
    loopback_.On(msgType, std::move(handler));
  }
  void UnregisterHandler(int16_t msgType) override { loopback_.RemoveHandler(msgType); }
  void Send(int16_t msgType, const IMessageBase& message, std::span<const int32_t> connectionIds) override;
  void SendUnreliable(int16_t msgType, const IMessageBase& message, std::span<const int32_t> connectionIds) override;
  void Stop() override {}

 private:
  void SendLater(int16_t msgType, const IMessageBase& message, std::span<const int32_t> connectionIds, bool reliable);

  // Fixed after construction.
  Loopback& loopback_;
  INetworkConnectionPool& pool_;
  core::CoroutineWrapper& host_;
  const engine::Preferences& preferences_;

  // Frame-loop state.
  core::Event<INetworkConnection&> on_connected_;
  core::Event<INetworkConnection&> on_disconnected_;
};

}  // namespace networking
