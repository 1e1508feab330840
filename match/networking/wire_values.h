#pragma once

// The plain value types that readers and writers carry: float vectors, colours
// and a quaternion. Only their components travel, in declaration order. All
// but Vector4, which the engine lacks, are the engine's own math types; every
// colour on the wire carries its four components, so the engine's opaque
// default alpha never reaches it.

#include "platform/engine/color.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector.h"

namespace networking {

using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vector4&) const = default;
};

}  // namespace networking
