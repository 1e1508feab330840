/*
 * Wraps one scene wireframe and passes calls on to it, so screens can hold this object in place of
 * the inner one. It keeps no state beyond its two shared pointers: queries are answered by the
 * inner wireframe at the time of the call, and callbacks and shared pointers are moved through.
 * Destroy and DismissLoading also involve the connection handler, which must act before the inner
 * wireframe does.
 */
#include "ui/screens/shared/main_scene_wireframe.h"

#include <cassert>
#include <utility>

namespace shared {

MainSceneWireframe::MainSceneWireframe(std::shared_ptr<framework::ISceneWireframe> scene_wireframe,
                                       std::shared_ptr<IConnectionUIHandler> connection_handler)
    : scene_wireframe_(std::move(scene_wireframe)), connection_handler_(std::move(connection_handler)) {
  // The members are tested because the parameters are empty after the moves. The methods below use
  // both pointers without a check.
  assert(scene_wireframe_ && connection_handler_);
}

framework::ViewControllerPtr MainSceneWireframe::CurrentViewController() const {
  return scene_wireframe_->CurrentViewController();
}

std::shared_ptr<core::LoadProgressMap> MainSceneWireframe::LoadProgressMap() const {
  return scene_wireframe_->LoadProgressMap();
}

framework::View* MainSceneWireframe::Window() const { return scene_wireframe_->Window(); }

// Returns the inner wireframe's own event, so listeners added here and those added on the inner
// one share a single list.
core::Event<>& MainSceneWireframe::PresentedLoading() { return scene_wireframe_->PresentedLoading(); }

core::Event<>& MainSceneWireframe::DismissedLoading() { return scene_wireframe_->DismissedLoading(); }

bool MainSceneWireframe::IsStarting() const { return scene_wireframe_->IsStarting(); }

void MainSceneWireframe::SetAndroidInputHandler(std::shared_ptr<framework::IAndroidKeyInput> input_handler) {
  scene_wireframe_->SetAndroidInputHandler(std::move(input_handler));
}

void MainSceneWireframe::PresentViewController(std::shared_ptr<framework::ViewController> view_controller,
                                               std::function<void()> completion) {
  scene_wireframe_->PresentViewController(std::move(view_controller), std::move(completion));
}

void MainSceneWireframe::SetActiveScene(const std::string& scene_name) { scene_wireframe_->SetActiveScene(scene_name); }

void MainSceneWireframe::SetActiveScene(engine::Scene* scene) { scene_wireframe_->SetActiveScene(scene); }

void MainSceneWireframe::Start(std::shared_ptr<core::LoadProgressMap> progress_map) {
  scene_wireframe_->Start(std::move(progress_map));
}

void MainSceneWireframe::Destroy() {
  // The handler goes first so that its popup is closed while the scene root still exists.
  connection_handler_->Destroy();
  scene_wireframe_->Destroy();
}

void MainSceneWireframe::ShowMessage(const std::string& message, std::function<void()> callback) {
  scene_wireframe_->ShowMessage(message, std::move(callback));
}

void MainSceneWireframe::PresentLoadingView(const std::string& requester_id) {
  scene_wireframe_->PresentLoadingView(requester_id);
}

void MainSceneWireframe::ShowProgressMessage(const std::string& message) {
  scene_wireframe_->ShowProgressMessage(message);
}

void MainSceneWireframe::DismissLoading(const std::string& requester_id, std::function<void()> completion) {
  // Must come before the dismissal, since `completion` may run inside it: an error reported from
  // there for the same requester would otherwise lose its retry to this cancel.
  connection_handler_->CancelConnectionError(requester_id);
  scene_wireframe_->DismissLoading(requester_id, std::move(completion));
}

void MainSceneWireframe::AddLoadProgress(core::LoadProgressPtr load_progress) {
  scene_wireframe_->AddLoadProgress(std::move(load_progress));
}

void MainSceneWireframe::OnApplicationFocus(bool focus) { scene_wireframe_->OnApplicationFocus(focus); }

void MainSceneWireframe::OnApplicationPause(bool pause) { scene_wireframe_->OnApplicationPause(pause); }

void MainSceneWireframe::ShowOnWindow(framework::IViewController& view_controller) {
  scene_wireframe_->ShowOnWindow(view_controller);
}

}  // namespace shared
