#pragma once

// InputTest_Calibration is the range mapper the match host turns a kick
// report into kick input mode D with: it clamps a swipe measure to [inMin,
// inMax] (either order). The output range and curve are stored but not
// applied. A plain value; frame-loop only.

#include <cstdint>

#include "match/front_end/input/soccer_input_module.h"

namespace front_end {

class InputTest_Calibration {
 public:
  enum class Mode : int32_t { Time = 0, Length = 1, Velocity = 2, VelocityInverse = 3 };

  void Setup(float inMin, float inMax, float outMin, float outMax, float curve, Mode mode);
  // `value` clamped.
  float Get(float value) const;
  // The swipe's time, length, length / time or time / length by mode (a zero
  // divisor gives 0), clamped; any other mode gives 0 unclamped.
  float Get(const KickInfo& info) const;

  float inMin = 0.0f;
  float inMax = 0.0f;
  float outMin = 0.0f;
  float outMax = 0.0f;
  float curve = 0.0f;
  Mode mode = Mode::Time;
};

}  // namespace front_end
