#pragma once

// ConsoleAnalyticsLogger is the optional development sink: each event
// becomes one text block (ConsoleEventText) handed to the diagnostic hook,
// which a shipped build writes nowhere. Frame-loop only.

#include <string>
#include <string_view>

#include "telemetry/analytics_module/analytics_logger.h"

namespace engine {
class World;
}

namespace telemetry {

// "<prefix>LogEvent eventId:<id> oneTime:True|False\nparameters: " then "key: value\n" per entry.
std::string ConsoleEventText(const std::string& prefix, const std::string& event_id,
                             const AnalyticsParameters& parameters, bool one_time);
// The same text appended to `text`, whose storage a caller may keep between events.
void AppendConsoleEventText(std::string& text, std::string_view prefix, const std::string& event_id,
                            const AnalyticsParameters& parameters, bool one_time);

class ConsoleAnalyticsLogger final : public IAnalyticsLogger {
 public:
  static constexpr const char* kTypeName = "ConsoleAnalyticsLogger";
  explicit ConsoleAnalyticsLogger(engine::World& world) : world_(world) {}
  void LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) override;

 private:
  engine::World& world_;
};

}  // namespace telemetry
