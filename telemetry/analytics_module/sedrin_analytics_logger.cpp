/*
 * Puts an initialisation gate in front of an SDK binding and implements the two bindings. Calls
 * enter SedrinAnalyticsLogger, which drops events and header values or answers defaults until
 * Initialize has run, and then forwards to its binding. The Android binding passes them to the
 * native bridge of the world; the console binding logs them and raises per-world observer events.
 * The bindings do no gating of their own, so the order Initialize first, then everything else, is
 * enforced only in the outer class.
 */
#include "telemetry/analytics_module/sedrin_analytics_logger.h"

#include <cassert>

#include "core/unique_id.h"
#include "platform/engine/world.h"
#include "platform/native/analytics_sdk.h"
#include "telemetry/analytics_module/analytics_helper.h"
#include "telemetry/analytics_module/console_analytics_logger.h"

namespace telemetry {

namespace {

constexpr const char* kSinkPrefix = "[SedrinAnalyticsLogger] ";
constexpr const char* kConsolePrefix = "[SedrinConsoleLogger] ";

// Kept once per world. The events sit behind a pointer so that CleanupEvents can drop all
// observers at once by swapping in a new object.
struct ConsoleEventsHolder {
  std::unique_ptr<SedrinConsoleLogger::Events> events = std::make_unique<SedrinConsoleLogger::Events>();
};

}  // namespace

SedrinAnalyticsLogger::SedrinAnalyticsLogger(engine::World& world, std::unique_ptr<ISedrinBinding> binding)
    : world_(world), binding_(std::move(binding)) {
  // Checks the member, because the parameter has already been moved from. The assert vanishes when
  // NDEBUG is defined, so callers must keep the precondition themselves.
  assert(binding_);
}

// Runs `read` on the binding only once initialised; before that it logs a warning and returns
// `fallback`, so the binding is not touched. A default answer therefore can't be told from a real
// "", false or 0 without asking Initialized().
template <typename T, typename Read>
T SedrinAnalyticsLogger::Fact(T fallback, Read read) {
  if (!initialized_) {
    AnalyticsHelper::LogWarning(world_,
                                std::string(kSinkPrefix) + "Sedrin SDK not initialized, returning default value.");
    return fallback;
  }
  return read(*binding_);
}

void SedrinAnalyticsLogger::Initialize(const std::string& api_key, bool is_debug_build) {
  binding_->Initialize(api_key, is_debug_build);
  // Set after the binding's call, so if that call throws, the flag keeps its former value and a
  // first attempt leaves the gate closed.
  initialized_ = true;
  AnalyticsHelper::Log(world_, std::string(kSinkPrefix) + "Sedrin SDK initialized");
}

void SedrinAnalyticsLogger::LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) {
  // Early events are lost, not queued for sending after Initialize.
  if (!initialized_) {
    AnalyticsHelper::LogWarning(world_, std::string(kSinkPrefix) + "Sedrin SDK not initialized, skipping.");
    return;
  }
  binding_->LogEvent(event_id, parameters, timed);
}

void SedrinAnalyticsLogger::SetHeaderModifier(const std::string& key, const std::string& value) {
  if (!initialized_) {
    AnalyticsHelper::LogWarning(world_, std::string(kSinkPrefix) + "Sedrin SDK not initialized, skipping.");
    return;
  }
  binding_->SetHeaderModifier(key, value);
}

void SedrinAnalyticsLogger::AddTrackingConsentListener(std::function<void(bool)> listener) {
  // Not gated like the other calls, so a listener can be registered before Initialize.
  binding_->AddTrackingConsentListener(std::move(listener));
}

std::string SedrinAnalyticsLogger::AdId() {
  // The type is spelled out because "" alone would deduce T as const char* and not std::string.
  return Fact<std::string>("", [](ISedrinBinding& b) { return b.AdId(); });
}
bool SedrinAnalyticsLogger::IsFirstSession() {
  return Fact(false, [](ISedrinBinding& b) { return b.IsFirstSession(); });
}
std::string SedrinAnalyticsLogger::ActivationDate() {
  return Fact<std::string>("", [](ISedrinBinding& b) { return b.ActivationDate(); });
}
bool SedrinAnalyticsLogger::IsReinstall() {
  return Fact(false, [](ISedrinBinding& b) { return b.IsReinstall(); });
}
int32_t SedrinAnalyticsLogger::NumSessions() {
  return Fact<int32_t>(0, [](ISedrinBinding& b) { return b.SessionCount(); });
}
std::string SedrinAnalyticsLogger::FirstInstallId() {
  return Fact<std::string>("", [](ISedrinBinding& b) { return b.FirstInstallId(); });
}
std::string SedrinAnalyticsLogger::FirstInstallAppVersion() {
  return Fact<std::string>("", [](ISedrinBinding& b) { return b.FirstInstallAppVersion(); });
}

