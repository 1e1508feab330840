#pragma once

// CharacterStateMachine holds a character's presentation state: idle,
// moving, dashing or holding a disc. There is no transition table: every
// state may follow every state, the same one included. Frame-loop only.

#include <cstdint>

#include "platform/engine/component.h"

namespace front_end {

enum class CharacterStatesEnum : int32_t {
  IDLE_STATE = 0,
  MOVING_STATE = 1,
  DASHING_STATE = 2,
  HOLDING_DISC_STATE = 3,
};

class CharacterStateMachine final : public engine::Component {
 public:
  CharacterStatesEnum CurrentState() const { return currentState; }
  bool IsIdle() const { return currentState == CharacterStatesEnum::IDLE_STATE; }
  bool IsMoving() const { return currentState == CharacterStatesEnum::MOVING_STATE; }
  bool IsDashing() const { return currentState == CharacterStatesEnum::DASHING_STATE; }
  bool IsHoldingDisc() const { return currentState == CharacterStatesEnum::HOLDING_DISC_STATE; }
  void ChangeState(CharacterStatesEnum state) { currentState = state; }
  bool CompareState(CharacterStatesEnum state) const { return currentState == state; }

  CharacterStatesEnum currentState = CharacterStatesEnum::IDLE_STATE;
};

}  // namespace front_end
