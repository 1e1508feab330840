#pragma once

// CharacterVisualParameters is the shared data of one character kind: its
// current and last state, its destination and the animator parameters it
// writes. UpdateAnimator writes every entry in list order by its type;
// triggers are never written, and nothing is written without an animator.
// The visual controller gives entries 0 to 2 fixed roles (the one-frame
// action code, the sideways and the forward blend values). Frame-loop only.

#include <cstdint>
#include <string>
#include <vector>

#include "match/front_end/presentation/character_state_machine.h"
#include "platform/engine/vector.h"

namespace ui {
class Animator;
}

namespace front_end {

struct ScopeAnimatorParameter {
  enum class ParameterType : int32_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

  void UpdateAnimator(ui::Animator& animator) const;

  std::string Name;
  ParameterType type = ParameterType::Float;
  bool Update = false;
  int32_t IntValue = 0;
  float FloatValue = 0.0f;
  bool BoolValue = false;
};

class CharacterVisualParameters {
 public:
  void SetAnimator(ui::Animator* animator) { _Animator = animator; }
  void UpdateAnimator() const;

  CharacterStatesEnum _CurrentState = CharacterStatesEnum::IDLE_STATE;
  CharacterStatesEnum _LastState = CharacterStatesEnum::IDLE_STATE;
  ui::Animator* _Animator = nullptr;
  bool _Moving = false;
  engine::Vector3 _Destination{0.0f, 0.0f, 0.0f};
  std::vector<ScopeAnimatorParameter> AnimatorParameters;
};

}  // namespace front_end
