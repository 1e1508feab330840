/*
 * Runs one curve object through a table of modes, times and factors, changing only its mode
 * between rows.
 */
#include "platform/engine/min_max_curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MinMaxCurveTest, EachModeReadsItsSourceAndBlendsClampTheFactor) {
  MinMaxCurve curve;
  curve.constant_min = 2.0f;
  curve.constant_max = 4.0f;
  curve.curve_min = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  curve.curve_max = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
  curve.curve_multiplier = 2.0f;
  struct Case {
    MinMaxCurveMode mode;
    float time, factor, value;
  };
  // At time 0.5 the curves read 0.5 and 2, so kCurve gives 2 * 2 = 4. Factor 7 acts as 1 and
  // factor -1 as 0. Mode 9 is outside the enum and must read 0.
  const Case cases[] = {
      {MinMaxCurveMode::kConstant, 0.5f, 0.0f, 4.0f},      {MinMaxCurveMode::kCurve, 0.5f, 0.0f, 4.0f},
      {MinMaxCurveMode::kTwoCurves, 0.5f, 0.5f, 2.5f},     {MinMaxCurveMode::kTwoCurves, 0.5f, 7.0f, 4.0f},
      {MinMaxCurveMode::kTwoConstants, 0.0f, 0.25f, 2.5f}, {MinMaxCurveMode::kTwoConstants, 0.0f, -1.0f, 2.0f},
      {static_cast<MinMaxCurveMode>(9), 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    curve.mode = c.mode;
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time, c.factor), c.value);
  }
}

}  // namespace
}  // namespace engine
