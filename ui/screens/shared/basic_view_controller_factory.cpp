/*
 * Turns four template names into live screens: the world instantiates the window directly, while
 * the loading screen, popup and message come wrapped in controllers that get the world and their
 * own template name. The names and collaborators are fixed at construction and no call changes
 * them, so calls may come in any order and number.
 */
#include "ui/screens/shared/basic_view_controller_factory.h"

#include <utility>

#include "ui/screens/shared/generic_popup_view_controller.h"
#include "ui/screens/shared/loading_view_controller.h"
#include "ui/screens/shared/short_lived_message_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace shared {

BasicViewTemplates BasicViewTemplates::FromViews(const assets::IAssetBundleWrapper& views) {
  // The window name is a shared constant and needs nothing from `views`. The order must match the
  // struct's fields: all four are strings, so a swapped pair would still compile.
  return {kWindowViewBuilder, ViewBuilderOf(views, kLoadingViewTemplate),
          ViewBuilderOf(views, kGenericPopupViewTemplate), ViewBuilderOf(views, kShortLivedMessageViewTemplate)};
}

BasicViewControllerFactory::BasicViewControllerFactory(
    engine::World& world, BasicViewTemplates templates, core::CoroutineWrapper routine_host,
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audio_player,
    const core::IRuntimeConfiguration& configuration)
    : world_(world),
      templates_(std::move(templates)),
      routine_host_(std::move(routine_host)),
      audio_player_(std::move(audio_player)),
      configuration_(configuration) {}

framework::CanvasView* BasicViewControllerFactory::CreateWindow() {
  return world_.Instantiate<framework::CanvasView>(templates_.window);
}

std::shared_ptr<framework::ILoadingViewController> BasicViewControllerFactory::CreateLoadingViewController() {
  // The controller shares the factory's configuration by reference, so it must not outlive it.
  return std::make_shared<LoadingViewController>(world_, templates_.loading, configuration_, routine_host_);
}

std::shared_ptr<framework::IGenericPopupViewController> BasicViewControllerFactory::CreateGenericPopupViewController() {
  return std::make_shared<GenericPopupViewController>(world_, templates_.popup, audio_player_);
}

std::shared_ptr<framework::IShortLivedMessageViewController> BasicViewControllerFactory::CreateShortLivedMessage() {
  return std::make_shared<ShortLivedMessageViewController>(world_, templates_.message);
}

}  // namespace shared
