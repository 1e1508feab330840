#pragma once

// World-space shapes and the geometry the physics runs on them: bounds,
// closest points, contacts with a separation and a normal, and ray and
// swept-sphere casts. Pure functions of values built only from + - * / and
// sqrt, so the same inputs give the same bits on every run and on every
// machine that rounds IEEE single precision alike (this library is built
// without contraction into fused multiply-adds). Thread-safe.

#include <optional>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector.h"

namespace physics {

struct Sphere {
  engine::Vector3 center;
  float radius = 0.0f;
};

// An oriented box: centre, rotation, and half its size along its own axes.
struct Box {
  engine::Vector3 center;
  engine::Quaternion rotation;
  engine::Vector3 half_extents;
};

// Axis-aligned bounds.
struct Aabb {
  engine::Vector3 min;
  engine::Vector3 max;

  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
  Aabb Inflated(float by) const {
    const engine::Vector3 d(by, by, by);
    return {min - d, max + d};
  }
};

Aabb BoundsOf(const Sphere& s);
Aabb BoundsOf(const Box& b);

// The point of `box` (surface or inside) nearest to `p`.
engine::Vector3 ClosestPoint(const Box& box, engine::Vector3 p);

// How shape a touches shape b. `separation` is the gap between them (negative
// while they overlap, its depth); `normal` is a unit vector pointing from b
// towards a, the way a leaves b; `point` is where they touch (on the box's
// surface when a box is involved, on b's surface for two spheres).
// Box pairs give the separating-axis estimate: exact while overlapping along
// a face axis, a lower bound of the gap otherwise.
struct ShapeContact {
  float separation = 0.0f;
  engine::Vector3 normal;
  engine::Vector3 point;
};
ShapeContact Contact(const Sphere& a, const Sphere& b);
ShapeContact Contact(const Sphere& a, const Box& b);
ShapeContact Contact(const Box& a, const Box& b);

// A cast's hit: how far along the direction, the hit surface's unit normal
// (towards the caster), and the point on that surface.
struct CastHit {
  float distance = 0.0f;
  engine::Vector3 normal;
  engine::Vector3 point;
};

// A ray from `origin` along the unit `direction`, up to `max_distance`.
// A shape that holds the origin strictly inside is not hit; none otherwise.
std::optional<CastHit> Raycast(engine::Vector3 origin, engine::Vector3 direction, float max_distance,
                               const Sphere& target);
std::optional<CastHit> Raycast(engine::Vector3 origin, engine::Vector3 direction, float max_distance,
                               const Box& target);

// A sphere of `radius` (> 0) swept from `origin` along the unit `direction`,
// up to `max_distance`; `distance` is how far its centre travels. A shape
// that the sphere already overlaps at the origin is not hit.
std::optional<CastHit> SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction, float max_distance,
                                  const Sphere& target);
std::optional<CastHit> SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction, float max_distance,
                                  const Box& target);

}  // namespace physics

namespace physics {

enum class ShapeKind { kSphere, kBox };

// One collider's shape in the world: a sphere or a box, by kind.
struct Shape {
  ShapeKind kind = ShapeKind::kSphere;
  Sphere sphere;
  Box box;
};

Aabb BoundsOf(const Shape& s);
// As the typed Contact, for any pair of kinds.
ShapeContact Contact(const Shape& a, const Shape& b);
// As Contact when its separation is at most `max_separation`, else none; box
// pairs stop testing axes once one shows a larger gap, so far pairs cost less.
std::optional<ShapeContact> ContactWithin(const Shape& a, const Shape& b, float max_separation);
// Whether ContactWithin(a, b, 0) gives a contact, without the contact point
// (a trigger needs no more).
bool Touch(const Shape& a, const Shape& b);
std::optional<CastHit> Raycast(engine::Vector3 origin, engine::Vector3 direction, float max_distance,
                               const Shape& target);
std::optional<CastHit> SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction, float max_distance,
                                  const Shape& target);

}  // namespace physics
