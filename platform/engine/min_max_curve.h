#pragma once

// MinMaxCurve is the engine's number source of particle settings, with a
// mode, two constants, two curves and a multiplier of the curves, evaluated
// with a time and a blend factor (blends clamp the factor to [0, 1]):
//   kConstant      the second constant;
//   kCurve         the second curve at the time, times the multiplier;
//   kTwoCurves     the two curves at the time blended by the factor, times
//                  the multiplier;
//   kTwoConstants  the two constants blended by the factor.
// A new one is the constant 0. Value type.

#include <cstdint>

#include "platform/engine/animation_curve.h"

namespace engine {

// The numbers are the stored values of templates.
enum class MinMaxCurveMode : int32_t {
  kConstant = 0,
  kCurve = 1,
  kTwoCurves = 2,
  kTwoConstants = 3,
};

struct MinMaxCurve {
  MinMaxCurveMode mode = MinMaxCurveMode::kConstant;
  float constant_min = 0.0f;
  float constant_max = 0.0f;
  AnimationCurve curve_min;
  AnimationCurve curve_max;
  float curve_multiplier = 1.0f;

  // An unknown mode reads 0.
  float Evaluate(float time, float lerp_factor) const;
};

}  // namespace engine
