#include "match/networking/latency_monitor.h"

#include <cassert>
#include <utility>

#include "core/coroutine_wrapper.h"

namespace networking {

LatencyMonitor::~LatencyMonitor() { EndLoop(); }

void LatencyMonitor::StartMonitoring(float period, Sampler sampler, OnComplete onComplete) {
  assert(period > 0.0f);
  period_ms_ = period;
  sampler_ = std::move(sampler);
  on_complete_ = std::move(onComplete);
  started_ = true;
  StartLoop();
}

void LatencyMonitor::ResumeMonitoring() {
  if (!started_ || running_) return;
  StartLoop();
}

void LatencyMonitor::StopMonitoring() {
  if (!running_) return;
  EndLoop();
  // A copy: the callback may resume and keep sampling into our own list.
  if (OnComplete callback = on_complete_) callback(samples_);
}

void LatencyMonitor::Dispose() {
  on_complete_ = nullptr;
  EndLoop();
}

void LatencyMonitor::StartLoop() {
  // Only one loop ever samples: a restart ends the one before at once rather
  // than at its next wake-up, so no interval is sampled twice.
  EndLoop();
  running_ = true;
  loop_ = host_.StartRoutine(SampleLoop());
}

void LatencyMonitor::EndLoop() {
  running_ = false;
  if (loop_) host_.StopRoutine(std::exchange(loop_, {}));
}

engine::Routine LatencyMonitor::SampleLoop() {
  while (running_) {
    samples_.push_back(sampler_ ? sampler_() : int16_t{0});
    co_await engine::WaitRealSeconds{period_ms_ / 1000.0f};
  }
}

}  // namespace networking
