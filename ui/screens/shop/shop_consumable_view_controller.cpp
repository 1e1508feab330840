/*
 * Builds and refreshes the cells of the strings on sale, joining the art repository, the shop's
 * packs and the player's inventory into one record per string. SetupCells makes the first build;
 * UpdateCells later compares the fresh records with the existing cells and either refills them or
 * has the view rebuild. Between Present and Dismiss an inventory change leads back to UpdateCells,
 * so the counts and the rookie row follow what the player owns. Taps leave through CellUsed to the
 * callback set by the shop tab.
 */
#include "ui/screens/shop/shop_consumable_view_controller.h"

#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/economy/card_parts.h"
#include "ui/screens/shared/ui_extensions.h"

namespace shop {

using economy::ShopConsumableInfo;

// ---- ShopConsumableViewCell ----

void ShopConsumableViewCell::SetupShopCell(const ShopConsumableInfo& info, bool changeBackground) {
  // This stores the record in the cell. GetItemId reads it from there, and the controller's
  // comparison of cells with records depends on it.
  ShopSectionCell::SetupCell(info);
  engine::World& world = GetWorld();
  if (economy::ConsumableCardView* card = _consumableCardView.Get()) {
    card->SetupShopCard(info.cellImage, info.cellBackground, shared::UIExtensions::Localized(world, info.cellTitle),
                        info.cellQuantity, changeBackground);
  }
  economy::SetText(_priceText, shared::UIExtensions::Localized(world, "button_buy"));
  economy::SetVisible(_gemImage, false);
  if (framework::widgets::AnimatedButton* button = _button.Get()) button->SetInteractable(true);
}

void ShopConsumableViewCell::SetupQuantity(int32_t quantity) {
  if (economy::ConsumableCardView* card = _consumableCardView.Get()) card->UpdateState(false, true, quantity, false);
}

// ---- ShopConsumablesView ----

void ShopConsumablesView::Setup(const std::vector<ShopConsumableInfo>& infos) {
  Clear();
  for (const ShopConsumableInfo& info : infos) {
    const bool rookie = info.IsRookie();
    ShopConsumableViewCell* cell = AddCell(rookie ? _rookieCellTemplate : _cellTemplate);
    // A cell that could not be built is skipped, which leaves fewer cells than records; the next
    // UpdateCells sees the differing sizes and builds the whole list again.
    if (!cell) continue;
    if (engine::GameObject* holder = (rookie ? _listHolder : _gridHolder).Get()) {
      cell->GetGameObject().SetParent(holder, false);
    }
    cell->SetupShopCell(info, !rookie);
  }
}

void ShopConsumablesView::UpdateCells(const std::vector<ShopConsumableInfo>& infos) {
  const std::vector<ShopConsumableViewCell*> cells = GetCellList();
  // Stops at the end of the shorter list, so a mismatch leaves cells or records untouched instead
  // of reading past the end.
  for (size_t i = 0; i < infos.size() && i < cells.size(); ++i) {
    cells[i]->SetupShopCell(infos[i], !infos[i].IsRookie());
  }
}

void ShopConsumablesView::SetListHolderVisible(bool visible) { economy::SetVisible(_listHolder, visible); }

bool ShopConsumablesView::ListHolderVisible() const { return economy::IsVisible(_listHolder); }

// ---- ShopConsumableViewController ----

ShopConsumableViewController::ShopConsumableViewController(engine::World& world, const std::string& viewTemplate,
                                                           ShopConsumableServices services)
    : ShopSectionViewController(world, viewTemplate), _services(services) {}

// Covers a section destroyed while still presented: the observer is taken off the inventory, which
// must therefore still exist at this point.
ShopConsumableViewController::~ShopConsumableViewController() { StopObserving(); }

void ShopConsumableViewController::SetupCells() {
  ShopSectionViewController::SetupCells();
  if (ShopConsumablesView* view = TView()) view->SetListHolderVisible(ShouldDisplayRookieString());
}

void ShopConsumableViewController::UpdateCells() {
  ShopConsumablesView* view = TView();
  if (!view) return;
  const std::vector<ShopConsumableInfo> infos = GetCellsInfo();
  const std::vector<ShopConsumableViewCell*> cells = view->GetCellList();
  // Refilling by position needs the same strings in the same order as the cells.
  bool sameStrings = cells.size() == infos.size();
  // Position matters as well as membership: the same strings in another order also force a
  // rebuild, since a rookie record must not land in a grid cell.
  for (size_t i = 0; sameStrings && i < infos.size(); ++i) sameStrings = cells[i]->GetItemId() == infos[i].cellId;
  if (sameStrings) {
    view->UpdateCells(infos);
  } else {
    view->Setup(infos);
  }
  // The list is fetched again because Setup may have replaced the cells that the earlier vector
  // points to.
  for (ShopConsumableViewCell* cell : view->GetCellList()) {
    cell->SetupQuantity(_services.inventoryCache.GetCopiesOwned(cell->GetItemId()));
  }
  // Needed after a rebuild, where the new cells have not yet been connected to CellUsed.
  SetCellCallbacks();
  view->SetListHolderVisible(ShouldDisplayRookieString());
}

bool ShopConsumableViewController::ShouldDisplayRookieString() const {
  const metagame::PlayerItemInfoPtr rookie = _services.inventoryCache.GetRookieString();
  // A player with no entry for the rookie string counts as owning 0. The comparison is strict, so
  // with a threshold of 10 the row shows at 9 and hides at 10.
  const int32_t owned = rookie ? rookie->CopiesOwned() : 0;
  return owned < _services.configuration.RemoteConfig()->NylonStringsThreshold();
}

std::vector<ShopConsumableInfo> ShopConsumableViewController::GetCellsInfo() {
  std::vector<ShopConsumableInfo> infos;
  const auto strings = _services.itemAssetsRepository.GetStrings();
  if (!strings) return infos;
  for (const auto& asset : *strings) {
    if (!asset) continue;
    const std::string itemId = asset->ItemId();
    const metagame::PurchasePackData* pack = _services.shopCache.GetConsumablePack(itemId);
    // A string the shop has no pack for gets no record and so no cell.
    if (!pack) continue;
    ShopConsumableInfo info;
    info.packId = pack->Id();
    info.cellId = itemId;
    info.cellTitle = _services.itemAssets.GetItemName(itemId);
    info.cellImage = _services.itemAssets.GetItemSprite(itemId);
    info.cellBackground = _services.itemAssets.GetItemBackground(itemId);
    const metagame::PlayerItemInfoPtr owned = _services.inventoryCache.GetPlayerItemInfo(itemId);
    info.cellQuantity = owned ? owned->CopiesOwned() : 0;
    info.cellPrice = pack->BuyInfo().HardCurrency();
    // The copies one purchase gives, as opposed to cellQuantity: a player owning 4 who is offered
    // a pack of 3 has 4 there and 3 here.
    info.cellRewardedQuantity = pack->Reward().ItemReward().second;
    infos.push_back(std::move(info));
  }
  return infos;
}

void ShopConsumableViewController::Present() {
  UpdateCells();
  TransitionEnter(TransitionDelay(), nullptr);
  // Presenting again without a Dismiss would otherwise overwrite the only handle to the earlier
  // observer and leave it registered.
  StopObserving();
  _inventoryObserver = core::MakeCacheObserver<metagame::IInventoryCacheReadonly>(
      [this, alive = std::weak_ptr<framework::ViewController>(weak_from_this())](
          const metagame::IInventoryCacheReadonly& inventory) {
        // The weak pointer comes from weak_from_this, so the section has to be owned by a
        // shared_ptr; without one it counts as expired and notices are ignored.
        if (!alive.expired()) InventoryCacheChanged(inventory);
      });
  _services.inventoryCache.AddCacheObserverCallback(_inventoryObserver, false);
}

void ShopConsumableViewController::Dismiss() { StopObserving(); }

void ShopConsumableViewController::CellUsed(const ShopConsumableInfo& info) {
  if (_onConsumableClicked) _onConsumableClicked(info);
}

void ShopConsumableViewController::InventoryCacheChanged(const metagame::IInventoryCacheReadonly&) { UpdateCells(); }

void ShopConsumableViewController::StopObserving() {
  // Having nothing to remove is normal, since both Dismiss and the destructor may call this after
  // an earlier stop.
  if (!_inventoryObserver) return;
  _services.inventoryCache.RemoveObserverCallback(_inventoryObserver);
  _inventoryObserver = nullptr;
}

}  // namespace shop
