#include "platform/physics/shapes.h"

#include <cmath>
#include <limits>

namespace physics {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Why: directions shorter than this are treated as parallel to an axis.
constexpr float kParallelEpsilon = 1e-9f;
// Why: edge axes must beat face axes by this much, so that boxes resting
// face to face keep a face normal despite rounding.
constexpr float kEdgeAxisBias = 1e-4f;

float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void SetAxis(Vector3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }
Vector3 UnitAxis(int i) { return i == 0 ? Vector3::Right() : (i == 1 ? Vector3::Up() : Vector3::Forward()); }
float SignOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }

Vector3 ToLocal(const Box& box, Vector3 p) { return Quaternion::Inverse(box.rotation) * (p - box.center); }
Vector3 ToWorld(const Box& box, Vector3 local) { return box.rotation * local + box.center; }

Vector3 ClampToBox(Vector3 p, Vector3 e) {
  return {std::fmin(std::fmax(p.x, -e.x), e.x), std::fmin(std::fmax(p.y, -e.y), e.y),
          std::fmin(std::fmax(p.z, -e.z), e.z)};
}

// Nearest t >= 0 at which the ray enters the sphere (c, r); none when it
// starts strictly inside or misses.
std::optional<float> RaySphere(Vector3 o, Vector3 d, Vector3 c, float r) {
  const Vector3 m = o - c;
  const float b = Vector3::Dot(m, d);
  const float cc = Vector3::Dot(m, m) - r * r;
  if (cc < 0.0f) return std::nullopt;
  if (b > 0.0f) return std::nullopt;
  const float disc = b * b - cc;
  if (disc < 0.0f) return std::nullopt;
  return std::fmax(-b - std::sqrt(disc), 0.0f);
}

// Nearest t >= 0 at which the ray meets the capsule around segment a-b.
std::optional<float> RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r) {
  std::optional<float> best;
  auto keep = [&best](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  const Vector3 ba = b - a;
  const Vector3 oa = o - a;
  const float baba = Vector3::Dot(ba, ba);
  const float bard = Vector3::Dot(ba, d);
  const float baoa = Vector3::Dot(ba, oa);
  const float k2 = baba - bard * bard;
  if (k2 > kParallelEpsilon * baba) {
    const float k1 = baba * Vector3::Dot(d, oa) - baoa * bard;
    const float k0 = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
    const float h = k1 * k1 - k2 * k0;
    if (h >= 0.0f) {
      const float t = (-k1 - std::sqrt(h)) / k2;
      const float y = baoa + t * bard;
      if (t >= 0.0f && y > 0.0f && y < baba) keep(t);
    }
  }
  keep(RaySphere(o, d, a, r));
  keep(RaySphere(o, d, b, r));
  return best;
}

// Slab test of a local ray against the box of half extents e. Gives the
// entry distance and the entry axis (-1 when the origin is inside).
struct SlabHit {
  float t;
  int axis;
};
std::optional<SlabHit> Slabs(Vector3 p, Vector3 d, Vector3 e, float max_distance) {
  float t_min = 0.0f;
  float t_max = max_distance;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    const float pi = Axis(p, i);
    const float di = Axis(d, i);
    const float ei = Axis(e, i);
    if (std::fabs(di) < kParallelEpsilon) {
      if (pi < -ei || pi > ei) return std::nullopt;
      continue;
    }
    float t1 = (-ei - pi) / di;
    float t2 = (ei - pi) / di;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > t_min) {
      t_min = t1;
      axis = i;
    }
    if (t2 < t_max) t_max = t2;
    if (t_min > t_max) return std::nullopt;
  }
  return SlabHit{t_min, axis};
}

}  // namespace

Aabb BoundsOf(const Sphere& s) {
  const Vector3 r(s.radius, s.radius, s.radius);
  return {s.center - r, s.center + r};
}

Aabb BoundsOf(const Box& b) {
  const Vector3 ax = b.rotation * Vector3(b.half_extents.x, 0.0f, 0.0f);
  const Vector3 ay = b.rotation * Vector3(0.0f, b.half_extents.y, 0.0f);
  const Vector3 az = b.rotation * Vector3(0.0f, 0.0f, b.half_extents.z);
  const Vector3 r(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                  std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                  std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
  return {b.center - r, b.center + r};
}

Vector3 ClosestPoint(const Box& box, Vector3 p) { return ToWorld(box, ClampToBox(ToLocal(box, p), box.half_extents)); }

ShapeContact Contact(const Sphere& a, const Sphere& b) {
  const Vector3 d = a.center - b.center;
  const float dist = d.Magnitude();
  const Vector3 normal = dist > 1e-6f ? d / dist : Vector3::Up();
  return {dist - a.radius - b.radius, normal, b.center + normal * b.radius};
}

ShapeContact Contact(const Sphere& a, const Box& b) {
  const Vector3 p = ToLocal(b, a.center);
  const Vector3 e = b.half_extents;
  const Vector3 q = ClampToBox(p, e);
  const Vector3 d = p - q;
  const float dist2 = d.SqrMagnitude();
  if (dist2 > 0.0f) {
    const float dist = std::sqrt(dist2);
    return {dist - a.radius, b.rotation * (d / dist), ToWorld(b, q)};
  }
  // The centre is inside: leave through the nearest face.
  int axis = 0;
  float depth = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    const float di = Axis(e, i) - std::fabs(Axis(p, i));
    if (di < depth) {
      depth = di;
      axis = i;
    }
  }
  const float side = SignOf(Axis(p, axis));
  Vector3 point = p;
  SetAxis(point, axis, side * Axis(e, axis));
  return {-depth - a.radius, b.rotation * (UnitAxis(axis) * side), ToWorld(b, point)};
}

