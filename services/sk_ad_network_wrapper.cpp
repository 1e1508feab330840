#include "services/sk_ad_network_wrapper.h"

#include <utility>

#include "services/framework/gdpr_helper.h"
#include "services/lumo_sk_ad_network.h"
#include "services/remote_config.h"
#include "telemetry/analytics_module/analytics.h"

namespace services {

void SKAdNetworkWrapper::Initialize() {
  if (handle_) return;
  handle_ = routines_.StartRoutine(Start(world_));
}

void SKAdNetworkWrapper::Dispose() {
  if (!handle_) return;
  routines_.StopRoutine(handle_);
  handle_ = {};
}

engine::Routine SKAdNetworkWrapper::Start(engine::World& world) {
  engine::WaitUntil consent{[&world] { return GDPRHelper::Initialized(world); }};
  co_await std::move(consent);
  engine::WaitUntil analytics{[&world] { return telemetry::Analytics::Initialized(world); }};
  co_await std::move(analytics);
  engine::WaitUntil remote_config{[&world] { return RemoteConfig::Initialized(world); }};
  co_await std::move(remote_config);
  LumoSKAdNetwork::Initialize(world);
}

}  // namespace services
