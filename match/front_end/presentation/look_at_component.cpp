/*
 * Turns an object towards the ball in capped steps: the offset is flattened to a level direction,
 * made into a goal rotation, and approached from the current rotation once a frame.
 */
#include "match/front_end/presentation/look_at_component.h"

#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {

void LookAtComponent::Update() {
  if (_ball == nullptr) return;
  engine::Transform& self = GetTransform();
  const engine::Vector3 ball = _ball->Position();
  const engine::Vector3 own = self.Position();
  const engine::Quaternion goal =
      engine::Quaternion::LookRotation({ball.x - own.x, 0.0f, ball.z - own.z}, engine::Vector3::Up());
  // At speed 100, an uptime of 0.3 s allows 30° in this frame.
  const float allowance = GetWorld().GetTime().RealtimeSinceStartup() * m_Speed;
  self.SetRotation(engine::Quaternion::RotateTowards(self.Rotation(), goal, allowance));
}

}  // namespace front_end
