#include "app/startup/metagame_client_handler.h"

namespace startup {

MetagameClientHandler::MetagameClientHandler(framework::ISceneWireframe& wireframe, telemetry::IAnalytics& analytics,
                                             const core::IRuntimeConfiguration& configuration,
                                             std::function<void()> restart,
                                             const assets::VolatilePreferences& volatile_preferences,
                                             std::shared_ptr<const core::IDeviceClock> device_clock)
    : wireframe_(wireframe),
      analytics_(analytics),
      configuration_(configuration),
      restart_(std::move(restart)),
      volatile_preferences_(volatile_preferences),
      clock_(std::move(device_clock)) {}

void MetagameClientHandler::OnDisconnected(core::IMetagameClient& client, const veskel::NetworkError& error) {
  const std::shared_ptr<bool> alive = alive_;
  disconnected_.Raise(client, error);
  // A subscriber may have ended the handler with its initializer.
  if (!*alive) return;
  analytics_.AttemptToConnectToMetagame();
  client.Reconnect();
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
  const int64_t difference = now - _backgroundTimestamp;
  const int64_t away = difference < 0 ? -difference : difference;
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
