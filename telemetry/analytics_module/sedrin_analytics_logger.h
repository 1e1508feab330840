#pragma once

// SedrinAnalyticsLogger is the sink in front of the native analytics SDK. It
// owns one ISedrinBinding and its own initialised flag (false until the
// binding's Initialize has returned): before that, events and header values
// are dropped and every install fact answers "", false or 0. The consent
// listener is handed on at any time.
//
// The bindings: SedrinAndroidLogger calls the device SDK's bridge
// (platform/native/analytics_sdk.h), leaving out entries with an empty key or
// value; SedrinConsoleLogger is the development stand-in with no SDK behind
// it: it hands its texts to the diagnostic hook, raises the world's observer
// events and answers fixed facts (its first-install id is a random id kept
// in the preference "Orvo.Analytics.DebugFIU"). Frame-loop only.

#include <memory>
#include <string>

#include "platform/engine/event.h"
#include "telemetry/analytics_module/analytics_logger.h"
#include "telemetry/analytics_module/kept_buffer.h"

namespace engine {
class World;
}

namespace telemetry {

class SedrinAnalyticsLogger final : public ISedrin {
 public:
  static constexpr const char* kTypeName = "SedrinAnalyticsLogger";
  // REQUIRES: binding is not null.
  SedrinAnalyticsLogger(engine::World& world, std::unique_ptr<ISedrinBinding> binding);

  void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) override;
  bool Initialized() const override { return initialized_; }
  void SetInitialized(bool initialized) override { initialized_ = initialized; }
  void Initialize(const std::string& api_key, bool is_debug_build) override;
  std::string AdId() override;
  bool IsFirstSession() override;
  std::string ActivationDate() override;
  bool IsReinstall() override;
  int32_t NumSessions() override;
  std::string FirstInstallId() override;
  std::string FirstInstallAppVersion() override;
  void SetHeaderModifier(const std::string& key, const std::string& value) override;
  void AddTrackingConsentListener(std::function<void(bool)> listener) override;

 private:
  // The binding's fact, or the default while not initialised.
  template <typename T, typename Read>
  T Fact(T fallback, Read read);

  engine::World& world_;
  const std::unique_ptr<ISedrinBinding> binding_;
  bool initialized_ = false;
};

class SedrinAndroidLogger final : public ISedrinBinding {
 public:
  explicit SedrinAndroidLogger(engine::World& world) : world_(world) {}
  void Initialize(const std::string& api_key, bool is_debug_build) override;
  void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool one_time) override;
  void SetHeaderModifier(const std::string& key, const std::string& value) override;
  void AddTrackingConsentListener(std::function<void(bool)> listener) override;
  std::string AdId() override;
  bool IsFirstSession() override;
  std::string ActivationDate() override;
  bool IsReinstall() override;
  int32_t SessionCount() override;
  std::string FirstInstallId() override;
  std::string FirstInstallAppVersion() override;

 private:
  engine::World& world_;
};

class SedrinConsoleLogger final : public ISedrinBinding {
 public:
  static constexpr const char* kDebugFiuKey = "Orvo.Analytics.DebugFIU";
  // The world's observer events of the development binding.
  struct Events {
    engine::Event<bool> InitializedEvent;
    engine::Event<const std::string&, const AnalyticsParameters&, bool> ReceivedEvent;
    engine::Event<const std::string&, const std::string&> HeaderModifiedEvent;
  };
  static Events& EventsOf(engine::World& world);
  // Removes every observer of the three events.
  static void CleanupEvents(engine::World& world);
  static void ClearFiu(engine::World& world);

  explicit SedrinConsoleLogger(engine::World& world) : world_(world) {}
  void Initialize(const std::string& api_key, bool is_debug_build) override;
  void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool one_time) override;
  void SetHeaderModifier(const std::string& key, const std::string& value) override;
  void AddTrackingConsentListener(std::function<void(bool)> listener) override;
  std::string AdId() override { return ""; }
  bool IsFirstSession() override { return false; }
  std::string ActivationDate() override { return ""; }
  bool IsReinstall() override { return false; }
  int32_t SessionCount() override { return 0; }
  std::string FirstInstallId() override;
  std::string FirstInstallAppVersion() override { return ""; }

 private:
  engine::World& world_;
  // The console text of an event.
  KeptBuffer<std::string> text_;
};

}  // namespace telemetry
