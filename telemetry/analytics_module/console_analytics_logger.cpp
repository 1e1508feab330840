#include "telemetry/analytics_module/console_analytics_logger.h"

#include "telemetry/analytics_module/analytics_helper.h"

namespace telemetry {

std::string ConsoleEventText(const std::string& prefix, const std::string& event_id,
                             const AnalyticsParameters& parameters, bool one_time) {
  std::string text =
      prefix + "LogEvent eventId:" + event_id + " oneTime:" + (one_time ? "True" : "False") + "\nparameters: ";
  for (const auto& [key, value] : parameters) text += key + ": " + value + "\n";
  return text;
}

void ConsoleAnalyticsLogger::LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) {
  AnalyticsHelper::Log(world_, ConsoleEventText("[ConsoleAnalyticsLogger] ", event_id, parameters, timed));
}

}  // namespace telemetry
