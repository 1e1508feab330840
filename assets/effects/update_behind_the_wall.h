#pragma once
// UpdateBehindTheWall switches the arena's back wall between wall mode (the
// wall shader, fences at the settings' x values) and fence mode (the collapse
// shader, fences at the y values): the fences' local y position and y scale
// change, their other coordinates stay. The shader changes on the shared
// material, so every object using it follows. Idempotent. Frame-loop only.
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/vector.h"

namespace engine {
class Transform;
}  // namespace engine

namespace effects {

class UpdateBehindTheWall : public engine::Component {
 public:
  // x: wall mode, y: fence mode.
  struct FenceSettings {
    engine::Vector2 yPosition;
    engine::Vector2 yScale;
  };

  FenceSettings settings;
  engine::Transform* fenceLeft = nullptr;
  engine::Transform* fenceRight = nullptr;
  engine::MaterialPtr backWallMaterial;
  std::string wallShader;
  std::string collapseShader;

  bool Enabled() const { return enabled_; }
  void UpdateState(bool useFence);

 private:
  bool enabled_ = false;
};

}  // namespace effects
