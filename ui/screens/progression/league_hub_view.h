#pragma once

// LeagueHubView is the league hub's full-screen view: the container of its
// tabs' views, the tab buttons, the enter transition (played in reverse it
// is the exit) and the close control. As the tab bar's ITabBarSelector it
// moves the buttons' selection. A view without a transition completes its
// transitions at once. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/progression/league_menu_tab_bar_view.h"

namespace progression {

class LeagueHubView : public framework::MainCanvasView, public main_hub::ITabBarSelector {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _tabs;
  engine::Weak<LeagueMenuTabBarView> leagueTabBar;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<ui::Button> closeButton;

  // ---- ITabBarSelector ----
  void SelectTab(int32_t index) override;
  void SelectTabInitial(int32_t index) override;
  void DeselectTab(int32_t index) override;
  engine::GameObject* GetTabObject() override { return _tabs.Get(); }

  // A button at the end of the bar (see LeagueMenuTabBarView::AddTab).
  void AddTab(const std::string& label, std::function<void()> action);
  LeagueMenuTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  void DisableTabs();
  void EnableTabs();
  void SetCloseCallback(std::function<void()> callback) { _closeCallback = std::move(callback); }
  // The close control's press: runs the close action when there is one.
  void CloseCallback();
  // The enter transition forward or in reverse, no delay, `action` at its end.
  void TransitionEnter(std::function<void()> action);
  void TransitionExit(std::function<void()> action);

 protected:
  void Awake() override;

 private:
  // Frame-loop state.
  std::function<void()> _closeCallback;
};

}  // namespace progression
