#pragma once
// RandomizeTemplates keeps the settings of an editor-side tool that scatters
// copies of its templates over a surface; the game never runs that tool, so
// the component only carries what designers set and what the tool works on.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/vector.h"

namespace effects {

class RandomizeTemplates : public engine::Component {
 public:
  int count = 100;
  engine::Vector3 localRotation{0.0f, 0.0f, 0.0f};
  engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
  float scaleVariance = 0.0f;
  float normalOffset = 0.0f;
  bool alignToNormal = false;
  bool randomRotationY = false;
  int32_t layerMask = 0;  // one bit per layer, as a camera's culling mask
  int samples = 128;
  std::vector<std::string> templates;  // template names
  std::vector<engine::MaterialPtr> materials;

  // The tool's work data.
  std::vector<float> areas;
  std::vector<engine::Vector3> points;
  float totalArea = 0.0f;
  std::vector<int> tris;
  std::vector<engine::Vector3> verts;
};

}  // namespace effects
