#pragma once

// MonitorFactory builds each monitor with the result handler that reports it
// to analytics. Frame-loop only.

#include <memory>

#include "core/coroutine_wrapper.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"

namespace engine {
class World;
}

namespace telemetry {

class MonitorFactory {
 public:
  // `routines` and `world` must outlive the monitors; analytics != nullptr.
  static std::unique_ptr<IGameMonitor> CreatePerformanceMonitor(core::CoroutineWrapper& routines,
                                                                const engine::World& world,
                                                                std::shared_ptr<IAnalytics> analytics);
  static std::unique_ptr<IGameMonitor> CreateHistogramMonitor(core::CoroutineWrapper& routines,
                                                              const engine::World& world,
                                                              std::shared_ptr<IAnalytics> analytics);
  // Timed on the world's unscaled time.
  static std::unique_ptr<IGameMonitor> CreateOpenViewDurationMonitor(const engine::World& world,
                                                                     std::shared_ptr<IAnalytics> analytics);
};

}  // namespace telemetry
