/*
 * Advances a match object one fixed step at a time, either live or in a burst. FixedUpdate leaves
 * the move to the physics step, so _position trails the body until the next call, while Simulate
 * teleports after each step and keeps both equal.
 */
#include "match/simulation/entity.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody.h"

namespace simulation {

void Entity::Initialize(Vector3 position, Vector3 velocity) {
  _body = GetGameObject().GetComponentInChildren<physics::Rigidbody>(true);
  assert(_body && "an entity needs a physics body");
  SetPosition(position);
  _velocity = velocity;
}

void Entity::SetPosition(Vector3 position) {
  if (_body) _body->SetPosition(position);
  _position = position;
}

void Entity::FixedUpdate() {
  if (!_body) return;
  _position = _body->Position();
  OnFixedUpdate();
  // The next step reads the moved position back from the body.
  _body->MovePosition(_position + _velocity);
  _body->SetVelocity(Vector3::Zero());
}

void Entity::Simulate(int32_t ticks) {
  const int32_t steps = std::min(ticks, kMaxCatchUpTicks);
  for (int32_t i = 0; i < steps; ++i) {
    OnFixedUpdate();
    SetPosition(_position + _velocity);
  }
  if (_body) _body->SetVelocity(Vector3::Zero());
}

// 100 ms gives 6 steps (6.25 cut); 1000 ms gives 62, held at 60.
int32_t Entity::CatchUpTicks(int32_t latency_ms) {
  return std::clamp(latency_ms / kMillisecondsPerStep, 0, kMaxCatchUpTicks);
}

}  // namespace simulation
