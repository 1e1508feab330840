#pragma once

// Conversions between the 2D plane and the 3D ground plane (x, z; y up),
// rotation in the plane and pitch of a direction. Stateless value functions.

#include <cmath>

#include "platform/engine/vector.h"

namespace core {

// (x, 0, y): a ground-plane point from a 2D one.
constexpr engine::Vector3 To3d(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }

// (x, z): the ground-plane part of a 3D point.
constexpr engine::Vector2 To2d(engine::Vector3 v) { return {v.x, v.z}; }

// `v` turned counter-clockwise by `angle` radians.
inline engine::Vector2 Rotate2D(engine::Vector2 v, float angle) {
  const float cos = std::cos(angle);
  const float sin = std::sin(angle);
  return {cos * v.x - sin * v.y, cos * v.y + sin * v.x};
}

// The angle in radians of `v` above the ground plane: atan2(y, |(x, z)|).
inline float GetPitchAngle(engine::Vector3 v) { return std::atan2(v.y, std::hypot(v.x, v.z)); }

}  // namespace core
