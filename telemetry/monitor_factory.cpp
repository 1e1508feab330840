/*
 * Builds monitors already wired to result handlers that receive the given analytics, and hands
 * each to the caller as its sole owner. The framerate and histogram monitors keep references to
 * the routines and the world passed in, so both must outlive the monitor returned.
 */
#include "telemetry/monitor_factory.h"

#include <utility>

#include "telemetry/monitor_result_handlers.h"
#include "telemetry/open_view_duration_monitor.h"
#include "telemetry/performance_monitor.h"

namespace telemetry {

std::unique_ptr<IGameMonitor> MonitorFactory::CreatePerformanceMonitor(core::CoroutineWrapper& routines,
                                                                       const engine::World& world,
                                                                       std::shared_ptr<IAnalytics> analytics) {
  // Both handlers need the analytics, so the shared pointer is copied for each. Moving it into one
  // could leave the other with null, as the evaluation order of the arguments is not fixed.
  return std::make_unique<PerformanceMonitor>(
      std::make_unique<GameplayFramerateMonitor>(routines, world,
                                                 std::make_shared<GameplayFramerateAnalyticsResultHandler>(analytics)),
      std::make_unique<HistogramMonitor>(routines, world,
                                         std::make_shared<HistogramAnalyticsResultHandler>(analytics)));
}

std::unique_ptr<IGameMonitor> MonitorFactory::CreateHistogramMonitor(core::CoroutineWrapper& routines,
                                                                     const engine::World& world,
                                                                     std::shared_ptr<IAnalytics> analytics) {
  return std::make_unique<HistogramMonitor>(routines, world,
                                            std::make_shared<HistogramAnalyticsResultHandler>(std::move(analytics)));
}

std::unique_ptr<IGameMonitor> MonitorFactory::CreateOpenViewDurationMonitor(const engine::World& world,
                                                                            std::shared_ptr<IAnalytics> analytics) {
  // This monitor is given a stopwatch made from the world, so no coroutine wrapper is needed.
  return std::make_unique<OpenViewDurationMonitor>(
      engine::Stopwatch(world), std::make_shared<ViewDurationAnalyticsResultHandler>(std::move(analytics)));
}

}  // namespace telemetry
