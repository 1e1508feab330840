/*
 * Copies the configured values to the animator: the list walk passes each entry on, and the
 * entry's type picks the matching setter.
 */
#include "match/front_end/presentation/character_visual_parameters.h"

#include "platform/ui/animation_player.h"

namespace front_end {

void ScopeAnimatorParameter::UpdateAnimator(ui::Animator& animator) const {
  switch (type) {
    case ParameterType::Float:
      animator.SetFloat(Name, FloatValue);
      break;
    case ParameterType::Int:
      animator.SetInteger(Name, IntValue);
      break;
    case ParameterType::Bool:
      animator.SetBool(Name, BoolValue);
      break;
    // An entry stores no value for a trigger, and firing one here would repeat it on every write.
    case ParameterType::Trigger:
      break;
  }
}

void CharacterVisualParameters::UpdateAnimator() const {
  if (_Animator == nullptr) return;
  for (const ScopeAnimatorParameter& parameter : AnimatorParameters) parameter.UpdateAnimator(*_Animator);
}

}  // namespace front_end
