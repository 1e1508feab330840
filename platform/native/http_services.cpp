/*
 * Turns SDK calls into named events on an uplink, with one uplink and spool folder per service.
 * Install fills in defaults, builds an SDK for each configured address and hands their Update and
 * Seal to one driver object. Crash reports take a longer path: RecordFatalException or the signal
 * handler leaves a file, and the next construction reads it through ReportFields, enqueues it and
 * deletes it. The crash SDK's user id, keys and breadcrumbs are shared with the crashing thread
 * under mutex_.
 */
#include "platform/native/http_services.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/native/fatal_signal_report.h"
#include "platform/native/uplink_driver.h"

namespace native {
namespace {

using Json = nlohmann::ordered_json;

// Why 1 MiB: a report is keys, a user id, some breadcrumbs and a stack; anything larger is not one of ours.
constexpr uintmax_t kMaxReportBytes = 1024 * 1024;

std::unique_ptr<net::Uplink> MakeUplink(net::IHttpClient& http, const HttpServicesSettings& settings,
                                        const std::string& name, const std::string& url, net::HttpHeaders headers) {
  // The caller's uplink settings serve as a template, and these fields are overwritten for each
  // service. With folder "services" and name "crash" the spool is services/crash/uplink, so no two
  // services share one.
  net::UplinkOptions options = settings.uplink;
  options.name = name;
  options.url = url;
  options.folder = settings.folder / name / "uplink";
  options.headers = std::move(headers);
  return std::make_unique<net::Uplink>(http, std::move(options), settings.clock);
}

void Warn(const HttpServicesSettings& settings, const std::string& line) {
  if (settings.uplink.log_warning) settings.uplink.log_warning(line);
}

// A missing key or a value that is not a string gives "", so a report with odd fields is still
// sent. `object` must be a JSON object.
std::string Text(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The event's parameters of a stored report, or none when it is not one.
std::optional<net::UplinkFields> ReportFields(const std::string& text) {
  // With exceptions off, malformed text parses to a discarded value, which is not an object and so
  // ends in nullopt.
  const Json report = Json::parse(text, nullptr, false);
  if (!report.is_object() || !report.contains("type") || !report["type"].is_string()) return std::nullopt;
  // A signal's report carries what the process knew in its snapshot.
  const Json& facts = report.contains("snapshot") && report["snapshot"].is_object() ? report["snapshot"] : report;
  const Json keys = facts.contains("keys") && facts["keys"].is_object() ? facts["keys"] : Json::object();
  const Json crumbs =
      facts.contains("breadcrumbs") && facts["breadcrumbs"].is_array() ? facts["breadcrumbs"] : Json::array();
  return net::UplinkFields{{"type", Text(report, "type")},
                           {"message", Text(report, "message")},
                           {"stackTrace", Text(report, "stackTrace")},
                           {"userId", Text(facts, "userId")},
                           {"keys", keys.dump()},
                           {"breadcrumbs", crumbs.dump()}};
}

Json FactsJson(const std::string& user_id, const std::map<std::string, std::string>& keys,
               const std::deque<std::string>& breadcrumbs) {
  Json facts;
  facts["userId"] = user_id;
  facts["keys"] = Json::object();
  for (const auto& [key, value] : keys) facts["keys"][key] = value;
  facts["breadcrumbs"] = Json::array();
  for (const std::string& crumb : breadcrumbs) facts["breadcrumbs"].push_back(crumb);
  return facts;
}

// Invalid UTF-8 is replaced, where the default dump would throw and lose the report or snapshot.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

engine::GameObject* Install(engine::World& world, HttpServicesSettings settings, std::shared_ptr<net::IHttpClient> http,
                            bool poll) {
  // Both defaults must be in place before the SDKs are built, because each keeps its own copy of
  // the settings.
  if (settings.folder.empty()) settings.folder = world.GetApplication().PersistentDataPath() / "services";
  if (!settings.uplink.log_warning)
    settings.uplink.log_warning = [&world](const std::string& line) { world.GetConsole().LogWarning(line); };
  std::shared_ptr<HttpCrashReportingSdk> crash;
  std::shared_ptr<HttpAttributionSdk> attribution;
  std::shared_ptr<HttpAppEventsSdk> app_events;
  if (!settings.crash_url.empty()) {
    crash = std::make_shared<HttpCrashReportingSdk>(http, settings);
    if (settings.fatal_signal_reports) InstallFatalSignalReport(crash->ReportsFolder());
    InstallCrashReportingSdk(world, crash);
  }
  if (!settings.attribution_url.empty()) {
    attribution = std::make_shared<HttpAttributionSdk>(http, settings);
    InstallAttributionSdk(world, attribution);
  }
  if (!settings.app_events_url.empty()) {
    app_events = std::make_shared<HttpAppEventsSdk>(http, settings);
    InstallAppEventsSdk(world, app_events);
  }
  std::vector<UplinkDriver::Client> clients;
  if (crash) clients.push_back({[crash] { crash->Update(); }, [crash] { crash->Seal(); }});
  if (attribution)
    clients.push_back({[attribution] { attribution->Update(); }, [attribution] { attribution->Seal(); }});
  if (app_events) clients.push_back({[app_events] { app_events->Update(); }, [app_events] { app_events->Seal(); }});
  if (clients.empty()) return nullptr;
  return UplinkDriver::Install(world, "HttpServices", std::move(http), poll, std::move(clients));
}

}  // namespace

// Crash reporting.

HttpCrashReportingSdk::HttpCrashReportingSdk(std::shared_ptr<net::IHttpClient> http, HttpServicesSettings settings)
    : http_(std::move(http)), settings_(std::move(settings)) {
  // The uplink must exist before pending reports can be enqueued. It is given *http_, which is
  // declared earlier and so destroyed later.
  uplink_ = MakeUplink(*http_, settings_, "crash", settings_.crash_url, {});
  SendPendingReports();
  std::lock_guard<std::mutex> lock(mutex_);
  RefreshSignalSnapshot();
}

HttpCrashReportingSdk::~HttpCrashReportingSdk() { JoinReadinessWorkers(workers_); }

std::filesystem::path HttpCrashReportingSdk::ReportsFolder() const {
  return settings_.folder / "crash" / kReportsFolder;
}

void HttpCrashReportingSdk::SendPendingReports() {
  std::error_code error;
  // Paths are gathered first so that files are not removed while the folder is being iterated; a
  // folder that does not exist yields none. Sorting fixes the order by path, so "exception-" files
  // go before "signal-" ones.
  std::vector<std::filesystem::path> reports;
  for (const auto& entry : std::filesystem::directory_iterator(ReportsFolder(), error)) {
    if (entry.is_regular_file(error)) reports.push_back(entry.path());
  }
  std::sort(reports.begin(), reports.end());
  for (const std::filesystem::path& path : reports) {
    std::optional<net::UplinkFields> fields;
    // Size is checked before reading: 1,048,576 bytes is accepted, one more is not, and such a
    // file ends as damaged.
    if (path.extension() == ".json" && std::filesystem::file_size(path, error) <= kMaxReportBytes && !error) {
      std::ifstream file(path, std::ios::binary);
      std::stringstream text;
      text << file.rdbuf();
      fields = ReportFields(text.str());
    }
    if (fields) {
      // On disk in the spool before the report goes.
      uplink_->Enqueue(kReportEvent, false, {}, *fields);
      ++reports_sent_;
    } else if (path.extension() != ".tmp") {
      // Reached for malformed, oversized or wrongly named files; a .tmp left by an interrupted
      // write goes silently.
      Warn(settings_, "Crash report " + path.filename().string() + " is damaged; removed");
    }
    // Comes last: a process that dies before this point finds the file again at its next start, so
    // the order favours a repeated report over a lost one.
    std::filesystem::remove(path, error);
  }
}

void HttpCrashReportingSdk::CheckAndFixDependenciesAsync(CheckCallback done) {
  const DependencyStatus status =
      settings_.crash_url.empty() ? DependencyStatus::kUnavailableMissing : DependencyStatus::kAvailable;
  std::lock_guard<std::mutex> lock(mutex_);
  // The status is worked out on the calling thread; the callback runs on the new one and must be
  // fit for that. The thread stays in workers_ until the destructor joins it.
  workers_.emplace_back([done = std::move(done), status] {
    if (done) done(status);
  });
}

// The argument is ignored: analytics events follow the same collecting_ switch as the rest.
void HttpCrashReportingSdk::SetAnalyticsCollectionEnabled(bool) {}

void HttpCrashReportingSdk::SetCrashlyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }

// Calls made while collection is off are dropped, not held back. The switch covers these events
// alone: the user id, keys and breadcrumbs are still kept for crash reports.
void HttpCrashReportingSdk::Enqueue(const std::string& name, const net::UplinkFields& params) {
  if (collecting_) uplink_->Enqueue(name, false, {}, params);
}

void HttpCrashReportingSdk::SetUserId(const std::string& id) {
  {
    // The lock ends before the enqueue, so a crashing thread in RecordFatalException waits for the
    // state change and snapshot but not for the uplink.
    std::lock_guard<std::mutex> lock(mutex_);
    user_id_ = id;
    RefreshSignalSnapshot();
  }
  Enqueue("setUserId", {{"id", id}});
}

void HttpCrashReportingSdk::SetAnalyticsUserId(const std::string& id) { Enqueue("setAnalyticsUserId", {{"id", id}}); }

void HttpCrashReportingSdk::SetCustomKey(const std::string& key, const std::string& value) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    keys_[key] = value;
    RefreshSignalSnapshot();
  }
  Enqueue("setCustomKey", {{"key", key}, {"value", value}});
}

