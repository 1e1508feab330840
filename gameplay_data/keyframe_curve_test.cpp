#include "gameplay_data/keyframe_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace gameplay_data {
namespace {

TEST(KeyframeCurve, HermiteBetweenKeysClampedOutside) {
  const KeyframeCurve line({{1, 1, 1, 1}, {0, 0, 1, 1}});  // keys given out of order
  struct Case {
    float time, value;
  } cases[] = {{-5, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {7, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(line.Evaluate(c.time), c.value) << c.time;

  const KeyframeCurve flat_ends({{0, 0, 0, 0}, {2, 4, 0, 0}});  // smoothstep: the midpoint is half-way
  EXPECT_FLOAT_EQ(flat_ends.Evaluate(1), 2);
  EXPECT_LT(flat_ends.Evaluate(0.5f), 1);  // eases in
  EXPECT_EQ(KeyframeCurve().Evaluate(3), 0);
}

}  // namespace
}  // namespace gameplay_data
