#pragma once

// The attribution module: it starts the install-attribution SDK
// (native::IAttributionSdk) at start-up, but only within the first 15 days
// (1,296,000 s) after the first recorded launch, tied to the analytics
// module's first-install id, with a default tracker for devices a maker
// preinstalled the app on when that maker has one configured.
//
//   Adjust          the start-up (once per world), events by token, deep links.
//   AdjustData      the settings asset ("AdjustData", the platform's variant
//                   first): the app tokens and the maker-to-tracker list. The
//                   tokens are never logged.
//   FirstInstall    the age since the first launch, from the preference
//                   "adjust_first_install" (decimal Unix seconds of the local
//                   wall clock read as UTC, written once). A stored value that
//                   is not a decimal number is replaced with now, with a
//                   warning: that launch counts as the first.
//   XiaomiValidator the one maker's preinstall query through the Java bridge;
//                   any failure is logged and answers false.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/framework/module_data.h"

namespace engine {
class World;
}

namespace telemetry {

struct PreInstallTrackerData {
  std::string Manufacturer;
  std::string Tracker;
};

enum class AndroidManufacturer { Xiaomi = 0 };
// "Xiaomi".
const char* AndroidManufacturerName(AndroidManufacturer manufacturer);

struct AdjustData : services::ModuleData {
  static constexpr const char* kTypeName = "AdjustData";

  std::string iOSToken;
  std::string AndroidToken;
  std::vector<PreInstallTrackerData> preInstallTrackers;

  const std::string& Token() const { return AndroidToken; }
  // The tracker of the first entry whose maker equals `manufacturer` ignoring case; none when none matches.
  std::optional<std::string> GetTrackerForManufacturer(const std::string& manufacturer) const;

  // Throws core::JsonError for a member of the wrong shape.
  static AdjustData FromJson(const core::Json& object);
};

class IAndroidPreInstallValidator {
 public:
  virtual ~IAndroidPreInstallValidator() = default;
  virtual bool IsPreInstall() = 0;
};

class XiaomiValidator final : public IAndroidPreInstallValidator {
 public:
  static constexpr const char* kClassName = "miui.os.MiuiInit";
  static constexpr const char* kMethodName = "isPreinstalledPAIPackage";

  // REQUIRES: `world` outlives the validator.
  explicit XiaomiValidator(engine::World& world) : world_(world) {}
  // The system's answer for this app's package; false, with an engine log line, on any failure.
  bool IsPreInstall() override;

 private:
  engine::World& world_;
};

class FirstInstall {
 public:
  static constexpr const char* kPreferenceKey = "adjust_first_install";
  using Clock = std::function<int64_t()>;

  // Seconds from the first recorded launch to now; negative when the clock was set back.
  static int64_t GetSecondsSinceFirstInstall(engine::World& world);
  // Now as whole Unix seconds of the local wall clock read as UTC (the device's clock unless set).
  static void SetClock(engine::World& world, Clock clock);
};

class Adjust {
 public:
  static constexpr const char* kFirstInstallIdParameter = "fiu";
  static constexpr int64_t kSecondsPerDay = 86400;
  // 15 whole days: an age above this starts nothing.
  static constexpr int64_t kMaxAgeS = 15 * kSecondsPerDay - 1;
  static_assert(kMaxAgeS == 1295999);

  // Once per world, after the first scene: initialises the analytics module, then starts the SDK when
  // the first launch is at most kMaxAgeS ago (else the engine log "Adjust not initialized after 14 days").
  static void Initialize(engine::World& world);
  static void LogEvent(engine::World& world, const std::string& event_token);
  // LogEvent bound to `world`, for the game analytics service's attribution events.
  // REQUIRES: `world` outlives the result.
  static std::function<void(const std::string& event_token)> EventLogger(engine::World& world);
  static void AppWillOpen(engine::World& world, const std::string& url);

  // Test hook: the validator of the start-up (a XiaomiValidator unless set).
  static void SetPreInstallValidator(engine::World& world, std::shared_ptr<IAndroidPreInstallValidator> validator);
};

}  // namespace telemetry
