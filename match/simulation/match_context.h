#pragma once

// MatchContext is one match host's time scale: TimeShrink, the speed factor
// of the current shot, and the step durations derived from it and the tuning
// store. Shared by the manager, the ball and the shot mechanics of every match
// of that host. Frame-loop only.

#include <cstdint>

#include "match/tuning/cheats_menu.h"

namespace simulation {

// Durations in seconds become fixed steps at 60 steps per second, whatever
// the real step, truncated in single precision: 0.7 s is 42 steps (in double
// precision 0.7 x 60 would fall just short and give 41).
inline int32_t StepsFromSeconds(float seconds) { return static_cast<int32_t>(seconds * 60.0f); }

class MatchContext {
 public:
  // `cheats` must outlive the context.
  explicit MatchContext(const tuning::CheatsMenu& cheats) : cheats_(cheats) {}

  // The match's time scale: set at each match start, raised while a quick
  // shot or a special power is in effect.
  float TimeShrink = 1.0f;

  // The stored step duration in seconds, read on every access.
  float NonInflatedStepDuration() const { return cheats_.StepDurationConfig(); }
  // What one fixed step stands for when a shot's speed becomes a displacement.
  float InflatedStepDuration() const { return NonInflatedStepDuration() * TimeShrink; }

 private:
  const tuning::CheatsMenu& cheats_;
};

}  // namespace simulation
