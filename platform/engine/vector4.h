#pragma once

// Vector4: four single-precision floats, the form of shader vector values.
// A value type, thread-safe.

#include "platform/engine/vector.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // w = 0.
  constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

  constexpr Vector3 XYZ() const { return {x, y, z}; }
  constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
