/*
 * Puts a collider into its world's physics while it is enabled and turns its local sphere or box
 * into a kept world shape. Setters drop the kept shape through ShapeChanged, because a new radius,
 * size or center is not a transform change that the placement version could show. Shape and bounds
 * are recomputed together, so one version stands for both.
 */
#include "platform/physics/collider.h"

#include <cassert>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace physics {

using engine::Vector3;

void Collider::OnEnable() { Physics::Of(GetWorld()).Register(*this); }

void Collider::OnDisable() { Physics::Of(GetWorld()).Unregister(*this); }

Rigidbody* Collider::AttachedRigidbody() const {
  for (const engine::GameObject* o = &GetGameObject(); o; o = o->Parent()) {
    if (Rigidbody* body = o->GetComponent<Rigidbody>(); body && body->registered_) return body;
  }
  return nullptr;
}

int Collider::Layer() const { return GetGameObject().Layer(); }

bool Collider::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

const Shape& Collider::WorldShape() const {
  const uint64_t version = GetTransform().PlacementVersion();
  if (!shape_known_ || shape_version_ != version) {
    shape_ = ComputeWorldShape();
    bounds_ = BoundsOf(shape_);
    shape_version_ = version;
    shape_known_ = true;
  }
  return shape_;
}

void SphereCollider::SetRadius(float radius) {
  assert(radius >= 0.0f);
  radius_ = radius;
  ShapeChanged();
}

Shape SphereCollider::ComputeWorldShape() const {
  const engine::Transform& t = GetTransform();
  const Vector3 scale = t.LossyScale();
  // The largest absolute scale keeps a sphere a sphere: scale (1, -3, 2) with radius 0.5 gives a
  // world radius of 1.5.
  const float largest = std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
  return {ShapeKind::kSphere, Sphere{t.TransformPoint(center_), radius_ * largest}, {}};
}

void BoxCollider::SetSize(Vector3 size) {
  assert(size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f);
  size_ = size;
  ShapeChanged();
}

Shape BoxCollider::ComputeWorldShape() const {
  const engine::Transform& t = GetTransform();
  const Vector3 scale = t.LossyScale();
  // Half extents, with mirroring removed so they cannot turn negative: size 2 at scale -3 gives 3.
  const Vector3 half =
      Vector3::Scale(size_, Vector3(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z))) * 0.5f;
  return {ShapeKind::kBox, {}, Box{t.TransformPoint(center_), t.Rotation(), half}};
}

}  // namespace physics
