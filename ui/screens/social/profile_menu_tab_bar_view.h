#pragma once

// ProfileMenuTabBarView is the profile hub's row of tab buttons: each AddTab
// builds one from the button template under the root panel, so a button's
// index is its tab's. Selection is drawn by the buttons themselves. An index
// off the row, or a template that builds no button, does nothing.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/screens/shared/profile_menu_tab_bar_item_view.h"

namespace social {

class ProfileMenuTabBarView : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _rootPanel;
  std::string _buttonTemplate;

  // Null (nothing added) when the template builds no button.
  shared::ProfileMenuTabBarItemView* AddTab(const std::string& name, std::function<void()> action);
  shared::ProfileMenuTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  int32_t Count() const { return static_cast<int32_t>(_items.size()); }
  // Highlights (animated when it was not selected), at once, or un-highlights.
  void SelectTab(int32_t index);
  void SelectTabInitial(int32_t index);
  void DeselectTab(int32_t index);

 private:
  // Frame-loop state.
  std::vector<engine::Weak<shared::ProfileMenuTabBarItemView>> _items;
};

}  // namespace social
