#pragma once

// MetagameClient is the real metagame connection: IMetagameClient over the
// session library (veskel::IVeskelClient, owned). It turns every answer
// envelope {"code", "msg", "payload"} into a success (the code contains "200"
// or "201") or a failure, repeats failed connection attempts at once
// `connection_retries` times before reporting one failure, and tells its
// handler of the connection's life by the phase it is in (connect or
// reconnect). It never repeats a request. After Dispose() nothing it was
// asked for calls back. Frame-loop only: the library calls back from Poll(),
// which the owner runs once per frame.

#include <cstdint>
#include <memory>
#include <string>

#include "core/connection/i_metagame_client.h"
#include "platform/veskel/i_veskel_client.h"

namespace core {

// Hands a network state to the connect-phase listener as if the library had raised it.
class IMetagameClientTest {
 public:
  virtual ~IMetagameClientTest() = default;
  virtual void ConnectNetworkStateChangedEvent(veskel::VeskelNetWorkState state, const veskel::NetworkError& error) = 0;
};

class MetagameClient final : public IMetagameClient, public IMetagameClientTest {
 public:
  static constexpr const char* kHealthCheckRoute = "connector.healthCheckHandler.healthCheck";
  // Seconds: a health check after the app returns must answer quickly or count as a lost connection.
  static constexpr int32_t kHealthCheckTimeout = 2;
  // The text of a failure whose answer is not a JSON object (its code is then "").
  static constexpr const char* kMalformedAnswerMessage = "malformed answer";

  // REQUIRES: client != nullptr, connection_retries >= 0.
  MetagameClient(std::string host, int32_t port, std::unique_ptr<veskel::IVeskelClient> client,
                 int32_t connection_retries);
  ~MetagameClient() override;
  MetagameClient(const MetagameClient&) = delete;
  MetagameClient& operator=(const MetagameClient&) = delete;

  std::shared_ptr<IMetagameClientHandler> Handler() const override { return handler_; }
  void SetHandler(std::shared_ptr<IMetagameClientHandler> handler) override { handler_ = std::move(handler); }
  using IMetagameClient::Request;
  void Request(const std::string& route, const Json& parameters, MetagameSuccess success,
               MetagameFailure failure) override;
  // Does nothing once disposed.
  void Request(const std::string& route, const Json& parameters, int32_t timeout, MetagameSuccess success,
               MetagameFailure failure) override;
  bool IsConnected() const override;
  bool IsDisconnected() const override { return !IsConnected(); }
  // Both start from remaining attempts = connection retries + 1. Nothing once disposed.
  void Connect() override;
  void Reconnect() override;
  void Dispose() override;
  // Sends kHealthCheckRoute with {} and kHealthCheckTimeout.
  void HealthCheck(HealthCheckSuccess success, HealthCheckFailure failure) override;
  void Subscribe(const std::string& route, PushCallback callback) override;
  void Unsubscribe(const std::string& route) override;
  void Disconnect() override;
  void ForceDisconnect() override;
  bool TryDisconnect() override;

  void ConnectNetworkStateChangedEvent(veskel::VeskelNetWorkState state, const veskel::NetworkError& error) override;

  // True once Dispose() released the library.
  bool Destroyed() const { return !veskel_; }
  // Runs the library's network work and delivers its callbacks. Never blocks.
  void Poll();
  // The library, or null once destroyed.
  veskel::IVeskelClient* Library() const { return veskel_.get(); }

 private:
  enum class Phase { kConnect, kReconnect };

  void Attempt(Phase phase);
  void OnNetworkState(Phase phase, veskel::VeskelNetWorkState state, const veskel::NetworkError& error);
  void UnsubscribeListeners();
  void HandleAnswer(const std::string& text, const MetagameSuccess& success, const MetagameFailure& failure) const;
  void HandleError(const veskel::VeskelError& error, const MetagameFailure& failure) const;

  // Fixed after construction.
  const std::string host_;
  const int32_t port_;
  const int32_t connection_retries_;

  // Frame-loop state.
  std::unique_ptr<veskel::IVeskelClient> veskel_;
  // A library disposed from inside its own Poll() lives until that Poll() returns.
  std::unique_ptr<veskel::IVeskelClient> retired_;
  bool polling_ = false;
  std::shared_ptr<IMetagameClientHandler> handler_ = std::make_shared<NullMetagameClientHandler>();
  int32_t remaining_attempts_ = 0;
  Subscription connect_listener_;
  Subscription reconnect_listener_;
};

}  // namespace core
