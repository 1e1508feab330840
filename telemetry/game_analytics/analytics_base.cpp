/*
 * Forwards events to the world's analytics module, and attribution tokens to an optional callback;
 * without one, a token is dropped silently.
 */
#include "telemetry/game_analytics/analytics_base.h"

#include "telemetry/analytics_module/analytics.h"

namespace telemetry {

void AnalyticsBase::SendEvent(const std::string& event_name, const AnalyticsObjectParameters& parameters) {
  Analytics::LogEvent(world_, event_name, parameters, false);
}

void AnalyticsBase::SendAdjustEvent(const std::string& event_token) {
  if (adjust_log_event_) adjust_log_event_(event_token);
}

}  // namespace telemetry
