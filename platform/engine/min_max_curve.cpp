/*
 * Turns a particle setting into one number by switching on its mode.
 */
#include "platform/engine/min_max_curve.h"

#include "platform/engine/mathf.h"

namespace engine {

float MinMaxCurve::Evaluate(float time, float lerp_factor) const {
  switch (mode) {
    case MinMaxCurveMode::kConstant:
      return constant_max;
    case MinMaxCurveMode::kCurve:
      return curve_max.Evaluate(time) * curve_multiplier;
    case MinMaxCurveMode::kTwoCurves:
      // The blend comes before the multiplier: 0.5 and 2 at factor 0.5 give 1.25, times 2 is 2.5.
      return mathf::Lerp(curve_min.Evaluate(time), curve_max.Evaluate(time), lerp_factor) * curve_multiplier;
    case MinMaxCurveMode::kTwoConstants:
      return mathf::Lerp(constant_min, constant_max, lerp_factor);
  }
  return 0.0f;
}

}  // namespace engine
