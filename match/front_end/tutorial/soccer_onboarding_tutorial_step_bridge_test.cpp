#include "match/front_end/tutorial/soccer_onboarding_tutorial_step_bridge.h"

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
class RecordingWireframe final : public framework::ISceneWireframe {
 public:
  framework::ViewControllerPtr CurrentViewController() const override { return root; }
  std::shared_ptr<core::LoadProgressMap> LoadProgressMap() const override { return nullptr; }
  framework::View* Window() const override { return nullptr; }
  core::Event<>& PresentedLoading() override { return event_; }
  core::Event<>& DismissedLoading() override { return event_; }
  // True until the first controller is presented, since root starts out null.
  bool IsStarting() const override { return !root; }
  void SetAndroidInputHandler(std::shared_ptr<framework::IAndroidKeyInput>) override {}
  // The second argument, a callback, is dropped without being called, so the bridge cannot owe its
  // finish to it here.
  void PresentViewController(std::shared_ptr<framework::ViewController> controller, std::function<void()>) override {
    root = std::move(controller);
  }
  void SetActiveScene(const std::string&) override {}
  void SetActiveScene(engine::Scene*) override {}
  void Start(std::shared_ptr<core::LoadProgressMap>) override {}
  void Destroy() override {}
  void ShowMessage(const std::string&, std::function<void()>) override {}
  void PresentLoadingView(const std::string&) override {}
  void ShowProgressMessage(const std::string&) override {}
  void DismissLoading(const std::string&, std::function<void()>) override {}
  void AddLoadProgress(core::LoadProgressPtr) override {}
  void OnApplicationFocus(bool) override {}
  void OnApplicationPause(bool) override {}
  void ShowOnWindow(framework::IViewController&) override {}

  std::shared_ptr<framework::ViewController> root;

 private:
  core::Event<> event_;
};

TEST(SoccerOnboardingTutorialStepBridgeTest, PresentsTheMatchAndCompletesOnItsCallback) {
  RecordingWireframe wireframe;
  const auto screen = std::make_shared<MatchScreen>();
  std::function<void()> matchDone;
  std::vector<metagame::Tutorials> asked;
  // The factory captures the locals above by reference; they are declared before the bridge and so
  // outlive it.
  auto bridge = std::make_unique<SoccerOnboardingTutorialStepBridge>(
      [&](metagame::Tutorials tutorial, std::function<void()> completion) {
        asked.push_back(tutorial);
        // Kept rather than called, which leaves the tutorial open until the test ends it.
        matchDone = std::move(completion);
        return Match{screen, nullptr};
      },
      wireframe);
  int finished = 0;
  bridge->OnFinished([&] { ++finished; });
  bridge->Initialize();
  EXPECT_EQ(asked, std::vector<metagame::Tutorials>{metagame::Tutorials::GameplayStartupTutorial});
  EXPECT_EQ(wireframe.root, screen);
  EXPECT_EQ(finished, 0) << "not before the match's flow is over";
  matchDone();
  EXPECT_EQ(finished, 1);

  // The test's copy of the callback survives the bridge, so calling it shows whether it still
  // reaches the destroyed step or its finish handler.
  bridge.reset();
  matchDone();  // a late call after the step is gone reaches nothing
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace front_end
