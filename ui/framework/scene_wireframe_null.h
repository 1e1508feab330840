#pragma once

// NullSceneWireframe is the do-nothing ISceneWireframe: no controllers, no window, no progress map, never starting;
// its events accept subscribers and are never raised, and every call returns at once without running a completion.
// Test fakes derive from it and override what they watch.

#include "ui/framework/scene_wireframe.h"

namespace framework {

class NullSceneWireframe : public ISceneWireframe {
 public:
  ViewControllerPtr CurrentViewController() const override { return nullptr; }
  std::shared_ptr<core::LoadProgressMap> LoadProgressMap() const override { return nullptr; }
  View* Window() const override { return nullptr; }
  core::Event<>& PresentedLoading() override { return presented_loading_; }
  core::Event<>& DismissedLoading() override { return dismissed_loading_; }
  bool IsStarting() const override { return false; }
  void SetAndroidInputHandler(std::shared_ptr<IAndroidKeyInput>) override {}
  void PresentViewController(std::shared_ptr<ViewController>, std::function<void()>) override {}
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
  void ShowOnWindow(IViewController&) override {}

 private:
  core::Event<> presented_loading_;
  core::Event<> dismissed_loading_;
};

}  // namespace framework
