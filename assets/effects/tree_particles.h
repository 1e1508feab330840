#pragma once
// TreeParticles scatters leaves or blossoms around the branches of the
// TreeBranches on its own object (which it only reads), weighted by the
// chosen layer's densities, into the GPU buffer "_Points", and draws them on
// render layer 0. With the tree's detail on, far trees draw down to
// `lodMinParticles` of the count: floor((min + (1 - min) x factor) x count).
// A tree without branches, a layer whose densities are all zero, or a device
// without GPU buffers leaves it without a buffer: nothing is drawn.
// Frame-loop only.
#include "assets/effects/procedural_component.h"
#include "platform/engine/vector.h"

namespace effects {

class TreeParticles : public BufferedParticles {
 public:
  enum class ParticleLayer : int32_t { Layer1 = 1, Layer2 = 2, Layer3 = 3, Layer4 = 4 };
  struct Point {
    engine::Vector3 pos;
    engine::Vector3 normal;
  };
  static_assert(sizeof(Point) == 24, "the shaders' _Points layout");

  ParticleLayer particleLayer = ParticleLayer::Layer1;

  void GeneratePoints() override;
  engine::Bounds GetBounds() const;
  // Particles drawn at the tree's latest detail factor.
  int DrawnCount() const;

 protected:
  void LateUpdate() override;
};

}  // namespace effects
