#pragma once

// BasicViewControllerFactory builds the four screens the client needs from
// its first frame on, before any login: the window canvas, the loading
// screen, the generic popup and the short-lived message. The entry object
// makes it once and it outlives every login. Each call builds a new
// controller (or window) with its own copy of the template; the caller owns
// it and destroys it. Frame-loop only.

#include <memory>
#include <string>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_wrapper.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "platform/engine/world.h"
#include "ui/framework/shared_screens.h"

namespace shared {

// The builders' names of the four templates.
struct BasicViewTemplates {
  std::string window;
  std::string loading;
  std::string popup;
  std::string message;

  // The shared window builder and the three builders the view bundle names
  // (throws as ViewBuilderOf for a template the bundle lacks).
  static BasicViewTemplates FromViews(const assets::IAssetBundleWrapper& views);
};

class BasicViewControllerFactory final : public framework::IBasicViewControllerFactory {
 public:
  // `audio_player` plays the popups' sounds (null: none); `configuration`
  // drives the loading screens. REQUIRES: the world and the configuration
  // outlive this object and every screen it builds.
  BasicViewControllerFactory(engine::World& world, BasicViewTemplates templates, core::CoroutineWrapper routine_host,
                             std::shared_ptr<const assets::MetagameAudioCollection::Player> audio_player,
                             const core::IRuntimeConfiguration& configuration);

  // Null for a window template that builds no canvas view.
  framework::CanvasView* CreateWindow() override;
  // The three throw std::invalid_argument as their controllers do for a
  // template that is unknown or lacks its view: a programming error.
  std::shared_ptr<framework::ILoadingViewController> CreateLoadingViewController() override;
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override;
  std::shared_ptr<framework::IShortLivedMessageViewController> CreateShortLivedMessage() override;

  const BasicViewTemplates& Templates() const { return templates_; }

 private:
  // Fixed after construction.
  engine::World& world_;
  const BasicViewTemplates templates_;
  const core::CoroutineWrapper routine_host_;
  const std::shared_ptr<const assets::MetagameAudioCollection::Player> audio_player_;
  const core::IRuntimeConfiguration& configuration_;
};

}  // namespace shared
