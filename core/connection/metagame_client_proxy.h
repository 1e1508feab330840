#pragma once

// MetagameClientProxy is a metagame connection whose every operation goes
// through an interception proxy: Invoke with the operation's own name
// ("get_Handler", "set_Handler", "Request", "IsConnected", "IsDisconnected",
// "Connect", "Dispose", "Reconnect", "HealthCheck", "Subscribe",
// "Unsubscribe", "Disconnect", "ForceDisconnect", "TryDisconnect") and its
// arguments boxed in order (the time-out as int32_t), the result unboxed to
// the operation's type (a proxy that swallows a query answers false or no
// handler). Setting the handler passes a MetagameClientHandlerProxy over it,
// so the handler sees this proxy as its client. Frame-loop only.

#include <memory>

#include "core/connection/i_metagame_client.h"
#include "core/proxy.h"

namespace core {

// The operations of `target` for a Proxy, under the names above and with the argument types that
// MetagameClientProxy boxes: std::string, Json, int32_t, the callback types of i_metagame_client.h and
// std::shared_ptr<IMetagameClientHandler>. REQUIRES: target != nullptr.
ProxyMethodTable MetagameClientMethods(std::shared_ptr<IMetagameClient> target);

class MetagameClientProxy final : public IMetagameClient {
 public:
  // REQUIRES: proxy != nullptr.
  explicit MetagameClientProxy(std::shared_ptr<IProxy> proxy);

  std::shared_ptr<IMetagameClientHandler> Handler() const override;
  // The proxy must outlive the handler proxy it passes on.
  void SetHandler(std::shared_ptr<IMetagameClientHandler> handler) override;
  void Request(const std::string& route, const Json& parameters, MetagameSuccess success,
               MetagameFailure failure) override;
  void Request(const std::string& route, const Json& parameters, int32_t timeout, MetagameSuccess success,
               MetagameFailure failure) override;
  bool IsConnected() const override;
  bool IsDisconnected() const override;
  void Connect() override;
  void Dispose() override;
  void Reconnect() override;
  void HealthCheck(HealthCheckSuccess success, HealthCheckFailure failure) override;
  void Subscribe(const std::string& route, PushCallback callback) override;
  void Unsubscribe(const std::string& route) override;
  void Disconnect() override;
  void ForceDisconnect() override;
  bool TryDisconnect() override;

 private:
  std::any Call(std::string_view operation, ProxyArgs args = {}) const;
  bool Query(std::string_view operation) const;

  const std::shared_ptr<IProxy> proxy_;
};

// Forwards every notification to `handler` with `client` in place of the notifying client, and raises
// its own Disconnected whenever the handler's does (until destroyed).
class MetagameClientHandlerProxy final : public IMetagameClientHandler {
 public:
  // REQUIRES: handler != nullptr; `client` outlives this.
  MetagameClientHandlerProxy(std::shared_ptr<IMetagameClientHandler> handler, IMetagameClient& client);

  Event<IMetagameClient&, const veskel::NetworkError&>& Disconnected() override { return disconnected_; }
  void OnConnected(IMetagameClient&) override { handler_->OnConnected(client_); }
  void OnFailedToConnect(IMetagameClient&, const veskel::NetworkError& error) override {
    handler_->OnFailedToConnect(client_, error);
  }
  void OnReconnected(IMetagameClient&) override { handler_->OnReconnected(client_); }
  void OnDisconnected(IMetagameClient&, const veskel::NetworkError& error) override {
    handler_->OnDisconnected(client_, error);
  }
  void OnKicked(IMetagameClient&) override { handler_->OnKicked(client_); }
  void OnApplicationPause(IMetagameClient&, bool pause) override { handler_->OnApplicationPause(client_, pause); }

  const std::shared_ptr<IMetagameClientHandler>& Wrapped() const { return handler_; }

 private:
  const std::shared_ptr<IMetagameClientHandler> handler_;
  IMetagameClient& client_;
  Event<IMetagameClient&, const veskel::NetworkError&> disconnected_;
  Subscription forward_;
};

}  // namespace core
