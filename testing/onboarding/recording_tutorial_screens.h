#pragma once

// Recording stand-ins of what the onboarding drives, writing one journal in
// call order: RecordingScreen, a screen without a view that notes its
// presentation, dismissal and destruction; RecordingTutorialScreenFactory,
// the tutorial actions' screen factory, making named recording hubs and the
// starter-character screen a test supplies; RecordingTutorialWireframe, the
// scene wireframe's loading requesters, active scenes and root screens (a
// new root replaces the old one as the real wireframe does: the old one's
// dismissal, the new one's presentation, the old one's destruction).
// Frame-loop only.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/onboarding/character_select_tutorial_view_controller.h"
#include "ui/screens/onboarding/tutorial_screen_factory.h"

namespace testing_onboarding {

using Journal = std::vector<std::string>;

class RecordingScreen final : public framework::ViewController {
 public:
  RecordingScreen(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

  void PresentImplementation() override { journal_.push_back(name_ + " presented"); }
  void DismissImplementation() override { journal_.push_back(name_ + " dismissed"); }
  void Present() override {}
  void Dismiss() override {}
  framework::View* View() override { return nullptr; }
  void Destroy() override { journal_.push_back(name_ + " destroyed"); }

  const std::string& Name() const { return name_; }

 private:
  const std::string name_;
  Journal& journal_;
};

class RecordingTutorialScreenFactory final : public onboarding::ITutorialScreenFactory {
 public:
  explicit RecordingTutorialScreenFactory(Journal& journal) : journal_(journal) {}

  // "main hub <n>", numbered from 1 across both kinds of hub.
  std::shared_ptr<framework::ViewController> CreateMainHubViewController() override;
  // "tutorial hub <n>"; its completion is kept in tutorialHubCompletions.
  std::shared_ptr<framework::ViewController> CreateTutorialMainHubViewController(
      std::function<void()> complete) override;
  // What characterSelect makes. REQUIRES: characterSelect is set.
  std::shared_ptr<onboarding::CharacterSelectTutorialViewController> CreateCharacterSelectTutorialViewController()
      override;

  // ---- Test hooks ----
  std::function<std::shared_ptr<onboarding::CharacterSelectTutorialViewController>()> characterSelect;
  std::vector<std::function<void()>> tutorialHubCompletions;
  std::vector<std::shared_ptr<framework::ViewController>> made;

 private:
  Journal& journal_;
};

class RecordingTutorialWireframe final : public framework::NullSceneWireframe {
 public:
  explicit RecordingTutorialWireframe(Journal& journal) : journal_(journal) {}

  // The root: this stand-in shows no loading controller.
  framework::ViewControllerPtr CurrentViewController() const override { return root; }
  framework::ViewControllerPtr RootViewController() const override { return root; }
  bool IsStarting() const override { return !root; }
  // "root <name>" for a recording screen, "root screen" otherwise.
  void PresentViewController(std::shared_ptr<framework::ViewController> view_controller,
                             std::function<void()> completion) override;
  // "active scene <name>"; the scene stand-in by name only.
  void SetActiveScene(const std::string& scene_name) override;
  void SetActiveScene(engine::Scene* scene) override;
  // "present loading <id>", "dismiss loading <id>"; `held` follows them.
  void PresentLoadingView(const std::string& requester_id) override;
  void DismissLoading(const std::string& requester_id, std::function<void()> completion) override;

  // ---- Test hooks ----
  std::shared_ptr<framework::ViewController> root;
  std::set<std::string> held;

 private:
  Journal& journal_;
};

}  // namespace testing_onboarding
