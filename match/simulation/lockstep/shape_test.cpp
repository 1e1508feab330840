/*
 * Checks Box and Circle against each other and against a third kind of shape: strict containment
 * and overlap, clamping, and the displacement that ends an overlap. Several calls go through a
 * Shape reference, so that the choice by kind at run time is tested beside the overloads for known
 * types. Expected values are exact fixed-point results, including those of the approximate length
 * that circles use.
 */
#include <gtest/gtest.h>

#include "match/simulation/lockstep/box.h"
#include "match/simulation/lockstep/circle.h"

namespace lockstep {
namespace {

Vec2 V(double x, double y) { return Vec2(Fixp(x), Fixp(y)); }

// A shape of a third kind: a single point, answering every test itself.
class Dot final : public Shape {
 public:
  explicit Dot(Vec2 at) : Shape(at) {}
  Vec2 Min() const override { return center; }
  Vec2 Max() const override { return center; }
  // Asks the other shape for point containment rather than for an overlap test, so two shapes
  // cannot keep handing the question back to each other.
  bool IsIntersecting(const Shape& other) const override { return other.Contains(center); }
  // A fixed, recognisable vector: the last test reads from it whether a caller changed the sign.
  Vec2 GetIntersectionResolution(const Shape&) const override { return V(1, 2); }
  bool Contains(Vec2) const override { return false; }
};

TEST(Box, SizeIsTwiceTheTruncatedHalf) {
  // Raw 3 halves to 1 and doubles back to 2; raw -3 halves to -1, towards zero, and gives -2.
  const Box box(V(1, 1), Vec2(Fixp::FromRawData(3), Fixp::FromRawData(-3)));
  EXPECT_EQ(box.Size(), Vec2(Fixp::FromRawData(2), Fixp::FromRawData(-2)));
  Box resized = box;
  resized.ResizeTo(V(4, 2));
  // Resizing keeps the centre (1, 1), so size (4, 2) reaches 2 to each side and 1 up and down.
  EXPECT_EQ(resized.Min(), V(-1, 0));
  EXPECT_EQ(resized.Max(), V(3, 2));
}

TEST(Box, ContainmentAndOverlapAreStrict) {
  const Box box(V(0, 0), V(2, 2));
  EXPECT_TRUE(box.Contains(V(0.5, -0.5)));
  EXPECT_FALSE(box.Contains(V(1, 0)));  // on the edge
  EXPECT_TRUE(box.IsIntersecting(Box(V(1.5, 0), V(2, 2))));
  EXPECT_FALSE(box.IsIntersecting(Box(V(2, 0), V(2, 2))));  // touching edges
  // The same question through the base type must reach the same box test.
  const Shape& as_shape = Box(V(0, 1.5), V(2, 2));
  EXPECT_TRUE(box.IsIntersecting(as_shape));
}

TEST(Box, ClampLetsTheUpperBoundWin) {
  const Box box(V(0, 0), V(2, 2));
  EXPECT_EQ(box.Clamp(V(5, -5)), V(1, -1));
  EXPECT_EQ(box.Clamp(V(0.5, 0.5)), V(0.5, 0.5));
  Box inverted(V(0, 0), V(2, 2));
  inverted.half = V(-1, -1);  // Min (1, 1) lies above Max (-1, -1)
  // The lower bound is applied first and raises 0 to 1; the upper bound then cuts it to -1.
  EXPECT_EQ(inverted.Clamp(V(0, 0)), V(-1, -1));
}

TEST(Box, BoxResolutionPushesAlongTheSmallerOverlap) {
  const Box box(V(0, 0), V(2, 2));
  // The overlap is 0.5 in x (0.5 to 1) and 1.75 in y, so the push goes along x, away from the
  // other box.
  EXPECT_EQ(box.GetIntersectionResolution(Box(V(1.5, 0.25), V(2, 2))), V(-0.5, 0));
  EXPECT_EQ(box.GetIntersectionResolution(Box(V(-0.25, -1.5), V(2, 2))), V(0, 0.5));
  EXPECT_EQ(box.GetIntersectionResolution(Box(V(0, 0), V(2, 2))), V(0, 2));  // tie goes to y
  EXPECT_EQ(box.GetIntersectionResolution(Box(V(2, 0), V(2, 2))), Vec2::Zero);
  const Shape& other = Box(V(0, 1.5), V(2, 2));
  EXPECT_EQ(box.GetIntersectionResolution(other), V(0, -0.5));
}

TEST(Circle, MeasuresWithTheApproximateLength) {
  // The radius is the approximate length of (3, 4) in raw units, about 4.96 instead of 5. One raw
  // unit more is enough to contain the point.
  const Circle circle(V(0, 0), Fixp::FromRawData(5203204));
  EXPECT_FALSE(circle.Contains(V(3, 4)));  // exactly at the approximate radius
  EXPECT_TRUE(Circle(V(0, 0), Fixp::FromRawData(5203205)).Contains(V(3, 4)));
  EXPECT_EQ(circle.Min(), Vec2(-circle.radius, -circle.radius));
  // True distance ~1.414 < 1.42 but the approximation gives ~1.4276.
  EXPECT_FALSE(Circle(V(0, 0), Fixp(1.42)).Contains(V(1, 1)));
}

TEST(Circle, OverlapTests) {
  const Circle unit(V(0, 0), Fixp::One);
  EXPECT_TRUE(unit.IsIntersecting(Circle(V(1, 1), Fixp::One)));
  EXPECT_FALSE(unit.IsIntersecting(Circle(V(2, 0), Fixp::One)));
  EXPECT_TRUE(unit.IsIntersecting(Box(V(0.25, 0), V(100, 100))));  // centre inside
  EXPECT_FALSE(unit.IsIntersecting(Box(V(2, 0), V(2, 2))));        // touching
  const Box box(V(1.5, 0), V(2, 2));
  EXPECT_EQ(box.IsIntersecting(unit), unit.IsIntersecting(box));
  EXPECT_TRUE(box.IsIntersecting(unit));
  EXPECT_TRUE(unit.IsIntersecting(Dot(V(0.5, 0))));
  EXPECT_FALSE(box.IsIntersecting(Dot(V(5, 0))));
}

TEST(Circle, CircleResolutionPushesAwayByTheDepth) {
  const Circle a(V(0, 0), Fixp::One);
  const Circle b(V(1, 1), Fixp::One);
  const Vec2 push = a.GetIntersectionResolution(b);
  // The depth is the sum of the radii minus the approximate distance: 2 - 1.4276 = 0.5724.
  EXPECT_EQ(push, V(-1, -1).Normalized() * Fixp(0.5723724365234375));
  EXPECT_EQ(push, Vec2(Fixp::FromRawData(-420401), Fixp::FromRawData(-420401)));
  EXPECT_EQ(a.GetIntersectionResolution(Circle(V(0, 0), Fixp::One)), Vec2::Zero);  // concentric
  EXPECT_EQ(a.GetIntersectionResolution(Circle(V(3, 0), Fixp::One)), Vec2::Zero);  // apart
  // The answer is the midpoint of the two centres; the radius 9 shows that radii carry no weight.
  EXPECT_EQ(a.GetIntersectionPoint(Circle(V(2, 3), Fixp(9))), V(1, 1.5));
}

TEST(Circle, BoxResolution) {
  struct Case {
    const char* name;
    Circle circle;
    Box box;
    Vec2 expected;
  };
  // In the first case the circle reaches to x = -0.5 past the box's left edge at -1, a depth of
  // 0.5, so it is pushed by -0.5.
  const Case cases[] = {
      {"reaching in from the left", Circle(V(-1.5, 0), Fixp::One), Box(V(0, 0), V(2, 2)), V(-0.5, 0)},
      {"centre of a square box", Circle(V(0, 0), Fixp::One), Box(V(0, 0), V(2, 2)), V(0, 2)},
      {"centre of a tall box", Circle(V(0, 0), Fixp::One), Box(V(0, 0), V(2, 4)), V(2, 0)},
      {"inside, left of centre", Circle(V(-0.5, 0), Fixp(0.1)), Box(V(0, 0), V(2, 4)), V(-1.5, 0)},
      {"inside, below centre", Circle(V(0, -0.5), Fixp(0.1)), Box(V(0, 0), V(4, 2)), V(0, -1.5)},
      {"clear of the box", Circle(V(10, 0), Fixp::One), Box(V(0, 0), V(2, 2)), Vec2::Zero},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.circle.GetIntersectionResolution(c.box), c.expected) << c.name;
    // The vector is the circle's displacement even when the box is asked, so a caller has to add
    // it to the circle's centre.
    EXPECT_EQ(c.box.GetIntersectionResolution(c.circle), c.expected) << c.name << ": box hands over unchanged";
    const Shape& box_shape = c.box;
    EXPECT_EQ(c.circle.GetIntersectionResolution(box_shape), c.expected) << c.name;
  }
}

TEST(Circle, ClampPullsFarPointsOntoTheOutline) {
  const Circle circle(V(1, 1), Fixp(2));
  // The point is 4 above the centre and is pulled back to distance 2; the second point, 0.5 away,
  // is returned unchanged.
  EXPECT_EQ(circle.Clamp(V(1, 5)), V(1, 3));
  EXPECT_EQ(circle.Clamp(V(1.5, 1)), V(1.5, 1));
}

TEST(Circle, OtherKindsResolveThemselvesNegated) {
  const Circle circle(V(0, 0), Fixp::One);
  // Dot's (1, 2) would move the dot, so the circle negates it to move itself. The box returns the
  // vector as it is.
  EXPECT_EQ(circle.GetIntersectionResolution(Dot(V(0, 0))), V(-1, -2));
  EXPECT_EQ(Box(V(0, 0), V(2, 2)).GetIntersectionResolution(Dot(V(0, 0))), V(1, 2));
}

}  // namespace
}  // namespace lockstep
