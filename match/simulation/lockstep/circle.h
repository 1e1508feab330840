#pragma once

// Circle is a round collider: a centre and a radius. Every distance it
// measures is the approximate Vec2 length (max + 0.4276... x min^2 / max),
// not the Euclidean one, and its containment and overlap tests are strict.

#include "match/simulation/lockstep/box.h"
#include "match/simulation/lockstep/fixp.h"
#include "match/simulation/lockstep/shape.h"
#include "match/simulation/lockstep/vec2.h"

namespace lockstep {

class Circle final : public Shape {
 public:
  Circle(Vec2 center_value, Fixp radius_value) : Shape(ShapeKind::kCircle, center_value), radius(radius_value) {}

  Fixp Radius() const { return radius; }
  void ResizeTo(Fixp radius_value) { radius = radius_value; }

  Vec2 Min() const override { return center - Vec2(radius, radius); }
  Vec2 Max() const override { return center + Vec2(radius, radius); }
  bool Contains(Vec2 v) const override { return center.Distance(v) < radius; }

  bool IsIntersecting(const Shape& other) const override;
  // A centre inside the box always intersects when the radius is positive.
  bool IsIntersecting(const Box& box) const;
  bool IsIntersecting(const Circle& other) const;

  // Against a shape of another kind: that shape's resolution against this
  // circle, negated.
  Vec2 GetIntersectionResolution(const Shape& other) const override;
  // Straight away from the other centre by the overlap depth; Zero for
  // concentric or separated circles.
  Vec2 GetIntersectionResolution(const Circle& other) const;
  // A circle reaching into the box from outside is pushed straight out of
  // it. A centre inside the box (or on its outline) is pushed along one axis,
  // whatever the radius, to a full box size from the box centre on that axis.
  // Zero when the circle does not reach the box.
  Vec2 GetIntersectionResolution(const Box& box) const;

  // The midpoint of the two centres, whatever the radii.
  Vec2 GetIntersectionPoint(const Circle& other) const;
  // point when within the radius, else the point on the outline toward it.
  Vec2 Clamp(Vec2 point) const;

  Fixp radius;
};

}  // namespace lockstep
