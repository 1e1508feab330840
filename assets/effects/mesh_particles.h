#pragma once
// MeshParticles scatters `count` particles over the surface of its object's
// mesh once per generation (a GPU buffer "_Points" of Point) and draws them
// every frame. Without GPU buffers (shader level 44 or lower), or over a mesh
// without vertices, triangles or normals, it holds no buffer and draws
// nothing. Points come from the world's random source. Frame-loop only.
#include "assets/effects/procedural_component.h"
#include "platform/engine/vector.h"

namespace effects {

class MeshParticles : public BufferedParticles {
 public:
  // One element of "_Points" (24 bytes; do not change: the shaders read it).
  struct Point {
    engine::Vector3 pos;
    engine::Vector3 normal;
  };
  static_assert(sizeof(Point) == 24, "the shaders' _Points layout");

  engine::Bounds bounds;

  void GeneratePoints() override;
  engine::Bounds GetBounds() const { return WorldBounds(bounds); }

 protected:
  void LateUpdate() override;
};

}  // namespace effects
