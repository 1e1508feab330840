#pragma once

// The hub's tabs (home, shop, locked shop, line-up, events, social) as the
// hub sees them: each has a label and an icon, and receives its hub tab
// button once, when it is added, to set badges and notifications on it. The
// shop tabs also scroll to their sections; `from_external_view` is true when
// the shop was not the shown tab at the moment of the request. Frame-loop
// only.

#include <optional>

#include "platform/engine/sprite.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"

namespace main_hub {

class MainHubTabBarItemView;

class IMainHubTabBarItem : public ITabBarItem {
 public:
  virtual std::optional<engine::Sprite> GetIcon() = 0;
};

class IMainHubTabBarItemViewController : public virtual ITabBarItemViewController, public IMainHubTabBarItem {
 public:
  // The tab's button; it may be destroyed before the tab (hold it weakly).
  virtual void SetupTabItemView(MainHubTabBarItemView* tab_item_view) = 0;
};

class IMainHubShopTabViewController : public virtual IMainHubTabBarItemViewController {
 public:
  virtual void ScrollToGems(bool from_external_view) = 0;
  virtual void ScrollToCoins(bool from_external_view) = 0;
  virtual void ScrollToMaxedCard(bool from_external_view) = 0;
  virtual void UpdateCells() = 0;
};

class IMainHubSocialTabViewController : public virtual IMainHubTabBarItemViewController {};

}  // namespace main_hub
