#pragma once

// IMonitoringLibrary is the native bridge's monitoring library: it is
// initialised once (Init) and then receives named events with text
// parameters; either call may throw when the bridge fails. Outside a device
// build nothing is sent anywhere: DesktopMonitoringLibrary only keeps the
// last calls (recent_calls.h), and its switches make them fail, so tests can
// read what a device would have received. Frame-loop only.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/native/bridge_slot.h"
#include "platform/native/recent_calls.h"

namespace native {

using MonitoringParameters = std::vector<std::pair<std::string, std::string>>;

class IMonitoringLibrary {
 public:
  virtual ~IMonitoringLibrary() = default;
  virtual void Init() = 0;
  virtual void LogEvent(const std::string& event_name, const MonitoringParameters& parameters) = 0;
};

class DesktopMonitoringLibrary final : public IMonitoringLibrary {
 public:
  struct Sent {
    std::string name;
    MonitoringParameters parameters;
  };
  void Init() override {
    ++init_count;
    if (fail_init) throw std::runtime_error("monitoring library failed to initialise");
  }
  void LogEvent(const std::string& event_name, const MonitoringParameters& parameters) override {
    if (fail_sends) throw std::runtime_error("monitoring library failed to send");
    events.push_back({event_name, parameters});
  }
  RecentCalls<Sent> events;
  int init_count = 0;
  // Fault switches: Init, resp. every LogEvent, throws.
  bool fail_init = false;
  bool fail_sends = false;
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
