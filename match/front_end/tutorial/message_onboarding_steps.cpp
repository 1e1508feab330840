/*
 * Counts each view's delay down and passes an accepted tap to the driver's current step.
 */
#include "match/front_end/tutorial/message_onboarding_steps.h"

#include "platform/engine/world.h"

namespace front_end {

void MessageOnboardingStepView::Update() { _timerInSeconds -= GetWorld().GetTime().DeltaTime(); }

void MessageOnboardingStepView::FinishDriverStep() {
  if (!_onboarding) return;
  if (OnboardingStep* step = _onboarding->CurrentStep()) step->FinishStep();
}

void MessageOnboardingStepView::NextStep() {
  if (TimerDone()) FinishDriverStep();
}

void ThirdOnboardingStepView::NextStep() {
  // The flag is set before the step finishes, so a repeated call returns here.
  if (!TimerDone() || _completed) return;
  _completed = true;
  FinishDriverStep();
}

}  // namespace front_end
