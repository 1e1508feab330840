#pragma once

// LeagueHubViewController is the league hub: a full-screen tabbed screen
// holding the weekly league ranking (tab 0) and the global ranking (tab 1),
// which it knows only as ILeagueMenuTabBarItemViewController. While it is
// presented, taps on notification banners do nothing.
//
// Lifecycle: built with its tabs (AddTab, in index order); the opener sets
// the close action and presents it; Present shows the initial tab with the
// enter transition; tab presses show their tab; closing (the close control,
// or the back key with nothing presented over the hub) plays the transition
// in reverse and then runs the opener's action, which dismisses and
// destroys the hub. Dismiss (once per presentation) dismisses every tab,
// installs another do-nothing banner behaviour and runs the opener's action
// unless it ran already: the action runs at most once, whichever path comes
// first. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/progression/league_hub_view.h"
#include "ui/screens/progression/league_menu_tab_bar_view.h"

namespace progression {

// A league hub tab: its label (GetName) and its button, handed over when
// the tab is added.
class ILeagueMenuTabBarItemViewController : public virtual main_hub::ITabBarItemViewController,
                                            public main_hub::ITabBarItem {
 public:
  virtual void SetupTabItemView(LeagueMenuTabBarItemView* tab_view) = 0;
};

class LeagueHubViewController final : public main_hub::TabBarViewController<LeagueHubView>,
                                      public main_hub::ILeagueHubViewController {
 public:
  static constexpr int32_t kLeagueRankingTab = 0;
  static constexpr int32_t kGlobalRankingTab = 1;

  // Builds the view from `view_template` (throws as the base does) and
  // makes its close control run OnClose. REQUIRES: `banner_handler`
  // outlives the hub.
  LeagueHubViewController(engine::World& world, const std::string& view_template,
                          main_hub::INotificationBannerHandler& banner_handler, int32_t initial_tab);
  ~LeagueHubViewController() override;

  // The tab at the next index, and its button labelled with GetName, whose
  // press runs `show_tab_action` and then shows the tab.
  // REQUIRES: tab != nullptr; the hub is shared-owned.
  void AddTab(std::shared_ptr<ILeagueMenuTabBarItemViewController> tab, std::function<void()> show_tab_action);
  // The opener's close action, run at most once (see the header).
  void SetCloseCallback(std::function<void()> action) override;
  // The tab bar's Show, for the openers that pick the tab (the home tab's ranking).
  void Show(int32_t index) override { TabBarViewController::Show(index); }

  void Present() override;
  void Dismiss() override;
  // A screen over the hub takes the key; otherwise OnClose.
  void OnApplicationBackKeyPressed() override;
  // The enter transition in reverse, then the opener's action.
  void OnClose();
  // Presses on every tab button are ignored (disabled markers shown) or
  // taken again.
  void DisableTabs();
  void EnableTabs();

 private:
  void RunCloseCallback();

  // Fixed after construction.
  main_hub::INotificationBannerHandler& _bannerHandler;
  const int32_t _initialTab;
  // Frame-loop state.
  std::function<void()> _closeCallback;
  bool _shouldTriggerCloseCallback = true;
  bool _presented = false;
};

}  // namespace progression
