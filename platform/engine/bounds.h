#pragma once
// Bounds: an axis-aligned box by centre and half-size (extents). A value type,
// thread-safe.
#include "platform/engine/matrix4x4.h"
#include "platform/engine/vector.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  void SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
  }
  // Grows the box so that it holds `point`.
  void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
  // Adds `amount` to the size on every axis (half of it on each side).
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  bool Contains(Vector3 p) const {
    const Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
  // The axis-aligned box around this box's eight corners moved by `m`.
  Bounds Transformed(const Matrix4x4& m) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
