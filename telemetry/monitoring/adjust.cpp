/*
 * Decides from the age of the install whether the attribution SDK starts, and builds its
 * configuration. Adjust::Initialize drives the path: analytics, stored first launch, settings,
 * preinstall query, then Start. The clock, the validator and the started flag share one
 * AdjustState per world, so overrides must be set before Initialize reads them. LogEvent and
 * AppWillOpen go straight to the SDK without consulting that flag.
 */
#include "telemetry/monitoring/adjust.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <ctime>
#include <exception>

#include "platform/engine/preferences.h"
#include "platform/engine/stack_trace.h"
#include "platform/engine/world.h"
#include "platform/native/attribution_sdk.h"
#include "services/framework/build_info.h"
#include "telemetry/analytics_module/analytics.h"

namespace telemetry {
namespace {

struct AdjustState {
  bool initialized = false;
  FirstInstall::Clock clock;
  std::shared_ptr<IAndroidPreInstallValidator> validator;
};

AdjustState& StateOf(engine::World& world) { return world.PerWorld<AdjustState>(); }

std::string Lower(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Adds the local UTC offset to the Unix time: at UTC+2, 1,800,000,000 becomes 1,800,007,200. A
// change of time zone or daylight saving shifts the measured age by the same amount.
int64_t LocalNowAsUtc() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int64_t>(now) + static_cast<int64_t>(local.tm_gmtoff);
}

std::optional<int64_t> Decimal(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  // Both the error and the end position count: "12.5" parses as 12 but stops before the end, while
  // a number too large for int64_t sets the error.
  if (text.empty() || error != std::errc() || last != end) return std::nullopt;
  return value;
}

}  // namespace

const char* AndroidManufacturerName(AndroidManufacturer manufacturer) {
  switch (manufacturer) {
    case AndroidManufacturer::Xiaomi:
      return "Xiaomi";
  }
  // Reached only by a value outside the enumerators; it keeps every path returning a string.
  return "Xiaomi";
}

std::optional<std::string> AdjustData::GetTrackerForManufacturer(const std::string& manufacturer) const {
  const std::string wanted = Lower(manufacturer);
  for (const PreInstallTrackerData& entry : preInstallTrackers) {
    // The first match wins, so list order decides between duplicate makers.
    if (Lower(entry.Manufacturer) == wanted) return entry.Tracker;
  }
  return std::nullopt;
}

AdjustData AdjustData::FromJson(const core::Json& object) {
  AdjustData data;
  data.iOSToken = core::GetWithDefault<std::string>(object, "iOSToken", "");
  data.AndroidToken = core::GetWithDefault<std::string>(object, "AndroidToken", "");
  const auto trackers = object.find("preInstallTrackers");
  if (trackers != object.end() && !trackers->is_null()) {
    for (const core::Json& entry : core::GetList<core::Json>(object, "preInstallTrackers")) {
      data.preInstallTrackers.push_back({core::GetWithDefault<std::string>(entry, "Manufacturer", ""),
                                         core::GetWithDefault<std::string>(entry, "Tracker", "")});
    }
  }
  return data;
}

bool XiaomiValidator::IsPreInstall() {
  const services::BuildInfoData* build = services::BuildInfo::Data(world_);
  const std::string package = build ? build->iPhoneBundleIdentifier : std::string();
  // The bridge reports a missing class by throwing, so the catch lets the start-up go on without a
  // default tracker.
  try {
    return native::JavaStaticCallsOf(world_).CallStaticBool(kClassName, kMethodName, package);
  } catch (const std::exception& error) {
    world_.GetConsole().Log("Failed to determine if it is a Xiaomi preinstall. Exception: " +
                            std::string(error.what()) + "\n" + engine::CurrentStackTrace());
    return false;
  }
}

int64_t FirstInstall::GetSecondsSinceFirstInstall(engine::World& world) {
  const AdjustState& state = StateOf(world);
  const int64_t now = state.clock ? state.clock() : LocalNowAsUtc();
  engine::Preferences& preferences = world.GetPreferences();
  const std::string stored = preferences.GetString(kPreferenceKey, "");
  std::optional<int64_t> first = Decimal(stored);
  if (!first) {
    // An absent preference is the ordinary first launch and stays silent; only unreadable text
    // warns.
    if (!stored.empty())
      world.GetConsole().LogWarning(std::string(kPreferenceKey) +
                                    " holds no decimal number; counted as a first launch");
    preferences.SetString(kPreferenceKey, std::to_string(now));
    preferences.Save();
    first = now;
  }
  // Zero on a first launch, because first was just set to now.
  return now - *first;
}

// An empty clock returns the world to the device's time.
void FirstInstall::SetClock(engine::World& world, Clock clock) { StateOf(world).clock = std::move(clock); }

void Adjust::Initialize(engine::World& world) {
  AdjustState& state = StateOf(world);
  if (state.initialized) return;
  // Set before any work, so a start-up that stops below for age or missing settings is not retried
  // in this world.
  state.initialized = true;
  // Precedes the age check, so analytics is initialised even when the install is too old for the
  // SDK.
  Analytics::Initialize(world);
  // An age of 1,295,999 s passes and 1,296,000 s stops; in whole days the last accepted age is 14.
  // A negative age passes too.
  if (FirstInstall::GetSecondsSinceFirstInstall(world) > kMaxAgeS) {
    world.GetConsole().Log("Adjust not initialized after 14 days");
    return;
  }
  const AdjustData* data = services::ModuleSettings<AdjustData>::Data(world);
  if (!data) {
    world.GetConsole().LogWarning("Adjust not initialized: no AdjustData settings");
    return;
  }
  native::AttributionConfig config;
  config.app_token = data->Token();
  config.environment = native::AttributionConfig::kEnvironmentProduction;
  config.log_level = native::AttributionLogLevel::kSuppress;
  config.allow_suppress_log_level = true;
  const std::string first_install_id = Analytics::FirstInstallId(world);
  config.session_callback_parameters.emplace_back(kFirstInstallIdParameter, first_install_id);
  config.external_device_id = first_install_id;
  config.ad_network_attribution_handling = false;
  // Created only when none was set, so an earlier SetPreInstallValidator call is kept.
  if (!state.validator) state.validator = std::make_shared<XiaomiValidator>(world);
  if (state.validator->IsPreInstall()) {
    const std::optional<std::string> tracker =
        data->GetTrackerForManufacturer(AndroidManufacturerName(AndroidManufacturer::Xiaomi));
    // An entry without a Tracker matches with an empty string, so both a missing and an empty
    // tracker leave the default untouched.
    if (tracker && !tracker->empty()) config.default_tracker = *tracker;
  }
  native::AttributionSdkOf(world).Start(config);
  world.GetConsole().Log("Adjust initialized");
}

void Adjust::LogEvent(engine::World& world, const std::string& event_token) {
  native::AttributionSdkOf(world).TrackEvent(event_token);
}

std::function<void(const std::string& event_token)> Adjust::EventLogger(engine::World& world) {
  return [&world](const std::string& event_token) { LogEvent(world, event_token); };
}

void Adjust::AppWillOpen(engine::World& world, const std::string& url) {
  native::AttributionSdkOf(world).AppWillOpenUrl(url);
}

void Adjust::SetPreInstallValidator(engine::World& world, std::shared_ptr<IAndroidPreInstallValidator> validator) {
  // Has an effect only before Initialize; null makes Initialize create the XiaomiValidator.
  StateOf(world).validator = std::move(validator);
}

}  // namespace telemetry