void HttpCrashReportingSdk::Log(const std::string& message) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    breadcrumbs_.push_back(message);
    while (breadcrumbs_.size() > settings_.breadcrumbs_in_report) breadcrumbs_.pop_front();
    RefreshSignalSnapshot();
  }
  Enqueue("log", {{"message", message}});
}

void HttpCrashReportingSdk::RefreshSignalSnapshot() {
  // The snapshot belongs to the process, so an SDK with signal reports off must leave it alone.
  if (!settings_.fatal_signal_reports) return;
  // The oldest breadcrumbs go until the snapshot fits the handler's buffer.
  std::deque<std::string> crumbs = breadcrumbs_;
  std::string text = Dump(FactsJson(user_id_, keys_, crumbs));
  // Trims a copy, so exception reports still have the full list. A text of 33,000 bytes that loses
  // an oldest crumb of 500 plain characters, its quotes and a comma comes to 32,497 and fits under
  // 32,768. If the keys alone are too long, every crumb goes, the setter refuses the text and the
  // previous snapshot stays.
  while (text.size() > kMaxFatalSnapshotBytes && !crumbs.empty()) {
    crumbs.pop_front();
    text = Dump(FactsJson(user_id_, keys_, crumbs));
  }
  SetFatalSignalSnapshot(text);
}

