#pragma once

// Monitor is one channel to the native monitoring library: each event is
// sent as "<channel id>.<event id>" with the channel's default parameters
// followed by the given ones (a given parameter replaces a default of the
// same name). Frame-loop only.

#include <string>
#include <utility>

#include "platform/native/monitoring_library.h"

namespace engine {
class World;
}

namespace services {

class Monitor {
 public:
  Monitor(engine::World& world, std::string id, native::MonitoringParameters default_parameters = {})
      : world_(world), id_(std::move(id)), default_parameters_(std::move(default_parameters)) {}

  void LogEvent(const std::string& event_id, const native::MonitoringParameters& parameters = {});
  const std::string& Id() const { return id_; }

 private:
  engine::World& world_;
  const std::string id_;
  const native::MonitoringParameters default_parameters_;
};

}  // namespace services
