/*
 * Draws the last swipe as a one-unit line in the world, and separately finds the ground under a
 * pixel. Update reads two screen positions shared through the recognizer's readouts and keeps only
 * the angle between them, so the swipe's length has no effect.
 */
#include "match/front_end/input/swipe_input_debugger.h"

#include "match/front_end/input/soccer_input_module.h"
#include "platform/engine/camera.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"

namespace front_end {

std::optional<engine::Vector3> SwipeInputDebugger::GroundRaycast(engine::Vector2 pixel) {
  engine::Camera* camera = engine::Camera::Main(GetWorld());
  if (camera == nullptr) return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay(pixel);
  const auto hit =
      physics::Physics::Of(GetWorld()).Raycast(ray.origin, ray.direction, kMaxGroundDistance, _groundTouchLayer);
  if (!hit) return std::nullopt;
  return hit->point;
}

void SwipeInputDebugger::Initialize(engine::Transform* localPlayer) {
  _localPlayer = localPlayer ? &localPlayer->GetGameObject() : nullptr;
}

void SwipeInputDebugger::Update() {
  // The weak reference is resolved anew each frame. Once it gives null, the method returns before
  // touching the line, which keeps its last points.
  engine::GameObject* player = _localPlayer.Get();
  if (player == nullptr || _lineRenderer == nullptr) return;
  const SoccerInputModule::Readouts& readouts = SoccerInputModule::DebugReadouts(GetWorld());
  const engine::Vector2 swipe = readouts._lastScreenPosition - readouts._initialScreenPosition;
  // A swipe straight up gives -90 degrees, and turning world right by that about the vertical
  // gives world forward.
  const float angle = engine::Vector2::SignedAngle(swipe, engine::Vector2{1.0f, 0.0f});
  const engine::Vector3 direction =
      engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()) * engine::Vector3::Right();
  const engine::Vector3 from = player->GetTransform().Position();
  _lineRenderer->SetPositionCount(2);
  _lineRenderer->SetPosition(0, from);
  _lineRenderer->SetPosition(1, from + direction);
}

}  // namespace front_end
