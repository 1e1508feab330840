#pragma once

// The tabs of the profile hub (profile, match history, settings) as the hub
// sees them: each has a label and an icon and receives its tab button once,
// when it is added. Frame-loop only.

#include <optional>

#include "platform/engine/sprite.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/shared/profile_menu_tab_bar_item_view.h"

namespace social {

using shared::ProfileMenuTabBarItemView;

class IProfileMenuTabBarItem : public main_hub::ITabBarItem {
 public:
  virtual std::optional<engine::Sprite> GetIcon() = 0;
};

class IProfileMenuTabBarItemViewController : public virtual main_hub::ITabBarItemViewController,
                                             public IProfileMenuTabBarItem {
 public:
  // The tab's button (null when the hub has no bar); it may be destroyed
  // before the tab (hold it weakly).
  virtual void SetupTabItemView(ProfileMenuTabBarItemView* tab_item_view) = 0;
};

}  // namespace social
