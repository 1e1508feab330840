#pragma once

// The strings section of the shop tab: one cell per string of the item
// art repository, in its order, that the shop sells a pack of (the
// cheapest), each with the string's card, the copies owned and a buy
// label. The rookie string's cell stands in a row of its own, shown only
// while the player owns fewer rookie strings than the remote threshold
// NylonStringsThreshold. While presented the section follows the inventory
// (the first notice at once, so presenting refreshes the cells twice). A
// refresh refills the cells in place; when the sold strings changed in
// number or order since the cells were built it builds them anew. A tap
// hands the cell's record to the shop tab. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/item_asset_repository.h"
#include "core/config/runtime_configuration.h"
#include "core/metagame_cache.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/shop_cache.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/economy/consumable_card_view.h"
#include "ui/screens/economy/shop_consumable_info.h"
#include "ui/screens/shop/shop_section_view.h"

namespace shop {

class ShopConsumableViewCell : public ShopSectionCell<economy::ShopConsumableInfo> {
 public:
  // ---- Template fields ----
  engine::Weak<economy::ConsumableCardView> _consumableCardView;
  engine::Weak<ui::Text> _priceText;
  engine::Weak<engine::GameObject> _gemImage;
  engine::Weak<framework::widgets::AnimatedButton> _button;

  // SetupShopCell with the background changed for all but the rookie string.
  void SetupCell(const economy::ShopConsumableInfo& info) override { SetupShopCell(info, !info.IsRookie()); }
  // The card for the shop (the title looked up as a key), the localized
  // "button_buy" instead of the price, no gem image, the button live.
  void SetupShopCell(const economy::ShopConsumableInfo& info, bool changeBackground);
  // The card's count: not equipped, consumable, `quantity`, not recommended.
  void SetupQuantity(int32_t quantity);
  const std::string& GetItemId() const { return _cellInfo.cellId; }
};

class ShopConsumablesView : public ShopCellsView<ShopConsumableViewCell> {
 public:
  // ---- Template fields ----
  // The builders of an ordinary string's cell and of the rookie string's.
  std::string _cellTemplate;
  std::string _rookieCellTemplate;
  // The rookie string's row and the grid of the others.
  engine::Weak<engine::GameObject> _listHolder;
  engine::Weak<engine::GameObject> _gridHolder;

  // Clear, then one cell per record in order: the rookie string's in the
  // row, every other in the grid.
  void Setup(const std::vector<economy::ShopConsumableInfo>& infos);
  // The cell at each record's index filled with that record. REQUIRES: as
  // many cells as records (the controller rebuilds otherwise).
  void UpdateCells(const std::vector<economy::ShopConsumableInfo>& infos);
  void SetListHolderVisible(bool visible);
  bool ListHolderVisible() const;
};

// What the section reads. REQUIRES: every reference outlives the section.
struct ShopConsumableServices {
  const core::IRuntimeConfiguration& configuration;
  metagame::IInventoryCacheReadonly& inventoryCache;
  assets::IBasicItemAssetFactory& itemAssets;
  const assets::IItemAssetsRepository& itemAssetsRepository;
  const metagame::IShopCacheReadonly& shopCache;
};

class ShopConsumableViewController final
    : public ShopSectionViewController<ShopConsumablesView, economy::ShopConsumableInfo> {
 public:
  using OnConsumableClicked = std::function<void(const economy::ShopConsumableInfo&)>;

  // Builds the view from `viewTemplate` (throws as the base does); no cells until SetupCells.
  ShopConsumableViewController(engine::World& world, const std::string& viewTemplate, ShopConsumableServices services);
  ~ShopConsumableViewController() override;

  void SetConsumablesCallback(OnConsumableClicked callback) { _onConsumableClicked = std::move(callback); }
  // The cells from the records, then the rookie row's visibility.
  void SetupCells() override;
  // The records again refilling the cells by position (built anew when the
  // strings differ in number or order), each cell's count from the
  // inventory, the callbacks, the rookie row's visibility.
  void UpdateCells();
  // While the owned rookie strings are below NylonStringsThreshold.
  bool ShouldDisplayRookieString() const;
  std::vector<economy::ShopConsumableInfo> GetCellsInfo() override;

  // UpdateCells, the entry after the held delay, then the inventory observed.
  void Present() override;
  // The inventory no longer observed.
  void Dismiss() override;

 protected:
  void CellUsed(const economy::ShopConsumableInfo& info) override;

 private:
  void InventoryCacheChanged(const metagame::IInventoryCacheReadonly& inventory);
  void StopObserving();

  // Fixed after construction.
  const ShopConsumableServices _services;
  // Frame-loop state.
  OnConsumableClicked _onConsumableClicked;
  core::CacheObserver<metagame::IInventoryCacheReadonly> _inventoryObserver;
};

}  // namespace shop