namespace {

// Separating axes of two boxes. The gap kept can only grow, so once it is
// above `max_separation` the pair is known to be farther apart and the rest
// of the axes are skipped.
std::optional<ShapeContact> BoxContact(const Box& a, const Box& b, float max_separation, bool with_point = true) {
  Vector3 axes_a[3];
  Vector3 axes_b[3];
  for (int i = 0; i < 3; ++i) {
    axes_a[i] = a.rotation * UnitAxis(i);
    axes_b[i] = b.rotation * UnitAxis(i);
  }
  const Vector3 t = a.center - b.center;
  const Vector3 ea = a.half_extents;
  const Vector3 eb = b.half_extents;
  float best_gap = -std::numeric_limits<float>::infinity();
  Vector3 best_axis = Vector3::Up();
  // A box's reach along an axis from the dots of its own axes with it; the
  // sums keep the order (and the leading 0 + ...) of a plain loop.
  auto reach = [](Vector3 e, float d0, float d1, float d2) {
    return ((0.0f + e.x * std::fabs(d0)) + e.y * std::fabs(d1)) + e.z * std::fabs(d2);
  };
  auto keep = [&](Vector3 axis, float ra, float rb, float bias) {
    const float along = Vector3::Dot(t, axis);
    const float gap = std::fabs(along) - ra - rb;
    if (gap > best_gap + bias) {
      best_gap = gap;
      best_axis = along < 0.0f ? -axis : axis;
    }
    return best_gap <= max_separation;
  };
  auto test = [&](Vector3 axis, float bias) {
    const float ra =
        reach(ea, Vector3::Dot(axes_a[0], axis), Vector3::Dot(axes_a[1], axis), Vector3::Dot(axes_a[2], axis));
    const float rb =
        reach(eb, Vector3::Dot(axes_b[0], axis), Vector3::Dot(axes_b[1], axis), Vector3::Dot(axes_b[2], axis));
    return keep(axis, ra, rb, bias);
  };
  // The face axes share their dots: a dot is the same either way round.
  float ab[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) ab[i][j] = Vector3::Dot(axes_a[i], axes_b[j]);
  }
  for (int i = 0; i < 3; ++i) {
    const Vector3 axis = axes_a[i];
    const float ra =
        reach(ea, Vector3::Dot(axes_a[0], axis), Vector3::Dot(axes_a[1], axis), Vector3::Dot(axes_a[2], axis));
    if (!keep(axis, ra, reach(eb, ab[i][0], ab[i][1], ab[i][2]), 0.0f)) return std::nullopt;
  }
  for (int j = 0; j < 3; ++j) {
    const Vector3 axis = axes_b[j];
    const float rb =
        reach(eb, Vector3::Dot(axes_b[0], axis), Vector3::Dot(axes_b[1], axis), Vector3::Dot(axes_b[2], axis));
    if (!keep(axis, reach(ea, ab[0][j], ab[1][j], ab[2][j]), rb, 0.0f)) return std::nullopt;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      const Vector3 axis = Vector3::Cross(axes_a[i], axes_b[j]);
      const float len = axis.Magnitude();
      if (len > 1e-5f && !test(axis / len, kEdgeAxisBias)) return std::nullopt;
    }
  }
  return ShapeContact{best_gap, best_axis, with_point ? ClosestPoint(b, a.center) : Vector3()};
}

}  // namespace

ShapeContact Contact(const Box& a, const Box& b) { return *BoxContact(a, b, std::numeric_limits<float>::infinity()); }

std::optional<CastHit> Raycast(Vector3 origin, Vector3 direction, float max_distance, const Sphere& target) {
  const std::optional<float> t = RaySphere(origin, direction, target.center, target.radius);
  if (!t || *t > max_distance) return std::nullopt;
  const Vector3 point = origin + direction * *t;
  return CastHit{*t, (point - target.center).Normalized(), point};
}

