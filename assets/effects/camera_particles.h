#pragma once
// CameraParticles draws a field of `count` particles whose placement the
// material's vertex program computes entirely; it hands over only the shape
// and draws inside a 1000-unit box around its object. Needs no GPU buffer.
// Frame-loop only.
#include "assets/effects/procedural_component.h"

namespace effects {

class CameraParticles : public ProceduralParticles {
 public:
  void Generate();
  void OnValidate() override { Generate(); }

 protected:
  void Start() override { Generate(); }
  void LateUpdate() override;
};

}  // namespace effects
