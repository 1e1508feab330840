/*
 * Pins the vectors' results to exact raw values, so a change in the order or rounding of a Fixp
 * step shows up as a failed test. A raw value of 1048576 stands for 1.0. The Vec3 cases reuse Vec2
 * numbers where the space vector leans on the plane one: 5203204 for a length and -1141899264 for
 * a hash.
 */
#include "match/simulation/lockstep/vec2.h"

#include <gtest/gtest.h>

#include "match/simulation/lockstep/vec3.h"

namespace lockstep {
namespace {

Vec2 V(double x, double y) { return Vec2(Fixp(x), Fixp(y)); }
Vec2 RawV(int64_t x, int64_t y) { return Vec2(Fixp::FromRawData(x), Fixp::FromRawData(y)); }

TEST(Vec2, MagnitudeIsTheMaxPlusMinSquaredApproximation) {
  struct Case {
    Vec2 v;
    int64_t raw;
  };
  // For (3, 4): 3 / 4 = 0.75, 0.75 x 3 = 2.25, and 448400 x 2.25 = 1008900 raw. Added to 4194304
  // (4.0) this gives 5203204, about 4.962 rather than 5. Swapping or negating components must not
  // change it.
  const Case cases[] = {
      {V(3, 4), 5203204}, {V(4, 3), 5203204},  {V(-3, 4), 5203204}, {V(1, 1), 1496976},
      {V(1, 0), 1048576}, {V(0, -1), 1048576}, {V(0, 0), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vec2::Magnitude(c.v.x, c.v.y).RawData(), c.raw) << c.v.ToString();
    EXPECT_EQ(c.v.Length().RawData(), c.raw);
  }
  EXPECT_EQ(Vec2::Magic.Double(), 0.4276275634765625);
}

TEST(Vec2, NormalizedDividesByTheApproximateLength) {
  // Dividing by 4.962 gives about 0.6046 and 0.8061, not 0.6 and 0.8.
  EXPECT_EQ(V(3, 4).Normalized(), RawV(633943, 845257));
  EXPECT_EQ(Vec2::Zero.Normalized(), Vec2::Zero);
  EXPECT_EQ(V(0, -2).Normalized(), V(0, -1));
  // A normalized vector dotted with itself gives about 1.015 here, so the expected value is the
  // same product, not 1.
  EXPECT_EQ(V(3, 4).NormalizedDot(V(3, 4)), RawV(633943, 845257).Dot(RawV(633943, 845257)));
}

TEST(Vec2, ComponentOperations) {
  EXPECT_EQ(V(1, 2).Perp(), V(2, -1));
  EXPECT_EQ(V(1, 2).Project(V(3, 4)), V(-5, 10));
  EXPECT_EQ(V(1, 2) * V(3, 4), V(3, 8));
  EXPECT_EQ(V(1, 2) * Fixp(3), V(3, 6));
  EXPECT_EQ(V(3, -6) / Fixp(2), V(1.5, -3));
  EXPECT_EQ(-V(1, -2), V(-1, 2));
  EXPECT_EQ(V(-1, 2).Abs(), V(1, 2));
  EXPECT_EQ(V(1, 2).Dot(V(3, 4)), Fixp(11));
  EXPECT_EQ(Vec2::Lerp(V(0, 0), V(2, 4), Fixp(0.5)), V(1, 2));
  EXPECT_EQ(V(0, 0).Distance(V(3, 4)).RawData(), 5203204);
}

TEST(Vec2, TowardsCapsAtTheDistanceUnlessMaximized) {
  const Vec2 from = V(1, 1);
  const Vec2 to = V(1, 3);
  EXPECT_EQ(from.Towards(to), V(0, 2));
  EXPECT_EQ(from.Towards(to, Fixp(5)), V(0, 5));
  EXPECT_EQ(from.Towards(to, Fixp(5), true), V(0, 5));
  // The distance is 2, so a requested length of 5 is cut to 2, while 1 below is kept.
  EXPECT_EQ(from.Towards(to, Fixp(5), false), V(0, 2));
  EXPECT_EQ(from.Towards(to, Fixp(1), false), V(0, 1));
}

TEST(Vec2, HashTextAndFloatBridge) {
  // Raw y, 2097152, times 1500450271 wraps to 3152019456; adding raw x, 1048576, gives 3153068032,
  // which is -1141899264 as a signed value.
  EXPECT_EQ(V(1, 2).GetHashCode(), -1141899264);
  EXPECT_EQ(V(1, 2).ToString(), "Vec2 (1, 2)");
  EXPECT_EQ(V(-0.5, 2.25).ToString(), "Vec2 (-0.5, 2.25)");
  // 0.1 x 1048576 is about 104857.6; the fraction is dropped toward zero for both signs.
  EXPECT_EQ(Vec2(Float2{0.1f, -0.1f}), RawV(104857, -104857));
  const Float3 lifted = V(1, 2).ToVector3(7.0f);
  EXPECT_EQ(lifted.x, 1.0f);
  EXPECT_EQ(lifted.y, 7.0f);
  EXPECT_EQ(lifted.z, 2.0f);
  EXPECT_EQ(V(0.5, 3).ToFloat2().x, 0.5f);
}

TEST(Vec3, LengthChainsThePlaneApproximation) {
  const Vec3 v(Fixp(3), Fixp(4), Fixp(0));
  EXPECT_EQ(v.Length().RawData(), 5203204);
  EXPECT_EQ(Vec3(Fixp(0), Fixp(0), Fixp(2)).Length(), Fixp(2));
  const Vec3 w(Fixp(1), Fixp(1), Fixp(1));
  EXPECT_EQ(w.Length(), Vec2::Magnitude(Vec2::Magnitude(Fixp(1), Fixp(1)), Fixp(1)));
  EXPECT_EQ(Vec3::Zero.Normalized(), Vec3::Zero);
  EXPECT_EQ(Vec3(Fixp(0), Fixp(-4), Fixp(0)).Normalized(), Vec3(Fixp(0), Fixp(-1), Fixp(0)));
  EXPECT_EQ(Vec3::Dot(w, Vec3(Fixp(1), Fixp(2), Fixp(3))), Fixp(6));
}

TEST(Vec3, HashIgnoresZAndTextListsThree) {
  EXPECT_EQ(Vec3(Fixp(1), Fixp(2), Fixp(9)).GetHashCode(), -1141899264);
  EXPECT_EQ(Vec3(Fixp(1), Fixp(2), Fixp(-3.5)).ToString(), "Vec3 (1, 2, -3.5)");
  EXPECT_EQ(Vec3(Float3{0.1f, 0.0f, -0.1f}).z.RawData(), -104857);
}

}  // namespace
}  // namespace lockstep
