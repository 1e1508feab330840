#pragma once

// ClientTelemetry is the client's telemetry toward one collector address:
// the analytics SDK and the monitoring library (platform/native/
// http_telemetry.h), and the crash-reporting, install-attribution and
// app-events SDKs (http_services.h) as HTTP clients installed into the
// world, each POSTing its batches to its own path of the address
// ("/analytics", "/monitoring", "/crash", "/attribution", "/social") over a
// spool in the app's persistent data folder ("telemetry" and "services"),
// so an event arrives once or is counted as dropped, and a collector that
// refuses or does not answer loses nothing. The analytics module is bound to
// that SDK, as on a phone. Without an address nothing is installed and the
// world keeps its desktop stand-ins. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/net/uplink.h"

namespace engine {
class World;
}

namespace startup {

struct ClientTelemetrySettings {
  // The environment variable that names the collector address of the client program.
  static constexpr const char* kCollectorVariable = "DUELPITCH_COLLECTOR_URL";

  // Without a trailing "/"; empty: nothing is installed.
  std::string collectorUrl;
  // Every client sends through it and the caller polls it; empty: each installer polls a libcurl
  // client of its own every frame.
  std::shared_ptr<net::IHttpClient> http;
  // The uplinks' clocks; members left empty read the steady and system clocks.
  net::UplinkClock clock;
};

class ClientTelemetry {
 public:
  // Installs the five clients, the build's number (BuildInfo) kept as the first install's version; null when the
  // settings name no collector. REQUIRES: `world` outlives the result.
  static std::unique_ptr<ClientTelemetry> Install(engine::World& world, ClientTelemetrySettings settings);

  // Seals every open batch, so that what was handed over goes out with the next frames.
  void Seal();
  // Nothing spooled and nothing in flight: every event handed over was delivered or dropped.
  bool Settled() const;
  uint64_t DeliveredEvents() const;
  uint64_t DroppedEvents() const;
  size_t SpooledEvents() const;

 private:
  explicit ClientTelemetry(engine::World& world) : world_(world) {}
  // The uplinks opened so far (each SDK opens its own at its start).
  std::vector<net::Uplink*> Uplinks() const;
  template <typename Count>
  Count Sum(Count (net::Uplink::*count)() const) const {
    Count total = 0;
    for (const net::Uplink* uplink : Uplinks()) total += (uplink->*count)();
    return total;
  }

  engine::World& world_;
};

}  // namespace startup
