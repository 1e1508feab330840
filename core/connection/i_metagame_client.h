#pragma once

// IMetagameClient is the client's one connection with the metagame backend:
// requests to named routes ("server.handler.method") with a JSON object as
// body, each ending in a success with the answer's payload or a failure with
// a message, a code and a JSON object; pushes on routes; and the life of the
// connection (connected, failed to connect, reconnected, disconnected,
// kicked) reported to one IMetagameClientHandler. Callbacks never run inside
// the call that asked for them; they run on the frame loop. Frame-loop only.
//
// NullMetagameClient and NullMetagameClientHandler stand where no connection
// exists: they drop every call and never call back.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/event.h"
#include "core/json/json_object_extensions.h"
#include "platform/veskel/veskel_types.h"

namespace core {

class IMetagameClient;

// The payload of a successful answer (a JSON object; null when the answer's "payload" is not one).
using MetagameSuccess = std::function<void(const Json& payload)>;
// Message ("" when none), code ("" when none) and a JSON object: the whole answer, or for a
// transport error {} or {"payload": {metadata}}.
using MetagameFailure = std::function<void(const std::string& message, const std::string& code, const Json& data)>;
using HealthCheckSuccess = std::function<void()>;
using HealthCheckFailure = std::function<void(const std::string& message, const std::string& code)>;
using PushCallback = std::function<void(const Json& body)>;

class IMetagameClientHandler {
 public:
  virtual ~IMetagameClientHandler() = default;

  // Raised by handlers themselves (the connection never raises it).
  virtual Event<IMetagameClient&, const veskel::NetworkError&>& Disconnected() = 0;
  virtual void OnConnected(IMetagameClient& client) = 0;
  virtual void OnFailedToConnect(IMetagameClient& client, const veskel::NetworkError& error) = 0;
  virtual void OnReconnected(IMetagameClient& client) = 0;
  virtual void OnDisconnected(IMetagameClient& client, const veskel::NetworkError& error) = 0;
  virtual void OnKicked(IMetagameClient& client) = 0;
  // Called by the client start-up when the app is paused or resumed.
  virtual void OnApplicationPause(IMetagameClient& client, bool pause) = 0;
};

class NullMetagameClientHandler final : public IMetagameClientHandler {
 public:
  Event<IMetagameClient&, const veskel::NetworkError&>& Disconnected() override { return disconnected_; }
  void OnConnected(IMetagameClient&) override {}
  void OnFailedToConnect(IMetagameClient&, const veskel::NetworkError&) override {}
  void OnReconnected(IMetagameClient&) override {}
  void OnDisconnected(IMetagameClient&, const veskel::NetworkError&) override {}
  void OnKicked(IMetagameClient&) override {}
  void OnApplicationPause(IMetagameClient&, bool) override {}

 private:
  Event<IMetagameClient&, const veskel::NetworkError&> disconnected_;
};

class IMetagameClient {
 public:
  // The time-out that leaves the library's default.
  static constexpr int32_t kDefaultTimeout = -1;

  virtual ~IMetagameClient() = default;

  // The handler told of the connection's life; null drops the notifications.
  virtual std::shared_ptr<IMetagameClientHandler> Handler() const = 0;
  virtual void SetHandler(std::shared_ptr<IMetagameClientHandler> handler) = 0;
  // Sends `parameters` to `route`; exactly one of the callbacks (either may be empty) runs later.
  virtual void Request(const std::string& route, const Json& parameters, MetagameSuccess success,
                       MetagameFailure failure) = 0;
  // The same with a time-out handed to the library unchanged (-1: its default).
  virtual void Request(const std::string& route, const Json& parameters, int32_t timeout, MetagameSuccess success,
                       MetagameFailure failure) = 0;
  virtual bool IsConnected() const = 0;
  // Not connected, which includes still connecting.
  virtual bool IsDisconnected() const = 0;
  virtual void Connect() = 0;
  // Final: drops the handler and every late callback and releases the library.
  virtual void Dispose() = 0;
  virtual void Reconnect() = 0;
  virtual void HealthCheck(HealthCheckSuccess success, HealthCheckFailure failure) = 0;
  // One handler per route; a body that is not a JSON object is dropped.
  virtual void Subscribe(const std::string& route, PushCallback callback) = 0;
  virtual void Unsubscribe(const std::string& route) = 0;
  // Closes without telling the handler.
  virtual void Disconnect() = 0;
  // Closes; the handler hears OnDisconnected.
  virtual void ForceDisconnect() = 0;
  // ForceDisconnect when connected (true); otherwise nothing (false).
  virtual bool TryDisconnect() = 0;
};

class NullMetagameClient final : public IMetagameClient {
 public:
  std::shared_ptr<IMetagameClientHandler> Handler() const override { return handler_; }
  void SetHandler(std::shared_ptr<IMetagameClientHandler> handler) override { handler_ = std::move(handler); }
  void Request(const std::string&, const Json&, MetagameSuccess, MetagameFailure) override {}
  void Request(const std::string&, const Json&, int32_t, MetagameSuccess, MetagameFailure) override {}
  bool IsConnected() const override { return false; }
  bool IsDisconnected() const override { return false; }
  void Connect() override {}
  void Dispose() override {}
  void Reconnect() override {}
  void HealthCheck(HealthCheckSuccess, HealthCheckFailure) override {}
  void Subscribe(const std::string&, PushCallback) override {}
  void Unsubscribe(const std::string&) override {}
  void Disconnect() override {}
  void ForceDisconnect() override {}
  bool TryDisconnect() override { return false; }

 private:
  std::shared_ptr<IMetagameClientHandler> handler_ = std::make_shared<NullMetagameClientHandler>();
};

}  // namespace core
