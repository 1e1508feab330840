#pragma once

// ProfileHubView is the profile hub's full-screen view: the tab area the
// tabs' views stand under, the tab bar (hidden for another player's
// profile), the enter effect (played backwards it is the exit) and the
// close button, which runs the close action while `canClose`. As the hub's
// ITabBarSelector it forwards the selection to the tab bar. A view without
// an effect completes its transitions at once. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/social/profile_menu_tab_bar_view.h"

namespace social {

class ProfileHubView : public framework::MainCanvasView, public main_hub::ITabBarSelector {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _tabArea;
  engine::Weak<ProfileMenuTabBarView> _tabBar;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> _closeButton;
  bool canClose = true;

  void SetCloseAction(Action action) { _closeAction = std::move(action); }
  // The close button's handler.
  void CloseCallback();
  shared::ProfileMenuTabBarItemView* AddTab(const std::string& name, Action action);
  shared::ProfileMenuTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  void SetTabBarActive(bool active);
  bool TabBarActive() const;
  void TransitionEnter(Action onComplete);
  void TransitionExit(Action onComplete);

  // ---- ITabBarSelector ----
  void SelectTab(int32_t index) override;
  void SelectTabInitial(int32_t index) override;
  void DeselectTab(int32_t index) override;
  engine::GameObject* GetTabObject() override { return _tabArea.Get(); }

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  Action _closeAction;
};

}  // namespace social
