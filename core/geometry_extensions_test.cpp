/*
 * Pins down the conventions of the vector and rectangle helpers with small hand-computed cases:
 * which axes make up the ground plane, the direction of rotation, the sign of the pitch and the
 * distance measure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/rect_extensions.h"
#include "core/vector_extensions.h"

namespace core {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(VectorExtensions, MapBetweenThePlaneAndTheGround) {
  EXPECT_EQ(To3d(Vector2(2, 3)), Vector3(2, 0, 3));
  EXPECT_EQ(To2d(Vector3(2, 5, 3)), Vector2(2, 3));
}

TEST(VectorExtensions, Rotate2DTurnsCounterClockwiseInRadians) {
  const Vector2 quarter = Rotate2D({1, 0}, static_cast<float>(M_PI / 2));
  EXPECT_NEAR(quarter.x, 0.0f, 1e-6f);
  EXPECT_NEAR(quarter.y, 1.0f, 1e-6f);
  const Vector2 half = Rotate2D({2, 1}, static_cast<float>(M_PI));
  EXPECT_NEAR(half.x, -2.0f, 1e-6f);
  EXPECT_NEAR(half.y, -1.0f, 1e-6f);
}

TEST(VectorExtensions, PitchAngleIsTheElevationAboveTheGround) {
  // The ground length of (3, 4) is 5, equal to the height, so the expected elevation is 45
  // degrees.
  EXPECT_NEAR(GetPitchAngle({3, 5, 4}), std::atan2(5.0f, 5.0f), 1e-6f);
  EXPECT_NEAR(GetPitchAngle({0, -2, 0}), static_cast<float>(-M_PI / 2), 1e-6f);
  EXPECT_EQ(GetPitchAngle({1, 0, 0}), 0.0f);
}

TEST(RectExtensions, DistanceDoesNotClampTheExcessesAtZero) {
  const Rect rect(0, 0, 10, 4);
  struct Case {
    Vector2 point;
    float expected;
  };
  // The rectangle spans 0 to 10 by 0 to 4. The point (13, 2) is 3 past the right edge and 2 inside
  // vertically, which gives sqrt(9 + 4) instead of 3.
  const Case cases[] = {
      {{13, 8}, 5.0f},                    // beyond a corner: the plain distance
      {{13, 2}, std::sqrt(9.0f + 4.0f)},  // beside an edge: the inward depth counts too
      {{5, 2}, std::sqrt(25.0f + 4.0f)},  // inside: positive, from the nearer edges
      {{-3, -4}, 5.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Distance(rect, c.point), c.expected, 1e-5f) << c.point;
}

}  // namespace
}  // namespace core
