#pragma once

// The metagame tutorial flow's step that plays the whole in-match tutorial.
// Its initialisation asks the match creator for the match of the
// gameplay-startup tutorial, handing it the step's completion, and presents
// the match's screen as the wireframe's root; the step completes when the
// match calls that completion back (later, when the match's flow is over).
// A match without a screen is not presented, with a log; the step then
// still completes when the creator calls back. Finishing does nothing of its
// own. Frame-loop only.

#include <functional>
#include <memory>

#include "match/front_end/match_factory.h"
#include "metagame/models/tutorial_step.h"
#include "metagame/models/tutorial_utils.h"

namespace framework {
class ISceneWireframe;
}  // namespace framework

namespace front_end {

class SoccerOnboardingTutorialStepBridge final : public metagame::TutorialStep {
 public:
  using MatchCreator = std::function<Match(metagame::Tutorials tutorial, std::function<void()> completion)>;

  // REQUIRES: `wireframe` outlives the step and the match's completion.
  SoccerOnboardingTutorialStepBridge(MatchCreator matchCreator, framework::ISceneWireframe& wireframe)
      : _matchCreator(std::move(matchCreator)), _wireframe(wireframe) {}
  ~SoccerOnboardingTutorialStepBridge() override;

 protected:
  void OnInitialize() override;
  void OnFinish() override {}

 private:
  const MatchCreator _matchCreator;
  framework::ISceneWireframe& _wireframe;
  // Shared with the completion handed out, which may outlive the step.
  std::shared_ptr<SoccerOnboardingTutorialStepBridge*> self_ =
      std::make_shared<SoccerOnboardingTutorialStepBridge*>(this);
};

}  // namespace front_end
