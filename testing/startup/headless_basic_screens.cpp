/*
 * Registers the window template and the shared view builders in the world at construction, then
 * instantiates from them on request. The loading views it makes share one configuration and one
 * routine host, both owned by this factory.
 */
#include "testing/startup/headless_basic_screens.h"

#include <utility>

#include "core/config/remote_config.h"
#include "ui/screens/shared/loading_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace testing_startup {

HeadlessBasicScreens::HeadlessBasicScreens(engine::World& world, float force_completion_seconds, PopupMaker popups)
    : world_(world), routine_host_(world, "HeadlessScreensRoutines"), popups_(std::move(popups)) {
  world.RegisterTemplate(kWindowTemplate, [](engine::GameObject& root) {
    auto* view = root.AddComponent<framework::CanvasView>();
    view->SetCamera(root.AddComponent<engine::Camera>());
  });
  // Needed before CreateLoadingViewController, which builds its view by a shared builder name.
  shared::RegisterViewBuilders(world);
  auto record = std::make_shared<core::RemoteConfig>();
  // The time is set before the record is handed over, because the move leaves the local pointer
  // empty.
  record->SetLoadingForceCompletionTime(force_completion_seconds);
  configuration_.UpdateRemoteConfiguration(std::move(record));
}

framework::CanvasView* HeadlessBasicScreens::CreateWindow() {
  // Each call instantiates the template anew; the factory keeps no pointer to the window.
  return world_.Instantiate<framework::CanvasView>(kWindowTemplate);
}

std::shared_ptr<framework::ILoadingViewController> HeadlessBasicScreens::CreateLoadingViewController() {
  return std::make_shared<shared::LoadingViewController>(world_, shared::kLoadingViewBuilder, configuration_,
                                                         routine_host_);
}

}  // namespace testing_startup
