/*
 * Lays an event's parameters over the channel's defaults and passes the result to the world's
 * monitoring library.
 */
#include "services/monitor.h"

#include <algorithm>

namespace services {

void Monitor::LogEvent(const std::string& event_id, const native::MonitoringParameters& parameters) {
  native::MonitoringParameters merged = default_parameters_;
  for (const auto& [key, value] : parameters) {
    // A replaced default keeps its place, and a key given twice ends with its last value.
    auto held = std::find_if(merged.begin(), merged.end(), [&](const auto& pair) { return pair.first == key; });
    if (held != merged.end()) {
      held->second = value;
    } else {
      merged.emplace_back(key, value);
    }
  }
  native::MonitoringLibraryOf(world_).LogEvent(id_ + "." + event_id, merged);
}

}  // namespace services
