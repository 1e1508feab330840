/*
 * Runs a tutorial step in which the player scores a set number of goals with one barrier shown at
 * a time. Initialize prepares the view, the markers and the first barrier before shooting starts;
 * after that OnGoal drives the step, turning on a marker and changing the barrier for each counted
 * goal until the target is reached.
 */
#include "match/front_end/tutorial/shoot_targets_onboarding_step.h"

#include <string>

#include "match/front_end/tutorial/onboarding_barriers.h"
#include "match/front_end/tutorial/swipe_to_shoot_onboarding_step.h"
#include "match/simulation/kestrum_manager.h"
#include "platform/engine/world.h"

namespace front_end {

using View = ShootTargetsOnboardingStepView;

void View::OnEnable() {
  // Hides the barriers on the first enabling only; a later one would otherwise remove the barrier
  // in play.
  if (activated_) return;
  activated_ = true;
  HideBarriers();
}

void View::StartStep(int32_t targetScore) {
  const std::string objective = LocalizedObjective(_onboarding, kObjectiveStringId, targetScore);
  if (_scoreMarker) _scoreMarker->Initialize(targetScore, objective);
}

void View::IncrementScore() {
  if (_scoreMarker) _scoreMarker->IncrementScore();
}

OnboardingBarriers* View::Barriers() const {
  // A barrier set held by the view wins; otherwise it is looked up through the match on each call,
  // and any missing link gives null.
  if (barriers_) return barriers_;
  simulation::KestrumManager* manager = _onboarding ? _onboarding->Manager() : nullptr;
  engine::GameObject* group = manager ? manager->GetGameplay().onboardingBarriers : nullptr;
  return group ? group->GetComponent<OnboardingBarriers>() : nullptr;
}

void View::HideBarriers() {
  OnboardingBarriers* barriers = Barriers();
  engine::GameObject* root = barriers ? barriers->BarriersRoot() : nullptr;
  if (!root) return;
  engine::Transform& transform = root->GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) transform.GetChild(i).GetGameObject().SetActive(false);
}

void View::ShowBarrier(engine::GameObject* (OnboardingBarriers::*barrier)() const, const char* name) {
  // Runs before the target is checked, so a missing barrier leaves none showing rather than the
  // previous one.
  HideBarriers();
  OnboardingBarriers* barriers = Barriers();
  engine::GameObject* target = barriers ? (barriers->*barrier)() : nullptr;
  if (!target) {
    GetWorld().GetConsole().LogError(std::string("Onboarding barrier '") + name + "' is missing; not shown");
    return;
  }
  target->SetActive(true);
}

void View::ShowLeftBarrier() { ShowBarrier(&OnboardingBarriers::LeftBarrier, "left"); }
void View::ShowRightBarrier() { ShowBarrier(&OnboardingBarriers::RightBarrier, "right"); }
void View::ShowSidesBarrier() { ShowBarrier(&OnboardingBarriers::SidesBarrier, "sides"); }

void ShootTargetsOnboardingStep::Initialize(Onboarding& onboarding) {
  OnboardingStep::Initialize(onboarding);
  DisplayView<View>();
  _view = GetView<View>();
  SetSettings(ShootingSettings().NoBots().ShowBarriers().Build());
  if (_view) _view->StartStep(kTargetScore);
  // Must be filled before ShowTarget(0) and hold an entry for each goal below kTargetScore, since
  // ShowTarget indexes it unchecked.
  _showTargets = {&View::ShowSidesBarrier, &View::ShowLeftBarrier, &View::ShowRightBarrier, &View::ShowLeftBarrier,
                  &View::ShowRightBarrier};
  ShowTarget(0);
  StartShooting();
}

void ShootTargetsOnboardingStep::ShowTarget(int32_t goal) {
  if (_view && goal < kTargetScore) (_view->*_showTargets[static_cast<size_t>(goal)])();
}

void ShootTargetsOnboardingStep::OnGoal(const PlayerScoredGoalEvent& /*goal*/) {
  if (_goalsScored < kTargetScore) {
    ++_goalsScored;
    if (_view) _view->IncrementScore();
    // The count is also the index of the next barrier: after the first goal it is 1, the left one.
    // At the target nothing changes.
    ShowTarget(_goalsScored);
  }
  if (HasReachedTargetScore()) FinishStep();
}

}  // namespace front_end
