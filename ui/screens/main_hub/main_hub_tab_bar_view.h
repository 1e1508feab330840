#pragma once

// MainHubTabBarView is the hub's bottom bar: one button per tab, made from
// the button template under the bar's panel, indexed in the order they were
// added. Selecting a tab widens its button: with n buttons on a bar of
// width W the unit is u = W / (n + 0.75), the selected button moves to
// 1.75 u and the others to u, so together they fill the bar. Only
// SelectTab resizes; DeselectTab changes no width. An index outside the
// buttons throws std::out_of_range. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"

namespace main_hub {

class MainHubTabBarView : public engine::Component {
 public:
  // Why 1.75: the selected button is as wide as one and three quarters of
  // the others, room for its name under the icon.
  static constexpr float kSelectedWidthUnits = 1.75f;

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> rootPanel;
  // The builder name of a button (a MainHubTabBarItemView on its root).
  std::string tabTemplate;

  // Builds a button under the panel, appends it and sets it up; returns its
  // object. Throws std::invalid_argument, adding nothing, when the template
  // is unknown or has no MainHubTabBarItemView. REQUIRES: `texts` outlives
  // the call.
  engine::GameObject* AddTab(metagame::IMetagameLocalization& texts, std::optional<engine::Sprite> icon_sprite,
                             std::string_view name, std::function<void()> callback);
  // Selects that button, then moves every button to its width.
  void SelectTab(int32_t index);
  void DeselectTab(int32_t index);
  // Shows or hides the panel.
  void DisplayHub(bool visible);
  // The button, or null when its object was destroyed.
  MainHubTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  // The width of an unselected button, u (0 without buttons).
  float GetTabSize() const;
  int32_t TabCount() const { return static_cast<int32_t>(_tabViews.size()); }

 private:
  const engine::Weak<MainHubTabBarItemView>& At(int32_t index) const;

  // Frame-loop state.
  std::vector<engine::Weak<MainHubTabBarItemView>> _tabViews;
};

}  // namespace main_hub
