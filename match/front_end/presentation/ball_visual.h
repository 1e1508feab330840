#pragma once

// BallVisual keeps the ball's disc shadow on the ground under the ball
// (late each frame, at the height it started with), colours the trail by
// speed (the ramp's first colour at 8 or less, its last at 30 or more) and
// resets the ball's rotation on request. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/gradient.h"
#include "platform/engine/vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace front_end {

class BallVisual final : public engine::Component {
 public:
  static constexpr float kTrailSlowSpeed = 8.0f;
  static constexpr float kTrailSpeedRange = 22.0f;

  void StopRotation(bool value);
  void SetTrailColor(float speed);
  void SetTrailActive(bool /*active*/) {}

  engine::Gradient velocityColorRamp;
  engine::GameObject* _ballVisualObject = nullptr;
  engine::GameObject* _trailObject = nullptr;
  engine::Transform* blobShadow = nullptr;
  float blobShadowInitialHeight = 0.0f;
  float maxYEulerRotation = 100.0f;
  float maxZEulerRotation = 40.0f;
  bool stopRotation = false;
  engine::Vector3 _catchPosition{0.0f, 0.0f, 0.0f};
  engine::Transform* _handAnchor = nullptr;

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace front_end
