#pragma once

// IAnalyticsSdk is the native analytics SDK's bridge class as the phone's
// bridge offers it: initialisation with the key and the debug flag, events
// with a flat map of texts and the one-time flag, header values, the install
// facts and the tracking consent. HttpAnalyticsSdk (http_telemetry.h) is the
// real one. Outside a device build nothing is sent anywhere:
// DesktopAnalyticsSdk keeps the last calls (recent_calls.h) and answers facts
// a test sets, so tests can read what a device would have received.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"
#include "platform/native/recent_calls.h"

namespace native {

using AnalyticsSdkMap = std::vector<std::pair<std::string, std::string>>;

class IAnalyticsSdk {
 public:
  virtual ~IAnalyticsSdk() = default;
  virtual void Init(const std::string& api_key, bool is_debug_build) = 0;
  virtual void LogEvent(const std::string& event_id, const AnalyticsSdkMap& parameters, bool one_time) = 0;
  virtual void AddHeaderModifier(const std::string& key, const std::string& value) = 0;
  virtual bool IsFirstRun() = 0;
  virtual std::string GetActivationDate() = 0;
  virtual bool IsReinstall() = 0;
  virtual int32_t GetSessionCount() = 0;
  virtual std::string GetFirstInstallId() = 0;
  virtual int32_t GetFirstInstallAppVersion() = 0;
  virtual std::string GetAdvertisingId() = 0;
  // Calls `listener` with whether the player allows tracking, once that is known.
  virtual void AddTrackingConsentListener(std::function<void(bool)> listener) = 0;
};

class DesktopAnalyticsSdk final : public IAnalyticsSdk {
 public:
  struct Event {
    std::string event_id;
    AnalyticsSdkMap parameters;
    bool one_time = false;
  };
  struct Facts {
    bool first_run = false;
    std::string activation_date;
    bool reinstall = false;
    int32_t session_count = 0;
    std::string first_install_id;
    int32_t first_install_app_version = 0;
    std::string advertising_id;
  };

  void Init(const std::string& api_key, bool is_debug_build) override { inits.emplace_back(api_key, is_debug_build); }
  void LogEvent(const std::string& event_id, const AnalyticsSdkMap& parameters, bool one_time) override {
    events.push_back({event_id, parameters, one_time});
  }
  void AddHeaderModifier(const std::string& key, const std::string& value) override {
    headers.emplace_back(key, value);
  }
  bool IsFirstRun() override { return facts.first_run; }
  std::string GetActivationDate() override { return facts.activation_date; }
  bool IsReinstall() override { return facts.reinstall; }
  int32_t GetSessionCount() override { return facts.session_count; }
  std::string GetFirstInstallId() override { return facts.first_install_id; }
  int32_t GetFirstInstallAppVersion() override { return facts.first_install_app_version; }
  std::string GetAdvertisingId() override { return facts.advertising_id; }
  // Allowed at once: a desktop has no consent to wait for.
  void AddTrackingConsentListener(std::function<void(bool)> listener) override {
    if (listener) listener(true);
  }

  RecentCalls<std::pair<std::string, bool>> inits;
  RecentCalls<Event> events;
  RecentCalls<std::pair<std::string, std::string>> headers;
  Facts facts;
};

// The world's SDK: a desktop one unless another was installed.
inline IAnalyticsSdk& AnalyticsSdkOf(engine::World& world) {
  return *BridgeOf<IAnalyticsSdk>(world, [] { return std::make_shared<DesktopAnalyticsSdk>(); });
}
// REQUIRES: sdk is not null.
inline void InstallAnalyticsSdk(engine::World& world, std::shared_ptr<IAnalyticsSdk> sdk) {
  InstallBridge(world, std::move(sdk));
}

}  // namespace native
