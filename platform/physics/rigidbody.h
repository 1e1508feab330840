#pragma once

// Rigidbody makes its object, and the colliders on it and below it, move
// through the physics step. It carries no gravity and no momentum beyond the
// velocity it is given and the forces added to it:
// in each fixed step it moves to the position asked by MovePosition, or else
// (unless kinematic) by its velocity; a dynamic body's solid spheres are swept along the way,
// stop and slide at static solids and are pushed out of them along the
// contact normal; a kinematic body moves exactly as asked. Constraints freeze
// axes of that motion. Its position is its object's world position: a
// teleport (SetPosition, or writing the transform) moves it at once and
// sweeps nothing. Frame-loop only.

#include <cstdint>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector.h"

namespace physics {

class Physics;

enum class RigidbodyConstraints : uint32_t {
  kNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezePositionZ = 1u << 2,
  kFreezeRotationX = 1u << 3,
  kFreezeRotationY = 1u << 4,
  kFreezeRotationZ = 1u << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) == static_cast<uint32_t>(flags);
}

class Rigidbody final : public engine::Component {
 public:
  engine::Vector3 Position() const;
  // Teleports: moves the object now, with no sweep and no contact on the way;
  // cancels a pending MovePosition.
  void SetPosition(engine::Vector3 position);
  engine::Quaternion Rotation() const;
  void SetRotation(engine::Quaternion rotation);
  // Moves to `position` during the coming physics step (the last call of a
  // step wins), through whatever the sweep meets.
  void MovePosition(engine::Vector3 position);

  // Units per second, applied in steps without a MovePosition.
  engine::Vector3 Velocity() const { return velocity_; }
  void SetVelocity(engine::Vector3 velocity) { velocity_ = velocity; }
  // A force (mass times units per second squared) acting through the coming
  // physics step: the step first adds force / mass x its duration to the
  // velocity of a dynamic body. Forces added before a step sum; a kinematic
  // body drops them.
  void AddForce(engine::Vector3 force) { pending_force_ += force; }
  float Mass() const { return mass_; }
  // REQUIRES: mass > 0.
  void SetMass(float mass) { mass_ = mass; }

  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }
  // A kinematic body is never stopped or pushed; dynamic bodies stop at it.
  bool IsKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic) { kinematic_ = kinematic; }

  // Order of creation within its world.
  uint64_t Id() const { return id_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;
  friend class Physics;

  // Zeroes the frozen axes of a displacement.
  engine::Vector3 Constrain(engine::Vector3 displacement) const;

  uint64_t id_ = 0;
  std::optional<engine::Vector3> pending_move_;
  engine::Vector3 velocity_;
  engine::Vector3 pending_force_;
  float mass_ = 1.0f;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::kNone;
  bool kinematic_ = false;
  bool registered_ = false;
};

}  // namespace physics
