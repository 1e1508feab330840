#pragma once

// MainHubModalViewController<TView> is a queued modal screen
// (framework::ModalViewController) that silences taps on notification
// banners while it is presented: Present installs a new do-nothing click
// behaviour, Dismiss restores the one it replaced (the banner handler's one
// level of memory: two nested modal screens leave the first one's do-nothing
// behaviour in force). Subclasses that replace Present or Dismiss call these.
// Frame-loop only.

#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/notification_banner_handler.h"

namespace main_hub {

template <typename TView>
class MainHubModalViewController : public framework::ModalViewController<TView> {
 public:
  void Present() override {
    _bannerHandler.SetNotificationClickBehaviour(std::make_shared<NullNotificationClickBehaviour>());
  }
  void Dismiss() override { _bannerHandler.RestorePreviousNotificationClickBehaviour(); }

 protected:
  // Builds the view from its template (throws as the base does).
  // REQUIRES: `banner_handler` outlives this screen.
  MainHubModalViewController(engine::World& world, const std::string& view_template,
                             INotificationBannerHandler& banner_handler)
      : framework::ModalViewController<TView>(world, view_template), _bannerHandler(banner_handler) {}

 private:
  // Fixed after construction.
  INotificationBannerHandler& _bannerHandler;
};

}  // namespace main_hub
