#pragma once

// Small vector helpers of the match: dropping or moving components between
// planes and clamping each component to its own bounds. Pure functions.

#include <algorithm>

#include "platform/engine/vector.h"

namespace front_end {

struct Vector2Extensions {
  static constexpr engine::Vector3 ToVec3XZ(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
  static constexpr engine::Vector3 ToVec3XY(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
  static constexpr engine::Vector3 ToVec3YZ(engine::Vector2 v) { return {0.0f, v.x, v.y}; }
};

struct Vector3Extensions {
  static constexpr engine::Vector3 Back = {0.0f, 0.0f, -1.0f};

  static constexpr engine::Vector3 X(engine::Vector3 v) { return {v.x, 0.0f, 0.0f}; }
  static constexpr engine::Vector3 Y(engine::Vector3 v) { return {0.0f, v.y, 0.0f}; }
  static constexpr engine::Vector3 Z(engine::Vector3 v) { return {0.0f, 0.0f, v.z}; }
  static constexpr engine::Vector2 Vec2XY(engine::Vector3 v) { return {v.x, v.y}; }
  static constexpr engine::Vector3 Vec3XY(engine::Vector3 v) { return {v.x, v.y, 0.0f}; }
  static constexpr engine::Vector3 Vec3XZ(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
  // Each component clamped to [lower, upper] of its own axis.
  static constexpr engine::Vector3 ClampByVector(engine::Vector3 v, engine::Vector3 lower, engine::Vector3 upper) {
    return {std::clamp(v.x, lower.x, upper.x), std::clamp(v.y, lower.y, upper.y), std::clamp(v.z, lower.z, upper.z)};
  }
};

}  // namespace front_end
