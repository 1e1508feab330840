#pragma once

// The analytics SDK and the monitoring library as real HTTP clients: each
// hands its events to an uplink (platform/net/uplink.h), which spools them
// under the persistent data folder and POSTs them in batches to its
// collector, so that an event arrives once or is counted as dropped.
//
// HttpAnalyticsSdk keeps its install facts in a file of its own
// ("analytics_facts.json" in its folder): the first install id (made once),
// the activation date and app version of the first run, and the session
// count, raised by every Init. The API key given to Init rides in a header
// of every batch and is never logged. Events carry the header values current
// when they were logged; empty keys and texts are left out. The tracking
// consent is answered from the world's consent library once its status is
// known (granted or not applicable: allowed), never before.
//
// HttpMonitoringLibrary sends its events the same way, without a key; with
// no collector address it sends nothing.
//
// A scene object of the world (kept across scene loads) drives both every
// frame, seals their open batches when the app pauses or quits, and polls
// their HTTP client. Frame-loop only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/weak.h"
#include "platform/native/analytics_sdk.h"
#include "platform/native/monitoring_library.h"
#include "platform/net/http_client.h"
#include "platform/net/uplink.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace native {

struct HttpTelemetrySettings {
  static constexpr const char* kDefaultApiKeyHeader = "X-Api-Key";

  // Where analytics batches are POSTed; empty: the world keeps its desktop SDK.
  std::string analytics_url;
  // Where monitoring batches are POSTed; empty: the world keeps its desktop library.
  std::string monitoring_url;
  // The spools and the facts file; empty: "telemetry" under the persistent data folder.
  std::filesystem::path folder;
  std::string api_key_header = kDefaultApiKeyHeader;
  // The app's build number, kept as the first install's version.
  int32_t app_version = 0;
  // Limits and timing of both uplinks (their name, url, headers, folder and install id are set here).
  net::UplinkOptions uplink;
  net::UplinkClock clock;
};

class HttpAnalyticsSdk final : public IAnalyticsSdk {
 public:
  static constexpr const char* kFactsFile = "analytics_facts.json";

  // REQUIRES: `world` outlives the SDK; `http` is not null.
  HttpAnalyticsSdk(engine::World& world, std::shared_ptr<net::IHttpClient> http, HttpTelemetrySettings settings);

  // The first call opens the spool and counts a session; later calls do nothing.
  void Init(const std::string& api_key, bool is_debug_build) override;
  // Dropped before Init.
  void LogEvent(const std::string& event_id, const AnalyticsSdkMap& parameters, bool one_time) override;
  // Sets or replaces the value sent with every later event; an empty key is left out.
  void AddHeaderModifier(const std::string& key, const std::string& value) override;
  bool IsFirstRun() override { return first_run_; }
  std::string GetActivationDate() override { return activation_date_; }
  // A desktop cannot tell a reinstall from a first install.
  bool IsReinstall() override { return false; }
  int32_t GetSessionCount() override { return session_count_; }
  std::string GetFirstInstallId() override { return first_install_id_; }
  int32_t GetFirstInstallAppVersion() override { return first_install_app_version_; }
  // None on a desktop.
  std::string GetAdvertisingId() override { return {}; }
  void AddTrackingConsentListener(std::function<void(bool)> listener) override;

  // The frame's work: answers consent listeners whose answer became known, runs the uplink.
  void Update();
  void Seal();
  net::Uplink* Uplink() const { return uplink_.get(); }

 private:
  void LoadFacts();

  engine::World& world_;
  const std::shared_ptr<net::IHttpClient> http_;
  const HttpTelemetrySettings settings_;
  std::unique_ptr<net::Uplink> uplink_;
  net::UplinkFields header_;
  std::vector<std::function<void(bool)>> consent_listeners_;
  bool first_run_ = false;
  std::string activation_date_;
  int32_t session_count_ = 0;
  std::string first_install_id_;
  int32_t first_install_app_version_ = 0;
};

class HttpMonitoringLibrary final : public IMonitoringLibrary {
 public:
  // REQUIRES: `http` is not null.
  HttpMonitoringLibrary(std::shared_ptr<net::IHttpClient> http, HttpTelemetrySettings settings);

  // Opens the spool; nothing without a collector address.
  void Init() override;
  // Dropped before Init and without a collector address; empty keys and texts are left out.
  void LogEvent(const std::string& event_name, const MonitoringParameters& parameters) override;

  void Update();
  void Seal();
  net::Uplink* Uplink() const { return uplink_.get(); }

 private:
  const std::shared_ptr<net::IHttpClient> http_;
  const HttpTelemetrySettings settings_;
  std::unique_ptr<net::Uplink> uplink_;
};

// Installs the HTTP clients that have a collector address into `world`,
// with one CurlHttpClient between them, and the scene object that drives
// them. Returns that object (null when neither has an address).
engine::GameObject* InstallHttpTelemetry(engine::World& world, HttpTelemetrySettings settings);

// The same over a given HTTP client, which the caller polls. For tests.
engine::GameObject* InstallHttpTelemetry(engine::World& world, HttpTelemetrySettings settings,
                                         std::shared_ptr<net::IHttpClient> http);

}  // namespace native
