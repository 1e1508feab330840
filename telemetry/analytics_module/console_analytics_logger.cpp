/*
 * Formats an event as text and passes it to the diagnostic log with the logger's world.
 * ConsoleEventText, and through it the logger, relies on AppendConsoleEventText, so the layout is
 * set in one place.
 */
#include "telemetry/analytics_module/console_analytics_logger.h"

#include "telemetry/analytics_module/analytics_helper.h"

namespace telemetry {

std::string ConsoleEventText(const std::string& prefix, const std::string& event_id,
                             const AnalyticsParameters& parameters, bool one_time) {
  std::string text;
  AppendConsoleEventText(text, prefix, event_id, parameters, one_time);
  return text;
}

// Appends without clearing, so a caller that reuses text empties it first. With no parameters the
// text ends after "parameters: ", without a newline.
void AppendConsoleEventText(std::string& text, std::string_view prefix, const std::string& event_id,
                            const AnalyticsParameters& parameters, bool one_time) {
  text.append(prefix).append("LogEvent eventId:").append(event_id);
  text.append(" oneTime:").append(one_time ? "True" : "False").append("\nparameters: ");
  for (const auto& [key, value] : parameters) text.append(key).append(": ").append(value).append("\n");
}

void ConsoleAnalyticsLogger::LogEvent(const std::string& event_id, const AnalyticsParameters& parameters, bool timed) {
  AnalyticsHelper::Log(world_, ConsoleEventText("[ConsoleAnalyticsLogger] ", event_id, parameters, timed));
}

}  // namespace telemetry
