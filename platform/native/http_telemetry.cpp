/*
 * Turns analytics and monitoring calls into entries of net::Uplink queues, one for each collector,
 * and wires both clients into a world. Install builds a client for each configured address,
 * registers it with the world and hands its Update and Seal to a single UplinkDriver. Init has to
 * come before LogEvent, because it creates the uplink; for analytics it first loads or makes the
 * install record, whose id goes into the uplink's options. Until then uplink_ is null and
 * LogEvent, Update and Seal leave it alone.
 */
#include "platform/native/http_telemetry.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/whole_file.h"
#include "platform/engine/world.h"
#include "platform/native/consent_library.h"
#include "platform/native/uplink_driver.h"

namespace native {
namespace {

using Json = nlohmann::ordered_json;

// Consent statuses of the consent library.
constexpr int32_t kConsentUnknown = 0;
constexpr int32_t kConsentNotGranted = 3;

std::filesystem::path FolderOf(engine::World& world, const HttpTelemetrySettings& settings) {
  return settings.folder.empty() ? world.GetApplication().PersistentDataPath() / "telemetry" : settings.folder;
}

// Starts from a copy of the caller's uplink options, so limits and a log_warning handler carry
// over, and overwrites only what tells the two uplinks apart. Each caller passes its own
// subfolder, which keeps the two spools separate.
net::UplinkOptions UplinkFor(const HttpTelemetrySettings& settings, std::string name, std::string url,
                             std::filesystem::path folder, net::HttpHeaders headers, std::string install_id) {
  net::UplinkOptions options = settings.uplink;
  options.name = std::move(name);
  options.url = std::move(url);
  options.folder = std::move(folder);
  options.headers = std::move(headers);
  options.install_id = std::move(install_id);
  return options;
}

net::UplinkFields WithoutEmpty(const std::vector<std::pair<std::string, std::string>>& fields) {
  net::UplinkFields kept;
  kept.reserve(fields.size());
  for (const auto& [key, value] : fields) {
    if (!key.empty() && !value.empty()) kept.emplace_back(key, value);
  }
  return kept;
}

// Works in UTC, so the machine's time zone cannot shift the date: 1'700'000'000'000 ms becomes
// 1'700'000'000 s and gives "2023-11-14".
std::string UtcDate(int64_t unix_ms) {
  const std::time_t seconds = static_cast<std::time_t>(unix_ms / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

engine::GameObject* Install(engine::World& world, const HttpTelemetrySettings& settings,
                            std::shared_ptr<net::IHttpClient> http, bool poll) {
  std::shared_ptr<HttpAnalyticsSdk> analytics;
  std::shared_ptr<HttpMonitoringLibrary> monitoring;
  if (!settings.analytics_url.empty()) {
    analytics = std::make_shared<HttpAnalyticsSdk>(world, http, settings);
    InstallAnalyticsSdk(world, analytics);
  }
  if (!settings.monitoring_url.empty()) {
    // The monitoring library has no world to ask for the persistent data folder, so the default is
    // resolved here, before it is built. The analytics SDK resolves its own.
    HttpTelemetrySettings with_folder = settings;
    with_folder.folder = FolderOf(world, settings);
    monitoring = std::make_shared<HttpMonitoringLibrary>(http, std::move(with_folder));
    InstallMonitoringLibrary(world, monitoring);
  }
  std::vector<UplinkDriver::Client> clients;
  // The callbacks capture the shared pointers by value, so a client stays alive for as long as the
  // driver keeps its callbacks.
  if (analytics) clients.push_back({[analytics] { analytics->Update(); }, [analytics] { analytics->Seal(); }});
  if (monitoring) clients.push_back({[monitoring] { monitoring->Update(); }, [monitoring] { monitoring->Seal(); }});
  if (clients.empty()) return nullptr;
  return UplinkDriver::Install(world, "HttpTelemetry", std::move(http), poll, std::move(clients));
}

}  // namespace

HttpAnalyticsSdk::HttpAnalyticsSdk(engine::World& world, std::shared_ptr<net::IHttpClient> http,
                                   HttpTelemetrySettings settings)
    : world_(world), http_(std::move(http)), settings_(std::move(settings)) {}

void HttpAnalyticsSdk::LoadFacts() {
  const std::filesystem::path path = FolderOf(world_, settings_) / kFactsFile;
  // Why 64 KiB: the facts are four short members.
  constexpr size_t kMaxFactsBytes = 64 * 1024;
  const engine::WholeFile file = engine::ReadWholeFile(path, kMaxFactsBytes);
  // With exceptions turned off, malformed text gives a discarded value, which is not an object. A
  // file that was not read gives a null value, so both end up as not whole.
  const Json facts = file.Ok() ? Json::parse(file.bytes, nullptr, false) : Json();
  // The object test must come first, because value() throws on anything else. A missing member
  // falls back to null and fails its type test, so one absent or mistyped fact rejects the whole
  // record.
  const bool whole = facts.is_object() && facts.value("firstInstallId", Json()).is_string() &&
                     facts.value("activationDate", Json()).is_string() &&
                     facts.value("firstInstallAppVersion", Json()).is_number_integer() &&
                     facts.value("sessionCount", Json()).is_number_integer();
  // Any other status that is not Ok gets no warning but still starts a new record.
  if (file.status == engine::WholeFile::Status::kUnreadable) {
    world_.GetConsole().LogWarning("Analytics facts file cannot be read (" + file.error +
                                   "); starting a new install record");
  } else if (file.Ok() && !whole) {
    world_.GetConsole().LogWarning("Analytics facts file damaged; starting a new install record");
  }
  first_run_ = !whole;
  if (whole) {
    first_install_id_ = facts["firstInstallId"];
    activation_date_ = facts["activationDate"];
    first_install_app_version_ = facts["firstInstallAppVersion"];
    // A negative stored count is raised to 0, so the increment below gives 1 at the least.
    session_count_ = std::max(0, facts["sessionCount"].get<int32_t>());
  } else {
    first_install_id_ = net::RandomUuid();
    const int64_t now_ms =
        settings_.clock.unix_ms
            ? settings_.clock.unix_ms()
            : std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                  .count();
    activation_date_ = UtcDate(now_ms);
    first_install_app_version_ = settings_.app_version;
    session_count_ = 0;
  }
  // Raised before the write, so the file already includes the running session: a stored 1 becomes
  // 2 in memory and on disk.
  ++session_count_;
  Json out;
  out["firstInstallId"] = first_install_id_;
  out["activationDate"] = activation_date_;
  out["firstInstallAppVersion"] = first_install_app_version_;
  out["sessionCount"] = session_count_;
  const std::string text = out.dump();
  // A failed write is only logged; the facts in memory still serve this run.
  if (!engine::WriteFileReplacing(
          path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) {
    world_.GetConsole().LogWarning("Analytics facts file cannot be written");
  }
}

void HttpAnalyticsSdk::Init(const std::string& api_key, bool /*is_debug_build*/) {
  if (uplink_) return;
  // Must run before the options are built, since first_install_id_ is passed to them.
  LoadFacts();
  net::UplinkOptions options =
      UplinkFor(settings_, "analytics", settings_.analytics_url, FolderOf(world_, settings_) / "analytics",
                {{settings_.api_key_header, api_key}}, first_install_id_);
  // A handler supplied in the settings wins; the console is only the fallback.
  if (!options.log_warning)
    options.log_warning = [this](const std::string& line) { world_.GetConsole().LogWarning(line); };
  uplink_ = std::make_unique<net::Uplink>(*http_, std::move(options), settings_.clock);
}

void HttpAnalyticsSdk::LogEvent(const std::string& event_id, const AnalyticsSdkMap& parameters, bool one_time) {
  if (uplink_) uplink_->Enqueue(event_id, one_time, header_, WithoutEmpty(parameters));
}

// These pairs travel inside the events, unlike the API key, which is an HTTP header. Replacing in
// place keeps one entry for each key and the order of first insertion.
void HttpAnalyticsSdk::AddHeaderModifier(const std::string& key, const std::string& value) {
  if (key.empty()) return;
  const auto it =
      std::find_if(header_.begin(), header_.end(), [&key](const auto& entry) { return entry.first == key; });
  if (it != header_.end()) {
    it->second = value;
  } else {
    header_.emplace_back(key, value);
  }
}

void HttpAnalyticsSdk::AddTrackingConsentListener(std::function<void(bool)> listener) {
  if (!listener) return;
  consent_listeners_.push_back(std::move(listener));
  // If the status is already known, the listener runs before this call returns.
  Update();
}

void HttpAnalyticsSdk::Update() {
  if (!consent_listeners_.empty()) {
    const int32_t status = ConsentLibraryOf(world_).GetCurrentConsentStatus();
    if (status != kConsentUnknown) {
      const bool allowed = status != kConsentNotGranted;
      // A listener may add another.
      std::vector<std::function<void(bool)>> listeners = std::exchange(consent_listeners_, {});
      // The member list was emptied first, so a listener that adds another re-enters Update with
      // only the new one pending. This loop's vector is untouched and no listener is answered
      // twice.
      for (const auto& listener : listeners) listener(allowed);
    }
  }
  if (uplink_) uplink_->Update();
}

void HttpAnalyticsSdk::Seal() {
  if (uplink_) uplink_->Seal();
}

HttpMonitoringLibrary::HttpMonitoringLibrary(std::shared_ptr<net::IHttpClient> http, HttpTelemetrySettings settings)
    : http_(std::move(http)), settings_(std::move(settings)) {}

// Uses settings_.folder as it stands, so the creator must have filled it in, as Install does.
void HttpMonitoringLibrary::Init() {
  if (uplink_ || settings_.monitoring_url.empty()) return;
  uplink_ = std::make_unique<net::Uplink>(
      *http_, UplinkFor(settings_, "monitoring", settings_.monitoring_url, settings_.folder / "monitoring", {}, {}),
      settings_.clock);
}

void HttpMonitoringLibrary::LogEvent(const std::string& event_name, const MonitoringParameters& parameters) {
  if (uplink_) uplink_->Enqueue(event_name, false, {}, WithoutEmpty(parameters));
}

void HttpMonitoringLibrary::Update() {
  if (uplink_) uplink_->Update();
}

void HttpMonitoringLibrary::Seal() {
  if (uplink_) uplink_->Seal();
}

engine::GameObject* InstallHttpTelemetry(engine::World& world, HttpTelemetrySettings settings) {
  // Nobody else holds this new client, so the driver has to poll it.
  return Install(world, settings, std::make_shared<net::CurlHttpClient>(), true);
}

engine::GameObject* InstallHttpTelemetry(engine::World& world, HttpTelemetrySettings settings,
                                         std::shared_ptr<net::IHttpClient> http) {
  return Install(world, settings, std::move(http), false);
}

}  // namespace native
