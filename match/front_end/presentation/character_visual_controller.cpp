/*
 * Turns the shared state and destination into animator parameters, once per frame. Update computes
 * the blend from the current state, writes the movement entries, calls UpdateAnimator, and then
 * handles a state change by raising events and setting an action code. That order matters: a code
 * set at the end of one frame is there for the next frame's UpdateAnimator call and is cleared
 * right after it.
 */
#include "match/front_end/presentation/character_visual_controller.h"

#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

constexpr float kMovingBlend = 15.0f;
// The ramp of blendTreeTime to 1 takes 0.2 s.
constexpr float kRampPerSecond = 5.0f;

}  // namespace

void CharacterVisualController::OnEnable() {
  SetAnimator();
  engine::Transform& self = GetTransform();
  Aim = GetWorld().CreateGameObject("DestinyDir");
  Aim->GetTransform().SetPosition(self.Position());
  Aim->GetTransform().SetParent(&self, true);
  self.SetLocalPosition({0.0f, 0.0f, 0.0f});
  self.SetPosition(self.Position() - self.Up() * 0.2f);
}

void CharacterVisualController::Update() {
  if (_VisualParameters == nullptr) return;
  std::vector<ScopeAnimatorParameter>& entries = _VisualParameters->AnimatorParameters;
  // Entries 0, 1 and 2 are indexed below: the action code, the sideways blend and the forward
  // blend.
  if (entries.size() < 3) {
    if (!warned_)
      GetWorld().GetConsole().LogError("CharacterVisualController " + Name() +
                                       ": the parameters need at least three entries");
    warned_ = true;
    return;
  }
  _CurrentState = _VisualParameters->_CurrentState;
  if (_CurrentState == CharacterStatesEnum::MOVING_STATE) {
    // While moving, the blend is computed afresh from 0, so it follows the ramp directly; the
    // other branch starts from the current value and eases it down from wherever it was.
    blendTree = engine::mathf::Lerp(0.0f, kMovingBlend, blendTreeTime);
  } else {
    blendTree = engine::mathf::Lerp(blendTree, 0.0f, blendTreeTime);
  }

  engine::Transform& self = GetTransform();
  const engine::Vector3 aimEuler = Aim != nullptr ? Aim->GetTransform().EulerAngles() : engine::Vector3{};
  const engine::Quaternion r = engine::Quaternion::Euler(self.EulerAngles() - aimEuler);
  const engine::Vector3 v = r * engine::Vector3::Forward();
  const float d = (self.Position() - _VisualParameters->_Destination).Magnitude();
  // The direction has length 1, so the result grows with the square of the distance: 2 units away
  // gives length 4, and straight ahead at full blend entry 2 becomes 4 × 15 = 60.
  dir = v * (d * d);
  entries[1].FloatValue = -(dir.x * blendTree);
  entries[2].FloatValue = dir.z * blendTree;

  _VisualParameters->UpdateAnimator();
  if (entries[0].IntValue != 0) entries[0].IntValue = 0;

  if (_CurrentState == _LastState) {
    if (blendTreeTime <= 1.0f) blendTreeTime += kRampPerSecond * GetWorld().GetTime().DeltaTime();
    return;
  }
  switch (_CurrentState) {
    case CharacterStatesEnum::DASHING_STATE:
      _OnDash.Raise();
      entries[0].IntValue = 3;
      break;
    case CharacterStatesEnum::HOLDING_DISC_STATE:
      entries[0].IntValue = 1;
      _OnCatch.Raise();
      break;
    case CharacterStatesEnum::IDLE_STATE:
    case CharacterStatesEnum::MOVING_STATE:
      entries[0].IntValue = 0;
      break;
  }
  // Runs after the switch so that its code replaces the one just set. Going from holding to
  // dashing raises both _OnDash and _OnThrow, and the code ends as 2.
  if (_LastState == CharacterStatesEnum::HOLDING_DISC_STATE) {
    _OnThrow.Raise();
    entries[0].IntValue = 2;
  }
  blendTreeTime = 0.0f;
  // Updated last, because the throw check above still needs the state being left.
  _LastState = _CurrentState;
}

}  // namespace front_end
