#pragma once

// MetagameClientHandler is the connection policy of the client's one
// metagame connection. It turns the connection's reports into its five
// events, reconnects after every disconnection (raising Disconnected, then
// counting the attempt in analytics, then reconnecting after a pause), and decides what a
// trip to the background does: the pause drops the link unless the app waits
// for an answer from outside it; the resume after it measures the absolute
// whole seconds away (device time) and does nothing, runs the health check
// behind the loading view "background_reload", forces a disconnection, or
// runs the restart action. Thresholds are read from the remote configuration
// at every resume; a resume with no pause before it does nothing. The
// handler shows no error itself. Callbacks of its own requests that arrive
// after it is gone do nothing. Frame-loop only.
//
// Reconnect pauses: a backend that takes the connection and drops it again
// would otherwise be asked again at once, for ever. The n-th disconnection in
// a row waits NetworkUtils' pause for attempt n (base kReconnectPauseBaseSeconds,
// at most kReconnectPauseMaxSeconds, real time) before it reconnects; after
// kReconnectsWithoutLogin such reconnections the next disconnection is
// reported as FailedToConnect with its error instead, so the connection-error
// popup asks the player, whose retry reconnects at once. A login that holds
// (OnLoggedIn, then connected at least kLoginHoldSeconds) starts the count
// again. A pending reconnection is dropped once the connection is back by
// another way or the handler goes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "assets/effects/volatile_preferences.h"
#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/coroutine_wrapper.h"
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
  // The first reconnection waits 0.5 to 1 s; each one after it twice as long.
  static constexpr float kReconnectPauseBaseSeconds = 1.0f;
  // Why 8 s: the pauses stay below the login's 10 s time-out, so the time-out of a login lost with its
  // connection never falls between that drop and the reconnection after it (its popup would race the
  // reconnection).
  static constexpr float kReconnectPauseMaxSeconds = 8.0f;
  // Why 4: 7.5 to 15 s of pauses ride out a backend that restarts; one that keeps dropping the connection
  // after that is the player's to retry.
  static constexpr int32_t kReconnectsWithoutLogin = 4;
  // Why 30 s: a login the backend drops sooner is no sign that it works again.
  static constexpr int64_t kLoginHoldSeconds = 30;

  // `restart` (may be empty) restarts the game initializer; `device_clock`
  // is the device time the trips away and the logins' hold are measured in;
  // the reconnect pauses run on `routines`' host; `random` answers uniform
  // draws in [0, 1] for their jitter (empty: NetworkUtils::RandomUnit).
  // REQUIRES: the references and device_clock outlive the handler.
  MetagameClientHandler(framework::ISceneWireframe& wireframe, telemetry::IAnalytics& analytics,
                        const core::IRuntimeConfiguration& configuration, std::function<void()> restart,
                        const assets::VolatilePreferences& volatile_preferences,
                        std::shared_ptr<const core::IDeviceClock> device_clock, core::CoroutineWrapper& routines,
                        std::function<float()> random = {});
  ~MetagameClientHandler() override;
  MetagameClientHandler(const MetagameClientHandler&) = delete;
  MetagameClientHandler& operator=(const MetagameClientHandler&) = delete;

  ClientErrorEvent& Disconnected() override { return disconnected_; }
  void OnConnected(core::IMetagameClient& client) override;
  void OnFailedToConnect(core::IMetagameClient& client, const veskel::NetworkError& error) override {
    failed_to_connect_.Raise(client, error);
  }
  void OnReconnected(core::IMetagameClient& client) override;
  // Disconnected, AttemptToConnectToMetagame, then Reconnect after the pause; or, once the reconnections
  // without a login are spent, Disconnected then FailedToConnect.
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

  // The login over the current connection has loaded: once the connection has held kLoginHoldSeconds
  // since, its drop counts as the first in a row.
  void OnLoggedIn();
  // The disconnections in a row so far; 0 before any.
  int32_t DisconnectionsInARow() const { return disconnections_in_a_row_; }
  // Drops the pending reconnection, if any: before its connection goes.
  void StopPendingReconnect();

  // MetagameForceDisconnectionThreshold, in seconds.
  int64_t ForceDisconnectionThreshold() const;
  // MetagameHealthcheckThreshold, plus the extra while PreventBackgroundDisconnect.
  int64_t HealthCheckThreshold() const;

 private:
  engine::Routine ReconnectAfter(float seconds, std::shared_ptr<bool> alive, core::IMetagameClient& client);

  // Fixed after construction.
  framework::ISceneWireframe& wireframe_;
  telemetry::IAnalytics& analytics_;
  const core::IRuntimeConfiguration& configuration_;
  const std::function<void()> restart_;
  const assets::VolatilePreferences& volatile_preferences_;
  const core::SystemClock clock_;
  core::CoroutineWrapper& routines_;
  const std::function<float()> random_;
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
  int32_t disconnections_in_a_row_ = 0;
  // Device Unix seconds of the last OnLoggedIn; none since the last drop.
  std::optional<int64_t> logged_in_at_;
  engine::RoutineHandle pending_reconnect_;
};

}  // namespace startup
