#pragma once

// ShootingOnboardingStep is the common part of the two scoring steps of the
// in-match tutorial (the target step and the fast-and-slow step). It plays
// the kick-off with the local player on the ball and then moves the player
// to three quarters of its half's depth (also after every kick-off the
// match makes), reports shot statistics from the second shot on, makes a
// new kick-off when the player is without the ball 2.5 s after a shot or
// when the second player fetches it, and on finish unsubscribes and sends
// "OnboardingLearnToMakeGoals". Subclasses count goals. Frame-loop only.

#include <cstdint>
#include <optional>

#include "core/event.h"
#include "match/front_end/input/in_match_events.h"
#include "match/front_end/tutorial/onboarding.h"
#include "platform/engine/stopwatch.h"

namespace front_end {

class ShootingOnboardingStep : public OnboardingStep {
 public:
  static constexpr int32_t kTargetScore = 5;
  static constexpr int64_t kStuckBallMilliseconds = 2500;
  static constexpr float kPlayerDepthRatio = 0.75f;

  using OnboardingStep::OnboardingStep;

  void UpdateStep() override;
  int32_t AmountShots() const { return _amountShots; }
  virtual int32_t GoalsScored() const = 0;

 protected:
  // Goals and outs detected, the ball back at once, force-out ignored, an
  // endless match, only shooting allowed, input on.
  static simulation::OnboardingStepSettings::Builder ShootingSettings();

  // Subscribes the handlers (the subclass's goal handler among them) and
  // makes the kick-off reset. Call at the end of Initialize.
  void StartShooting();
  virtual void OnShot(const PlayerShotCompleteEvent& /*shot*/) {}
  virtual void OnGoal(const PlayerScoredGoalEvent& goal) = 0;
  void OnStepFinished() override;

 private:
  void ResetPlayerPosition();
  void RelocatePlayer();

  int32_t _amountShots = 0;
  std::optional<engine::Stopwatch> _shotWatch;
  core::Subscription playerScored_;
  core::Subscription playerFetched_;
  core::Subscription playerShot_;
  core::Subscription afterReset_;
};

}  // namespace front_end
