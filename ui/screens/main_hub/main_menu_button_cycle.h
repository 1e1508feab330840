#pragma once

// MainMenuButtonCycle slides a home-tab button in and out for ever: Hidden
// -> Entering -> Exposed -> Hiding -> Hidden, each state for its own
// duration (Null, a start state, lasts the entering time and leads to
// Exposed). Entering moves the button from the start to the final world
// position, Hiding back, each over its state's duration with the tween
// library's default easing. An Update that ends a state moves exactly one
// state on with its full duration: any overshoot is dropped. A destroyed
// button is left alone. Its owner calls Update every frame. Frame-loop only.

#include <cstdint>

#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween.h"

namespace main_hub {

enum class MainMenuButtonCycleState : int32_t {
  Hidden = 0,
  Hiding = 1,
  Exposed = 2,
  Entering = 3,
  Null = 4,
};

class MainMenuButtonCycle {
 public:
  // Starts `initialState` with its full duration and its animation. Durations in seconds.
  MainMenuButtonCycle(ui::RectTransform* buttonTransform, engine::Vector3 startPosition, engine::Vector3 finalPosition,
                      float hiddenDuration, float hidingDuration, float exposedDuration, float enteringDuration,
                      MainMenuButtonCycleState initialState);
  ~MainMenuButtonCycle();
  MainMenuButtonCycle(const MainMenuButtonCycle&) = delete;
  MainMenuButtonCycle& operator=(const MainMenuButtonCycle&) = delete;

  void Update(float deltaSeconds);
  MainMenuButtonCycleState GetNextState() const { return GetNextState(_currentState); }
  static MainMenuButtonCycleState GetNextState(MainMenuButtonCycleState state);
  float GetStateDuration(MainMenuButtonCycleState state) const;
  float GetCurrentStateDuration() const { return GetStateDuration(_currentState); }

  MainMenuButtonCycleState CurrentState() const { return _currentState; }
  float CurrentStateTimeLeft() const { return _currentStateTimeLeft; }

 private:
  void SetState(MainMenuButtonCycleState state);
  void StartAnimation();

  // Fixed after construction.
  const engine::Weak<ui::RectTransform> _buttonTransform;
  const engine::Vector3 _startPosition;
  const engine::Vector3 _finalPosition;
  const float _hiddenDuration;
  const float _hidingDuration;
  const float _exposedDuration;
  const float _enteringDuration;
  // Frame-loop state.
  MainMenuButtonCycleState _currentState = MainMenuButtonCycleState::Null;
  float _currentStateTimeLeft = 0.0f;
  // Each slide's tween, made at its first run and restarted after, so that a
  // steady cycle allocates nothing.
  ui::Tween _hiding;
  ui::Tween _entering;
};

}  // namespace main_hub
