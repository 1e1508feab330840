#pragma once

// TransportServer is what every transport server keeps the same way: the
// five handler properties of IServer and the table of one handler per
// message id. A transport that must also tell its own layer of a handler
// overrides RegisterHandler and UnregisterHandler and calls these.
// Frame-loop only.

#include <cstdint>
#include <utility>

#include "match/networking/message_handlers.h"
#include "match/networking/server.h"

namespace networking {

class TransportServer : public IServer {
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

  const ServerHandlerTable& handlers() const override { return handlers_; }
  void RegisterHandler(int16_t msgType, GameNetworkMessageDelegate handler) override {
    handlers_.Register(msgType, std::move(handler));
  }
  void UnregisterHandler(int16_t msgType) override { handlers_.Unregister(msgType); }

 protected:
  OnConnectedDelegate on_connected_;
  OnConnectErrorDelegate on_connect_error_;
  OnDisconnectedDelegate on_disconnected_;
  OnDisconnectErrorDelegate on_disconnect_error_;
  OnDataErrorDelegate on_data_error_;
  ServerHandlerTable handlers_;
};

}  // namespace networking
