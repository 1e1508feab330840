/*
 * Checks the step bridge against a fake match creator and a recording wireframe, with no real
 * match. The creator keeps the completion it receives, so the test decides when the match ends and
 * can call it again after the step is destroyed.
 */
#include "match/front_end/soccer_onboarding_tutorial_step_bridge.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/framework/scene_wireframe.h"

namespace front_end {
namespace {

// A screen that shows nothing.
class MatchScreen final : public framework::ViewController {
 public:
  void PresentImplementation() override {}
  void DismissImplementation() override {}
  void Present() override {}
  void Dismiss() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override {}
};

// Records what the bridge presents; everything else does nothing.
class RecordingWireframe final : public framework::NullSceneWireframe {
 public:
  framework::ViewControllerPtr CurrentViewController() const override { return root; }
  // Counts as starting until a controller has been presented.
  bool IsStarting() const override { return !root; }
  void PresentViewController(std::shared_ptr<framework::ViewController> controller, std::function<void()>) override {
    // The last controller presented wins; the completion argument is ignored.
    root = std::move(controller);
  }

  std::shared_ptr<framework::ViewController> root;
};

TEST(SoccerOnboardingTutorialStepBridgeTest, PresentsTheMatchAndCompletesOnItsCallback) {
  RecordingWireframe wireframe;
  const auto screen = std::make_shared<MatchScreen>();
  std::function<void()> matchDone;
  std::vector<metagame::Tutorials> asked;
  auto bridge = std::make_unique<SoccerOnboardingTutorialStepBridge>(
      [&](metagame::Tutorials tutorial, std::function<void()> completion) {
        asked.push_back(tutorial);
        // Stored rather than called, so the state before the match ends can be checked.
        matchDone = std::move(completion);
        return Match{screen, {}};
      },
      wireframe);
  int finished = 0;
  bridge->OnFinished([&] { ++finished; });
  bridge->Initialize();
  // Comparing the whole list also proves that the creator was asked exactly once.
  EXPECT_EQ(asked, std::vector<metagame::Tutorials>{metagame::Tutorials::GameplayStartupTutorial});
  EXPECT_EQ(wireframe.root, screen);
  EXPECT_EQ(finished, 0) << "not before the match's flow is over";
  matchDone();
  EXPECT_EQ(finished, 1);

  // Destroys the step while matchDone still holds its completion, so the count must stay at 1.
  bridge.reset();
  matchDone();  // a late call after the step is gone reaches nothing
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace front_end
