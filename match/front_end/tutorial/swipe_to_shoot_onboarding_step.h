#pragma once

// The swipe-to-shoot step of the in-match tutorial: the player shoots three
// times at an empty pitch (no bot, no goals detected, input on, only
// shooting allowed). Each shot of the local player counts, turns a marker on
// and starts the stopwatch (a running one keeps running); at the first fixed
// step more than 1.5 s after it, the stopwatch is reset and the ball goes
// back to the player at a kick-off, and the step finishes at the kick-off
// after the third shot, sending "OnboardingLearnToKick". Frame-loop only.

#include <optional>
#include <string>

#include "match/front_end/tutorial/onboarding.h"
#include "match/front_end/tutorial/score_marker_group_view.h"
#include "platform/engine/stopwatch.h"

namespace front_end {

class SwipeToShootOnboardingStepView final : public OnboardingStepView {
 public:
  static constexpr const char* kObjectiveId = "tutorial_swipe_to_shoot_objective";

  // Not owned; null: no markers.
  void SetScoreMarker(ScoreMarkerGroupView* marker) { _scoreMarker = marker; }
  // The objective text with `targetScore`, and that many markers.
  void InitializeMarker(int32_t targetScore);
  void IncrementScore();

 private:
  ScoreMarkerGroupView* _scoreMarker = nullptr;
};

class SwipeToShootOnboardingStep final : public OnboardingStep {
 public:
  static constexpr int32_t kRequiredScore = 3;
  static constexpr float kDelayBetweenShots = 1.5f;  // seconds from a shot to the next kick-off

  using OnboardingStep::OnboardingStep;

  void Initialize(Onboarding& onboarding) override;
  void UpdateStep() override;
  int32_t ShotsDone() const { return _shotsDone; }

 protected:
  void OnStepFinished() override;

 private:
  std::optional<engine::Stopwatch> _stopwatch;
  int32_t _shotsRequired = kRequiredScore;
  float _delayBetweenShots = kDelayBetweenShots;
  SwipeToShootOnboardingStepView* _view = nullptr;
  int32_t _shotsDone = 0;
  core::Subscription playerShot_;
};

// The objective text of `key` with one argument, or the key itself without a
// localization.
std::string LocalizedObjective(const Onboarding* onboarding, const std::string& key, int32_t argument);

}  // namespace front_end
