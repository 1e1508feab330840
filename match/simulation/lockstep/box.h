#pragma once

// Box is an axis-aligned rectangle collider: a centre and the half of its
// size. Its containment and box overlap tests are strict, so boxes that only
// touch along an edge do not overlap. Against a circle it answers the
// circle's test, and its resolution against a circle is the circle's
// resolution against the box (the push that moves the circle out), not its
// negation.

#include "match/simulation/lockstep/fixp.h"
#include "match/simulation/lockstep/shape.h"
#include "match/simulation/lockstep/vec2.h"

namespace lockstep {

class Box final : public Shape {
 public:
  // half = size / 2, truncating each raw component toward zero.
  Box(Vec2 center_value, Vec2 size) : Shape(ShapeKind::kBox, center_value), half(size / Fixp(2)) {}

  // Twice half: one raw unit below an odd raw size given.
  Vec2 Size() const { return half * Fixp(2); }
  void ResizeTo(Vec2 size) { half = size / Fixp(2); }

  Vec2 Min() const override { return center - half; }
  Vec2 Max() const override { return center + half; }
  bool Contains(Vec2 v) const override;
  // The nearest point of the closed rectangle to v, per component; when Min
  // lies above Max on an axis, the Max component wins for v above it.
  Vec2 Clamp(Vec2 v) const;

  bool IsIntersecting(const Shape& other) const override;
  bool IsIntersecting(const Box& other) const;

  // Against a Box, GetIntersectionResolution(const Box&); against any other
  // shape, that shape's resolution against this box, unchanged.
  Vec2 GetIntersectionResolution(const Shape& other) const override;
  // The shortest push of this box's centre along one axis that ends the
  // overlap (the axis of the smaller overlap, y on a tie; downward or
  // leftward when this centre is below or left of the other's); Zero when the
  // boxes do not overlap.
  Vec2 GetIntersectionResolution(const Box& other) const;

  Vec2 half;
};

}  // namespace lockstep
