#pragma once

// The tutorial driver as the match sees it: IOnboarding tells whether the
// tutorial is over, raises each step change and the completion, and is
// handed the manager once. OnboardingStepSettings is one step's switches.
// NullOnboarding is the driver of every match outside the tutorial: always
// completed, never raising. Frame-loop only.

#include <cstdint>

#include "core/event.h"

namespace simulation {

class KestrumManager;

struct OnboardingStepSettings {
  bool BotRequired = true;
  bool IgnorePossessionForceOut = false;
  bool ShowScorePanel = true;
  bool ShowStaminaBars = true;
  bool CheckForGoalOrOut = true;
  bool CheckForBallStuck = true;
  bool ReturnBallToPlayerAfterGoalOrOut = false;
  bool ReturnBallToBotAfterGoalOrOut = false;
  int32_t ScoreToFinishMatch = 5;
  bool BotStartWithBall = false;
  bool IsPlayerInputActive = true;
  bool ShowGoalTextOnGoal = true;
  bool ShowLeaveButton = true;
  bool DisableShooting = false;
  bool DisableMovement = false;
  bool DisableJump = false;
  bool DisableDefense = false;
  bool ShowMovementController = true;
  bool ShowBarriers = false;
};

class IOnboarding {
 public:
  virtual ~IOnboarding() = default;
  virtual bool Completed() const = 0;
  // The current step's settings. REQUIRES: not Completed().
  virtual const OnboardingStepSettings& CurrentStepSettings() const = 0;
  virtual core::Event<const OnboardingStepSettings&>& OnStepChange() = 0;
  virtual core::Event<>& OnOnboardingCompleted() = 0;
  // Creates the steps and resumes at the current one.
  virtual void Initialize(KestrumManager& manager) = 0;
  // Called once per fixed step while the tutorial runs.
  virtual void UpdateStep() = 0;
};

class NullOnboarding final : public IOnboarding {
 public:
  bool Completed() const override { return true; }
  const OnboardingStepSettings& CurrentStepSettings() const override { return settings_; }
  core::Event<const OnboardingStepSettings&>& OnStepChange() override { return step_change_; }
  core::Event<>& OnOnboardingCompleted() override { return completed_; }
  void Initialize(KestrumManager&) override {}
  void UpdateStep() override {}

 private:
  OnboardingStepSettings settings_;
  core::Event<const OnboardingStepSettings&> step_change_;
  core::Event<> completed_;
};

}  // namespace simulation
