/*
 * Builds the tutorial's steps in a fixed order and walks through them by index. Initialize
 * prepares the view and the barriers before it starts the first step; after that, each NextStep
 * either starts the following step or ends the tutorial. Starting a step goes through
 * InitializeStepAndNotify in both cases, so the view, the step and the subscribers are told in the
 * same order.
 */
#include "match/front_end/tutorial/onboarding.h"

#include <string>

#include "match/front_end/tutorial/bot_match_onboarding_step.h"
#include "match/front_end/tutorial/dive_mechanic_onboarding_step.h"
#include "match/front_end/tutorial/fast_slow_swipe_onboarding_step.h"
#include "match/front_end/tutorial/message_onboarding_steps.h"
#include "match/front_end/tutorial/shoot_targets_onboarding_step.h"
#include "match/front_end/tutorial/swipe_to_shoot_onboarding_step.h"
#include "match/front_end/tutorial/tap_to_move_onboarding_step.h"
#include "match/simulation/analytics_event_sender.h"
#include "match/simulation/barrier.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/tutorial_client.h"
#include "platform/engine/world.h"

namespace front_end {

using metagame::Tutorials;

Onboarding::Onboarding(metagame::ITutorialCacheReadonly& tutorialCache, metagame::ITutorialClient& tutorialClient,
                       const core::IRuntimeConfiguration& configuration, metagame::IMetagameLocalization* localization)
    : _tutorialCache(tutorialCache),
      _tutorialClient(tutorialClient),
      RuntimeConfiguration_(configuration),
      localization_(localization) {}

Onboarding::~Onboarding() = default;

bool Onboarding::Completed() const { return _tutorialCache.IsTutorialCompleted(Tutorials::GameplayStartupTutorial); }

void Onboarding::Initialize(simulation::KestrumManager& manager) {
  Manager_ = &manager;
  finished_ = false;
  metagame::ITutorialClient& c = _tutorialClient;
  const Tutorials id = Tutorials::GameplayStartupTutorial;
  // A step's place in this vector is the index used to look it up, so the pushes below must stay
  // in order and add up to kStepCount.
  _steps.clear();
  _steps.push_back(std::make_unique<WelcomeOnboardingStep>(c, id, 0));
  _steps.push_back(std::make_unique<HoldYourPhoneOnboardingStep>(c, id, 1));
  _steps.push_back(std::make_unique<FirstOnboardingStep>(c, id, 2));
  _steps.push_back(std::make_unique<SwipeToShootOnboardingStep>(c, id, 3));
  _steps.push_back(std::make_unique<ThirdOnboardingStep>(c, id, 4));
  // Either branch adds exactly one step numbered 5, which keeps the later steps at their indexes.
  if (RuntimeConfiguration_.RemoteConfig()->Gameplay().Onboarding().EnableLearnToShootTargetTutorial()) {
    _steps.push_back(std::make_unique<ShootTargetsOnboardingStep>(c, id, 5));
  } else {
    _steps.push_back(std::make_unique<FastSlowSwipeOnboardingStep>(c, id, 5));
  }
  _steps.push_back(std::make_unique<DiveMechanicOnboardingStep>(c, id, 6));
  _steps.push_back(std::make_unique<TapToMoveOnboardingStep>(c, id, 7));
  _steps.push_back(std::make_unique<ReadyToPlayOnboardingStep>(c, id, 8));
  _steps.push_back(std::make_unique<BotMatchOnboardingStep>(c, id, 9));

  int32_t index = _tutorialCache.GetCurrentTutorialStep();
  if (index < 0 || index >= kStepCount) {
    // A stored step the in-match tutorial does not have: play it from the start.
    manager.GetWorld().GetConsole().LogError("In-match tutorial step " + std::to_string(index) +
                                             " is outside 0 to 9; starting at step 0");
    index = 0;
  }
  CurrentStepIndex_ = index;

  engine::GameObject* viewObject = manager.GetGameplay().onboardingView;
  OnboardingView_ = viewObject ? viewObject->GetComponent<OnboardingView>() : nullptr;
  if (OnboardingView* view = GetOnboardingView()) {
    // A scene keeps the view inactive outside the tutorial.
    viewObject->SetActive(true);
    view->InitializeSteps(*this);
    // Hiding comes before the first step is initialised, because a step may show its own view then
    // and would lose it to a later hide.
    view->HideAllSteps();
  }
  for (simulation::Barrier* barrier : manager.barriers) {
    if (barrier) barrier->GetGameObject().SetActive(false);
  }
  InitializeStepAndNotify();
}

// The event goes out only after the step's Initialize, so subscribers that read its settings get
// the ones built there.
void Onboarding::InitializeStepAndNotify() {
  InitializeStep(CurrentStepIndex_);
  OnStepChange_.Raise(*CurrentStep_);
}

void Onboarding::InitializeStep(int32_t index) {
  CurrentStepIndex_ = index;
  // The current step is replaced before the view and the step are called, so both find the new one
  // through the driver. An index outside the vector throws here.
  CurrentStep_ = _steps.at(static_cast<size_t>(index)).get();
  if (OnboardingView* view = GetOnboardingView()) view->OnStepChange();
  CurrentStep_->Initialize(*this);
}

void Onboarding::NextStep() {
  if (finished_ || !CurrentStep_) return;
  // From index 8 this moves to 9; at 9, 10 < 10 fails and the tutorial finishes, with the index
  // left at 9.
  if (CurrentStepIndex_ + 1 < kStepCount) {
    CurrentStepIndex_ += 1;
    InitializeStepAndNotify();
  } else {
    FinishOnboarding();
  }
}

void Onboarding::FinishOnboarding() {
  // Set before the event is raised, so a subscriber that calls NextStep or FinishStep changes
  // nothing. The event is raised even when the match or its analytics sender is gone.
  finished_ = true;
  if (OnboardingView* view = GetOnboardingView()) view->GetGameObject().SetActive(false);
  if (simulation::KestrumManager* manager = Manager()) {
    if (simulation::AnalyticsEventSender* sender = simulation::AnalyticsEventSender::Instance(manager->GetWorld())) {
      sender->SendEvent("OnboardingFinish");
    }
  }
  OnOnboardingCompleted_.Raise();
}

}  // namespace front_end
