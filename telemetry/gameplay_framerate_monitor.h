#pragma once

// GameplayFramerateMonitor samples the frame rate on the frame loop: the
// first window is the first frame alone, every later one 0.2 s of scaled
// time; samples are kept for the first 30 s of a measurement, LastMeasure
// follows every window until Stop or Complete. Complete reports the samples
// only when there are at least two. A frame of zero real length is skipped.
// A Start while measuring stops the running routine first. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "core/coroutine_wrapper.h"
#include "telemetry/game_monitor.h"

namespace engine {
class World;
}

namespace telemetry {

class GameplayFramerateMonitor final : public GameMonitorBase<std::vector<float>> {
 public:
  // `routines` and `world` must outlive the monitor.
  GameplayFramerateMonitor(core::CoroutineWrapper& routines, const engine::World& world,
                           std::shared_ptr<IResultHandler<std::vector<float>>> result_handler);
  ~GameplayFramerateMonitor() override;

  float LastMeasure() const override { return _lastMeasure; }
  void Start(const std::string& source) override;
  void Stop() override;
  void Complete() override;

 private:
  engine::Routine Sample();

  core::CoroutineWrapper& routines_;
  const engine::World& world_;
  std::vector<float> _samples;
  engine::RoutineHandle routine_;
  float _duration = 30.0f;
  float _lastMeasure = 0.0f;
  std::string _source;
  bool _started = false;
};

}  // namespace telemetry
