#pragma once

// Transform is the placement of one GameObject: local position, rotation and
// scale relative to its parent, and the world placement they compose to.
// Every GameObject has exactly one, owned by it; the hierarchy itself (parent,
// children, sibling order) lives on the GameObject and is forwarded here.
// World values are computed from the chain of parents; the world position
// and rotation are kept until the placement version changes, so repeated
// reads cost nothing, and a kept value is the one a fresh walk gives. The
// placement version also tells other readers that cache when to compute again.
// The changed flag is set at creation and by every change of its own or an
// ancestor's placement or parent; only whoever reads it clears it.
// Frame-loop only: a const read may fill the kept values, which is safe
// because a world and its objects are only ever used by one thread at a time.

#include <cstdint>
#include <string_view>

#include "platform/engine/quaternion.h"
#include "platform/engine/vector.h"

namespace engine {

class GameObject;

enum class Space { kWorld, kSelf };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return owner_; }

  Vector3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vector3 p) {
    local_position_ = p;
    Moved();
  }
  Quaternion LocalRotation() const { return local_rotation_; }
  void SetLocalRotation(Quaternion q) {
    local_rotation_ = q;
    Moved();
  }
  Vector3 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vector3 s) {
    local_scale_ = s;
    Moved();
  }
  Vector3 LocalEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 deg) { SetLocalRotation(Quaternion::Euler(deg)); }

  Vector3 Position() const { return Kept(world_position_, kPositionKnown, &Transform::ComputePosition); }
  void SetPosition(Vector3 world);
  Quaternion Rotation() const { return Kept(world_rotation_, kRotationKnown, &Transform::ComputeRotation); }
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 deg) { SetRotation(Quaternion::Euler(deg)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  // Product of the scales up the chain (exact without rotated non-uniform scale).
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  // Local point to world point, and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Directions ignore scale; vectors include it.
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  void Translate(Vector3 delta, Space space = Space::kSelf);
  void Rotate(Vector3 euler_deg, Space space = Space::kSelf);
  void Rotate(Vector3 axis, float angle_deg, Space space = Space::kSelf);
  // Turns Forward() towards `world_target`, Up() near `world_up`.
  void LookAt(Vector3 world_target, Vector3 world_up = Vector3::Up());

  // Hierarchy, forwarded to the GameObject.
  Transform* Parent() const;
  void SetParent(Transform* parent, bool world_position_stays = true);
  int ChildCount() const;
  // REQUIRES: 0 <= index < ChildCount().
  Transform& GetChild(int index) const;
  // Direct child by name, or a '/'-separated path of names; null when none.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform& Root() const;
  bool IsChildOf(const Transform& ancestor) const;

  // Grows whenever the world placement may have changed: a write to this
  // transform's or an ancestor's local values, or a new parent. Equal
  // versions mean an equal world placement.
  uint64_t PlacementVersion() const { return placement_version_; }
  bool HasChanged() const { return has_changed_; }
  void SetHasChanged(bool changed) { has_changed_ = changed; }

 private:
  friend class GameObject;

  // Bumps the placement version of this transform and every descendant.
  void Moved();
  // The kept world value, computed afresh when missing or from an older version.
  template <typename T>
  T Kept(T& value, uint8_t bit, T (Transform::*compute)() const) const {
    if (world_version_ != placement_version_) {
      world_version_ = placement_version_;
      world_known_ = 0;
    }
    if (!(world_known_ & bit)) {
      value = (this->*compute)();
      world_known_ |= bit;
    }
    return value;
  }
  Vector3 ComputePosition() const;
  Quaternion ComputeRotation() const;

  enum : uint8_t { kPositionKnown = 1, kRotationKnown = 2 };

  GameObject& owner_;
  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::One();
  uint64_t placement_version_ = 0;
  // World values kept at world_version_ (the bits of world_known_ say which).
  mutable Quaternion world_rotation_;
  mutable Vector3 world_position_;
  mutable uint64_t world_version_ = 0;
  mutable uint8_t world_known_ = 0;
  bool has_changed_ = true;
};

}  // namespace engine
