/*
 * Keeps the metagame connection going through drops and trips to the background. A drop runs
 * through OnDisconnected, which counts it, raises the event and then either starts the
 * ReconnectAfter routine or hands the error to FailedToConnect; at most one such routine is
 * pending, and a report that the link is back stops it. A pause notes the time, and the resume
 * picks its action by the seconds away. Work that can continue after the handler is destroyed
 * holds a copy of alive_, which the destructor sets to false, and checks it before touching
 * members.
 */
#include "app/startup/metagame_client_handler.h"

#include "core/connection/network_utils.h"
#include "core/logging/logger.h"

namespace startup {

MetagameClientHandler::MetagameClientHandler(framework::ISceneWireframe& wireframe, telemetry::IAnalytics& analytics,
                                             const core::IRuntimeConfiguration& configuration,
                                             std::function<void()> restart,
                                             const assets::VolatilePreferences& volatile_preferences,
                                             std::shared_ptr<const core::IDeviceClock> device_clock,
                                             core::CoroutineWrapper& routines, std::function<float()> random)
    : wireframe_(wireframe),
      analytics_(analytics),
      configuration_(configuration),
      restart_(std::move(restart)),
      volatile_preferences_(volatile_preferences),
      clock_(std::move(device_clock)),
      routines_(routines),
      random_(random ? std::move(random) : std::function<float()>(&core::NetworkUtils::RandomUnit)) {}

MetagameClientHandler::~MetagameClientHandler() {
  *alive_ = false;
  StopPendingReconnect();
}

void MetagameClientHandler::OnConnected(core::IMetagameClient& client) {
  // Back by another way (the popup's retry): the pending reconnection is not needed.
  StopPendingReconnect();
  connected_.Raise(client);
}

void MetagameClientHandler::OnReconnected(core::IMetagameClient& client) {
  StopPendingReconnect();
  reconnected_.Raise(client);
}

void MetagameClientHandler::OnLoggedIn() { logged_in_at_ = clock_.Now(); }

void MetagameClientHandler::OnDisconnected(core::IMetagameClient& client, const veskel::NetworkError& error) {
  // Judged before the increment, so a login that held makes this drop number 1: after two drops, a
  // login held 30 s gives 1, one held 29 s gives 3.
  if (logged_in_at_ && clock_.Now() - *logged_in_at_ >= kLoginHoldSeconds) disconnections_in_a_row_ = 0;
  logged_in_at_.reset();
  ++disconnections_in_a_row_;
  // A local copy, because a subscriber may destroy the handler during Raise and the member alive_
  // would go with it.
  const std::shared_ptr<bool> alive = alive_;
  disconnected_.Raise(client, error);
  // A subscriber may have ended the handler with its initializer.
  if (!*alive) return;
  // Ends a wait left by an earlier drop, so two drops without a report between them do not lead to
  // two reconnections.
  StopPendingReconnect();
  // With a limit of 4, drops 1 to 4 reconnect and drop 5 goes to the player. The count is not
  // reset here, so drop 6 does too unless a login has held in between.
  if (disconnections_in_a_row_ > kReconnectsWithoutLogin) {
    core::Logger::LogWarning(
        "The metagame connection was lost {count} times in a row without a login that held ({error}: "
        "{description}); reconnecting waits for the player",
        disconnections_in_a_row_, error.Error, error.Description);
    failed_to_connect_.Raise(client, error);
    return;
  }
  analytics_.AttemptToConnectToMetagame();
  // The count already includes this drop and serves as the attempt number: the third drop waits 2
  // s for a draw of 0 and 4 s for a draw of 1.
  const float pause = core::NetworkUtils::CalculateRetryBackoff(disconnections_in_a_row_, kReconnectPauseBaseSeconds,
                                                                kReconnectPauseMaxSeconds, random_());
  pending_reconnect_ = routines_.StartRoutine(ReconnectAfter(pause, alive, client));
}

// The client is held by reference across the wait, so it must outlive the wait, or
// StopPendingReconnect must be called before it goes.
engine::Routine MetagameClientHandler::ReconnectAfter(float seconds, std::shared_ptr<bool> alive,
                                                      core::IMetagameClient& client) {
  co_await engine::WaitRealSeconds{seconds};
  if (!*alive) co_return;
  // Cleared before the call: a report made from inside Reconnect would otherwise have
  // StopPendingReconnect stop the routine that is still running.
  pending_reconnect_ = {};
  client.Reconnect();
}

void MetagameClientHandler::StopPendingReconnect() {
  if (!pending_reconnect_) return;
  routines_.StopRoutine(pending_reconnect_);
  pending_reconnect_ = {};
}

void MetagameClientHandler::OnApplicationPause(core::IMetagameClient& client, bool pause) {
  const int64_t now = clock_.Now();
  if (pause) {
    _backgroundTimestamp = now;
    in_background_ = true;
    if (!volatile_preferences_.PreventBackgroundDisconnect()) client.TryDisconnect();
    return;
  }
  // Without a pause there is no time away to measure (a resume at launch).
  if (!in_background_) return;
  in_background_ = false;
  // A device clock set back 30 s during the trip gives -30, which counts as 30 s away.
  const int64_t difference = now - _backgroundTimestamp;
  const int64_t away = difference < 0 ? -difference : difference;
  // Both thresholds are inclusive: with 5 and 60, 4 s does nothing, 5 to 59 s runs the check and
  // 60 s goes on below. This test comes first, so a health-check threshold at or above the
  // disconnection threshold means no check is run.
  if (away < ForceDisconnectionThreshold()) {
    if (away >= HealthCheckThreshold()) Healthcheck(client);
    return;
  }
  if (!configuration_.RemoteConfig()->EnableRestartOnForceDisconnect()) {
    ForceDisconnection(client);
    return;
  }
  if (restart_) restart_();
}

void MetagameClientHandler::ForceDisconnection(core::IMetagameClient& client) {
  if (configuration_.RemoteConfig()->MetagameForceDisconnectOnBackground()) {
    client.ForceDisconnect();
  } else {
    client.TryDisconnect();
  }
}

void MetagameClientHandler::Healthcheck(core::IMetagameClient& client) {
  wireframe_.PresentLoadingView(kHealthCheckRequester);
  const std::shared_ptr<bool> alive = alive_;
  client.HealthCheck(
      [this, alive] {
        if (*alive) wireframe_.DismissLoading(kHealthCheckRequester, nullptr);
      },
      [this, alive, &client](const std::string&, const std::string&) {
        if (!*alive) return;
        // A dead link: dropped, and the reconnection follows through OnDisconnected.
        client.TryDisconnect();
        // Checked again, because the drop may be reported through OnDisconnected to a subscriber
        // that destroys the handler.
        if (*alive) wireframe_.DismissLoading(kHealthCheckRequester, nullptr);
      });
}

int64_t MetagameClientHandler::ForceDisconnectionThreshold() const {
  return configuration_.RemoteConfig()->MetagameForceDisconnectionThreshold();
}

int64_t MetagameClientHandler::HealthCheckThreshold() const {
  const int64_t threshold = configuration_.RemoteConfig()->MetagameHealthcheckThreshold();
  return volatile_preferences_.PreventBackgroundDisconnect() ? threshold + kPreventedDisconnectExtraSeconds : threshold;
}

}  // namespace startup
