#pragma once

// IServerStatusLogger reports the match server's load as metrics.
// ServerStatusLogger, once started, reports every 10 seconds of game time,
// from a routine on the routine host, the gauges "tessel_connected_clients"
// (active connections) and "running_matches" (rooms), tagged with the stack
// and the pod's name; the first report goes out inside Start. It runs until
// the host's object is destroyed. NullServerStatusLogger does nothing. Main
// loop only.

#include <string>

#include "core/coroutine_wrapper.h"
#include "platform/veskel/cluster/metrics.h"
#include "server/server_status.h"

namespace server {

class IServerStatusLogger {
 public:
  virtual ~IServerStatusLogger() = default;
  virtual void Start() = 0;
};

class NullServerStatusLogger final : public IServerStatusLogger {
 public:
  void Start() override {}
};

class ServerStatusLogger final : public IServerStatusLogger {
 public:
  static constexpr float kReportIntervalS = 10.0f;

  // `host` and `metrics` must outlive the logger's routine. REQUIRES: report is set.
  ServerStatusLogger(core::CoroutineWrapper& host, ServerStatusReport report, const veskel::cluster::Metrics& metrics,
                     std::string stack, std::string podName);

  void Start() override;

 private:
  // Fixed after construction.
  core::CoroutineWrapper& host_;
  const ServerStatusReport report_;
  const veskel::cluster::Metrics& metrics_;
  const veskel::cluster::MetricTags tags_;
};

}  // namespace server
