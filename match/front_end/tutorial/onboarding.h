#pragma once

// Onboarding drives the ten steps of the in-match tutorial. The match
// manager hands it the match once (Initialize): it builds the ten steps
// (step 5 by the remote flag EnableLearnToShootTargetTutorial, read then),
// starts at the tutorial cache's current step (a step outside 0 to 9 starts
// at 0, with a log), initialises the onboarding view's step views and hides
// all but the first, turns the match's barriers off, initialises the step
// and raises OnStepChange. NextStep moves on; past the last step it
// finishes once: the onboarding view hidden, "OnboardingFinish" sent,
// OnOnboardingCompleted raised (subscribers in subscription order). A
// NextStep after the finish does nothing. Completed reads the tutorial cache
// at every call; nothing is saved here. The driver holds the match by a
// weak handle, so it never reaches a match that is gone. Frame-loop only.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/event.h"
#include "match/front_end/tutorial/onboarding_step.h"
#include "match/front_end/tutorial/onboarding_view.h"
#include "match/simulation/kestrum_manager.h"
#include "match/simulation/onboarding.h"
#include "platform/engine/weak.h"

namespace metagame {
class IMetagameLocalization;
class ITutorialCacheReadonly;
class ITutorialClient;
}  // namespace metagame

namespace front_end {

class Onboarding final : public simulation::IOnboarding {
 public:
  static constexpr int32_t kStepCount = 10;

  // REQUIRES: every reference (and `localization` when given) outlives the
  // driver. Without a localization the texts that code sets show their keys.
  Onboarding(metagame::ITutorialCacheReadonly& tutorialCache, metagame::ITutorialClient& tutorialClient,
             const core::IRuntimeConfiguration& configuration, metagame::IMetagameLocalization* localization = nullptr);
  ~Onboarding() override;

  // ---- simulation::IOnboarding.
  bool Completed() const override;
  OnboardingStep* CurrentStep() const override { return CurrentStep_; }
  core::Event<simulation::IOnboardingStep&>& OnStepChange() override { return OnStepChange_; }
  core::Event<>& OnOnboardingCompleted() override { return OnOnboardingCompleted_; }
  void Initialize(simulation::KestrumManager& manager) override;
  void NextStep() override;

  int32_t CurrentStepIndex() const { return CurrentStepIndex_; }
  // True once the last step has finished.
  bool Finished() const { return finished_; }
  const std::vector<std::unique_ptr<OnboardingStep>>& Steps() const { return _steps; }
  // The match, or null before Initialize and once it is gone.
  simulation::KestrumManager* Manager() const { return Manager_.Get(); }
  // The manager's onboarding view, or null.
  OnboardingView* GetOnboardingView() const { return OnboardingView_.Get(); }
  const core::IRuntimeConfiguration& RuntimeConfiguration() const { return RuntimeConfiguration_; }
  metagame::IMetagameLocalization* Localization() const { return localization_; }

 private:
  void InitializeStepAndNotify();
  void InitializeStep(int32_t index);
  void FinishOnboarding();

  // Fixed after construction.
  metagame::ITutorialCacheReadonly& _tutorialCache;
  metagame::ITutorialClient& _tutorialClient;
  const core::IRuntimeConfiguration& RuntimeConfiguration_;
  metagame::IMetagameLocalization* localization_;

  // Frame-loop state.
  std::vector<std::unique_ptr<OnboardingStep>> _steps;
  engine::Weak<simulation::KestrumManager> Manager_;
  engine::Weak<OnboardingView> OnboardingView_;
  OnboardingStep* CurrentStep_ = nullptr;
  int32_t CurrentStepIndex_ = 0;
  bool finished_ = false;
  core::Event<simulation::IOnboardingStep&> OnStepChange_;
  core::Event<> OnOnboardingCompleted_;
};

template <class T>
T* OnboardingStep::GetView() const {
  OnboardingView* view = _onboarding ? _onboarding->GetOnboardingView() : nullptr;
  return view ? view->GetViewByType<T>() : nullptr;
}

template <class T>
void OnboardingStep::DisplayView() const {
  if (OnboardingView* view = _onboarding ? _onboarding->GetOnboardingView() : nullptr) view->DisplayViewByType<T>();
}

}  // namespace front_end
