#pragma once

// Stand-ins for the scoring, defending and moving steps of the in-match
// tutorial (steps 5 to 7) and their views, so that the driver holds all ten
// steps: each shows its own view, freezes the match like a message step and
// ends only when FinishStep is called. Their play is still to be built.
// Frame-loop only.

#include "match/front_end/tutorial/onboarding.h"

namespace front_end {

class ShootTargetsOnboardingStepView final : public OnboardingStepView {};
class FastSlowSwipesOnboardingStepView final : public OnboardingStepView {};
class DiveMechanicOnboardingStepView final : public OnboardingStepView {};
class TapToMoveOnboardingStepView final : public OnboardingStepView {};

template <class View>
class PracticeOnboardingStep : public OnboardingStep {
 public:
  using OnboardingStep::OnboardingStep;
  void Initialize(Onboarding& onboarding) override {
    OnboardingStep::Initialize(onboarding);
    DisplayView<View>();
    SetSettings(simulation::OnboardingStepSettings::Builder().DisableGameplay().Build());
  }

 protected:
  void OnStepFinished() override {}
};

class ShootTargetsOnboardingStep final : public PracticeOnboardingStep<ShootTargetsOnboardingStepView> {
 public:
  using PracticeOnboardingStep::PracticeOnboardingStep;
};
class FastSlowSwipeOnboardingStep final : public PracticeOnboardingStep<FastSlowSwipesOnboardingStepView> {
 public:
  using PracticeOnboardingStep::PracticeOnboardingStep;
};
class DiveMechanicOnboardingStep final : public PracticeOnboardingStep<DiveMechanicOnboardingStepView> {
 public:
  using PracticeOnboardingStep::PracticeOnboardingStep;
};
class TapToMoveOnboardingStep final : public PracticeOnboardingStep<TapToMoveOnboardingStepView> {
 public:
  using PracticeOnboardingStep::PracticeOnboardingStep;
};

}  // namespace front_end
