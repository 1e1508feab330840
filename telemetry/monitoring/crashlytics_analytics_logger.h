#pragma once

// CrashlyticsAnalyticsLogger is the analytics sink that writes every event
// as a crash-report breadcrumb through FirebaseWrapper::Log (so EnableLogs
// off silences it):
//   "Event: <name> - Timed: <True|False>\nParams:\n" then "<key>: <value>\n"
//   per parameter, in the event's order.
// No breadcrumb carries a secret or personal data: the value of a parameter
// whose key names a token, password or secret, and of "FacebookId",
// "InviteLink" and "ProviderUserId", is written as "[redacted]", and a
// parameter whose key ends in "Url" loses its query. Frame-loop only.

#include <string>

#include "telemetry/analytics_module/analytics_logger.h"

namespace engine {
class World;
}

namespace telemetry {

class CrashlyticsAnalyticsLogger final : public IAnalyticsLogger {
 public:
  // The name the analytics settings use for this sink.
  static constexpr const char* kTypeName = "CrashlyticsAnalyticsLogger";
  static constexpr const char* kRedacted = "[redacted]";

  // REQUIRES: `world` outlives the sink.
  explicit CrashlyticsAnalyticsLogger(engine::World& world) : world_(world) {}

  void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) override;
  bool IsSmart() const { return false; }

  // The breadcrumb of one event.
  static std::string Breadcrumb(const std::string& event_id, const AnalyticsParameters& parameters, bool timed);

 private:
  engine::World& world_;
};

}  // namespace telemetry
