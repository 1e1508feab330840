/*
 * Simulates the bones on positions of its own and copies them to the transforms afterwards.
 * OnEnable and LateUpdate both try Capture, so a root assigned late is still picked up; until then
 * the bone list is empty and the loops do nothing. Step may run several times in a frame, but the
 * transforms are written once after the last.
 */
#include "match/front_end/presentation/spring_bones.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {

void SpringBones::Capture() {
  if (captured_ || !root) return;
  captured_ = true;
  Collect(*root);
}

void SpringBones::Collect(engine::Transform& parent) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    engine::Transform& bone = parent.GetChild(i);
    const engine::Vector3 at = bone.Position();
    // Equal current and previous positions mean the bone starts without motion.
    bones_.push_back({&bone, root->InverseTransformPoint(at), at, at});
    Collect(bone);
  }
}

void SpringBones::OnEnable() {
  Capture();
  ToRest();
  pending_ = 0.0f;
}

void SpringBones::OnDisable() { ToRest(); }

void SpringBones::ToRest() {
  for (Bone& bone : bones_) {
    bone.position = bone.previous = root->TransformPoint(bone.rest);
    bone.transform->SetPosition(bone.position);
  }
}

void SpringBones::LateUpdate() {
  Capture();
  // Time beyond the catch-up is dropped, not owed.
  pending_ = std::min(pending_ + GetWorld().GetTime().DeltaTime(), kMaxStepsPerFrame * kStepSeconds);
  if (pending_ < kStepSeconds) return;
  for (; pending_ >= kStepSeconds; pending_ -= kStepSeconds) Step();
  // Parents come before children in the list, so a child's world position is set after its parent
  // has moved it; the reverse order would displace it again.
  for (Bone& bone : bones_) bone.transform->SetPosition(bone.position);
}

void SpringBones::Step() {
  for (Bone& bone : bones_) {
    // Speed is not stored but read from the last two positions. A still bone at -0.3 with rest 0
    // and elasticity 0.1 moves to -0.27.
    const engine::Vector3 motion = (bone.position - bone.previous) * (1.0f - damping);
    bone.previous = bone.position;
    engine::Vector3 p = bone.position + motion;
    p += (root->TransformPoint(bone.rest) - p) * elasticity;
    for (const engine::Weak<BoneCollider>& weak : colliders) {
      const BoneCollider* collider = weak.Get();
      if (!collider || !collider->IsActiveAndEnabled()) continue;
      const engine::Vector3 centre = collider->GetTransform().Position();
      const float reach = collider->radius + radius;
      const engine::Vector3 away = p - centre;
      const float distance = away.Magnitude();
      if (distance >= reach) continue;
      // A bone at the very centre leaves upwards.
      p = centre + (distance > 0.0f ? away / distance : engine::Vector3::Up()) * reach;
    }
    bone.position = p;
  }
}

}  // namespace front_end
