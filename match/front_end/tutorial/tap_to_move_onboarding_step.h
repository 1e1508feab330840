#pragma once

// The moving step of the in-match tutorial: the player walks to three
// marked points in turn, (-4, 0, -3.35), (0, 0, -3.35) and (0, 0, -8.92),
// by tapping on the pitch or, when the remote configuration turns the
// joystick on, with the joystick. A point counts once the local player is
// closer than 2.25 to it; the marker then moves to the next point, and
// after the third it is hidden and the step finishes, sending
// "OnboardingLearnToMove". The bot stands still; only shooting is off. The
// view makes the marker from the joystick or the tap template where the
// template places it; with the joystick it shows the joystick animation,
// its object pushed out and back without end, hides it at the first move
// and, at the step's finish, completes the push (the object back where it
// rests) and drops it. Frame-loop only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/event.h"
#include "match/front_end/tutorial/onboarding.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/tween.h"

namespace front_end {

class TapToMoveOnboardingStepView final : public OnboardingStepView {
 public:
  // The joystick animation's push: how far its object moves (local units) and how long one way takes.
  static constexpr engine::Vector3 kJoystickPush{0.0f, 80.0f, 0.0f};
  static constexpr float kJoystickPushSeconds = 0.6f;

  // The world templates of the two markers and the joystick animation
  // object (not owned; null: none).
  void Setup(std::string tapToMoveMarker, std::string joystickMoveMarker, engine::GameObject* joystickAnimation) {
    _tapToMoveMarker = std::move(tapToMoveMarker);
    _joystickMoveMarker = std::move(joystickMoveMarker);
    _onboardingJoystickAnimation = joystickAnimation;
  }

  // Makes the marker (a template that builds nothing is logged) and, with
  // the joystick on, shows the joystick animation and starts its push.
  void StartStep();
  void MoveMarkerToPosition(engine::Vector3 position);
  void HideMarker();
  void HideJoystickAnimation();
  // Completes and drops the joystick animation's push, when there is one.
  void CleanUp();

  // The marker made by StartStep, or null.
  engine::GameObject* Marker() const { return _targetDestinationInstance.Get(); }
  // The running push of the joystick animation, or none.
  const std::optional<ui::Tween>& JoystickAnimation() const { return _joystickAnimation; }

 private:
  std::string _tapToMoveMarker;
  std::string _joystickMoveMarker;
  engine::GameObject* _onboardingJoystickAnimation = nullptr;
  engine::Weak<engine::GameObject> _targetDestinationInstance;
  std::optional<ui::Tween> _joystickAnimation;
  // Where the animation's object rests, taken when the push starts.
  engine::Vector3 joystickRest_;
};

class TapToMoveOnboardingStep final : public OnboardingStep {
 public:
  static constexpr float kMinDistanceToTarget = 2.25f;
  static constexpr std::array<engine::Vector3, 3> kGoToPositions{
      engine::Vector3{-4.0f, 0.0f, -3.35f}, engine::Vector3{0.0f, 0.0f, -3.35f}, engine::Vector3{0.0f, 0.0f, -8.92f}};

  using OnboardingStep::OnboardingStep;

  void Initialize(Onboarding& onboarding) override;
  void UpdateStep() override;

  int32_t CurrentGoToIndex() const { return _currentGoToIndex; }
  engine::Vector3 CurrentGoToPosition() const { return _currentGoToPosition; }

 protected:
  void OnStepFinished() override;

 private:
  TapToMoveOnboardingStepView* _view = nullptr;
  engine::Vector3 _currentGoToPosition = kGoToPositions[0];
  int32_t _currentGoToIndex = 0;
  core::Subscription playerMoved_;
};

}  // namespace front_end
