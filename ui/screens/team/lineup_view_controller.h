#pragma once

// LineupViewController is the hub's Team tab: the active deck on
// LineupView, rebuilt from the caches only after the inventory changed (at
// once while the tab has the focus, otherwise at its next Present), badges
// on the hub's tab button and on the cards that count new cards (red) or
// else affordable upgrades (green), and the taps: another deck's tab
// equips that deck through the player client (the caches change at once,
// so the tab is redrawn before the answer), a card opens the screen of its
// slot over the tab bar (the character deck screen when enabled, the
// strings screen, else the equip card screen), the skins button opens the
// skin screen when skins are enabled, the name opens the rename popup.
// The onboarding's variant replaces the two virtual operations. Frame-loop
// only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/arenas/tour_court_assets.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "assets/items/tour_assets_collection.h"
#include "core/config/runtime_configuration.h"
#include "core/metagame_cache.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/player_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/weak.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"
#include "ui/screens/main_hub/main_hub_camera.h"
#include "ui/screens/main_hub/main_hub_neighbours.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view.h"
#include "ui/screens/main_hub/main_hub_tab_bar_item_view_controller.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/team/lineup_view.h"
#include "ui/screens/team/team_view_controller_factory.h"

namespace main_hub {
class MainHubViewController;
}  // namespace main_hub

namespace team {

// The tab's services. REQUIRES: every reference outlives the tab.
struct LineupServices {
  std::shared_ptr<metagame::IPlayerClient> playerClient;
  ITeamViewControllerFactory& screens;
  assets::IBasicItemAssetFactory& itemAssets;
  const shared::ViewAssetsFactory& viewAssets;
  const assets::ItemAttributeFactory& itemAttributes;
  std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigs;
  const metagame::IToursConfig& toursConfig;
  const assets::TourAssetsCollection& tourAssets;
  metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  telemetry::IAnalytics& analytics;
  telemetry::IGameMonitor& monitor;
  const core::IRuntimeConfiguration& configuration;
  metagame::IMetagameLocalization& texts;
  // The hub the tab belongs to, handed to the screens it opens (null: none), and its camera rig.
  main_hub::MainHubViewController* hub = nullptr;
  engine::Weak<main_hub::MainHubCamera> camera;
};

// The catalogue's items of each type, each list by the unlock tour's number,
// minus 100 for an owned item (owned first), stable.
LineupView::ItemLists OrderListsByHasCard(const gameplay_data::IItemConfigCollection& catalogue,
                                          const metagame::IInventoryCacheReadonly& inventory,
                                          const metagame::IToursConfig& tours);

class LineupViewController : public main_hub::TabBarItemViewController<LineupView>,
                             public main_hub::IMainHubTabBarItemViewController,
                             public main_hub::ILineupTabViewController {
 public:
  using ItemType = gameplay_data::ItemType;
  static constexpr const char* kMonitorSource = "Deck";
  static constexpr const char* kTabNameKey = "tab_team_label";

  // Builds the view from `viewTemplate` (throws as the base does) and
  // observes the inventory (the first call at once).
  LineupViewController(engine::World& world, const std::string& viewTemplate, LineupServices services);
  ~LineupViewController() override;

  // ---- IMainHubTabBarItemViewController ----
  void SetupTabItemView(main_hub::MainHubTabBarItemView* tabItemView) override;
  std::optional<engine::Sprite> GetIcon() override;
  std::string GetName() override;
  // ---- ILineupTabViewController ----
  engine::Transform* GetDownloadingCharacterPanel() override;

  void Present() override;
  void Dismiss() override;
  void Destroy() override;
  void Back() override {}

  // Marks the item seen when the inventory holds it as new.
  void MarkCardAsSeen(const std::string& itemId);
  // The slot's screen for `config`, over the tab bar; its close dismisses and destroys it.
  virtual void PresentCardInfoViewController(const gameplay_data::ItemConfig& config);
  // The skin screen over the tab bar; when it has gone the camera turns back to the deck.
  virtual void PresentSkinSelectionViewController();

  // The taps the view reports.
  void OnItemClicked(ItemType type);
  void RequestEquipDeck(int32_t deckId);
  void OnSkinsClicked();
  void OnChangeDeckNameClicked();

  // ---- Test hooks ----
  bool HasCacheChanged() const { return _hasCacheChanged; }

 protected:
  const LineupServices& Services() const { return _services; }

 private:
  void OnInventoryCacheChanged();
  // Rebuilds the view when the inventory changed since the last rebuild.
  void SetupView();
  struct BadgeCounts {
    int32_t newCards = 0;
    int32_t upgrades = 0;
  };
  // Over the whole inventory without a type.
  BadgeCounts Counts(std::optional<ItemType> type) const;
  void SetupTabBadge();
  void SetupCardBadges();
  void SetupAttributesView();
  int32_t DeckPower() const;
  const gameplay_data::Deck* ActiveDeck() const;
  // Presents `screen` over the tab bar (over this tab without one).
  void PresentOverTabBar(const framework::ViewControllerPtr& screen);
  // A close action that dismisses and destroys `screen`.
  static std::function<void()> Closer(const std::weak_ptr<framework::ViewController>& screen);

  // Fixed after construction.
  LineupServices _services;
  core::CacheObserver<metagame::IInventoryCacheReadonly> _inventoryObserver;
  // Frame-loop state.
  bool _hasCacheChanged = true;
  engine::Weak<main_hub::MainHubTabBarItemView> _tabItemView;
};

}  // namespace team
