#pragma once

// MetagameClientThrottle is a debug decorator of a metagame connection that
// makes requests leave late, as over a slow network: each request leaves
// about half a round trip ((latency + r) / 2 s, r uniform in [0, variance])
// after it was made, in the order made and at least kMinSpacingSeconds apart.
// Answers come back without delay; every other operation is forwarded at
// once. Times are game seconds of the host's world; the departures are
// one-shot timers on the host (none leave once the host is gone).
// Frame-loop only.

#include <functional>
#include <memory>

#include "core/connection/i_metagame_client.h"
#include "core/coroutine_wrapper.h"

namespace core {

class MetagameClientThrottle final : public IMetagameClient {
 public:
  // Seconds between two departures: keeps requests in the order made.
  static constexpr double kMinSpacingSeconds = 0.02;

  // `latency` and `variance` in seconds. `random` answers uniform values in [0, 1]; empty: a
  // generator of the throttle's own. REQUIRES: client != nullptr, the host exists.
  MetagameClientThrottle(std::shared_ptr<IMetagameClient> client, float latency, float variance,
                         CoroutineWrapper& routines, std::function<float()> random = {});

  std::shared_ptr<IMetagameClientHandler> Handler() const override { return client_->Handler(); }
  void SetHandler(std::shared_ptr<IMetagameClientHandler> handler) override { client_->SetHandler(std::move(handler)); }
  void Request(const std::string& route, const Json& parameters, MetagameSuccess success,
               MetagameFailure failure) override;
  void Request(const std::string& route, const Json& parameters, int32_t timeout, MetagameSuccess success,
               MetagameFailure failure) override;
  bool IsConnected() const override { return client_->IsConnected(); }
  bool IsDisconnected() const override { return client_->IsDisconnected(); }
  void Connect() override { client_->Connect(); }
  void Dispose() override { client_->Dispose(); }
  void Reconnect() override { client_->Reconnect(); }
  void HealthCheck(HealthCheckSuccess success, HealthCheckFailure failure) override {
    client_->HealthCheck(std::move(success), std::move(failure));
  }
  void Subscribe(const std::string& route, PushCallback callback) override {
    client_->Subscribe(route, std::move(callback));
  }
  void Unsubscribe(const std::string& route) override { client_->Unsubscribe(route); }
  void Disconnect() override { client_->Disconnect(); }
  void ForceDisconnect() override { client_->ForceDisconnect(); }
  bool TryDisconnect() override { return client_->TryDisconnect(); }

  // The delay in seconds of a request made at `now` (game seconds), given a draw `r01` in [0, 1];
  // records it as the last departure.
  double NextDelay(double now, float r01);

 private:
  // Fixed after construction.
  const std::shared_ptr<IMetagameClient> client_;
  const float latency_;
  const float variance_;
  CoroutineWrapper& routines_;
  const std::function<float()> random_;

  // Frame-loop state.
  double last_departure_ = 0.0;
};

}  // namespace core
