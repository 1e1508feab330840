/*
 * Takes the steps from the factory once, then answers start-up's questions from the tutorial cache
 * without keeping any progress of its own.
 */
#include "ui/screens/onboarding/tutorial_flow.h"

#include "metagame/models/tutorial_utils.h"

namespace onboarding {

TutorialFlow::TutorialFlow(metagame::TutorialCache& tutorialCache, ITutorialStepFactory& factory)
    : _tutorialCache(tutorialCache),
      _stepsCollection(std::make_unique<metagame::TutorialStepCollection>(factory.CreateTutorialFlow())) {}

bool TutorialFlow::TriggerOnboardingFlow() const {
  if (_tutorialCache.IsOnboardingTutorial()) return true;
  // Reached only once onboarding is over, when the helper's own onboarding test fails too, so the
  // answer here is false.
  return ShouldDoGameplayStartupTutorial();
}

bool TutorialFlow::ShouldDoGameplayStartupTutorial() const {
  return _tutorialCache.IsOnboardingTutorial() &&
         !_tutorialCache.IsTutorialDone(metagame::TutorialUtils::kGameplayStartupTutorialId);
}

bool TutorialFlow::ExtraTutorialAvailable() const {
  return !_tutorialCache.IsTutorialDone(metagame::TutorialUtils::kChampionBadgeTutorialId);
}

}  // namespace onboarding
