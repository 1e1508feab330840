#pragma once

// TaskBarrierProfilingInterceptor times each task of a task barrier, from its
// registration (AddTask, a second one restarts the watch) to its completion
// (TaskDone), and reports the whole milliseconds as seconds to
// IProfilingAnalytics before the call reaches the barrier, so the last task's
// report comes before the barrier's completions. A removed task, or one done
// without registration, reports nothing. ProfilingTaskBarrierFactory makes
// barriers that go through it. Frame-loop only.

#include <any>
#include <map>
#include <memory>
#include <string>

#include "core/proxy.h"
#include "core/task_barrier.h"
#include "platform/engine/stopwatch.h"
#include "telemetry/game_analytics/profiling_analytics_wrapper.h"

namespace telemetry {

class TaskBarrierProfilingInterceptor final : public core::IInterceptor {
 public:
  // REQUIRES: analytics != nullptr, clock not empty.
  TaskBarrierProfilingInterceptor(std::shared_ptr<IProfilingAnalytics> analytics, engine::Stopwatch::Clock clock);

  std::any Intercept(core::Invocation& invocation) override;

 private:
  const std::shared_ptr<IProfilingAnalytics> analytics;
  const engine::Stopwatch::Clock clock_;
  std::map<std::string, engine::Stopwatch> stopWatches;
};

class ProfilingTaskBarrierFactory final : public core::ITaskBarrierFactory {
 public:
  // REQUIRES: analytics != nullptr, clock not empty.
  ProfilingTaskBarrierFactory(std::shared_ptr<IProfilingAnalytics> analytics, engine::Stopwatch::Clock clock)
      : analytics_(std::move(analytics)), clock_(std::move(clock)) {}

  // A plain barrier behind a proxy with a new interceptor.
  std::shared_ptr<core::ITaskBarrier> CreateTaskBarrier() override;

 private:
  const std::shared_ptr<IProfilingAnalytics> analytics_;
  const engine::Stopwatch::Clock clock_;
};

}  // namespace telemetry
