/*
 * Boxes every client call into a named invocation on an IProxy, and builds the matching table that
 * unboxes such calls and runs them on a target client. The two halves meet only through operation
 * names and argument types in order, so a change to one entry has to be made in both. Results come
 * back as std::any, and an empty one stands for a call the proxy swallowed. Handlers travel the
 * other way: they are wrapped before being set, so that notifications name the proxy as their
 * client.
 */
#include "core/connection/metagame_client_proxy.h"

#include <cassert>
#include <utility>

namespace core {

using HandlerPtr = std::shared_ptr<IMetagameClientHandler>;

// Each entry captures the shared pointer by value, so the table and its copies keep the target
// alive.
ProxyMethodTable MetagameClientMethods(std::shared_ptr<IMetagameClient> target) {
  assert(target != nullptr);
  ProxyMethodTable table;
  // Both "Request" entries share one name and differ only in their argument lists, four against
  // five with the time-out third.
  table.Add<>("get_Handler", [target] { return target->Handler(); })
      .Add<HandlerPtr>("set_Handler", [target](HandlerPtr handler) { target->SetHandler(std::move(handler)); })
      .Add<std::string, Json, MetagameSuccess, MetagameFailure>(
          "Request",
          [target](std::string route, Json parameters, MetagameSuccess success, MetagameFailure failure) {
            target->Request(route, parameters, std::move(success), std::move(failure));
          })
      .Add<std::string, Json, int32_t, MetagameSuccess, MetagameFailure>(
          "Request",
          [target](std::string route, Json parameters, int32_t timeout, MetagameSuccess success,
                   MetagameFailure failure) {
            target->Request(route, parameters, timeout, std::move(success), std::move(failure));
          })
      .Add<>("IsConnected", [target] { return target->IsConnected(); })
      .Add<>("IsDisconnected", [target] { return target->IsDisconnected(); })
      .Add<>("Connect", [target] { target->Connect(); })
      .Add<>("Dispose", [target] { target->Dispose(); })
      .Add<>("Reconnect", [target] { target->Reconnect(); })
      .Add<HealthCheckSuccess, HealthCheckFailure>("HealthCheck",
                                                   [target](HealthCheckSuccess success, HealthCheckFailure failure) {
                                                     target->HealthCheck(std::move(success), std::move(failure));
                                                   })
      .Add<std::string, PushCallback>(
          "Subscribe",
          [target](std::string route, PushCallback callback) { target->Subscribe(route, std::move(callback)); })
      .Add<std::string>("Unsubscribe", [target](std::string route) { target->Unsubscribe(route); })
      .Add<>("Disconnect", [target] { target->Disconnect(); })
      .Add<>("ForceDisconnect", [target] { target->ForceDisconnect(); })
      .Add<>("TryDisconnect", [target] { return target->TryDisconnect(); });
  return table;
}

MetagameClientProxy::MetagameClientProxy(std::shared_ptr<IProxy> proxy) : proxy_(std::move(proxy)) {
  assert(proxy_ != nullptr);
}

std::any MetagameClientProxy::Call(std::string_view operation, ProxyArgs args) const {
  return proxy_->Invoke(operation, std::move(args));
}

// An empty result must be caught before the cast, because any_cast<bool> throws on it. When the
// proxy swallows both queries, IsConnected and IsDisconnected are both false, so neither can be
// derived from the other.
bool MetagameClientProxy::Query(std::string_view operation) const {
  const std::any result = Call(operation);
  return result.has_value() && std::any_cast<bool>(result);
}

// If the call reaches a MetagameClient, this returns the wrapper that SetHandler passed on, not
// the handler the caller gave.
HandlerPtr MetagameClientProxy::Handler() const {
  const std::any result = Call("get_Handler");
  return result.has_value() ? std::any_cast<HandlerPtr>(result) : nullptr;
}

// The variable is typed HandlerPtr on purpose: any_cast needs the exact type, and a boxed pointer
// to the derived wrapper would not match "set_Handler". A null handler is still passed on, as a
// null HandlerPtr.
void MetagameClientProxy::SetHandler(HandlerPtr handler) {
  HandlerPtr wrapped = handler ? std::make_shared<MetagameClientHandlerProxy>(std::move(handler), *this) : nullptr;
  Call("set_Handler", {std::move(wrapped)});
}

void MetagameClientProxy::Request(const std::string& route, const Json& parameters, MetagameSuccess success,
                                  MetagameFailure failure) {
  Call("Request", {route, parameters, std::move(success), std::move(failure)});
}

void MetagameClientProxy::Request(const std::string& route, const Json& parameters, int32_t timeout,
                                  MetagameSuccess success, MetagameFailure failure) {
  Call("Request", {route, parameters, timeout, std::move(success), std::move(failure)});
}

bool MetagameClientProxy::IsConnected() const { return Query("IsConnected"); }
bool MetagameClientProxy::IsDisconnected() const { return Query("IsDisconnected"); }
void MetagameClientProxy::Connect() { Call("Connect"); }
void MetagameClientProxy::Dispose() { Call("Dispose"); }
void MetagameClientProxy::Reconnect() { Call("Reconnect"); }
void MetagameClientProxy::HealthCheck(HealthCheckSuccess success, HealthCheckFailure failure) {
  Call("HealthCheck", {std::move(success), std::move(failure)});
}
void MetagameClientProxy::Subscribe(const std::string& route, PushCallback callback) {
  Call("Subscribe", {route, std::move(callback)});
}
void MetagameClientProxy::Unsubscribe(const std::string& route) { Call("Unsubscribe", {route}); }
void MetagameClientProxy::Disconnect() { Call("Disconnect"); }
void MetagameClientProxy::ForceDisconnect() { Call("ForceDisconnect"); }
bool MetagameClientProxy::TryDisconnect() { return Query("TryDisconnect"); }

MetagameClientHandlerProxy::MetagameClientHandlerProxy(HandlerPtr handler, IMetagameClient& client)
    : handler_(std::move(handler)), client_(client) {
  assert(handler_ != nullptr);
  // The event passes on the client it was raised with, while the On... methods put client_ in its
  // place. forward_ is declared after disconnected_ and so is destroyed first, which ends the
  // forwarding while the event still exists.
  forward_ = handler_->Disconnected().Subscribe(
      [this](IMetagameClient& from, const veskel::NetworkError& error) { disconnected_.Raise(from, error); });
}

}  // namespace core
