/*
 * Moves and turns scene objects from the engine's frame callbacks. The two spinners scale their
 * step by the frame's delta time; the others read a target transform each frame and skip the frame
 * when it is gone. SimpleRotator alone has a start and stop cycle, in which Begin stores the
 * rotation that Stop puts back.
 */
#include "assets/effects/scene_motions.h"

#include "platform/engine/camera.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/physics/rigidbody.h"

namespace effects {

void SpinObject::Update() {
  engine::Transform& t = GetTransform();
  const float dt = GetWorld().GetTime().DeltaTime();
  // Multiplying on the right turns about the object's own axis: Speed 90 over a 0.5 s frame adds
  // -45 degrees.
  t.SetLocalRotation(t.LocalRotation() * engine::Quaternion::Euler(0.0f, -Speed * dt, 0.0f));
}

void SimpleRotator::Begin() {
  // Without this guard a second Begin would store a half-turned rotation for Stop to restore.
  if (_running) return;
  _running = true;
  _orignalRotation = GetTransform().LocalRotation();
}

void SimpleRotator::Update() {
  if (!_running) return;
  engine::Transform& t = GetTransform();
  const float degrees = _rotationSpeed * GetWorld().GetTime().DeltaTime();
  t.SetLocalRotation(t.LocalRotation() * engine::Quaternion::AngleAxis(degrees, _axis));
}

void SimpleRotator::Stop() {
  if (!_running) return;
  _running = false;
  GetTransform().SetLocalRotation(_orignalRotation);
}

void Billboard::Start() {
  if (engine::Camera* camera = engine::Camera::Main(GetWorld())) _lookTransform = &camera->GetTransform();
}

void Billboard::Update() {
  if (engine::Transform* look = _lookTransform.Get()) {
    // Uses the look transform's forward, not the direction to it, so where the two objects stand
    // makes no difference.
    GetTransform().SetRotation(engine::Quaternion::LookRotation(look->Forward()));
  }
}

void FollowPosition::LateUpdate() {
  if (engine::Transform* target = _target.Get()) GetTransform().SetPosition(target->Position() + _offest);
}

void FollowForTransfomByName::Update() {
  if (!_Follow) return;
  if (engine::Transform* target = _Target.Get()) GetTransform().SetPosition(target->Position());
}

void PhysicalFollowTarget::Awake() { my_Rigidbody = GetComponent<physics::Rigidbody>(); }

// Normalising the direction keeps the force's strength independent of the distance.
void PhysicalFollowTarget::Update() {
  engine::Transform* to = target.Get();
  if (!to || !my_Rigidbody) return;
  // Added in the frame step, not the physics step: a frame's force acts on the next physics step.
  my_Rigidbody->AddForce((to->Position() - GetTransform().Position()).Normalized() * speed);
  GetTransform().LookAt(to->Position());
}

}  // namespace effects
