#pragma once

// The daily deals section of the shop tab: a cell for every deal of the
// shop cache, locked tours' deals too. Deals open to the player come first
// (gifts, then cards by rarity and item id, whatever their prices), then the
// locked ones by their minimum tour; a card of a tour the player has not
// reached shows the locked look. Taps go to the shop tab's two handlers,
// which buy or claim.
//
// A refresh with as many deals as cells sets the cells up again in place
// (no scene object made or destroyed); any other count, or a position whose
// deal changes kind (card or gift) or lock state, rebuilds them, so a cell
// never shows a deal of the other kind or a stale lock. A card deal whose
// item the catalogue lacks shows "UNKNOWN" at price -1 and is logged on
// every build. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/card_rarity_assets_collection.h"
#include "assets/items/item_attribute_factory.h"
#include "core/metagame_cache.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/player_store_deal.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shop/shop_deal_cards_view_cell.h"
#include "ui/screens/shop/shop_section_view.h"

namespace shop {

class ShopItemCardsView : public ShopCellsView<ShopDealCardsViewCell> {
 public:
  // ---- Template fields ----
  std::string _giftCellTemplate;
  std::string _cardCellTemplate;

  // Clear, then one cell per record from the template of its kind, set up,
  // and sold out when its limit is reached.
  void Setup(const std::vector<ShopCardsInfo>& infos);
  // The live cells set up again in place, position by position; cells
  // beyond the records stay hidden.
  void UpdateCells(const std::vector<ShopCardsInfo>& infos);
  void SetDisabled(bool disabled);

 private:
  static void SetupCell(ShopDealCardsViewCell& cell, const ShopCardsInfo& info);
};

// What the section reads; every reference outlives it.
struct ShopItemCardsDependencies {
  const assets::CardRarityAssetsCollection& cardRarityAssets;
  const assets::BagAssetsFactory& bagAssets;
  assets::IBasicItemAssetFactory& itemAssets;
  const assets::ItemAttributeFactory& itemAttributes;
  const gameplay_data::IItemConfigCollection& itemConfigs;
  const metagame::IToursConfig& toursConfig;
  metagame::IInventoryCacheReadonly& inventoryCache;
  const metagame::IShopCacheReadonly& shopCache;
  const metagame::IPlayerCacheReadonly& playerCache;
  metagame::IMetagameLocalization& texts;
};

class ShopItemCardsViewController final : public framework::ViewControllerImplementation<ShopItemCardsView> {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws as the base does).
  ShopItemCardsViewController(engine::World& world, const std::string& viewTemplate, ShopItemCardsDependencies deps);
  ~ShopItemCardsViewController() override;

  void SetItemCardsCallback(OnDealCardClicked callback) { _onItemClicked = std::move(callback); }
  void SetGiftCardsCallback(OnDealCardClicked callback) { _onGiftClicked = std::move(callback); }
  void SetSectionTitle(ShopSectionTitle* title);
  void SetTransitionDelay(double seconds) { _transitionDelay = seconds; }

  // Builds the cells from the records, locks cards of tours not reached and
  // moves the cells under the grid.
  void SetupCells();
  // The cells set up again in place; a cell changing kind or lock state
  // rebuilds them all.
  void UpdateCells();
  // UpdateCells when the count of records matches the cells, else SetupCells.
  void ResetCells();
  void SetupDisabled(bool disabled);
  // The record of the first card deal of `itemId`; an empty record when none.
  ShopCardsInfo GetCellInfo(const std::string& itemId);
  void TransitionEnter(double delay, Action completion);

  // Refreshes, enters after the held delay, then refreshes on every
  // inventory change (once at once).
  void Present() override;
  void Dismiss() override;

  // The records in display order.
  std::vector<ShopCardsInfo> GetCellsInfo();

 private:
  ShopCardsInfo CreateCard(const metagame::PlayerStoreDeal& deal);
  ShopCardsInfo CreateDailyGift(const metagame::PlayerStoreDeal& deal);
  // The tour number of the player's highest unlocked tour (0 for none) and its id.
  std::pair<int32_t, std::string> HighestTour() const;
  // The tour label of a locked card, or none when the player reached its tour.
  std::optional<std::string> LockLabel(const std::string& minTour) const;
  void InstallCallbacks();
  void StopObserving();

  ShopItemCardsDependencies _deps;
  OnDealCardClicked _onItemClicked;
  OnDealCardClicked _onGiftClicked;
  double _transitionDelay = 0.0;
  core::CacheObserver<metagame::IInventoryCacheReadonly> _inventoryObserver;
  // The cells' taps reach the controller only while it lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
