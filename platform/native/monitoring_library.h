#pragma once

// IMonitoringLibrary is the native bridge's monitoring library: it receives
// named events with text parameters. Outside a device build nothing is
// sent anywhere: DesktopMonitoringLibrary only keeps the events, so tests
// can read what a device would have sent. Frame-loop only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"

namespace native {

using MonitoringParameters = std::vector<std::pair<std::string, std::string>>;

class IMonitoringLibrary {
 public:
  virtual ~IMonitoringLibrary() = default;
  virtual void LogEvent(const std::string& event_name, const MonitoringParameters& parameters) = 0;
};

class DesktopMonitoringLibrary final : public IMonitoringLibrary {
 public:
  struct Sent {
    std::string name;
    MonitoringParameters parameters;
  };
  void LogEvent(const std::string& event_name, const MonitoringParameters& parameters) override {
    events.push_back({event_name, parameters});
  }
  std::vector<Sent> events;
};

// The world's library: a desktop one unless another was installed.
inline IMonitoringLibrary& MonitoringLibraryOf(engine::World& world) {
  return *BridgeOf<IMonitoringLibrary>(world, [] { return std::make_shared<DesktopMonitoringLibrary>(); });
}
// REQUIRES: library is not null.
inline void InstallMonitoringLibrary(engine::World& world, std::shared_ptr<IMonitoringLibrary> library) {
  InstallBridge(world, std::move(library));
}

}  // namespace native
