/*
 * Links a body to its world's Physics while it is enabled and passes position and rotation
 * straight through to the transform. MovePosition only stores a target for the physics step,
 * whereas SetPosition acts at once.
 */
#include "platform/physics/rigidbody.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/physics.h"

namespace physics {

using engine::Vector3;

void Rigidbody::OnEnable() { Physics::Of(GetWorld()).Register(*this); }

void Rigidbody::OnDisable() { Physics::Of(GetWorld()).Unregister(*this); }

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }

void Rigidbody::SetPosition(Vector3 position) {
  // A target left here would still be waiting for the next step and override the teleport.
  pending_move_.reset();
  GetTransform().SetPosition(position);
}

engine::Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }

void Rigidbody::SetRotation(engine::Quaternion rotation) { GetTransform().SetRotation(rotation); }

void Rigidbody::MovePosition(Vector3 position) { pending_move_ = position; }

// Takes a displacement, not a position: with Y frozen, (1, 2, 3) becomes (1, 0, 3), which keeps
// the current height.
Vector3 Rigidbody::Constrain(Vector3 d) const {
  if (HasAll(constraints_, RigidbodyConstraints::kFreezePositionX)) d.x = 0.0f;
  if (HasAll(constraints_, RigidbodyConstraints::kFreezePositionY)) d.y = 0.0f;
  if (HasAll(constraints_, RigidbodyConstraints::kFreezePositionZ)) d.z = 0.0f;
  return d;
}

}  // namespace physics
