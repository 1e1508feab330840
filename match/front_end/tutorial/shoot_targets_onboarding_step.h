#pragma once

// The target step of the in-match tutorial: the player scores five goals at
// the empty bot goal, each through the opening the current barrier leaves
// (sides, left, right, left, right). Every goal turns a marker on and shows
// the next barrier; the fifth finishes the step. The view shows one barrier
// of the match's barrier group at a time and hides them all when it first
// becomes active. Frame-loop only.

#include <array>
#include <cstdint>

#include "match/front_end/tutorial/score_marker_group_view.h"
#include "match/front_end/tutorial/shooting_onboarding_step.h"

namespace front_end {

class OnboardingBarriers;

class ShootTargetsOnboardingStepView final : public OnboardingStepView {
 public:
  static constexpr const char* kObjectiveStringId = "tutorial_fast_slow_shoot_objective";

  // Not owned; null: no markers.
  void SetScoreMarker(ScoreMarkerGroupView* marker) { _scoreMarker = marker; }
  // Not owned; null: the group on the match's barriers object.
  void SetBarriers(OnboardingBarriers* barriers) { barriers_ = barriers; }

  void StartStep(int32_t targetScore);
  void HideBarriers();
  void ShowLeftBarrier();
  void ShowRightBarrier();
  void ShowSidesBarrier();
  void IncrementScore();

 protected:
  void OnEnable() override;

 private:
  OnboardingBarriers* Barriers() const;
  void ShowBarrier(engine::GameObject* (OnboardingBarriers::*barrier)() const, const char* name);

  ScoreMarkerGroupView* _scoreMarker = nullptr;
  OnboardingBarriers* barriers_ = nullptr;
  bool activated_ = false;
};

class ShootTargetsOnboardingStep final : public ShootingOnboardingStep {
 public:
  using ShootingOnboardingStep::ShootingOnboardingStep;

  void Initialize(Onboarding& onboarding) override;
  int32_t GoalsScored() const override { return _goalsScored; }
  bool HasReachedTargetScore() const { return _goalsScored >= kTargetScore; }
  bool HasCompletedTutorialRequirements() const { return HasReachedTargetScore(); }

 protected:
  void OnGoal(const PlayerScoredGoalEvent& goal) override;

 private:
  void ShowTarget(int32_t goal);

  ShootTargetsOnboardingStepView* _view = nullptr;
  int32_t _goalsScored = 0;
  // The barrier shown for goal 0 to 4.
  std::array<void (ShootTargetsOnboardingStepView::*)(), kTargetScore> _showTargets{};
};

}  // namespace front_end
