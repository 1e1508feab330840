#pragma once

// The crash-reporting, install-attribution and app-events SDKs as real HTTP
// clients: each hands what it is told to an uplink of its own
// (platform/net/uplink.h), which spools it under the services folder and
// POSTs it in batches to its collector, so that each call arrives once, in
// order, or is counted as dropped.
//
// HttpCrashReportingSdk sends every user id, custom key and breadcrumb as an
// event ("setUserId", "setAnalyticsUserId", "setCustomKey", "log") and
// keeps the current keys, the user id and the last breadcrumbs for reports.
// A report of an uncaught exception is written atomically into its reports
// folder; the fatal-signal handler (fatal_signal_report.h) writes a minimal
// one there. Every report found at construction (the next start) is sent as
// a "crashReport" event and then removed; a damaged one is removed with a
// warning. Its readiness check answers on a worker thread of its own:
// available when it has a collector address, missing otherwise.
//
// HttpAttributionSdk sends the start ("start", with the configuration but
// not the app token, which rides in a header), tracked events ("event") and
// the URLs that opened the app ("appWillOpenUrl", whole: attribution reads
// its query); nothing before its start.
//
// HttpAppEventsSdk completes its initialisation on the frame after Init,
// then sends activations ("activateApp") and the data-processing options
// ("dataProcessingOptions"); the client token rides in a header.
//
// Tokens and keys are never logged. A scene object of the world (kept across
// scene loads) drives the three every frame and seals their open batches when
// the app pauses or quits. Frame-loop only, but where a method says otherwise.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/native/app_events_sdk.h"
#include "platform/native/attribution_sdk.h"
#include "platform/native/crash_reporting_sdk.h"
#include "platform/net/http_client.h"
#include "platform/net/uplink.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace native {

struct HttpServicesSettings {
  static constexpr const char* kDefaultAppTokenHeader = "X-App-Token";
  static constexpr const char* kDefaultClientTokenHeader = "X-Client-Token";
  // Why 64: enough context before a crash, small enough for the signal handler's snapshot.
  static constexpr size_t kDefaultBreadcrumbsInReport = 64;

  // Where each SDK's batches are POSTed; empty: the world keeps that desktop SDK.
  std::string crash_url;
  std::string attribution_url;
  std::string app_events_url;
  // The spools and crash reports; empty: "services" under the persistent data folder.
  std::filesystem::path folder;
  std::string app_token_header = kDefaultAppTokenHeader;
  std::string client_token_header = kDefaultClientTokenHeader;
  // The app-events SDK's client token: a deployment setting, never logged.
  std::string app_events_client_token;
  size_t breadcrumbs_in_report = kDefaultBreadcrumbsInReport;
  // Installs the fatal-signal handlers of the process for the crash SDK's reports.
  bool fatal_signal_reports = true;
  // Limits and timing of the uplinks (their name, url, headers and folder are set here).
  net::UplinkOptions uplink;
  net::UplinkClock clock;
};

class HttpCrashReportingSdk final : public ICrashReportingSdk {
 public:
  static constexpr const char* kReportsFolder = "reports";
  static constexpr const char* kReportEvent = "crashReport";

  // Opens the spool under settings.folder / "crash" and sends the reports a previous run left.
  // REQUIRES: `http` is not null and outlives the SDK; settings.folder is not empty.
  HttpCrashReportingSdk(std::shared_ptr<net::IHttpClient> http, HttpServicesSettings settings);
  // Joins the readiness check's thread.
  ~HttpCrashReportingSdk() override;

  void CheckAndFixDependenciesAsync(CheckCallback done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetCrashlyticsCollectionEnabled(bool enabled) override;
  void ObtainDefaultInstance() override {}
  void SetUserId(const std::string& id) override;
  void SetAnalyticsUserId(const std::string& id) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void Log(const std::string& message) override;
  // Any thread. Written whole (temporary name, rename) before it returns; a failure to write is lost.
  void RecordFatalException(const std::string& message, const std::string& stack_trace,
                            const std::vector<std::string>& last_breadcrumbs) override;

  void Update();
  void Seal();
  net::Uplink& Uplink() { return *uplink_; }
  std::filesystem::path ReportsFolder() const;
  // Reports found at construction and handed to the uplink.
  size_t ReportsSent() const { return reports_sent_; }

 private:
  void SendPendingReports();
  void Enqueue(const std::string& name, const net::UplinkFields& params);
  // The snapshot of keys, user id and last breadcrumbs for the signal handler. REQUIRES: mutex_ held.
  void RefreshSignalSnapshot();

  // Fixed after construction.
  const std::shared_ptr<net::IHttpClient> http_;
  const HttpServicesSettings settings_;
  std::unique_ptr<net::Uplink> uplink_;
  size_t reports_sent_ = 0;
  bool collecting_ = true;

  // Shared with RecordFatalException's thread.
  mutable std::mutex mutex_;
  std::string user_id_;
  std::map<std::string, std::string> keys_;
  std::deque<std::string> breadcrumbs_;
  std::vector<std::thread> workers_;
};

class HttpAttributionSdk final : public IAttributionSdk {
 public:
  // REQUIRES: `http` is not null and outlives the SDK; settings.folder is not empty.
  HttpAttributionSdk(std::shared_ptr<net::IHttpClient> http, HttpServicesSettings settings);

  // The first start opens the uplink; later ones do nothing.
  void Start(const AttributionConfig& config) override;
  // Dropped before Start.
  void TrackEvent(const std::string& event_token) override;
  void AppWillOpenUrl(const std::string& url) override;

  void Update();
  void Seal();
  net::Uplink* Uplink() const { return uplink_.get(); }

 private:
  const std::shared_ptr<net::IHttpClient> http_;
  const HttpServicesSettings settings_;
  std::unique_ptr<net::Uplink> uplink_;
};

class HttpAppEventsSdk final : public IAppEventsSdk {
 public:
  // REQUIRES: `http` is not null and outlives the SDK; settings.folder is not empty.
  HttpAppEventsSdk(std::shared_ptr<net::IHttpClient> http, HttpServicesSettings settings);

  // The first call opens the uplink; the callback runs in the next Update.
  void Init(std::function<void()> on_initialized) override;
  bool IsInitialized() override { return initialized_; }
  // Dropped before the initialisation has completed.
  void ActivateApp() override;
  void SetDataProcessingOptions(const std::vector<std::string>& options) override;

  void Update();
  void Seal();
  net::Uplink* Uplink() const { return uplink_.get(); }

 private:
  const std::shared_ptr<net::IHttpClient> http_;
  const HttpServicesSettings settings_;
  std::unique_ptr<net::Uplink> uplink_;
  std::function<void()> pending_;
  bool init_pending_ = false;
  bool initialized_ = false;
};

// Installs the SDKs that have a collector address into `world`, with one
// CurlHttpClient between them, and the scene object that drives them.
// Returns that object (null when none has an address).
engine::GameObject* InstallHttpServices(engine::World& world, HttpServicesSettings settings);

// The same over a given HTTP client, which the caller polls. For tests.
engine::GameObject* InstallHttpServices(engine::World& world, HttpServicesSettings settings,
                                        std::shared_ptr<net::IHttpClient> http);

}  // namespace native
