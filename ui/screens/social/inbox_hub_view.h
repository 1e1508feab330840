#pragma once

// InboxHubView is the inbox hub's screen: the container of the tabs' pages,
// the tab bar, optional entry and exit transitions (without one, the
// callback runs at once), the icon and the back button, which runs the
// close callback given by Setup. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/social/inbox_menu_tab_var_view.h"

namespace social {

class InboxHubView : public framework::RegularView, public main_hub::ITabBarSelector {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> tabContainer;
  engine::Weak<InboxMenuTabVarView> tabBar;
  engine::Weak<framework::effects::FxActionPlayer> entryTransition;
  engine::Weak<framework::effects::FxActionPlayer> exitTransition;
  std::optional<engine::Sprite> icon;
  engine::Weak<ui::Button> backButton;

  // Keeps `onClose` and binds the back button to BackButtonClick.
  void Setup(std::function<void()> onClose);
  void BackButtonClick();

  void SelectTab(int32_t index) override;
  void SelectTabInitial(int32_t index) override;
  void DeselectTab(int32_t index) override;
  engine::GameObject* GetTabObject() override { return tabContainer.Get(); }
  InboxMenuTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  InboxMenuTabBarItemView* AddTab(std::string name, std::function<void()> callback);
  void TransitionEnter(std::function<void()> callback);
  void TransitionExit(std::function<void()> callback);
  void SetTabBarActive(bool active);
  const std::optional<engine::Sprite>& GetIcon() const { return icon; }

 private:
  // Frame-loop state.
  std::function<void()> onClose_;
};

}  // namespace social
