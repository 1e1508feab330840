/*
 * Builds the full event name, merges parameters and sends the result through one static binding,
 * which remembers per world whether initialisation was tried. Failures in the library's Init and
 * LogEvent calls become console warnings there.
 */
#include "telemetry/analytics_module/monitor.h"

#include <algorithm>
#include <exception>

#include "platform/engine/world.h"

namespace telemetry {

namespace {

struct MonitoringBindingState {
  bool init_tried = false;
};

// Overwrites in place, so a key keeps the position of its first appearance: a=1, b=2 merged with
// b=3, c=4 gives a=1, b=3, c=4.
void Merge(native::MonitoringParameters& merged, const native::MonitoringParameters& entries) {
  for (const auto& [key, value] : entries) {
    auto held = std::find_if(merged.begin(), merged.end(), [&](const auto& pair) { return pair.first == key; });
    if (held != merged.end()) {
      held->second = value;
    } else {
      merged.emplace_back(key, value);
    }
  }
}

}  // namespace

Monitor::Monitor(engine::World& world, std::string id, native::MonitoringParameters default_parameters)
    : world_(world), id_(std::move(id)), default_parameters_(std::move(default_parameters)) {}

void Monitor::LogEvent(const std::string& event_id) {
  MonitoringAndroidBinding::LogEvent(world_, id_ + "." + event_id, default_parameters_);
}

void Monitor::LogEvent(const std::string& event_id, const native::MonitoringParameters& parameters) {
  native::MonitoringParameters merged;
  merged.reserve(default_parameters_.size() + parameters.size());
  // Merged into an empty list and not copied, which also folds duplicate keys among the defaults.
  Merge(merged, default_parameters_);
  Merge(merged, parameters);
  MonitoringAndroidBinding::LogEvent(world_, id_ + "." + event_id, merged);
}

void MonitoringAndroidBinding::LogEvent(engine::World& world, const std::string& full_name,
                                        const native::MonitoringParameters& parameters) {
  native::IMonitoringLibrary& library = native::MonitoringLibraryOf(world);
  auto& state = world.PerWorld<MonitoringBindingState>();
  try {
    if (!state.init_tried) {
      // Marked first: a failing initialisation is not retried, later events still go to send.
      state.init_tried = true;
      library.Init();
    }
  } catch (const std::exception& error) {
    world.GetConsole().LogWarning("Monitoring library failed to initialise: " + std::string(error.what()));
  }
  native::MonitoringParameters sent;
  sent.reserve(parameters.size());
  for (const auto& [key, value] : parameters) {
    // Runs after the merge, so a given empty value removes a default: a=1 with a given empty a
    // leaves no a in what is sent.
    if (!key.empty() && !value.empty()) sent.emplace_back(key, value);
  }
  try {
    library.LogEvent(full_name, sent);
  } catch (const std::exception& error) {
    // The exception ends here after the warning, and the event is not queued for another try.
    world.GetConsole().LogWarning("Monitoring event " + full_name + " dropped: " + error.what());
  }
}

}  // namespace telemetry
