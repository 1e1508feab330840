/*
 * Updates what surrounds the ball: the shadow that follows it, the trail's start colour and a
 * rotation reset. The scene objects are optional, and a missing one skips just its own part.
 */
#include "match/front_end/presentation/ball_visual.h"

#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/transform.h"

namespace front_end {

void BallVisual::Start() {
  if (blobShadow != nullptr) blobShadowInitialHeight = blobShadow->LocalPosition().y;
}

void BallVisual::LateUpdate() {
  if (blobShadow == nullptr) return;
  const engine::Vector3 ball = GetTransform().Position();
  // Takes x and z from the ball but a fixed height, so the shadow does not rise with a ball in
  // flight.
  blobShadow->SetPosition({ball.x, blobShadowInitialHeight, ball.z});
}

void BallVisual::StopRotation(bool value) {
  stopRotation = value;
  GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  if (_ballVisualObject != nullptr) _ballVisualObject->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void BallVisual::SetTrailColor(float speed) {
  if (_trailObject == nullptr) return;
  auto* trail = _trailObject->GetComponent<engine::TrailRenderer>();
  if (trail == nullptr) return;
  // Speed 19 gives (19 - 8) / 22 = 0.5, the middle of the ramp; the clamp keeps slower and faster
  // speeds at its ends.
  const float t = engine::mathf::Clamp01((speed - kTrailSlowSpeed) / kTrailSpeedRange);
  trail->SetStartColor(velocityColorRamp.Evaluate(t));
}

}  // namespace front_end
