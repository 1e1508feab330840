#pragma once

// HistogramMonitor counts frames per frame-time bucket (real milliseconds,
// rounded half to even, buckets of BucketSize ms) for the first 30 s of
// scaled time of a measurement, and on Complete reports the histogram when
// it holds more than one bucket. A known bucket costs no allocation. A Start
// while measuring stops the running routine first. Frame-loop only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/coroutine_wrapper.h"
#include "telemetry/game_monitor.h"

namespace engine {
class World;
}

namespace telemetry {

struct Histogram {
  // Bucket start in ms -> frame count, ascending.
  std::map<int32_t, int32_t> Bucket;
  int32_t BucketSize = 1;
  int32_t Max = 0;
  int32_t Min = 0;

  // Records one frame of `ms` milliseconds.
  void Add(int32_t ms);
};

class HistogramMonitor final : public GameMonitorBase<Histogram> {
 public:
  // `routines` and `world` must outlive the monitor.
  HistogramMonitor(core::CoroutineWrapper& routines, const engine::World& world,
                   std::shared_ptr<IResultHandler<Histogram>> result_handler);
  ~HistogramMonitor() override;

  float LastMeasure() const override { return _lastMeasure; }
  void Start(const std::string& source) override;
  void Stop() override;
  void Complete() override;

 private:
  engine::Routine Count();

  core::CoroutineWrapper& routines_;
  const engine::World& world_;
  engine::RoutineHandle routine_;
  float _duration = 30.0f;
  Histogram _histogram;
  float _lastMeasure = 0.0f;
  std::string _source;
  bool _started = false;
};

// The buckets in ascending order as "key:count", joined by ",".
std::string HistogramText(const Histogram& histogram);

}  // namespace telemetry
