#pragma once

// CameraNearHachathon is a side camera that slides along x after the ball:
// each frame its x moves towards half the ball's x, clamped to
// `cameraRange`, by the factor `maxFollowSpeed` × frame time (at most 1);
// y and z stay. Nothing happens without a ball. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace engine {
class GameObject;
}

namespace front_end {

class CameraNearHachathon final : public engine::Component {
 public:
  engine::Vector2 cameraRange{0.0f, 0.0f};
  float maxFollowSpeed = 4.0f;
  float maxYAngle = 4.0f;
  engine::GameObject* ballRef = nullptr;
  engine::GameObject* targetPlayer = nullptr;

 protected:
  void Update() override;
};

}  // namespace front_end