std::optional<CastHit> Raycast(Vector3 origin, Vector3 direction, float max_distance, const Box& target) {
  const Vector3 p = ToLocal(target, origin);
  const Vector3 d = Quaternion::Inverse(target.rotation) * direction;
  const std::optional<SlabHit> hit = Slabs(p, d, target.half_extents, max_distance);
  if (!hit || hit->axis < 0) return std::nullopt;  // Missed, or starts inside.
  const Vector3 normal = UnitAxis(hit->axis) * -SignOf(Axis(d, hit->axis));
  return CastHit{hit->t, target.rotation * normal, origin + direction * hit->t};
}

std::optional<CastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float max_distance,
                                  const Sphere& target) {
  const std::optional<float> t = RaySphere(origin, direction, target.center, radius + target.radius);
  if (!t || *t > max_distance) return std::nullopt;
  const Vector3 normal = (origin + direction * *t - target.center).Normalized();
  return CastHit{*t, normal, target.center + normal * target.radius};
}

std::optional<CastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float max_distance,
                                  const Box& target) {
  const Vector3 e = target.half_extents;
  const Vector3 p = ToLocal(target, origin);
  if ((p - ClampToBox(p, e)).SqrMagnitude() < radius * radius) return std::nullopt;
  const Vector3 d = Quaternion::Inverse(target.rotation) * direction;
  // The box grown by the radius holds the swept sphere's rounded box; where
  // the centre enters it tells whether a face, an edge or a corner is met.
  const std::optional<SlabHit> slab = Slabs(p, d, e + Vector3(radius, radius, radius), max_distance);
  if (!slab) return std::nullopt;
  const Vector3 q = p + d * slab->t;
  int outside = 0;
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    if (i == slab->axis || std::fabs(Axis(q, i)) > Axis(e, i)) {
      outside |= 1 << i;
      ++count;
    }
  }
  float t = slab->t;
  if (count >= 2) {
    // The corner (or the edge's end) nearest the entry point, on the sides
    // where it lies outside; edges run from it along the other axes.
    Vector3 corner;
    for (int i = 0; i < 3; ++i) SetAxis(corner, i, SignOf(Axis(q, i)) * Axis(e, i));
    std::optional<float> best;
    for (int along = 0; along < 3; ++along) {
      // An edge case runs along the one axis inside; a corner tries all three.
      if (count == 2 && (outside & (1 << along)) != 0) continue;
      Vector3 end = corner;
      SetAxis(end, along, -Axis(corner, along));
      const std::optional<float> hit = RayCapsule(p, d, corner, end, radius);
      if (hit && (!best || *hit < *best)) best = hit;
    }
    if (!best || *best > max_distance) return std::nullopt;
    t = *best;
  }
  const Vector3 center = p + d * t;
  const Vector3 closest = ClampToBox(center, e);
  Vector3 normal = (center - closest).Normalized();
  if (normal == Vector3::Zero()) normal = -d;
  return CastHit{t, target.rotation * normal, ToWorld(target, closest)};
}

Aabb BoundsOf(const Shape& s) { return s.kind == ShapeKind::kSphere ? BoundsOf(s.sphere) : BoundsOf(s.box); }

ShapeContact Contact(const Shape& a, const Shape& b) {
  if (a.kind == ShapeKind::kSphere) {
    return b.kind == ShapeKind::kSphere ? Contact(a.sphere, b.sphere) : Contact(a.sphere, b.box);
  }
  if (b.kind == ShapeKind::kBox) return Contact(a.box, b.box);
  // Box against sphere: the sphere's view, turned round.
  ShapeContact c = Contact(b.sphere, a.box);
  c.normal = -c.normal;
  return c;
}

std::optional<ShapeContact> ContactWithin(const Shape& a, const Shape& b, float max_separation) {
  if (a.kind == ShapeKind::kBox && b.kind == ShapeKind::kBox) return BoxContact(a.box, b.box, max_separation);
  const ShapeContact c = Contact(a, b);
  if (c.separation > max_separation) return std::nullopt;
  return c;
}

bool Touch(const Shape& a, const Shape& b) {
  if (a.kind == ShapeKind::kBox && b.kind == ShapeKind::kBox) return BoxContact(a.box, b.box, 0.0f, false).has_value();
  return !(Contact(a, b).separation > 0.0f);  // as ContactWithin, NaN included
}

std::optional<CastHit> Raycast(Vector3 origin, Vector3 direction, float max_distance, const Shape& target) {
  return target.kind == ShapeKind::kSphere ? Raycast(origin, direction, max_distance, target.sphere)
                                           : Raycast(origin, direction, max_distance, target.box);
}

std::optional<CastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float max_distance,
                                  const Shape& target) {
  return target.kind == ShapeKind::kSphere ? SphereCast(origin, radius, direction, max_distance, target.sphere)
                                           : SphereCast(origin, radius, direction, max_distance, target.box);
}

}  // namespace physics
