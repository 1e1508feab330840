#pragma once

// NullServer is the transport server that does nothing: Configure and Listen
// answer true, the other operations return at once, and the handler
// properties, the (null) pool and the empty handler table are plain storage.

#include "match/networking/server.h"

namespace networking {

class NullServer final : public IServer {
 public:
  const OnConnectedDelegate& OnConnectedHandler() const override { return on_connected_; }
  void SetOnConnectedHandler(OnConnectedDelegate handler) override { on_connected_ = std::move(handler); }
  const OnConnectErrorDelegate& OnConnectErrorHandler() const override { return on_connect_error_; }
  void SetOnConnectErrorHandler(OnConnectErrorDelegate handler) override { on_connect_error_ = std::move(handler); }
  const OnDisconnectedDelegate& OnDisconnectedHandler() const override { return on_disconnected_; }
  void SetOnDisconnectedHandler(OnDisconnectedDelegate handler) override { on_disconnected_ = std::move(handler); }
  const OnDisconnectErrorDelegate& OnDisconnectErrorHandler() const override { return on_disconnect_error_; }
  void SetOnDisconnectErrorHandler(OnDisconnectErrorDelegate handler) override {
    on_disconnect_error_ = std::move(handler);
  }
  const OnDataErrorDelegate& OnDataErrorHandler() const override { return on_data_error_; }
  void SetOnDataErrorHandler(OnDataErrorDelegate handler) override { on_data_error_ = std::move(handler); }

  INetworkConnectionPool& ConnectionPool() override { return pool_; }
  const ServerHandlerTable& handlers() const override { return handlers_; }

  void Initialize() override {}
  bool Configure(const NetworkingConfig&) override { return true; }
  bool Listen(int32_t) override { return true; }
  void Stop() override {}
  void Update() override {}
  void DisconnectAllConnections() override {}
  void UnregisterHandler(int16_t) override {}
  void RegisterHandler(int16_t, GameNetworkMessageDelegate) override {}

 private:
  OnConnectedDelegate on_connected_;
  OnConnectErrorDelegate on_connect_error_;
  OnDisconnectedDelegate on_disconnected_;
  OnDisconnectErrorDelegate on_disconnect_error_;
  OnDataErrorDelegate on_data_error_;
  NullNetworkConnectionPool pool_;
  ServerHandlerTable handlers_;
};

}  // namespace networking
