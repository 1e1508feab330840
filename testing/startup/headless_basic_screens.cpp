#include "testing/startup/headless_basic_screens.h"

#include <utility>

#include "ui/framework/loading_view_controller.h"

namespace testing_startup {

HeadlessBasicScreens::HeadlessBasicScreens(engine::World& world, float force_completion_seconds, PopupMaker popups)
    : world_(world), force_completion_seconds_(force_completion_seconds), popups_(std::move(popups)) {
  world.RegisterTemplate(kWindowTemplate, [](engine::GameObject& root) {
    auto* view = root.AddComponent<framework::CanvasView>();
    view->SetCamera(root.AddComponent<engine::Camera>());
  });
  world.RegisterTemplate(kLoadingTemplate, &framework::LoadingView::BuildTemplate);
}

framework::CanvasView* HeadlessBasicScreens::CreateWindow() {
  return world_.Instantiate<framework::CanvasView>(kWindowTemplate);
}

std::shared_ptr<framework::ILoadingViewController> HeadlessBasicScreens::CreateLoadingViewController() {
  return std::make_shared<framework::LoadingViewController>(world_, kLoadingTemplate, force_completion_seconds_);
}

}  // namespace testing_startup
