#pragma once

// Collider is a contact volume on a scene object: a sphere or an oriented box
// placed by its object's transform (position, rotation and scale), solid or a
// trigger, on its object's layer. It takes part in contacts and queries while
// it is enabled and its object is active; it moves with the first enabled
// Rigidbody on its object or an ancestor, and is static without one. Its
// contacts reach the ContactReceiver components of its own object
// (contact.h). Its world shape is computed when first asked after its
// transform chain or its own shape values changed, and kept until then, so
// the colliders that do not move (walls, goals, detectors) cost nothing to
// look at again. Frame-loop only.

#include <cstdint>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/vector.h"
#include "platform/physics/shapes.h"

namespace physics {

class Physics;
class Rigidbody;

class Collider : public engine::Component {
 public:
  ShapeKind Kind() const { return kind_; }
  // A trigger reports overlaps and never pushes or stops anything.
  bool IsTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool trigger) { is_trigger_ = trigger; }

  // The body it moves with, or null for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // Its object's layer and tag.
  int Layer() const;
  bool CompareTag(std::string_view tag) const;

  // Its shape and bounds in the world, as its transform places it now.
  const Shape& WorldShape() const;
  const Aabb& Bounds() const {
    WorldShape();
    return bounds_;
  }

  // Order of creation within its world; contacts and query results follow it.
  uint64_t Id() const { return id_; }

 protected:
  explicit Collider(ShapeKind kind) : kind_(kind) {}
  void OnEnable() final;
  void OnDisable() final;
  // The world shape from the transform as it is now.
  virtual Shape ComputeWorldShape() const = 0;
  // Its own shape values changed: the kept world shape is stale.
  void ShapeChanged() { shape_known_ = false; }

 private:
  friend class Physics;

  // Fixed after construction.
  const ShapeKind kind_;
  // Frame-loop state.
  uint64_t id_ = 0;
  bool is_trigger_ = false;
  bool registered_ = false;
  // The kept world shape and the placement version it was computed at.
  mutable Shape shape_;
  mutable Aabb bounds_;
  mutable uint64_t shape_version_ = 0;
  mutable bool shape_known_ = false;
};

// A sphere around a point of its object.
class SphereCollider final : public Collider {
 public:
  SphereCollider() : Collider(ShapeKind::kSphere) {}

  // In the object's local space; the radius scales by the object's largest scale.
  engine::Vector3 Center() const { return center_; }
  void SetCenter(engine::Vector3 center) {
    center_ = center;
    ShapeChanged();
  }
  float Radius() const { return radius_; }
  // REQUIRES: radius >= 0.
  void SetRadius(float radius);

  Shape ComputeWorldShape() const override;

 private:
  engine::Vector3 center_;
  float radius_ = 0.5f;
};

// A box around a point of its object, turned with it.
class BoxCollider final : public Collider {
 public:
  BoxCollider() : Collider(ShapeKind::kBox) {}

  // In the object's local space; the size scales by the object's scale.
  engine::Vector3 Center() const { return center_; }
  void SetCenter(engine::Vector3 center) {
    center_ = center;
    ShapeChanged();
  }
  engine::Vector3 Size() const { return size_; }
  // Takes effect at once, also while touching. REQUIRES: every component >= 0.
  void SetSize(engine::Vector3 size);

  Shape ComputeWorldShape() const override;

 private:
  engine::Vector3 center_;
  engine::Vector3 size_ = engine::Vector3::One();
};

}  // namespace physics