void SedrinAndroidLogger::Initialize(const std::string& api_key, bool is_debug_build) {
  native::AnalyticsSdkOf(world_).Init(api_key, is_debug_build);
}

// Copies the entries in order and skips those with an empty key or value: {"a","1"}, {"b",""}
// reaches the SDK as {"a","1"}. The event itself is still sent when no entry is left.
void SedrinAndroidLogger::LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool one_time) {
  native::AnalyticsSdkMap map;
  // An upper bound, since the filter below can only shrink the list.
  map.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    if (!key.empty() && !value.empty()) map.emplace_back(key, value);
  }
  native::AnalyticsSdkOf(world_).LogEvent(event_id, map, one_time);
}

void SedrinAndroidLogger::SetHeaderModifier(const std::string& key, const std::string& value) {
  native::AnalyticsSdkOf(world_).AddHeaderModifier(key, value);
}

// The SDK answers from the consent it knows rather than granting at once.
void SedrinAndroidLogger::AddTrackingConsentListener(std::function<void(bool)> listener) {
  native::AnalyticsSdkOf(world_).AddTrackingConsentListener(std::move(listener));
}

// The facts are read from the bridge at each call and nothing is cached here.
std::string SedrinAndroidLogger::AdId() { return native::AnalyticsSdkOf(world_).GetAdvertisingId(); }
bool SedrinAndroidLogger::IsFirstSession() { return native::AnalyticsSdkOf(world_).IsFirstRun(); }
std::string SedrinAndroidLogger::ActivationDate() { return native::AnalyticsSdkOf(world_).GetActivationDate(); }
bool SedrinAndroidLogger::IsReinstall() { return native::AnalyticsSdkOf(world_).IsReinstall(); }
int32_t SedrinAndroidLogger::SessionCount() { return native::AnalyticsSdkOf(world_).GetSessionCount(); }
std::string SedrinAndroidLogger::FirstInstallId() { return native::AnalyticsSdkOf(world_).GetFirstInstallId(); }
std::string SedrinAndroidLogger::FirstInstallAppVersion() {
  // The bridge answers a number, so a version of 42 becomes "42" and a zero becomes "0", not the
  // empty text the outer class uses as its default.
  return std::to_string(native::AnalyticsSdkOf(world_).GetFirstInstallAppVersion());
}

// The reference is valid only until the next CleanupEvents for the same world, so fetch it again
// and don't store it.
SedrinConsoleLogger::Events& SedrinConsoleLogger::EventsOf(engine::World& world) {
  return *world.PerWorld<ConsoleEventsHolder>().events;
}

// Destroys the old Events object together with its observers; references taken earlier from
// EventsOf dangle afterwards.
void SedrinConsoleLogger::CleanupEvents(engine::World& world) {
  world.PerWorld<ConsoleEventsHolder>().events = std::make_unique<Events>();
}

// After this the next FirstInstallId call generates and stores a new id.
void SedrinConsoleLogger::ClearFiu(engine::World& world) { world.GetPreferences().DeleteKey(kDebugFiuKey); }

// The key is ignored and stays out of the log; observers learn only the debug flag.
void SedrinConsoleLogger::Initialize(const std::string& /*api_key*/, bool is_debug_build) {
  AnalyticsHelper::Log(world_,
                       std::string(kConsolePrefix) + "Initialize isDebugBuild:" + (is_debug_build ? "True" : "False"));
  EventsOf(world_).InitializedEvent.Raise(is_debug_build);
}

void SedrinConsoleLogger::LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool one_time) {
  auto text = text_.Take();
  AppendConsoleEventText(*text, kConsolePrefix, event_id, parameters, one_time);
  AnalyticsHelper::Log(world_, *text);
  // Observers get the parameters unfiltered, including entries with an empty value that the
  // Android binding would leave out. They run after the text has been logged.
  EventsOf(world_).ReceivedEvent.Raise(event_id, parameters, one_time);
}

void SedrinConsoleLogger::SetHeaderModifier(const std::string& key, const std::string& value) {
  AnalyticsHelper::Log(world_, std::string(kConsolePrefix) + "SetHeaderModifier key:" + key + " value:" + value);
  EventsOf(world_).HeaderModifiedEvent.Raise(key, value);
}

void SedrinConsoleLogger::AddTrackingConsentListener(std::function<void(bool)> listener) {
  // Consent is granted at once, inside this call, and the listener is not kept. The check is
  // needed because calling an empty std::function throws.
  if (listener) listener(true);
}

std::string SedrinConsoleLogger::FirstInstallId() {
  engine::Preferences& preferences = world_.GetPreferences();
  // Generates the id only when none is stored, so later calls return the same one until ClearFiu
  // deletes it.
  if (!preferences.HasKey(kDebugFiuKey)) preferences.SetString(kDebugFiuKey, core::UniqueId::Generate().ToString());
  return preferences.GetString(kDebugFiuKey);
}

}  // namespace telemetry
