#pragma once

// InboxMenuTabVarView is the inbox hub's tab bar: one label per tab, built
// from the item template under the root panel, in the order added; a
// selection call for an index without a label does nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/screens/social/inbox_menu_tab_bar_item_view.h"

namespace social {

class InboxMenuTabVarView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> rootPanel;
  // The builder of one label.
  std::string itemTemplate;

  // A new label set up with `name` and `callback`; null when the template builds none.
  InboxMenuTabBarItemView* AddTab(std::string name, std::function<void()> callback);
  // Null outside the labels.
  InboxMenuTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  void SelectTab(int32_t index);
  void SelectTabInitial(int32_t index);
  void DeselectTab(int32_t index);

 private:
  // Frame-loop state.
  std::vector<engine::Weak<InboxMenuTabBarItemView>> items_;
};

}  // namespace social
