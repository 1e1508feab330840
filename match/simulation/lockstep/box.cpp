/*
 * Tests containment and overlap by comparing centre distances with half sizes on each axis, and
 * derives the push from the same figures. Calls on a general Shape stay here for another box and
 * otherwise go to the other shape, which must handle boxes itself.
 */
#include "match/simulation/lockstep/box.h"

namespace lockstep {

bool Box::Contains(Vec2 v) const {
  const Vec2 d = center - v;
  return d.x.Abs() < half.x && d.y.Abs() < half.y;
}

Vec2 Box::Clamp(Vec2 v) const {
  const Vec2 min = Min();
  const Vec2 max = Max();
  Vec2 result = v;
  // Each test reads v, not result, so a later one can override: Min 5 and Max 3 turn 4 into 5,
  // then 3.
  if (v.x < min.x) result.x = min.x;
  if (v.x > max.x) result.x = max.x;
  if (v.y < min.y) result.y = min.y;
  if (v.y > max.y) result.y = max.y;
  return result;
}

bool Box::IsIntersecting(const Shape& other) const {
  if (other.Kind() == ShapeKind::kBox) return IsIntersecting(static_cast<const Box&>(other));
  return other.IsIntersecting(*this);
}

bool Box::IsIntersecting(const Box& other) const {
  const Vec2 d = center - other.center;
  const Vec2 s = half + other.half;
  return d.x.Abs() < s.x && d.y.Abs() < s.y;
}

Vec2 Box::GetIntersectionResolution(const Shape& other) const {
  // Every other kind resolves against a box itself; only box against box is
  // answered here, since handing it over would never end.
  if (other.Kind() == ShapeKind::kBox) return GetIntersectionResolution(static_cast<const Box&>(other));
  return other.GetIntersectionResolution(*this);
}

Vec2 Box::GetIntersectionResolution(const Box& other) const {
  const Vec2 d = center - other.center;
  const Vec2 s = half + other.half;
  const Fixp overlap_x = s.x - d.x.Abs();
  const Fixp overlap_y = s.y - d.y.Abs();
  if (overlap_x <= Fixp::Zero || overlap_y <= Fixp::Zero) return Vec2::Zero;
  // With centres 3 apart on x and all halves 2, the overlaps are 1 and 4, so the left box moves by
  // -1 and the edges just touch.
  if (overlap_y <= overlap_x) return {Fixp::Zero, center.y < other.center.y ? -overlap_y : overlap_y};
  return {center.x < other.center.x ? -overlap_x : overlap_x, Fixp::Zero};
}

}  // namespace lockstep
