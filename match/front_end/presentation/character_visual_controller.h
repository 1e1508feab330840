#pragma once

// CharacterVisualController drives a character's animator from its shared
// parameters: each frame it follows the parameters' current state, eases a
// blend value (up to 15 while moving, towards 0 otherwise, over a 0.2 s
// ramp restarted at every state change), writes the sideways and forward
// blend from the direction to the destination, and sends a one-frame action
// code on a state change: 3 dash, 1 catch, 2 throw (leaving the held disc
// wins over the new state's code), 0 otherwise. The same state again is no
// change. Parameters with fewer than three entries are skipped with a log.
// Frame-loop only.

#include "core/event.h"
#include "match/front_end/presentation/character_visual_parameters.h"
#include "platform/engine/component.h"

namespace engine {
class GameObject;
}

namespace front_end {

class CharacterVisualController final : public engine::Component {
 public:
  void SetAnimator() {
    if (_VisualParameters != nullptr) _VisualParameters->SetAnimator(_Animator);
  }
  void ShowChargedGauntlet(int /*currentEnergy*/) {}
  void ShowDash(engine::Vector3 /*direction*/) {}

  CharacterVisualParameters* _VisualParameters = nullptr;
  ui::Animator* _Animator = nullptr;
  engine::GameObject* Aim = nullptr;
  engine::Vector3 dir{0.0f, 0.0f, 0.0f};
  CharacterStatesEnum _CurrentState = CharacterStatesEnum::IDLE_STATE;
  CharacterStatesEnum _LastState = CharacterStatesEnum::IDLE_STATE;
  float blendTree = 0.0f;
  float blendTreeTime = 0.0f;
  core::Event<> _OnDash;
  core::Event<> _OnCatch;
  core::Event<> _OnThrow;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool warned_ = false;
};

}  // namespace front_end
