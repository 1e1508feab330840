/*
 * Ends a step and gives it access to the match through the driver. The lookups are made afresh at
 * every call and yield null once the match is gone, in which case SendEvent drops the event.
 */
#include "match/front_end/tutorial/onboarding_step.h"

#include "match/front_end/tutorial/onboarding.h"
#include "match/simulation/analytics_event_sender.h"
#include "match/simulation/kestrum_manager.h"

namespace front_end {

void OnboardingStep::FinishStep() {
  if (!_onboarding || _onboarding->Finished() || _onboarding->CurrentStep() != this) return;
  // Runs while this step is still current, so its closing work is done before NextStep initialises
  // the following one.
  OnStepFinished();
  _onboarding->NextStep();
}

simulation::KestrumManager* OnboardingStep::Manager() const { return _onboarding ? _onboarding->Manager() : nullptr; }

simulation::GameplayEventsExposer* OnboardingStep::Events() const {
  simulation::KestrumManager* manager = Manager();
  return manager ? manager->GetGameplayEventsExposer() : nullptr;
}

simulation::AnalyticsEventSender* OnboardingStep::Analytics() const {
  simulation::KestrumManager* manager = Manager();
  return manager ? simulation::AnalyticsEventSender::Instance(manager->GetWorld()) : nullptr;
}

void OnboardingStep::SendEvent(const std::string& eventName) const {
  if (simulation::AnalyticsEventSender* sender = Analytics()) sender->SendEvent(eventName);
}

}  // namespace front_end
