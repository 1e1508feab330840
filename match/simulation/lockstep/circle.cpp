/*
 * Measures circles against circles by centre distance, and against boxes by the distance to the
 * centre clamped into the box. Calls on a general Shape are sorted by kind to those overloads, and
 * unknown kinds are asked to answer for the circle.
 */
#include "match/simulation/lockstep/circle.h"

namespace lockstep {

bool Circle::IsIntersecting(const Shape& other) const {
  switch (other.Kind()) {
    case ShapeKind::kBox:
      return IsIntersecting(static_cast<const Box&>(other));
    case ShapeKind::kCircle:
      return IsIntersecting(static_cast<const Circle&>(other));
    case ShapeKind::kOther:
      break;
  }
  return other.IsIntersecting(*this);
}

bool Circle::IsIntersecting(const Box& box) const { return center.Distance(box.Clamp(center)) < radius; }

bool Circle::IsIntersecting(const Circle& other) const { return center.Distance(other.center) < radius + other.radius; }

Vec2 Circle::GetIntersectionResolution(const Shape& other) const {
  switch (other.Kind()) {
    case ShapeKind::kBox:
      return GetIntersectionResolution(static_cast<const Box&>(other));
    case ShapeKind::kCircle:
      return GetIntersectionResolution(static_cast<const Circle&>(other));
    case ShapeKind::kOther:
      break;
  }
  // The other shape reports its own push, so the sign is flipped to move this circle instead.
  return other.GetIntersectionResolution(*this) * -Fixp::One;
}

Vec2 Circle::GetIntersectionResolution(const Circle& other) const {
  const Fixp dist = center.Distance(other.center);
  const Vec2 n = (center - other.center).Normalized();
  // Without the floor at Zero, separated circles would get a negative depth and be pulled
  // together.
  const Fixp depth = Fixp::Max((radius + other.radius) - dist, Fixp::Zero);
  return n * depth;
}

Vec2 Circle::GetIntersectionResolution(const Box& box) const {
  const Vec2 p = box.Clamp(center);
  const Fixp dist = center.Distance(p);
  const Vec2 n = (center - p).Normalized();
  const Fixp depth = Fixp::Max(radius - dist, Fixp::Zero);
  const Vec2 v = n * depth;
  // No push has two causes: the centre lies in the box, where clamping returns it unchanged, or
  // the circle does not reach the box. The next test tells them apart.
  if (v.Length() != Fixp::Zero) return v;
  // A circle clear of the box needs no push (the axis push below would move
  // it a box size away from the box centre).
  if (!(dist < radius)) return Vec2::Zero;
  const Vec2 e = center - box.center;
  // For a box of size 4 at the origin and a centre at (1, 0), g is (-3, -4), so x is pushed by 3
  // to 4.
  const Vec2 g = e.Abs() - box.Size();
  if (g.y < g.x) return {center.x < box.center.x ? g.x : -g.x, Fixp::Zero};
  return {Fixp::Zero, center.y < box.center.y ? g.y : -g.y};
}

Vec2 Circle::GetIntersectionPoint(const Circle& other) const {
  return (center + other.center) * Fixp::FromRawData(Fixp::HalfUnit);
}

Vec2 Circle::Clamp(Vec2 point) const {
  const Vec2 d = point - center;
  if (radius < d.Length()) return center + d.Normalized() * radius;
  return point;
}

}  // namespace lockstep
