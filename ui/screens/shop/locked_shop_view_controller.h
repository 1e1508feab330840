#pragma once

// LockedShopViewController is the shop tab the hub shows before the shop is
// unlocked: the template's locked panel and nothing else. It shows no badge
// or message on its tab button and scrolls nowhere; while it is shown the
// hub's 3D camera is off and the frame-rate monitor measures "ShopLocked",
// and the view-opening monitor measures its presentation step. The screen
// factory chooses it over the shop tab once, when the hub is built.
// Frame-loop only.

#include <optional>
#include <string>

#include "metagame/models/metagame_localization.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "telemetry/game_monitor.h"
#include "ui/framework/view.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/main_hub/tab_bar_item_view_controller.h"

namespace shop {

// What the code writes into it: nothing; it shows its template's content.
class LockedShopView : public framework::RegularView {
 public:
  // ---- Template fields ----
  std::string _tabName;
  std::optional<engine::Sprite> _tabIcon;

  const std::string& GetName() const { return _tabName; }
  const std::optional<engine::Sprite>& GetIcon() const { return _tabIcon; }
};

// REQUIRES: every reference outlives the tab.
struct LockedShopServices {
  telemetry::IGameMonitor& fpsMonitor;
  telemetry::IGameMonitor& viewOpeningMonitor;
  metagame::IMetagameLocalization& texts;
  // The hub's 3D camera, off while the tab is shown.
  engine::Weak<main_hub::MainHubCamera> camera;
};

class LockedShopViewController final : public main_hub::TabBarItemViewController<LockedShopView>,
                                       public main_hub::IMainHubShopTabViewController {
 public:
  static constexpr const char* kMonitorSource = "ShopLocked";

  // Builds the view from `viewTemplate` (throws as the base does).
  LockedShopViewController(engine::World& world, const std::string& viewTemplate, LockedShopServices services);

  // ---- IMainHubShopTabViewController ----
  // The localized "tab_shop_label".
  std::string GetName() override;
  std::optional<engine::Sprite> GetIcon() override;
  void SetupTabItemView(main_hub::MainHubTabBarItemView*) override {}
  void ScrollToGems(bool) override {}
  void ScrollToCoins(bool) override {}
  void ScrollToMaxedCard(bool) override {}
  void UpdateCells() override {}

  // The view-opening measurement around the base presentation.
  void PresentImplementation() override;
  // The frame-rate measurement starts, then the hub's camera goes off.
  void Present() override;
  // The camera on again, then the frame-rate measurement completes.
  void Dismiss() override;

 private:
  void SetCameraActive(bool active);

  // Fixed after construction.
  const LockedShopServices _services;
};

}  // namespace shop
