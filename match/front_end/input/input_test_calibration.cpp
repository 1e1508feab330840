/*
 * Picks one measure of a swipe by mode and sends it through the same clamp as a plain value.
 */
#include "match/front_end/input/input_test_calibration.h"

#include <algorithm>

namespace front_end {

void InputTest_Calibration::Setup(float inMinValue, float inMaxValue, float outMinValue, float outMaxValue,
                                  float curveValue, Mode modeValue) {
  inMin = inMinValue;
  inMax = inMaxValue;
  outMin = outMinValue;
  outMax = outMaxValue;
  curve = curveValue;
  mode = modeValue;
}

float InputTest_Calibration::Get(float value) const {
  // The bounds are sorted because std::clamp needs low <= high: with inMin 5 and inMax 2, a value
  // of 7 gives 5.
  return std::clamp(value, std::min(inMin, inMax), std::max(inMin, inMax));
}

float InputTest_Calibration::Get(const KickInfo& info) const {
  switch (mode) {
    case Mode::Time:
      return Get(info.time);
    case Mode::Length:
      return Get(info.length);
    case Mode::Velocity:
      // A zero time is still clamped: in a range of 2 to 5 the result is 2.
      return Get(info.time != 0.0f ? info.length / info.time : 0.0f);
    case Mode::VelocityInverse:
      return Get(info.length != 0.0f ? info.time / info.length : 0.0f);
  }
  return 0.0f;
}

}  // namespace front_end
