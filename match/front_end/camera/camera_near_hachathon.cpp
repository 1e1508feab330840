/*
 * Closes a share of the remaining gap each frame, so the camera slows down as it nears its goal.
 */
#include "match/front_end/camera/camera_near_hachathon.h"

#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {

void CameraNearHachathon::Update() {
  if (ballRef == nullptr) return;
  // With the default range of (0, 0) the goal is 0 wherever the ball is.
  const float goal = engine::mathf::Clamp(ballRef->GetTransform().Position().x * 0.5f, cameraRange.x, cameraRange.y);
  engine::Transform& t = GetTransform();
  engine::Vector3 p = t.Position();
  p.x = engine::mathf::Lerp(p.x, goal, maxFollowSpeed * GetWorld().GetTime().DeltaTime());
  t.SetPosition(p);
}

}  // namespace front_end
