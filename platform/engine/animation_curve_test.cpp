#include "platform/engine/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurve, HermiteBetweenKeysClampedOutside) {
  const AnimationCurve line({{1, 1, 1, 1}, {0, 0, 1, 1}});  // keys given out of order
  struct Case {
    float time, value;
  } cases[] = {{-5, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {7, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(line.Evaluate(c.time), c.value) << c.time;

  const AnimationCurve flat_ends({{0, 0, 0, 0}, {2, 4, 0, 0}});  // smoothstep: the midpoint is half-way
  EXPECT_FLOAT_EQ(flat_ends.Evaluate(1), 2);
  EXPECT_LT(flat_ends.Evaluate(0.5f), 1);  // eases in
  EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(AnimationCurve, LinearIsExactAtQuartersAndMayOvershootWithSteepTangents) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
  for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) EXPECT_EQ(line.Evaluate(t), t) << t;
  const AnimationCurve back({{0, 0, 0, 0}, {1, 1, -4, 0}});  // comes down into the last key: above 1 before it
  EXPECT_GT(back.Evaluate(0.9f), 1.0f);
}

}  // namespace
}  // namespace engine