void HttpCrashReportingSdk::RecordFatalException(const std::string& message, const std::string& stack_trace,
                                                 const std::vector<std::string>& last_breadcrumbs) {
  Json report;
  report["type"] = "Exception";
  report["message"] = message;
  report["stackTrace"] = stack_trace;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The caller's crumbs go after the stored ones and trimming starts at the front, so the newest
    // survive: with a limit of 64, 63 stored and 3 given make 66, and the 2 oldest stored ones
    // drop.
    std::deque<std::string> crumbs = breadcrumbs_;
    for (const std::string& crumb : last_breadcrumbs) crumbs.push_back(crumb);
    while (crumbs.size() > settings_.breadcrumbs_in_report) crumbs.pop_front();
    const Json facts = FactsJson(user_id_, keys_, crumbs);
    // Facts are merged into the top level, not under "snapshot"; ReportFields then reads them from
    // the report itself.
    for (const auto& [key, value] : facts.items()) report[key] = value;
  }
  const std::string text = Dump(report);
  const std::filesystem::path path = ReportsFolder() / ("exception-" + net::RandomUuid() + ".json");
  if (engine::WriteFileReplacing(
          path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) {
    // Set only once the file is in place: after a failed write the signal handler may still leave
    // its own report.
    MarkFatalReportWritten();
  }
}

