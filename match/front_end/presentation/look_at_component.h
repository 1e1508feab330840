#pragma once

// LookAtComponent turns its object, each frame, towards the ball's
// horizontal direction (world up), by at most the seconds since start-up ×
// `m_Speed` degrees, so after a few seconds it faces the ball at once. A
// ball straight above (no horizontal offset) gives the unrotated
// orientation. The dash notifications only store what a debug ray shows.
// Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace engine {
class Transform;
}

namespace front_end {

class LookAtComponent final : public engine::Component {
 public:
  void OnDashStart(engine::Vector3 direction) {
    _lookToDashDirection = true;
    _dashDirection = direction;
  }
  void OnDashEnd() { _lookToDashDirection = false; }
  void OnDiscCatch() { _lookToDashDirection = false; }

  engine::Transform* _ball = nullptr;
  float m_Speed = 0.0f;
  float CompensateRotation = 0.0f;
  bool _lookToDashDirection = false;
  engine::Vector3 _dashDirection{0.0f, 0.0f, 0.0f};

 protected:
  void Update() override;
};

}  // namespace front_end
