#pragma once

// PhysicsForwarder sits on the object of a contact volume and re-raises the
// engine's six contact notifications of that object as events, so that the
// entity owning the volume (on a parent object) hears them. Subscribers are
// called in subscription order; a notification without subscribers does
// nothing. The forwarder owns nothing: each subscriber holds its
// Subscription and drops it when disabled or destroyed. BarrierForwarder and
// PlayerForwarder mark a volume with the barrier or player it belongs to, as
// the view template sets it. Frame-loop only.

#include <type_traits>

#include "core/event.h"
#include "platform/engine/component.h"
#include "platform/physics/contact.h"

namespace simulation {

class Barrier;
class Player;

class PhysicsForwarder final : public engine::Component, public physics::ContactReceiver {
 public:
  core::Event<physics::Collider&>& TriggerEnter() { return trigger_enter_; }
  core::Event<physics::Collider&>& TriggerStay() { return trigger_stay_; }
  core::Event<physics::Collider&>& TriggerExit() { return trigger_exit_; }
  // The record is valid only during the call.
  core::Event<const physics::Collision&>& CollisionEnter() { return collision_enter_; }
  core::Event<const physics::Collision&>& CollisionStay() { return collision_stay_; }
  core::Event<const physics::Collision&>& CollisionExit() { return collision_exit_; }

  void OnTriggerEnter(physics::Collider& other) override { Forward(trigger_enter_, other); }
  void OnTriggerStay(physics::Collider& other) override { Forward(trigger_stay_, other); }
  void OnTriggerExit(physics::Collider& other) override { Forward(trigger_exit_, other); }
  void OnCollisionEnter(const physics::Collision& collision) override { Forward(collision_enter_, collision); }
  void OnCollisionStay(const physics::Collision& collision) override { Forward(collision_stay_, collision); }
  void OnCollisionExit(const physics::Collision& collision) override { Forward(collision_exit_, collision); }

 private:
  // The empty check keeps a step without listeners free of the raise's copy.
  template <typename Arg>
  static void Forward(core::Event<Arg>& event, std::type_identity_t<Arg> argument) {
    if (!event.Empty()) event.Raise(argument);
  }

  core::Event<physics::Collider&> trigger_enter_;
  core::Event<physics::Collider&> trigger_stay_;
  core::Event<physics::Collider&> trigger_exit_;
  core::Event<const physics::Collision&> collision_enter_;
  core::Event<const physics::Collision&> collision_stay_;
  core::Event<const physics::Collision&> collision_exit_;
};

class BarrierForwarder final : public engine::Component {
 public:
  Barrier* GetBarrier() const { return _barrier; }
  // Set by the view template.
  void SetBarrier(Barrier* barrier) { _barrier = barrier; }

 private:
  Barrier* _barrier = nullptr;
};

class PlayerForwarder final : public engine::Component {
 public:
  Player* GetPlayer() const { return _player; }
  // Set by the view template.
  void SetPlayer(Player* player) { _player = player; }

 private:
  Player* _player = nullptr;
};

}  // namespace simulation
