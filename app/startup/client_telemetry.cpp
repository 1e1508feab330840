/*
 * Points a world's analytics, monitoring, crash, attribution and app-events services at one
 * collector, each under its own path of the base URL. Install does the wiring and returns the
 * handle; the handle finds the HTTP services' uplinks through the world each time it is asked,
 * then seals them or reports on their queues. Callers can seal first and poll Settled until
 * nothing is left to send.
 */
#include "app/startup/client_telemetry.h"

#include <charconv>
#include <utility>

#include "platform/engine/world.h"
#include "platform/native/http_services.h"
#include "platform/native/http_telemetry.h"
#include "services/framework/build_info.h"
#include "telemetry/analytics_module/analytics_internal.h"
#include "telemetry/analytics_module/sedrin_analytics_logger.h"

namespace startup {

namespace {

// The build number as the first install's version; 0 when it is not a number.
int32_t AppVersion(engine::World& world) {
  const std::string text = services::BuildInfo::BuildNumber(world);
  int32_t version = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  // The whole text has to be consumed: "123" gives 123, while "123a" stops at the letter and gives
  // 0. Empty text and a number above 2147483647 report an error and give 0 as well.
  return error == std::errc() && end == text.data() + text.size() ? version : 0;
}

}  // namespace

std::unique_ptr<ClientTelemetry> ClientTelemetry::Install(engine::World& world, ClientTelemetrySettings settings) {
  const std::string& url = settings.collectorUrl;
  // With no collector nothing is installed and the caller gets null, so the result must be checked
  // before use.
  if (url.empty()) return nullptr;
  native::HttpTelemetrySettings telemetry;
  telemetry.analytics_url = url + "/analytics";
  telemetry.monitoring_url = url + "/monitoring";
  telemetry.app_version = AppVersion(world);
  // The callback captures the world by reference, so the world must outlive the uplink that logs
  // through it.
  telemetry.clock = settings.clock;
  // The services' warnings go to the console already; the monitoring library's would go to standard error.
  telemetry.uplink.log_warning = [&world](const std::string& line) { world.GetConsole().LogWarning(line); };
  native::HttpServicesSettings services;
  services.crash_url = url + "/crash";
  services.attribution_url = url + "/attribution";
  services.app_events_url = url + "/social";
  services.clock = settings.clock;
  // The analytics module binds its SDK only on the phone's platform; with a collector the SDK is the HTTP one.
  telemetry::AnalyticsInternal::SetBindingFactory(
      world, [](engine::World& w) { return std::make_unique<telemetry::SedrinAndroidLogger>(w); });
  if (settings.http) {
    native::InstallHttpTelemetry(world, std::move(telemetry), settings.http);
    native::InstallHttpServices(world, std::move(services), settings.http);
  } else {
    native::InstallHttpTelemetry(world, std::move(telemetry));
    native::InstallHttpServices(world, std::move(services));
  }
  return std::unique_ptr<ClientTelemetry>(new ClientTelemetry(world));
}

std::vector<net::Uplink*> ClientTelemetry::Uplinks() const {
  std::vector<net::Uplink*> uplinks;
  auto add = [&uplinks](net::Uplink* uplink) {
    if (uplink) uplinks.push_back(uplink);
  };
  // A world may hold another implementation of a service, in which case the cast gives null and
  // that service is left out. Most of these SDKs return a pointer that may be null, which add
  // skips; the crash SDK returns a reference.
  if (auto* sdk = dynamic_cast<native::HttpAnalyticsSdk*>(&native::AnalyticsSdkOf(world_))) add(sdk->Uplink());
  if (auto* library = dynamic_cast<native::HttpMonitoringLibrary*>(&native::MonitoringLibraryOf(world_))) {
    add(library->Uplink());
  }
  if (auto* sdk = dynamic_cast<native::HttpCrashReportingSdk*>(&native::CrashReportingSdkOf(world_))) {
    add(&sdk->Uplink());
  }
  if (auto* sdk = dynamic_cast<native::HttpAttributionSdk*>(&native::AttributionSdkOf(world_))) add(sdk->Uplink());
  if (auto* sdk = dynamic_cast<native::HttpAppEventsSdk*>(&native::AppEventsSdkOf(world_))) add(sdk->Uplink());
  return uplinks;
}

void ClientTelemetry::Seal() {
  for (net::Uplink* uplink : Uplinks()) uplink->Seal();
}

bool ClientTelemetry::Settled() const {
  for (const net::Uplink* uplink : Uplinks()) {
    // An empty spool is not enough, as a batch may still be on its way. With no uplinks at all the
    // answer is true.
    if (uplink->SpooledEvents() > 0 || uplink->InFlight()) return false;
  }
  return true;
}

uint64_t ClientTelemetry::DeliveredEvents() const { return Sum(&net::Uplink::DeliveredEvents); }

uint64_t ClientTelemetry::DroppedEvents() const { return Sum(&net::Uplink::DroppedEvents); }

size_t ClientTelemetry::SpooledEvents() const { return Sum(&net::Uplink::SpooledEvents); }

}  // namespace startup
