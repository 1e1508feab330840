#pragma once

// MeshTransparencyController swaps its object's mesh (or, without one,
// skinned mesh) renderer to the transparent material once per match start,
// remembering the opaque one. An object with neither renderer is skipped
// with a logged error. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/material.h"

namespace engine {
class Renderer;
}

namespace front_end {

class MeshTransparencyController final : public engine::Component {
 public:
  void Initialize();

  engine::MaterialPtr _materialTransparent;
  engine::MaterialPtr _materialOpaque;
  engine::Renderer* _renderer = nullptr;
};

}  // namespace front_end
