#pragma once

// SocialViewController is the main hub's Social tab: a small tab container
// with the clubs teaser (tab 0) and the friends tab (tab 1), which it always
// opens on, and a locked third button. While it is shown the hub's wallet
// is hidden. Its hub tab button carries a red badge with the number of
// friend requests on the server (none at 0), refreshed at each
// presentation and on every pushed count while shown. Frame-loop only.

#include <memory>
#include <optional>
#include <string>

#include "metagame/clients/friends_client.h"
#include "platform/engine/weak.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/social/social_main_hub.h"
#include "ui/screens/social/social_view.h"

namespace social {

class SocialViewController final : public main_hub::TabBarViewController<SocialView>,
                                   public main_hub::IMainHubSocialTabViewController {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does). REQUIRES: the client is
  // set; the hub outlives the tab.
  SocialViewController(engine::World& world, const std::string& viewTemplate,
                       std::shared_ptr<metagame::IFriendsClient> friendsClient, ISocialMainHub& mainHub);

  void AddTab(main_hub::TabBarItemViewControllerPtr tab) { AddViewController(std::move(tab)); }
  void UpdateTabBadges();

  // ---- The screen ----
  void Present() override;
  void Dismiss() override;
  void Back() override {}

  // ---- The hub's tab ----
  std::string GetName() override;
  std::optional<engine::Sprite> GetIcon() override;
  void SetupTabItemView(main_hub::MainHubTabBarItemView* tabItemView) override;
  std::shared_ptr<main_hub::ITabBarViewController> TabBarViewController() const override { return tabBar_.lock(); }
  void SetTabBarViewController(std::weak_ptr<main_hub::ITabBarViewController> tabBar) override {
    tabBar_ = std::move(tabBar);
  }
  bool HasFocus() const override { return hasFocus_; }
  void SetHasFocus(bool hasFocus) override { hasFocus_ = hasFocus; }
  bool Presenting() const override { return framework::ViewController::Presenting(); }
  std::shared_ptr<framework::ViewController> ViewController() override { return shared_from_this(); }
  void TransitionExit(std::function<void()> onComplete) override {
    main_hub::TabBarViewController<SocialView>::TransitionExit(std::move(onComplete));
  }
  void SetParent(const std::shared_ptr<framework::ViewController>& parent) override { SetParentViewController(parent); }

 private:
  void SetBadge(int32_t count);
  std::weak_ptr<SocialViewController> Self();

  // Fixed after construction.
  std::shared_ptr<metagame::IFriendsClient> _friendsClient;
  ISocialMainHub& _mainHubVc;

  // Frame-loop state.
  engine::Weak<main_hub::MainHubTabBarItemView> _tabItemView;
  std::weak_ptr<main_hub::ITabBarViewController> tabBar_;
  bool hasFocus_ = false;
};

}  // namespace social
