/*
 * Measures barrier tasks by watching the calls on their way in: the factory puts a proxy before a
 * plain barrier, and Intercept keeps one stopwatch per task name, then lets the call proceed. Each
 * barrier gets its own interceptor, so equal task names on two barriers never share a watch.
 */
#include "telemetry/task_barrier_profiling_interceptor.h"

#include <optional>
#include <utility>

namespace telemetry {

namespace {

// Gives a name only when the first argument is held as a std::string; the pointer form of any_cast
// yields null for another type instead of throwing, and such calls go through untimed.
std::optional<std::string> TaskName(core::Invocation& invocation) {
  if (invocation.Args().empty()) return std::nullopt;
  if (const auto* name = std::any_cast<std::string>(&invocation.Args().front())) return *name;
  return std::nullopt;
}

}  // namespace

TaskBarrierProfilingInterceptor::TaskBarrierProfilingInterceptor(std::shared_ptr<IProfilingAnalytics> analytics_in,
                                                                 engine::Stopwatch::Clock clock)
    : analytics(std::move(analytics_in)), clock_(std::move(clock)) {}

std::any TaskBarrierProfilingInterceptor::Intercept(core::Invocation& invocation) {
  const std::string& method = invocation.MethodName();
  if (std::optional<std::string> task = TaskName(invocation)) {
    if (method.find("AddTask") != std::string::npos) {
      engine::Stopwatch watch(clock_);
      watch.Start();
      stopWatches.insert_or_assign(*task, std::move(watch));
    } else if (method.find("RemoveTask") != std::string::npos) {
      stopWatches.erase(*task);
    } else if (method.find("TaskDone") != std::string::npos) {
      if (auto it = stopWatches.find(*task); it != stopWatches.end()) {
        it->second.Stop();
        // Whole milliseconds first, then seconds: 1'734'900 us becomes 1734 ms and 1.734.
        const float seconds = static_cast<float>(it->second.ElapsedMilliseconds()) / 1000.0f;
        stopWatches.erase(it);
        analytics->SendProfilingEvent(*task, seconds);
      }
    }
  }
  return invocation.Proceed();
}

std::shared_ptr<core::ITaskBarrier> ProfilingTaskBarrierFactory::CreateTaskBarrier() {
  auto barrier = std::make_shared<core::TaskBarrier>();
  auto proxy = std::make_shared<core::Proxy>(barrier, core::TaskBarrierMethods(barrier),
                                             std::make_shared<TaskBarrierProfilingInterceptor>(analytics_, clock_));
  return std::make_shared<core::TaskBarrierProxy>(proxy);
}

}  // namespace telemetry
