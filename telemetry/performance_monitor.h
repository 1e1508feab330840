#pragma once

// PerformanceMonitor runs a frame-rate and a histogram measurement together:
// every operation goes to the frame-rate monitor first, then to the
// histogram; LastMeasure is the histogram's. Frame-loop only.

#include <memory>
#include <string>

#include "telemetry/gameplay_framerate_monitor.h"
#include "telemetry/histogram_monitor.h"

namespace telemetry {

class PerformanceMonitor final : public IGameMonitor {
 public:
  // REQUIRES: both non-null.
  PerformanceMonitor(std::unique_ptr<GameplayFramerateMonitor> framerate, std::unique_ptr<HistogramMonitor> histogram)
      : _framerate(std::move(framerate)), _histogram(std::move(histogram)) {}

  float LastMeasure() const override { return _histogram->LastMeasure(); }
  void Start(const std::string& source) override {
    _framerate->Start(source);
    _histogram->Start(source);
  }
  void Stop() override {
    _framerate->Stop();
    _histogram->Stop();
  }
  void Complete() override {
    _framerate->Complete();
    _histogram->Complete();
  }

 private:
  const std::unique_ptr<GameplayFramerateMonitor> _framerate;
  const std::unique_ptr<HistogramMonitor> _histogram;
};

}  // namespace telemetry
