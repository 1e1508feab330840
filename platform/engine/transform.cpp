/*
 * Converts between local and world space by walking the chain of owning GameObjects, and turns
 * world-space writes into the local values that are stored. Each setter ends in Moved(), which
 * marks the kept world values of the whole subtree as out of date; the next Position() or
 * Rotation() read then recomputes through the Compute methods. Hierarchy calls go to the owner.
 */
#include "platform/engine/transform.h"

#include <cassert>

#include "platform/engine/game_object.h"

namespace engine {

namespace {

// A zero scale has flattened that axis, so its coordinate can't be recovered and comes back as 0
// instead of infinity or NaN: (4, 6, 8) over (2, 0, 4) gives (2, 0, 2).
Vector3 SafeInverseScale(Vector3 v, Vector3 scale) {
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

}  // namespace

// Each level scales, then rotates, then translates, from this object outward to the root.
Vector3 Transform::TransformPoint(Vector3 p) const {
  for (const GameObject* o = &owner_; o; o = o->Parent()) {
    const Transform& t = o->GetTransform();
    p = t.local_position_ + t.local_rotation_ * Vector3::Scale(t.local_scale_, p);
  }
  return p;
}

// The recursion undoes the root's placement first and this object's last, the reverse of
// TransformPoint.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  if (const GameObject* parent = owner_.Parent()) p = parent->GetTransform().InverseTransformPoint(p);
  return SafeInverseScale(Quaternion::Inverse(local_rotation_) * (p - local_position_), local_scale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
  for (const GameObject* o = &owner_; o; o = o->Parent()) {
    const Transform& t = o->GetTransform();
    v = t.local_rotation_ * Vector3::Scale(t.local_scale_, v);
  }
  return v;
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
  if (const GameObject* parent = owner_.Parent()) v = parent->GetTransform().InverseTransformVector(v);
  return SafeInverseScale(Quaternion::Inverse(local_rotation_) * v, local_scale_);
}

// The walk starts at the parent because local_position_ is already in the parent's space; this
// object's own rotation and scale play no part.
Vector3 Transform::ComputePosition() const {
  const GameObject* parent = owner_.Parent();
  return parent ? parent->GetTransform().TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vector3 world) {
  const GameObject* parent = owner_.Parent();
  local_position_ = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
  Moved();
}

Quaternion Transform::ComputeRotation() const {
  Quaternion q = local_rotation_;
  for (const GameObject* o = owner_.Parent(); o; o = o->Parent()) q = o->GetTransform().local_rotation_ * q;
  return q;
}

// Solves parent * local = world for the local rotation. Normalising keeps rounding error from
// building up in the stored value; a root stores its argument unchanged.
void Transform::SetRotation(Quaternion world) {
  const GameObject* parent = owner_.Parent();
  local_rotation_ = parent ? (Quaternion::Inverse(parent->GetTransform().Rotation()) * world).Normalized() : world;
  Moved();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = local_scale_;
  for (const GameObject* o = owner_.Parent(); o; o = o->Parent()) s = Vector3::Scale(o->GetTransform().local_scale_, s);
  return s;
}

// TransformDirection leaves out scale, so a kSelf delta of length 1 moves one world unit whatever
// the object's scale.
void Transform::Translate(Vector3 delta, Space space) {
  SetPosition(Position() + (space == Space::kSelf ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(Vector3 euler_deg, Space space) {
  const Quaternion q = Quaternion::Euler(euler_deg);
  if (space == Space::kSelf) {
    SetLocalRotation((local_rotation_ * q).Normalized());
  } else {
    SetRotation((q * Rotation()).Normalized());
  }
}

void Transform::Rotate(Vector3 axis, float angle_deg, Space space) {
  const Quaternion q = Quaternion::AngleAxis(angle_deg, axis);
  if (space == Space::kSelf) {
    SetLocalRotation((local_rotation_ * q).Normalized());
  } else {
    SetRotation((q * Rotation()).Normalized());
  }
}

void Transform::LookAt(Vector3 world_target, Vector3 world_up) {
  const Vector3 forward = world_target - Position();
  // Within 1e-6 units of the target there is no usable direction, so the rotation and the
  // placement version stay as they are.
  if (forward.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, world_up));
}

// Recurses through the whole subtree, so one write costs time in proportion to the number of
// descendants.
void Transform::Moved() {
  ++placement_version_;
  has_changed_ = true;
  for (GameObject* child : owner_.Children()) child->GetTransform().Moved();
}

Transform* Transform::Parent() const {
  GameObject* p = owner_.Parent();
  return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  owner_.SetParent(parent ? &parent->GetGameObject() : nullptr, world_position_stays);
}

int Transform::ChildCount() const { return owner_.ChildCount(); }

Transform& Transform::GetChild(int index) const { return owner_.GetChild(index).GetTransform(); }

Transform* Transform::Find(std::string_view path) const {
  GameObject* o = owner_.FindChild(path);
  return o ? &o->GetTransform() : nullptr;
}

int Transform::SiblingIndex() const { return owner_.SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { owner_.SetSiblingIndex(index); }

void Transform::SetAsLastSibling() { owner_.SetSiblingIndex(1 << 30); }

Transform& Transform::Root() const {
  GameObject* o = &owner_;
  while (o->Parent()) o = o->Parent();
  return o->GetTransform();
}

bool Transform::IsChildOf(const Transform& ancestor) const { return owner_.IsChildOf(ancestor.GetGameObject()); }

}  // namespace engine
