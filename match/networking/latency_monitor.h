#pragma once

// ILatencyMonitor samples a client's ping at a fixed period and hands the
// samples over when it stops. Frame-loop only. Beside it: NullLatencyMonitor,
// which samples nothing, and LatencyMonitor, which samples on the frame loop.
// The samples are what the client's Ping reports: round-trip milliseconds, -1
// while there is no connection (udp/udp_transport.h says how they are measured).

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/routine.h"

namespace core {
class CoroutineWrapper;
}  // namespace core

namespace networking {

class ILatencyMonitor {
 public:
  using Sampler = std::function<int16_t()>;
  using OnComplete = std::function<void(std::vector<int16_t>)>;

  virtual ~ILatencyMonitor() = default;
  virtual void StartMonitoring(float period, Sampler sampler, OnComplete onComplete) = 0;
  virtual void ResumeMonitoring() = 0;
  virtual void StopMonitoring() = 0;
  virtual void Dispose() = 0;
};

class NullLatencyMonitor final : public ILatencyMonitor {
 public:
  void StartMonitoring(float, Sampler, OnComplete) override {}
  void ResumeMonitoring() override {}
  void StopMonitoring() override {}
  void Dispose() override {}
};

// Samples at the start and then every `period` ms of real (unscaled) time on
// a routine of the given host, into one list that is never cleared: a stop,
// resume, stop hands over the samples of both intervals. States: new (not
// started), sampling (StartMonitoring, or ResumeMonitoring when stopped),
// stopped (StopMonitoring calls onComplete once; Dispose drops onComplete
// without calling it). Resuming after Dispose samples again and a later stop
// then has no callback to call.
class LatencyMonitor final : public ILatencyMonitor {
 public:
  // REQUIRES: `host` outlives the monitor.
  explicit LatencyMonitor(core::CoroutineWrapper& host) : host_(host) {}
  ~LatencyMonitor() override;
  LatencyMonitor(const LatencyMonitor&) = delete;
  LatencyMonitor& operator=(const LatencyMonitor&) = delete;

  // Keeps the arguments and starts sampling; the first sample is taken inside
  // this call. An empty sampler records 0. Starting again restarts the loop.
  // REQUIRES: period > 0.
  void StartMonitoring(float period, Sampler sampler, OnComplete onComplete) override;
  // Starts a new loop when started and not sampling; otherwise nothing.
  void ResumeMonitoring() override;
  // When sampling: stops and calls onComplete (if any) with every sample so far.
  void StopMonitoring() override;
  void Dispose() override;

  // Test hooks.
  const std::vector<int16_t>& Samples() const { return samples_; }
  bool Running() const { return running_; }

 private:
  void StartLoop();
  void EndLoop();
  engine::Routine SampleLoop();

  // Fixed after construction.
  core::CoroutineWrapper& host_;

  // Frame-loop state.
  std::vector<int16_t> samples_;
  Sampler sampler_;
  OnComplete on_complete_;
  float period_ms_ = 0.0f;
  bool running_ = false;
  bool started_ = false;
  engine::RoutineHandle loop_;
};

}  // namespace networking
