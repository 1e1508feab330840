#pragma once

// Collider is a contact volume on a scene object: a sphere or an oriented box
// placed by its object's transform (position, rotation and scale), solid or a
// trigger, on its object's layer. It takes part in contacts and queries while
// it is enabled and its object is active; it moves with the first enabled
// Rigidbody on its object or an ancestor, and is static without one. Its
// contacts reach the ContactReceiver components of its own object
// (contact.h). Frame-loop only.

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
  virtual Shape WorldShape() const = 0;
  Aabb Bounds() const { return BoundsOf(WorldShape()); }

  // Order of creation within its world; contacts and query results follow it.
  uint64_t Id() const { return id_; }

 protected:
  explicit Collider(ShapeKind kind) : kind_(kind) {}
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class Physics;

  // Fixed after construction.
  const ShapeKind kind_;
  // Frame-loop state.
  uint64_t id_ = 0;
  bool is_trigger_ = false;
  bool registered_ = false;
};

// A sphere around a point of its object.
class SphereCollider final : public Collider {
 public:
  SphereCollider() : Collider(ShapeKind::kSphere) {}

  // In the object's local space; the radius scales by the object's largest scale.
  engine::Vector3 Center() const { return center_; }
  void SetCenter(engine::Vector3 center) { center_ = center; }
  float Radius() const { return radius_; }
  // REQUIRES: radius >= 0.
  void SetRadius(float radius);

  Shape WorldShape() const override;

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
  void SetCenter(engine::Vector3 center) { center_ = center; }
  engine::Vector3 Size() const { return size_; }
  // Takes effect at once, also while touching. REQUIRES: every component >= 0.
  void SetSize(engine::Vector3 size);

  Shape WorldShape() const override;

 private:
  engine::Vector3 center_;
  engine::Vector3 size_ = engine::Vector3::One();
};

}  // namespace physics
