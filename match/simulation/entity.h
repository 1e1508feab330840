#pragma once

// Entity is the base of every moving or placed match object (players, ball,
// barriers, power-ups, stars): a component with a physics body, a cached
// position and a velocity that is a displacement per fixed step, not per
// second. Each fixed step reads the body's position, runs the entity's own
// step and asks the body to move by the velocity during the coming physics
// step; the body never keeps momentum of its own. Simulate advances an entity
// by several steps at once to catch up a remote state that arrived late, at
// most kMaxCatchUpTicks of them. An entity takes no step before Initialize
// found its body. Allocation-free; frame-loop only.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace physics {
class Rigidbody;
}

namespace simulation {

using engine::Vector3;

class Entity : public engine::Component {
 public:
  // Milliseconds one fixed step stands for when a latency becomes steps.
  static constexpr int32_t kMillisecondsPerStep = 16;
  // Why 60: one second of play is the most a late state is carried forward;
  // the peer's next state corrects the rest, and a hostile latency (32767 ms)
  // then costs 60 steps instead of 2,047.
  static constexpr int32_t kMaxCatchUpTicks = 60;

  // Finds the body (the first on this object or below it), teleports it to
  // `position` and sets the velocity. REQUIRES: the object carries a body.
  void Initialize(Vector3 position, Vector3 velocity = Vector3::Zero());
  // Teleports the body (no swept motion) and the cached position.
  void SetPosition(Vector3 position);

  Vector3 Position() const { return _position; }
  Vector3 Velocity() const { return _velocity; }
  void SetVelocity(Vector3 velocity) { _velocity = velocity; }

  // Runs min(ticks, kMaxCatchUpTicks) own steps, each followed by a teleport
  // by the velocity, then zeroes the body's velocity (alone when ticks <= 0).
  void Simulate(int32_t ticks);
  // The catch-up steps of a relay latency: latency / 16 ms, rounded toward
  // zero, never below 0 nor above kMaxCatchUpTicks.
  static int32_t CatchUpTicks(int32_t latency_ms);

  physics::Rigidbody* Body() const { return _body; }

 protected:
  // The entity's own step; may change _position (teleports through
  // SetPosition) and _velocity.
  virtual void OnFixedUpdate() = 0;
  void FixedUpdate() override;

  physics::Rigidbody* _body = nullptr;
  Vector3 _position;
  Vector3 _velocity;
};

}  // namespace simulation
