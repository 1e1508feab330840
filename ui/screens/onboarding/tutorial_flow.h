#pragma once

// The tutorial flow is start-up's one handle on the onboarding and the later
// feature tutorial. TutorialFlow asks its step factory once, at
// construction, for the ordered steps (fixed from then on) and runs them one
// at a time through a TutorialStepCollection it owns. Its three flags read
// the tutorial cache at each call, so they follow progress made after the
// flow was built. Advancing is re-entrant: a step that completes inside its
// own initialization finishes and initializes the next one before its own
// after-initialize actions run. NullTutorialFlow does nothing and answers
// false. Frame-loop only.

#include <memory>
#include <vector>

#include "metagame/caches/tutorial_cache.h"
#include "metagame/models/tutorial_step.h"
#include "metagame/models/tutorial_step_collection.h"

namespace onboarding {

// Builds the steps of one login's flow from the progress it finds.
class ITutorialStepFactory {
 public:
  virtual ~ITutorialStepFactory() = default;
  virtual std::vector<std::shared_ptr<metagame::TutorialStep>> CreateTutorialFlow() = 0;
};

class ITutorialFlow {
 public:
  virtual ~ITutorialFlow() = default;
  // Advances the steps once: the first call initializes the first step.
  virtual void Start() = 0;
  // Tells the running step it is destroyed; nothing once every step finished.
  virtual void Destroy() = 0;
  virtual bool ShouldWarmUpOnboardingShaders() const = 0;
  virtual bool TriggerOnboardingFlow() const = 0;
  virtual bool TriggerExtraFeatureTutorialFlow() const = 0;
};

class NullTutorialFlow final : public ITutorialFlow {
 public:
  void Start() override {}
  void Destroy() override {}
  bool ShouldWarmUpOnboardingShaders() const override { return false; }
  bool TriggerOnboardingFlow() const override { return false; }
  bool TriggerExtraFeatureTutorialFlow() const override { return false; }
};

class TutorialFlow final : public ITutorialFlow {
 public:
  // Calls factory.CreateTutorialFlow() once; nothing runs yet. REQUIRES: the
  // cache outlives the flow; the factory returns no null step.
  TutorialFlow(metagame::TutorialCache& tutorialCache, ITutorialStepFactory& factory);

  // A second call while a step runs advances as that step's completion
  // would; after the last step, nothing. Nothing for an empty array.
  void Start() override { _stepsCollection->NextTutorial(); }
  void Destroy() override { _stepsCollection->Destroy(); }
  // While onboarding is unfinished and "gameplay_startup_tutorial" is not done.
  bool ShouldWarmUpOnboardingShaders() const override { return ShouldDoGameplayStartupTutorial(); }
  // Exactly while onboarding is unfinished.
  bool TriggerOnboardingFlow() const override;
  // While "champion_badge_tutorial" is not done, whatever the onboarding.
  bool TriggerExtraFeatureTutorialFlow() const override { return ExtraTutorialAvailable(); }

  // ---- Test hooks ----
  const metagame::TutorialStepCollection& Steps() const { return *_stepsCollection; }

 private:
  bool ShouldDoGameplayStartupTutorial() const;
  bool ExtraTutorialAvailable() const;

  // Fixed after construction.
  metagame::TutorialCache& _tutorialCache;
  // Its steps call back into it, so it never moves.
  const std::unique_ptr<metagame::TutorialStepCollection> _stepsCollection;
};

}  // namespace onboarding
