#pragma once

// Monitor is one named source of technical events for the native monitoring
// library: each event goes out as "<Id>.<event>" with the source's default
// parameters merged with the given ones (grouped by key, the last value
// wins, keys in the order they first appear: defaults, then new keys). No
// parameters send the defaults. MonitoringAndroidBinding is the link to the
// library: it initialises the library once per world before its first send
// (once even when that fails), leaves out entries with an empty key or an
// empty value, and drops a call the library fails (a warning on the world's
// console names the event), so a monitoring fault never reaches the caller.
// Frame-loop only.

#include <string>

#include "platform/native/monitoring_library.h"

namespace engine {
class World;
}

namespace telemetry {

class Monitor {
 public:
  Monitor(engine::World& world, std::string id, native::MonitoringParameters default_parameters = {});

  // Sends the defaults.
  void LogEvent(const std::string& event_id);
  void LogEvent(const std::string& event_id, const native::MonitoringParameters& parameters);

  const std::string& Id() const { return id_; }
  const native::MonitoringParameters& DefaultParameters() const { return default_parameters_; }

 private:
  engine::World& world_;
  const std::string id_;
  const native::MonitoringParameters default_parameters_;
};

class MonitoringAndroidBinding {
 public:
  static void LogEvent(engine::World& world, const std::string& full_name,
                       const native::MonitoringParameters& parameters);
};

}  // namespace telemetry
