#pragma once

// Analytics is the analytics module: every analytics event of the app
// passes through its static facade (per world), which renders parameter
// values as text in the device culture (AnalyticsValueText), leaves out null
// values and delivers the event synchronously to every sink in registration
// order (AnalyticsInternal). It also sets header values on the native-SDK
// sink and answers the install facts that SDK keeps.
//
// Lifecycle of a world's module:
//   1. Before Initialize: events, header values, AddLogger and RemoveLogger
//      are dropped without trace (nothing is queued); every fact answers "",
//      false or 0. The client initialises the module with attribution before
//      its first event for that reason.
//   2. Initialize (once; later calls do nothing): starts the consent helper,
//      creates the manager object, builds the registry from the settings,
//      initialises the native-SDK sink (a failure propagates and leaves the
//      module uninitialised, so a later call tries again).
//   3. First frame of the manager object: the header "OrvoPlayerId" when the
//      player id is set, again on every change of it; "AppUpdate" with
//      "OldVersion" (the build number stored at the previous start, "" on
//      the first) when the build number differs; the running build number is
//      stored and the preferences saved on every start.
//   4. Pause: the trusted UTC time is stored under "analytics-lastsessiontime"
//      in round-trip text; pause and resume save the preferences.
// Frame-loop only.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/event.h"
#include "services/framework/singleton.h"
#include "telemetry/analytics_module/analytics_internal.h"
#include "telemetry/analytics_module/analytics_logger.h"
#include "telemetry/analytics_module/analytics_value.h"

namespace google::protobuf {
class Message;
}

namespace telemetry {

class Analytics final : public services::AutoCreateManager<Analytics> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Analytics.Analytics";
  static constexpr const char* kLastSessionTimeKey = "analytics-lastsessiontime";
  static constexpr const char* kInstallVersionKey = "AnalyticsInstallVersion";
  static constexpr const char* kPlayerIdHeader = "OrvoPlayerId";
  static constexpr const char* kAppUpdateEvent = "AppUpdate";

  static void Initialize(engine::World& world);
  static bool Initialized(engine::World& world);
  static bool IsEnabled(engine::World&) { return true; }
  // The settings' AndroidKey; "" without settings.
  static std::string ApiKey(engine::World& world);

  static void SendEvent(engine::World& world, const std::string& event_id, const AnalyticsParameters& parameters = {},
                        bool one_time = false);
  // Values as text in the world's culture; null values are left out.
  static void LogEvent(engine::World& world, const std::string& event_id,
                       const AnalyticsObjectParameters& parameters = {}, bool one_time = false);
  // The message's full type name and its flattened fields (ProtobufSedrinParser); a null message is not sent.
  static void SendEvent(engine::World& world, const google::protobuf::Message* message, bool one_time = false);
  // The value's text ("" for null) goes to the native-SDK sink.
  static void SetHeaderModifier(engine::World& world, const std::string& key, const AnalyticsValue& value);
  static void AddLogger(engine::World& world, std::shared_ptr<IAnalyticsLogger> logger);
  static void RemoveLogger(engine::World& world, const std::shared_ptr<IAnalyticsLogger>& logger);
  // REQUIRES: Initialized.
  static void AddTrackingConsentListener(engine::World& world, std::function<void(bool)> listener);

  static std::string AdId(engine::World& world);
  static std::string ActivationDate(engine::World& world);
  static std::string FirstInstallId(engine::World& world);
  static std::string FirstInstallAppVersion(engine::World& world);
  static bool IsFirstSession(engine::World& world);
  static bool IsReinstall(engine::World& world);
  static int32_t SessionCount(engine::World& world);

  // The time stored at the last pause; the trusted current UTC time when none is stored or the stored text
  // does not read.
  static std::chrono::system_clock::time_point LastSession(engine::World& world);
  static void SetLastSession(engine::World& world, std::chrono::system_clock::time_point instant);

  // Test hooks.
  // The registry; null before Initialize.
  static AnalyticsInternal* Internal(engine::World& world);

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  void UpdatePlayerId();
  static ISedrin* SedrinOf(engine::World& world);

  // Frame-loop state.
  std::unique_ptr<AnalyticsInternal> analytics_internal_;
  engine::Subscription player_id_subscription_;
};

}  // namespace telemetry
