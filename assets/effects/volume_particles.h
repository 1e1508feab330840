#pragma once
// VolumeParticles draws `count` particles inside a box of `volumeBox` centred
// on its object ("_BoxMin", "_BoxMax"); the vertex program places them.
// Needs no GPU buffer. Frame-loop only.
#include "assets/effects/procedural_component.h"

namespace effects {

class VolumeParticles : public ProceduralParticles {
 public:
  engine::Vector3 volumeBox = engine::Vector3::One();

  void Generate();
  void OnValidate() override { Generate(); }
  // The world-space draw box.
  engine::Bounds GetBounds() const { return WorldBounds(engine::Bounds({}, volumeBox)); }

 protected:
  void Start() override { Generate(); }
  void LateUpdate() override;
};

}  // namespace effects
