#pragma once

// MainHubView is the hub's view: the container of the tabs' views, the tab
// bar at the bottom and the piggy-bank slider. It draws the tab selection
// for the tab framework, raises TabIndexChanged at every selection (also a
// re-selection and the initial one) and Updated every frame while active.
// It decides nothing. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/event.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/main_hub/main_hub_tab_bar_view.h"
#include "ui/screens/main_hub/tab_bar_view_controller.h"

namespace main_hub {

class MainHubView : public framework::MainCanvasView, public ITabBarSelector {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _tabs;
  engine::Weak<MainHubTabBarView> mainTabBar;
  // Null until the shop's slider is installed.
  IPiggyBankSliderView* _piggyBankSliderView = nullptr;

  core::Event<> Updated;
  core::Event<int32_t> TabIndexChanged;

  // ---- ITabBarSelector ----
  void SelectTab(int32_t index) override;
  void SelectTabInitial(int32_t index) override { SelectTab(index); }
  void DeselectTab(int32_t index) override;
  engine::GameObject* GetTabObject() override { return _tabs.Get(); }

  // Forwarded to the tab bar; nothing (null) without one.
  engine::GameObject* AddTab(metagame::IMetagameLocalization& texts, std::optional<engine::Sprite> icon,
                             std::string_view name, std::function<void()> callback);
  MainHubTabBarItemView* GetItemViewAtIndex(int32_t index) const;
  // Shows or hides the chrome around the tabs (the tab bar's parent).
  void DisplayHub(bool visible);
  // Moves the download widget under `parent`, stretched over it.
  void SetDownloadingViewTransform(assets::ILoaderView& loaderView, engine::Transform& parent);
  IPiggyBankSliderView* PiggyBankSliderView() const { return _piggyBankSliderView; }
  void ClickedMoreCoins() {}
  void ClickedMoreGems() {}
  void ClickedSettings() {}

 protected:
  void Update() override { Updated.Raise(); }
};

}  // namespace main_hub
