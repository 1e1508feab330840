/*
 * Reports one measured duration under two event names: a shared one and one built from the
 * caller's name.
 */
#include "telemetry/game_analytics/profiling_analytics_wrapper.h"

namespace telemetry {

void ProfilingAnalyticsWrapper::SendProfilingEvent(const std::string& name, float duration) {
  SendEvent("Profiling", {{"Context", name}, {"Duration", duration}});
  SendEvent("Profiling-" + name, {{"Duration", duration}});
}

}  // namespace telemetry