void HttpCrashReportingSdk::Update() { uplink_->Update(); }

void HttpCrashReportingSdk::Seal() { uplink_->Seal(); }

// Attribution.

HttpAttributionSdk::HttpAttributionSdk(std::shared_ptr<net::IHttpClient> http, HttpServicesSettings settings)
    : http_(std::move(http)), settings_(std::move(settings)) {}

void HttpAttributionSdk::Start(const AttributionConfig& config) {
  if (uplink_) return;
  uplink_ = MakeUplink(*http_, settings_, "attribution", settings_.attribution_url,
                       {{settings_.app_token_header, config.app_token}});
  net::UplinkFields fields{{"environment", config.environment},
                           {"logLevel", std::to_string(static_cast<int32_t>(config.log_level))},
                           {"externalDeviceId", config.external_device_id},
                           {"defaultTracker", config.default_tracker}};
  // The prefix keeps a caller's key apart from the fixed fields: "environment" is sent as
  // "callback.environment".
  for (const auto& [key, value] : config.session_callback_parameters) fields.emplace_back("callback." + key, value);
  uplink_->Enqueue("start", false, {}, fields);
}

void HttpAttributionSdk::TrackEvent(const std::string& event_token) {
  if (uplink_) uplink_->Enqueue("event", false, {}, {{"token", event_token}});
}

void HttpAttributionSdk::AppWillOpenUrl(const std::string& url) {
  if (uplink_) uplink_->Enqueue("appWillOpenUrl", false, {}, {{"url", url}});
}

void HttpAttributionSdk::Update() {
  if (uplink_) uplink_->Update();
}

void HttpAttributionSdk::Seal() {
  if (uplink_) uplink_->Seal();
}

// App events.

HttpAppEventsSdk::HttpAppEventsSdk(std::shared_ptr<net::IHttpClient> http, HttpServicesSettings settings)
    : http_(std::move(http)), settings_(std::move(settings)) {}

void HttpAppEventsSdk::Init(std::function<void()> on_initialized) {
  // A repeated call returns here, and its callback is neither kept nor run.
  if (uplink_) return;
  uplink_ = MakeUplink(*http_, settings_, "social", settings_.app_events_url,
                       {{settings_.client_token_header, settings_.app_events_client_token}});
  pending_ = std::move(on_initialized);
  init_pending_ = true;
}

void HttpAppEventsSdk::ActivateApp() {
  // initialized_ implies an uplink, since Update sets it only past its own null check.
  if (initialized_) uplink_->Enqueue("activateApp", false, {}, {});
}

void HttpAppEventsSdk::SetDataProcessingOptions(const std::vector<std::string>& options) {
  // Needs the uplink but not initialized_, so options given between Init and the next Update are
  // queued ahead of any activation.
  if (!uplink_) return;
  std::string joined;
  for (const std::string& option : options) joined += (joined.empty() ? "" : ",") + option;
  // An empty list is a value here: "no limit".
  uplink_->Enqueue("dataProcessingOptions", false, {}, {{"options", joined.empty() ? "[]" : joined}});
}

void HttpAppEventsSdk::Update() {
  if (!uplink_) return;
  if (init_pending_) {
    // Flags change before the callback runs, so it can call ActivateApp at once and have the event
    // accepted. The exchange empties pending_ first, so the callback runs once.
    init_pending_ = false;
    initialized_ = true;
    if (auto done = std::exchange(pending_, nullptr)) done();
  }
  uplink_->Update();
}

void HttpAppEventsSdk::Seal() {
  if (uplink_) uplink_->Seal();
}

engine::GameObject* InstallHttpServices(engine::World& world, HttpServicesSettings settings) {
  return Install(world, std::move(settings), std::make_shared<net::CurlHttpClient>(), true);
}

engine::GameObject* InstallHttpServices(engine::World& world, HttpServicesSettings settings,
                                        std::shared_ptr<net::IHttpClient> http) {
  return Install(world, std::move(settings), std::move(http), false);
}

}  // namespace native
