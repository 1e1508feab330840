#pragma once

// IAttributionSdk is the install-attribution SDK as the app reaches it: one
// start with its configuration, events tracked by token, and the URL that
// opened the app. IJavaStaticCalls is the platform's Java bridge for one
// thing the attribution start-up needs: calling a static boolean method of a
// system class by name.
//
// HttpAttributionSdk (http_services.h) is the real SDK. Outside a device
// build DesktopAttributionSdk keeps the last calls (recent_calls.h);
// DesktopJavaStaticCalls has
// no Java classes at all, so every call fails as a missing class does on a
// phone, unless a test gives it an answer. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"
#include "platform/native/recent_calls.h"

namespace native {

// The SDK's log levels. Do not change the numbers.
enum class AttributionLogLevel : int32_t {
  kVerbose = 1,
  kDebug = 2,
  kInfo = 3,
  kWarn = 4,
  kError = 5,
  kAssert = 6,
  kSuppress = 7,
};

struct AttributionConfig {
  static constexpr const char* kEnvironmentProduction = "production";
  static constexpr const char* kEnvironmentSandbox = "sandbox";

  // The app's token: a setting, never logged.
  std::string app_token;
  std::string environment;
  AttributionLogLevel log_level = AttributionLogLevel::kInfo;
  bool allow_suppress_log_level = false;
  std::vector<std::pair<std::string, std::string>> session_callback_parameters;
  std::string external_device_id;
  // The iOS ad-network attribution handling; nothing on Android.
  bool ad_network_attribution_handling = true;
  // Empty: none.
  std::string default_tracker;
};

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const std::string& event_token) = 0;
  virtual void AppWillOpenUrl(const std::string& url) = 0;
};

class DesktopAttributionSdk final : public IAttributionSdk {
 public:
  void Start(const AttributionConfig& config) override { starts.push_back(config); }
  void TrackEvent(const std::string& event_token) override { events.push_back(event_token); }
  void AppWillOpenUrl(const std::string& url) override { urls.push_back(url); }

  RecentCalls<AttributionConfig> starts;
  RecentCalls<std::string> events;
  RecentCalls<std::string> urls;
};

class IJavaStaticCalls {
 public:
  virtual ~IJavaStaticCalls() = default;
  // The answer of `class_name`.`method`(`argument`); throws std::runtime_error when the class or
  // method does not exist or the call fails.
  virtual bool CallStaticBool(const std::string& class_name, const std::string& method,
                              const std::string& argument) = 0;
};

class DesktopJavaStaticCalls final : public IJavaStaticCalls {
 public:
  bool CallStaticBool(const std::string& class_name, const std::string& method, const std::string& argument) override {
    calls.push_back({class_name, method, argument});
    if (!answer) throw std::runtime_error("java.lang.ClassNotFoundException: " + class_name);
    return *answer;
  }
  struct Call {
    std::string class_name;
    std::string method;
    std::string argument;
  };
  std::vector<Call> calls;
  // Test hook: the answer of every call; none (the default) fails every call.
  std::optional<bool> answer;
};

inline IAttributionSdk& AttributionSdkOf(engine::World& world) {
  return *BridgeOf<IAttributionSdk>(world, [] { return std::make_shared<DesktopAttributionSdk>(); });
}
// REQUIRES: sdk is not null.
inline void InstallAttributionSdk(engine::World& world, std::shared_ptr<IAttributionSdk> sdk) {
  InstallBridge(world, std::move(sdk));
}
inline IJavaStaticCalls& JavaStaticCallsOf(engine::World& world) {
  return *BridgeOf<IJavaStaticCalls>(world, [] { return std::make_shared<DesktopJavaStaticCalls>(); });
}
// REQUIRES: calls is not null.
inline void InstallJavaStaticCalls(engine::World& world, std::shared_ptr<IJavaStaticCalls> calls) {
  InstallBridge(world, std::move(calls));
}

}  // namespace native
