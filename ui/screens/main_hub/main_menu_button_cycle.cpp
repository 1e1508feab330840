#include "ui/screens/main_hub/main_menu_button_cycle.h"

#include "platform/ui/tween_shortcuts.h"

namespace main_hub {

MainMenuButtonCycle::MainMenuButtonCycle(ui::RectTransform* buttonTransform, engine::Vector3 startPosition,
                                         engine::Vector3 finalPosition, float hiddenDuration, float hidingDuration,
                                         float exposedDuration, float enteringDuration,
                                         MainMenuButtonCycleState initialState)
    : _buttonTransform(buttonTransform),
      _startPosition(startPosition),
      _finalPosition(finalPosition),
      _hiddenDuration(hiddenDuration),
      _hidingDuration(hidingDuration),
      _exposedDuration(exposedDuration),
      _enteringDuration(enteringDuration) {
  SetState(initialState);
}

void MainMenuButtonCycle::Update(float deltaSeconds) {
  _currentStateTimeLeft -= deltaSeconds;
  if (_currentStateTimeLeft <= 0.0f) SetState(GetNextState());
}

MainMenuButtonCycleState MainMenuButtonCycle::GetNextState(MainMenuButtonCycleState state) {
  switch (state) {
    case MainMenuButtonCycleState::Hidden:
      return MainMenuButtonCycleState::Entering;
    case MainMenuButtonCycleState::Entering:
    case MainMenuButtonCycleState::Null:
      return MainMenuButtonCycleState::Exposed;
    case MainMenuButtonCycleState::Exposed:
      return MainMenuButtonCycleState::Hiding;
    case MainMenuButtonCycleState::Hiding:
      return MainMenuButtonCycleState::Hidden;
  }
  return MainMenuButtonCycleState::Exposed;
}

float MainMenuButtonCycle::GetStateDuration(MainMenuButtonCycleState state) const {
  switch (state) {
    case MainMenuButtonCycleState::Hidden:
      return _hiddenDuration;
    case MainMenuButtonCycleState::Hiding:
      return _hidingDuration;
    case MainMenuButtonCycleState::Exposed:
      return _exposedDuration;
    case MainMenuButtonCycleState::Entering:
    case MainMenuButtonCycleState::Null:
      return _enteringDuration;
  }
  return _enteringDuration;
}

void MainMenuButtonCycle::SetState(MainMenuButtonCycleState state) {
  _currentState = state;
  _currentStateTimeLeft = GetStateDuration(state);
  StartAnimation();
}

void MainMenuButtonCycle::StartAnimation() {
  ui::RectTransform* button = _buttonTransform.Get();
  if (!button) return;
  engine::Transform& transform = button->GetTransform();
  if (_currentState == MainMenuButtonCycleState::Hiding) {
    transform.SetPosition(_finalPosition);
    ui::TweenPosition(transform, _startPosition, _hidingDuration);
  } else if (_currentState == MainMenuButtonCycleState::Entering) {
    transform.SetPosition(_startPosition);
    ui::TweenPosition(transform, _finalPosition, _enteringDuration);
  }
}

}  // namespace main_hub
