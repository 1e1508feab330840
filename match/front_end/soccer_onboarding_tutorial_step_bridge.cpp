/*
 * Connects a tutorial step to a match through a completion that may be called at any time, even
 * after the step is gone.
 */
#include "match/front_end/soccer_onboarding_tutorial_step_bridge.h"

#include "core/logging/logger.h"
#include "ui/framework/scene_wireframe.h"

namespace front_end {

// Clears the shared cell, so a completion that still reaches it finds null instead of a dead step.
SoccerOnboardingTutorialStepBridge::~SoccerOnboardingTutorialStepBridge() { *self_ = nullptr; }

void SoccerOnboardingTutorialStepBridge::OnInitialize() {
  std::weak_ptr<SoccerOnboardingTutorialStepBridge*> weak = self_;
  Match match = _matchCreator ? _matchCreator(metagame::Tutorials::GameplayStartupTutorial,
                                              [weak] {
                                                const auto self = weak.lock();
                                                if (self && *self) (*self)->CompleteTutorialStep();
                                              })
                              : Match{};
  // An empty creator yields an empty Match and ends here too.
  if (!match.ViewController) {
    core::Logger::LogError("The onboarding match has no screen to present");
    return;
  }
  _wireframe.PresentViewController(match.ViewController, nullptr);
}

}  // namespace front_end
