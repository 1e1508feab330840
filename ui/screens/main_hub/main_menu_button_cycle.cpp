/*
 * Runs a timed state machine in which two of the states also play a position tween. The
 * constructor and Update both enter a state through SetState, which records it, refills the timer
 * and lets StartAnimation pick the slide. Timer and tween run apart: Update counts down the
 * caller's seconds and never asks whether a slide has finished.
 */
#include "ui/screens/main_hub/main_menu_button_cycle.h"

#include "platform/ui/tween_shortcuts.h"

namespace main_hub {

namespace {

// Puts the button at `from` and slides it to `to`: a kept tween (whose start
// was read at `from`) restarts instead of a new one being made.
void Slide(ui::Tween& tween, engine::Transform& transform, engine::Vector3 from, engine::Vector3 to, float duration) {
  transform.SetPosition(from);
  if (tween.IsActive()) {
    tween.Restart();
  } else {
    // Auto-kill is off so that the finished tween stays active and the branch above can restart
    // it. A restart ignores `to` and `duration`, so each handle must be given the same values
    // every time.
    tween = ui::TweenPosition(transform, to, duration).SetAutoKill(false);
  }
}

// A slide still running ends as it would have; a finished one goes now.
void Release(ui::Tween& tween) {
  // The handle is inactive when its slide has never run, as for a cycle destroyed in its first
  // Exposed state.
  if (!tween.IsActive()) return;
  if (tween.IsComplete()) {
    tween.Kill();
  } else {
    tween.SetAutoKill(true);
  }
}

}  // namespace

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
  // Starting in Hiding or Entering moves the button at once, inside the constructor.
  SetState(initialState);
}

MainMenuButtonCycle::~MainMenuButtonCycle() {
  Release(_hiding);
  Release(_entering);
}

void MainMenuButtonCycle::Update(float deltaSeconds) {
  _currentStateTimeLeft -= deltaSeconds;
  // Reaching exactly zero ends the state too: 0.5 s left minus 0.5 s moves on.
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
  // Reached only by a value outside the enumerators.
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
  // Must be set before StartAnimation, which reads it to choose the slide.
  _currentState = state;
  _currentStateTimeLeft = GetStateDuration(state);
  StartAnimation();
}

void MainMenuButtonCycle::StartAnimation() {
  ui::RectTransform* button = _buttonTransform.Get();
  // State and timer are already set here, so the cycle goes on without a button.
  if (!button) return;
  engine::Transform& transform = button->GetTransform();
  // The other states leave the button where it stands: a cycle started in Hidden does not place it
  // until Entering.
  if (_currentState == MainMenuButtonCycleState::Hiding) {
    Slide(_hiding, transform, _finalPosition, _startPosition, _hidingDuration);
  } else if (_currentState == MainMenuButtonCycleState::Entering) {
    Slide(_entering, transform, _startPosition, _finalPosition, _enteringDuration);
  }
}

}  // namespace main_hub
