#pragma once

// What a contact tells the components of a collider's object. Physics calls
// the six hooks of ContactReceiver on every enabled component of that object
// that derives from it, during the fixed step's physics, after every body has
// moved:
//   - trigger enter / stay / exit when the pair involves a trigger;
//   - collision enter / stay / exit when both colliders are solid.
// A pair enters once, stays once per fixed step while it touches and exits
// once when it stops touching. Disabling, deactivating or destroying either
// collider ends its pairs silently: a disabled collider produces nothing,
// and enabling it again while it touches is a new enter. Frame-loop only.

#include <span>

#include "platform/engine/vector.h"

namespace engine {
class GameObject;
}

namespace physics {

class Collider;
class Rigidbody;

// One point of contact as the receiving collider sees it: the unit normal
// points from the other collider towards the receiver (the way the receiver
// leaves the other); `separation` is the gap, negative while they overlap.
struct ContactPoint {
  engine::Vector3 point;
  engine::Vector3 normal;
  float separation = 0.0f;
};

// A solid contact seen from one side: the other collider and its body, and at
// least one contact point. For an exit, the points of the last step in touch.
// Valid only during the call it is passed to.
class Collision {
 public:
  Collision(Collider& other, Rigidbody* other_body, std::span<const ContactPoint> contacts)
      : other_(other), other_body_(other_body), contacts_(contacts) {}

  Collider& GetCollider() const { return other_; }
  engine::GameObject& GetGameObject() const;
  // The other collider's body, or null for a static collider.
  Rigidbody* GetRigidbody() const { return other_body_; }
  int ContactCount() const { return static_cast<int>(contacts_.size()); }
  // REQUIRES: 0 <= index < ContactCount().
  const ContactPoint& GetContact(int index) const { return contacts_[index]; }
  std::span<const ContactPoint> Contacts() const { return contacts_; }

 private:
  Collider& other_;
  Rigidbody* other_body_;
  std::span<const ContactPoint> contacts_;
};

// Mixed into a component (class Foo : public engine::Component, public
// physics::ContactReceiver) to hear its object's contacts. An error thrown by
// a hook is written to the world's console and delivery goes on.
class ContactReceiver {
 public:
  virtual ~ContactReceiver() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace physics
