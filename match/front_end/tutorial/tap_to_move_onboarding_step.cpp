/*
 * Leads the player along a fixed list of points, with a marker in the world and, if configured, an
 * animated joystick hint. The step owns the progress and measures the distance at each update,
 * while the view owns the marker and the tween. Both read the same joystick setting, so the marker
 * template, the hint and the movement control agree. Initialize displays the view before using it,
 * and OnStepFinished has it drop the tween.
 */
#include "match/front_end/tutorial/tap_to_move_onboarding_step.h"

#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/player.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"

namespace front_end {

namespace {

bool UseJoystick(const Onboarding* onboarding) {
  return onboarding && onboarding->RuntimeConfiguration().RemoteConfig()->Gameplay().UseJoystick();
}

}  // namespace

void TapToMoveOnboardingStepView::StartStep() {
  const bool joystick = UseJoystick(_onboarding);
  const std::string& markerTemplate = joystick ? _joystickMoveMarker : _tapToMoveMarker;
  engine::GameObject* marker = GetWorld().Instantiate(markerTemplate);
  if (!marker) GetWorld().GetConsole().LogError("Move marker template '" + markerTemplate + "' builds nothing");
  // Without a marker the step still runs, since the marker methods check for null before they use
  // it.
  _targetDestinationInstance = marker;
  if (!joystick || !_onboardingJoystickAnimation) return;
  _onboardingJoystickAnimation->SetActive(true);
  // An earlier push has to end before the rest position is read; otherwise a point halfway along
  // it would be taken as rest and the object would drift.
  CleanUp();
  engine::Transform& transform = _onboardingJoystickAnimation->GetTransform();
  joystickRest_ = transform.LocalPosition();
  // Endless and back and forth: local y goes from rest to rest + 80 in 0.6 s and returns in
  // another 0.6 s.
  _joystickAnimation = ui::TweenLocalPosition(transform, joystickRest_ + kJoystickPush, kJoystickPushSeconds)
                           .SetLoops(-1, ui::LoopType::kYoyo);
}

void TapToMoveOnboardingStepView::CleanUp() {
  if (!_joystickAnimation) return;
  // An endless push has no last frame of its own: completed, it is back at rest.
  if (_joystickAnimation->IsActive() && _onboardingJoystickAnimation) {
    _onboardingJoystickAnimation->GetTransform().SetLocalPosition(joystickRest_);
  }
  _joystickAnimation->Kill();
  _joystickAnimation.reset();
}

void TapToMoveOnboardingStepView::MoveMarkerToPosition(engine::Vector3 position) {
  if (engine::GameObject* marker = Marker()) marker->GetTransform().SetPosition(position);
}

void TapToMoveOnboardingStepView::HideMarker() {
  if (engine::GameObject* marker = Marker()) marker->SetActive(false);
}

void TapToMoveOnboardingStepView::HideJoystickAnimation() {
  // Only hides the object; the tween stays until CleanUp, which also puts the object back at rest.
  if (_onboardingJoystickAnimation) _onboardingJoystickAnimation->SetActive(false);
}

void TapToMoveOnboardingStep::Initialize(Onboarding& onboarding) {
  OnboardingStep::Initialize(onboarding);
  DisplayView<TapToMoveOnboardingStepView>();
  _view = GetView<TapToMoveOnboardingStepView>();
  _currentGoToIndex = 0;
  _currentGoToPosition = kGoToPositions[0];
  SetSettings(simulation::OnboardingStepSettings::Builder()
                  .IdleBot()
                  .CheckForGoalOrOut()
                  .ForceOutOnBallPossession()
                  .ReturnBallToBotAfterGoalOrOut()
                  .EndlessMatch()
                  .EnablePlayerInput()
                  .DisableShooting()
                  .ShowMovementController(UseJoystick(&onboarding))
                  .Build());
  if (simulation::GameplayEventsExposer* events = Events()) {
    playerMoved_ = events->PlayerMoved.Subscribe([this](simulation::Player&) {
      if (_view) _view->HideJoystickAnimation();
    });
  }
  if (_view) _view->StartStep();
}

void TapToMoveOnboardingStep::UpdateStep() {
  simulation::KestrumManager* manager = Manager();
  simulation::Player* player = manager ? manager->player0 : nullptr;
  // Strictly closer counts, so exactly 2.25 away still waits. One call advances by one point at
  // most: the first two points are 4 apart, so a player midway, 2 from each, takes the first at
  // this step and the second at the next.
  if (!player || engine::Vector3::Distance(player->Position(), _currentGoToPosition) >= kMinDistanceToTarget) return;
  ++_currentGoToIndex;
  // After the third point the index is 3, one past the array, so the step ends before the lookup
  // below.
  if (_currentGoToIndex >= static_cast<int32_t>(kGoToPositions.size())) {
    if (_view) _view->HideMarker();
    FinishStep();
    return;
  }
  _currentGoToPosition = kGoToPositions[static_cast<size_t>(_currentGoToIndex)];
  if (_view) _view->MoveMarkerToPosition(_currentGoToPosition);
}

void TapToMoveOnboardingStep::OnStepFinished() {
  playerMoved_.Reset();
  if (_view) _view->CleanUp();
  SendEvent("OnboardingLearnToMove");
}

}  // namespace front_end
