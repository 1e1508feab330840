#include "telemetry/open_view_duration_monitor.h"

#include <utility>

#include "core/logging/logger.h"

namespace telemetry {

OpenViewDurationMonitor::OpenViewDurationMonitor(engine::Stopwatch stopwatch,
                                                 std::shared_ptr<IResultHandler<engine::Stopwatch>> result_handler)
    : GameMonitorBase(std::move(result_handler)), _duration(std::move(stopwatch)) {
  _duration.Reset();
}

void OpenViewDurationMonitor::Start(const std::string& source) {
  _duration.Restart();
  _source = source;
}

void OpenViewDurationMonitor::Stop() {
  // Callers hold it as an IGameMonitor; throwing here would break a screen over a metric.
  core::Logger::LogWarning("OpenViewDurationMonitor.Stop is not supported; use Complete");
}

void OpenViewDurationMonitor::Complete() {
  _duration.Stop();
  _resultHandler->ProcessResult(_source, _duration);
}

}  // namespace telemetry
