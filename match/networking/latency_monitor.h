#pragma once

// ILatencyMonitor samples a client's ping at a fixed period and hands the
// samples over when it stops. Frame-loop only. Beside it: NullLatencyMonitor,
// which samples nothing.

#include <cstdint>
#include <functional>
#include <vector>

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

}  // namespace networking
