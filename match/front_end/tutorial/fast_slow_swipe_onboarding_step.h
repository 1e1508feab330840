#pragma once

// The fast-and-slow step of the in-match tutorial: the player scores five
// goals past the keeper bot and must have made at least one fast shot (a
// horizontal launch speed above 22). Each goal turns a marker on; from the
// fifth on, a goal without a fast shot so far shows a hint to swipe faster
// (after a slow shot) or slower, and the first goal after a fast shot
// finishes the step. The view hints at swipe length and time at every goal
// through its own subscription, which lasts as long as the view. Frame-loop
// only.

#include <cstdint>
#include <string>

#include "match/front_end/tutorial/onboarding_widgets.h"
#include "match/front_end/tutorial/score_marker_group_view.h"
#include "match/front_end/tutorial/shooting_onboarding_step.h"

namespace tuning {
class CheatsMenu;
}

namespace front_end {

class FastSlowSwipesOnboardingStepView final : public OnboardingStepView {
 public:
  static constexpr const char* kObjectiveStringId = "tutorial_fast_slow_shoot_objective";
  static constexpr const char* kShortSwipeStringId = "gameplay_hint_swipe_shorter";
  static constexpr const char* kLongSwipeStringId = "gameplay_hint_swipe_farther";
  static constexpr const char* kFastSwipeStringId = "gameplay_hint_swipe_time_faster";
  static constexpr const char* kDescriptionStringId = "tutorial_fast_slow_shoot_title";

  // Neither owned; null: no markers, respectively no hint line.
  void Setup(ScoreMarkerGroupView* scoreMarker, OnboardingMessage* message) {
    _scoreMarker = scoreMarker;
    _onboardingMessage = message;
  }

  void StartStep(int32_t targetScore);
  void InitializeMarker(int32_t targetScore);
  void IncrementScore();
  // The localized `message` in the hint line.
  void SendMessage(const std::string& message);

 private:
  void OnGoal(const PlayerScoredGoalEvent& goal);

  ScoreMarkerGroupView* _scoreMarker = nullptr;
  OnboardingMessage* _onboardingMessage = nullptr;
  bool _shortSwipeDone = false;
  bool _longSwipeDone = false;
  bool _fastSwipeDone = false;
  core::Subscription playerScored_;
};

class FastSlowSwipeOnboardingStep final : public ShootingOnboardingStep {
 public:
  static constexpr const char* kSwipeSlowerStringId = "tutorial_swipe_slower_hint";
  static constexpr const char* kSwipeFasterStringId = "tutorial_swipe_faster_hint";
  static constexpr float kFastShotVelocity = 22.0f;

  using ShootingOnboardingStep::ShootingOnboardingStep;

  void Initialize(Onboarding& onboarding) override;
  int32_t GoalsScored() const override { return _goalsScored; }
  bool HasReachedTargetScore() const { return _goalsScored >= _goalsRequired; }
  bool HasCompletedTutorialRequirements() const { return HasReachedTargetScore() && _fastShotDone; }
  bool SlowShotDone() const { return _slowShotDone; }
  bool FastShotDone() const { return _fastShotDone; }

  // The horizontal launch speed of a swipe of this length and duration (s).
  static float GetKickHorizontalVelocity(const tuning::CheatsMenu& cheats, float swipeLength, float swipeDuration);

 protected:
  void OnShot(const PlayerShotCompleteEvent& shot) override;
  void OnGoal(const PlayerScoredGoalEvent& goal) override;

 private:
  int32_t _goalsRequired = kTargetScore;
  int32_t _goalsScored = 0;
  bool _slowShotDone = false;
  bool _fastShotDone = false;
  FastSlowSwipesOnboardingStepView* _view = nullptr;
};

}  // namespace front_end
