#pragma once
// ParticleGeometry holds the six flat particle shapes of the procedural
// effects: per shape its corner table (corners taken three at a time, one
// triangle each, in particle units from -0.5 to 0.5) and its triangle count.
// A material's vertex program reads a shape from a property block as
// "_VertexCount" (the real corner count) and "_Offsets" (the corners padded
// with zero vectors to kMaxCorners). Stateless, thread-safe.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/shader_values.h"
#include "platform/engine/vector4.h"

namespace effects {

class ParticleGeometry {
 public:
  enum class GeometryType : int32_t { Triagle = 0, Quad = 1, Butterfly = 2, Blade = 3, Grass = 4, Leaf = 5 };

  // Why 18: the largest corner count (Blade, Leaf), the fixed size of "_Offsets".
  static constexpr size_t kMaxCorners = 18;
  // Triangles per particle, by geometry type.
  static constexpr std::array<int32_t, 6> primitiveCount = {1, 2, 4, 6, 3, 6};

  // A new list (capacity kMaxCorners) of the type's corners in table order;
  // empty for a value outside the enumeration.
  static std::vector<engine::Vector4> GetParticleGeometry(GeometryType type);
  // Triangles per particle; 0 for a value outside the enumeration.
  static int32_t PrimitiveCount(GeometryType type);
  // Sets "_VertexCount" to the corner count and "_Offsets" to the corners
  // padded with zero vectors to kMaxCorners.
  static void SetOnBlock(GeometryType type, engine::ShaderValues& block);
};

}  // namespace effects
