#pragma once

// IInboxMenuTabBarItemViewController is a tab of the inbox hub: besides the
// tab interface, it takes its label (for the badge) and refreshes its badge
// from its unread count. Frame-loop only.

#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/social/inbox_menu_tab_bar_item_view.h"

namespace social {

class IInboxMenuTabBarItemViewController : public virtual main_hub::ITabBarItemViewController {
 public:
  // `item` may be null (a bar without labels).
  virtual void SetupTabItemView(InboxMenuTabBarItemView* item) = 0;
  virtual void UpdateCount() = 0;
};

}  // namespace social
