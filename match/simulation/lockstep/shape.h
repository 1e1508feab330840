#pragma once

// Shape is a plane collider of the lockstep kit positioned by its centre:
// its bounding box, overlap test, overlap resolution and strict point
// containment, all in exact Fixp arithmetic. The kit's own shapes are Box and
// Circle; each hands a shape of any other kind over to that shape's own test,
// so a new kind must answer its tests against both itself. Shapes are
// mutable and unlocked: the owner moves one by assigning `center`, and must
// not do so while another thread tests it.

#include <cstdint>

#include "match/simulation/lockstep/vec2.h"

namespace lockstep {

enum class ShapeKind : uint8_t { kBox, kCircle, kOther };

class Shape {
 public:
  virtual ~Shape() = default;

  // Lower-left corner of the bounding box.
  virtual Vec2 Min() const = 0;
  // Upper-right corner of the bounding box.
  virtual Vec2 Max() const = 0;
  virtual bool IsIntersecting(const Shape& other) const = 0;
  // The displacement to add to this shape's centre to end the overlap with
  // other (Box documents its one exception).
  virtual Vec2 GetIntersectionResolution(const Shape& other) const = 0;
  // Strict: a point on the outline is not contained.
  virtual bool Contains(Vec2 point) const = 0;

  ShapeKind Kind() const { return kind_; }

  Vec2 center;

 protected:
  // A shape of a kind other than Box and Circle.
  explicit Shape(Vec2 center_value) : center(center_value) {}
  Shape(const Shape&) = default;
  Shape& operator=(const Shape&) = default;

 private:
  friend class Box;
  friend class Circle;
  Shape(ShapeKind kind, Vec2 center_value) : center(center_value), kind_(kind) {}

  ShapeKind kind_ = ShapeKind::kOther;
};

}  // namespace lockstep
