#pragma once

// The tabs of the profile hub (profile, match history, settings) as the hub
// sees them: each has a label and an icon and receives its tab button once,
// when it is added. Frame-loop only.

#include <optional>

#include "platform/engine/sprite.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"

namespace social {

class ProfileMenuTabBarItemView;

class IProfileMenuTabBarItem : public main_hub::ITabBarItem {
 public:
  virtual std::optional<engine::Sprite> GetIcon() = 0;
};

class IProfileMenuTabBarItemViewController : public virtual main_hub::ITabBarItemViewController,
                                             public IProfileMenuTabBarItem {
 public:
  // The tab's button; it may be destroyed before the tab (hold it weakly).
  virtual void SetupTabItemView(ProfileMenuTabBarItemView* tab_item_view) = 0;
};

}  // namespace social
