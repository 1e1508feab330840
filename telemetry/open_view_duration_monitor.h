#pragma once

// OpenViewDurationMonitor times one presentation of a screen: Start runs its
// stopwatch from zero, Complete stops it and reports it. Stop has no meaning
// here: it logs a warning and changes nothing. LastMeasure is always 0.
// Frame-loop only.

#include <memory>
#include <string>

#include "platform/engine/stopwatch.h"
#include "telemetry/game_monitor.h"

namespace telemetry {

class OpenViewDurationMonitor final : public GameMonitorBase<engine::Stopwatch> {
 public:
  OpenViewDurationMonitor(engine::Stopwatch stopwatch,
                          std::shared_ptr<IResultHandler<engine::Stopwatch>> result_handler);

  float LastMeasure() const override { return 0.0f; }
  void Start(const std::string& source) override;
  void Stop() override;
  void Complete() override;

 private:
  engine::Stopwatch _duration;
  std::string _source;
};

}  // namespace telemetry
