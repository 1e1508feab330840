#pragma once

// ProfileHubViewController is the full-screen popup that hosts a player's
// profile: for another player one tab (the profile) and no tab bar; for the
// local player three (profile, match history, settings) over a bar of
// buttons. The screen factory adds the tabs, sets the bar's visibility and
// the opener's close action, then the opener presents the hub: it shows the
// initial tab (its button highlighted at once) and plays the enter effect.
// The close button and the back key (when nothing is presented over the
// hub) play the effect backwards and then run the close action; being
// dismissed runs it too. Whichever comes first, the action runs once.
// Tabs and their popups stand over the hub. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/world.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"
#include "ui/screens/shared/profile_hub.h"
#include "ui/screens/social/profile_hub_view.h"
#include "ui/screens/social/profile_menu_tab_bar_item_view_controller.h"
#include "ui/screens/social/settings_neighbours.h"

namespace social {

class ProfileHubViewController final : public main_hub::TabBarViewController<ProfileHubView>,
                                       public IProfileHub,
                                       public main_hub::IClosableViewController,
                                       public ISettingsProfileHub {
 public:
  // Tab indices of a hub.
  static constexpr int32_t kProfileTab = 0;
  static constexpr int32_t kMatchHistoryTab = 1;
  static constexpr int32_t kSettingsTab = 2;

  // Builds the view from `viewTemplate` (throws as the base does). `mainHub`
  // may be null; REQUIRES: one given outlives the hub.
  ProfileHubViewController(engine::World& world, const std::string& viewTemplate,
                           main_hub::MainHubViewController* mainHub, int32_t initialIndex);
  ~ProfileHubViewController() override;

  // Appends the tab (its view under the tab area, hidden), a button labelled
  // with its name that runs `showTabAction` (may be empty) and then shows it,
  // and hands the tab its button. REQUIRES: tab != nullptr; the hub is shared-owned.
  void AddTab(std::shared_ptr<IProfileMenuTabBarItemViewController> tab, std::function<void()> showTabAction);
  void SetTabBarActive(bool active);
  // The backwards effect, then the close action (once); a second call while
  // it plays does nothing.
  void OnClose();
  main_hub::MainHubViewController* MainHubVc() const { return _mainHubVc; }
  int32_t InitialTabIndex() const { return _initialIndex; }

  // ---- IProfileHub and the main hub's closable screen ----
  void SetCloseCallback(std::function<void()> callback) override;

  // ---- ISettingsProfileHub ----
  // Over the top of what is presented over the hub already, so a late popup
  // never meets a presented menu (that would throw).
  void PresentOverHub(framework::ViewControllerPtr screen) override;
  void DismissPresentedOverHub() override { DismissPresentedViewController(); }

  void Present() override;
  void Dismiss() override;
  void OnApplicationBackKeyPressed() override;

 private:
  using Base = main_hub::TabBarViewController<ProfileHubView>;

  // Fixed after construction.
  main_hub::MainHubViewController* const _mainHubVc;
  const int32_t _initialIndex;
  // Frame-loop state.
  std::function<void()> _closeCallback;
  bool _shouldTrigger = true;
  bool _closing = false;
};

}  // namespace social
