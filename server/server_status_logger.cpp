/*
 * Reports the server's load as two gauges from an endless routine that Start hands to the routine
 * host.
 */
#include "server/server_status_logger.h"

#include <cassert>
#include <utility>

namespace server {
namespace {

// `report` and `tags` are taken by value, so the coroutine keeps its own copies while suspended;
// `metrics` is only referenced.
engine::Routine ReportForever(ServerStatusReport report, const veskel::cluster::Metrics& metrics,
                              veskel::cluster::MetricTags tags) {
  for (;;) {
    // Read once per round, so both gauges describe the same moment.
    const ServerStatus status = report();
    metrics.ReportGauge("tessel_connected_clients", tags, status.ActiveConnections);
    metrics.ReportGauge("running_matches", tags, status.MatchesCount);
    co_await engine::WaitSeconds{ServerStatusLogger::kReportIntervalS};
  }
}

}  // namespace

ServerStatusLogger::ServerStatusLogger(core::CoroutineWrapper& host, ServerStatusReport report,
                                       const veskel::cluster::Metrics& metrics, std::string stack, std::string podName)
    : host_(host),
      report_(std::move(report)),
      metrics_(metrics),
      tags_{{"stack", std::move(stack)}, {"pod_name", std::move(podName)}} {
  assert(report_);
}

void ServerStatusLogger::Start() { host_.StartRoutine(ReportForever(report_, metrics_, tags_)); }

}  // namespace server
