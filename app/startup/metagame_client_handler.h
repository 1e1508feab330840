#pragma once

// MetagameClientHandler is the connection policy of the client's one
// metagame connection. It turns the connection's reports into its five
// events, reconnects after every disconnection (raising Disconnected, then
// counting the attempt in analytics, then reconnecting), and decides what a
// trip to the background does: the pause drops the link unless the app waits
// for an answer from outside it; the resume after it measures the absolute
// whole seconds away (device time) and does nothing, runs the health check
// behind the loading view "background_reload", forces a disconnection, or
// runs the restart action. Thresholds are read from the remote configuration
// at every resume; a resume with no pause before it does nothing. The
// handler shows no error itself. Callbacks of its own requests that arrive
// after it is gone do nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>

#include "assets/effects/volatile_preferences.h"
#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/event.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/scene_wireframe.h"

namespace startup {

class MetagameClientHandler final : public core::IMetagameClientHandler {
 public:
  using ClientEvent = core::Event<core::IMetagameClient&>;
  using ClientErrorEvent = core::Event<core::IMetagameClient&, const veskel::NetworkError&>;

  // The loading view's requester while the health check runs.
  static constexpr const char* kHealthCheckRequester = "background_reload";
  // Added to the health-check threshold while the app waits for an outside answer.
  static constexpr int64_t kPreventedDisconnectExtraSeconds = 10;

  // `restart` (may be empty) restarts the game initializer; `device_clock`
  // is the device time the trips away are measured in. REQUIRES: the
  // references and device_clock outlive the handler.
  MetagameClientHandler(framework::ISceneWireframe& wireframe, telemetry::IAnalytics& analytics,
                        const core::IRuntimeConfiguration& configuration, std::function<void()> restart,
                        const assets::VolatilePreferences& volatile_preferences,
                        std::shared_ptr<const core::IDeviceClock> device_clock);
  ~MetagameClientHandler() override { *alive_ = false; }
  MetagameClientHandler(const MetagameClientHandler&) = delete;
  MetagameClientHandler& operator=(const MetagameClientHandler&) = delete;

  ClientErrorEvent& Disconnected() override { return disconnected_; }
  void OnConnected(core::IMetagameClient& client) override { connected_.Raise(client); }
  void OnFailedToConnect(core::IMetagameClient& client, const veskel::NetworkError& error) override {
    failed_to_connect_.Raise(client, error);
  }
  void OnReconnected(core::IMetagameClient& client) override { reconnected_.Raise(client); }
  // Disconnected, AttemptToConnectToMetagame, then Reconnect.
  void OnDisconnected(core::IMetagameClient& client, const veskel::NetworkError& error) override;
  void OnKicked(core::IMetagameClient& client) override { kicked_.Raise(client); }
  void OnApplicationPause(core::IMetagameClient& client, bool pause) override;

  ClientEvent& Connected() { return connected_; }
  ClientEvent& Reconnected() { return reconnected_; }
  ClientEvent& Kicked() { return kicked_; }
  ClientErrorEvent& FailedToConnect() { return failed_to_connect_; }

  // ForceDisconnect when MetagameForceDisconnectOnBackground, else TryDisconnect.
  void ForceDisconnection(core::IMetagameClient& client);
  // The loading view, the health check, and on failure TryDisconnect; the
  // view is dismissed either way.
  void Healthcheck(core::IMetagameClient& client);

  // MetagameForceDisconnectionThreshold, in seconds.
  int64_t ForceDisconnectionThreshold() const;
  // MetagameHealthcheckThreshold, plus the extra while PreventBackgroundDisconnect.
  int64_t HealthCheckThreshold() const;

 private:
  // Fixed after construction.
  framework::ISceneWireframe& wireframe_;
  telemetry::IAnalytics& analytics_;
  const core::IRuntimeConfiguration& configuration_;
  const std::function<void()> restart_;
  const assets::VolatilePreferences& volatile_preferences_;
  const core::SystemClock clock_;
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Frame-loop state.
  ClientEvent connected_;
  ClientEvent reconnected_;
  ClientEvent kicked_;
  ClientErrorEvent failed_to_connect_;
  ClientErrorEvent disconnected_;
  // Unix seconds of the last pause; 0 until then.
  int64_t _backgroundTimestamp = 0;
  // A pause not yet followed by a resume.
  bool in_background_ = false;
};

}  // namespace startup
