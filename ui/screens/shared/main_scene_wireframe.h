#pragma once

// MainSceneWireframe is the scene root every metagame screen of a login
// receives: every operation goes unchanged to the inner scene wireframe,
// except two that first tell the connection-error handler:
//   - Destroy: the handler's Destroy (its popup closes, later reports show
//     nothing), then the inner Destroy;
//   - DismissLoading: the handler's CancelConnectionError for that requester
//     (its work succeeded: its queued retries go and the attempts count
//     starts again), then the inner DismissLoading with the same arguments.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/scene_wireframe.h"
#include "ui/framework/shared_screens.h"
#include "ui/screens/shared/i_connection_ui_handler.h"

namespace shared {

class MainSceneWireframe final : public framework::ISceneWireframe, public framework::IOverlayMessageDisplayer {
 public:
  // REQUIRES: both are set.
  MainSceneWireframe(std::shared_ptr<framework::ISceneWireframe> scene_wireframe,
                     std::shared_ptr<IConnectionUIHandler> connection_handler);

  framework::ViewControllerPtr CurrentViewController() const override;
  framework::ViewControllerPtr RootViewController() const override { return scene_wireframe_->RootViewController(); }
  std::shared_ptr<core::LoadProgressMap> LoadProgressMap() const override;
  framework::View* Window() const override;
  core::Event<>& PresentedLoading() override;
  core::Event<>& DismissedLoading() override;
  bool IsStarting() const override;
  void SetAndroidInputHandler(std::shared_ptr<framework::IAndroidKeyInput> input_handler) override;
  void PresentViewController(std::shared_ptr<framework::ViewController> view_controller,
                             std::function<void()> completion) override;
  void SetActiveScene(const std::string& scene_name) override;
  void SetActiveScene(engine::Scene* scene) override;
  void Start(std::shared_ptr<core::LoadProgressMap> progress_map) override;
  void Destroy() override;
  void ShowMessage(const std::string& message, std::function<void()> callback) override;
  void PresentLoadingView(const std::string& requester_id) override;
  void ShowProgressMessage(const std::string& message) override;
  void DismissLoading(const std::string& requester_id, std::function<void()> completion) override;
  void AddLoadProgress(core::LoadProgressPtr load_progress) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void ShowOnWindow(framework::IViewController& view_controller) override;

  const std::shared_ptr<framework::ISceneWireframe>& SceneWireframe() const { return scene_wireframe_; }
  const std::shared_ptr<IConnectionUIHandler>& ConnectionHandler() const { return connection_handler_; }

 private:
  // Fixed after construction.
  const std::shared_ptr<framework::ISceneWireframe> scene_wireframe_;
  const std::shared_ptr<IConnectionUIHandler> connection_handler_;
};

}  // namespace shared
