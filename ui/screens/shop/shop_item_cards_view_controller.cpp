/*
 * Turns the shop cache's deals into sorted records and shows them in card and gift cells.
 * ResetCells compares the counts of deals and cells, then either refills the cells in place or
 * rebuilds them; UpdateCells also falls back to a rebuild when a position changes its kind or lock
 * state. Handlers are installed after each fill, because setting up a sold-out card drops its
 * handler. From Present until Dismiss or destruction an inventory observer runs the same
 * ResetCells, so levels, copies and prices follow the inventory.
 */
#include "ui/screens/shop/shop_item_cards_view_controller.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/logging/logger.h"
#include "core/string_extensions.h"

namespace shop {

namespace {

using assets::AssetPromise;
using assets::SpriteAsset;
using metagame::PlayerStoreDeal;

// What a deal's record shares with every gift, of whatever kind.
ShopCardsInfo GiftBase(const PlayerStoreDeal& deal) {
  // The price stays at its default 0, which is how the sort in GetCellsInfo recognises a gift. A
  // limit of 3 with 1 purchase leaves 2 available; a limit of 1 with 1 purchase leaves 0 and marks
  // the limit reached.
  ShopCardsInfo info;
  info.packId = deal.PackId();
  info.minTour = deal.MinTour();
  info.owned = true;
  info.freeGift = true;
  info.cardsAvailableToPurchase = deal.PurchaseLimit() - deal.PurchaseCount();
  info.purchaseLimitReached = deal.PurchaseCount() >= deal.PurchaseLimit();
  return info;
}

}  // namespace

// ---- ShopItemCardsView ----

void ShopItemCardsView::SetupCell(ShopDealCardsViewCell& cell, const ShopCardsInfo& info) {
  // Setup has to come first: it shows the normal button and would wipe out the sold-out look.
  cell.Setup(info);
  if (info.purchaseLimitReached) cell.SetLimitReached();
}

void ShopItemCardsView::Setup(const std::vector<ShopCardsInfo>& infos) {
  Clear();
  for (const ShopCardsInfo& info : infos) {
    if (ShopDealCardsViewCell* cell = AddCell(info.freeGift ? _giftCellTemplate : _cardCellTemplate)) {
      SetupCell(*cell, info);
    }
  }
}

void ShopItemCardsView::UpdateCells(const std::vector<ShopCardsInfo>& infos) {
  const std::vector<ShopDealCardsViewCell*> cells = GetCellList();
  // Hiding every cell first leaves the surplus ones hidden: with 4 cells and 3 records the last
  // cell stays off. Records beyond the last cell are not shown.
  for (ShopDealCardsViewCell* cell : cells) cell->GetGameObject().SetActive(false);
  for (size_t i = 0; i < infos.size() && i < cells.size(); ++i) {
    cells[i]->GetGameObject().SetActive(true);
    SetupCell(*cells[i], infos[i]);
  }
}

void ShopItemCardsView::SetDisabled(bool disabled) {
  for (ShopDealCardsViewCell* cell : GetCellList()) cell->SetDisabled(disabled);
}

// ---- ShopItemCardsViewController ----

ShopItemCardsViewController::ShopItemCardsViewController(engine::World& world, const std::string& viewTemplate,
                                                         ShopItemCardsDependencies deps)
    : ViewControllerImplementation(world, viewTemplate), _deps(deps) {}

// Covers a controller destroyed without a Dismiss; after one, this does nothing.
ShopItemCardsViewController::~ShopItemCardsViewController() { StopObserving(); }

std::pair<int32_t, std::string> ShopItemCardsViewController::HighestTour() const {
  const std::optional<metagame::TourConfig> highest = _deps.playerCache.HighestUnlockedTour(_deps.toursConfig);
  // With no tour unlocked the number 0 makes the sort treat each tour numbered 1 or higher as
  // locked.
  if (!highest) return {0, ""};
  return {highest->TourNumber(), highest->TourId()};
}

std::optional<std::string> ShopItemCardsViewController::LockLabel(const std::string& minTour) const {
  // An empty result means the deal is open. The label carries the number of the tour the deal
  // needs, not of the one the player has reached.
  if (!_deps.toursConfig.IsTourLowerThan(HighestTour().second, minTour)) return std::nullopt;
  return _deps.texts.GetLocalizedString("matchlog_tour_label", {_deps.toursConfig.GetTourById(minTour).TourNumber()});
}

ShopCardsInfo ShopItemCardsViewController::CreateCard(const PlayerStoreDeal& deal) {
  const auto [id, count] = deal.Reward().ItemReward();
  const std::string itemId = id.value_or("");
  ShopCardsInfo info;
  info.packId = deal.PackId();
  // Filled in before the early return below, because the sort looks up the tour of unknown items
  // too.
  info.minTour = deal.MinTour();
  if (!id || !_deps.itemConfigs.HasItem(itemId)) {
    core::Logger::LogError("Item id not found: {itemId}", itemId);
    info.title = "UNKNOWN";
    // Any value but 0 keeps the record out of the gifts when sorting. Its itemId stays empty and
    // its rarity stays at the default.
    info.price = -1;
    info.copiesForUpgrade = 1;
    return info;
  }
  const gameplay_data::ItemConfigPtr config = _deps.itemConfigs.GetItemConfig(itemId);
  const bool unlocked = _deps.inventoryCache.HasItem(itemId);
  // The inventory answers a blank copy (level 0, no copies) for an item not owned.
  const gameplay_data::PlayerItemInfoPtr copy = _deps.inventoryCache.GetPlayerItemInfo(itemId);
  const gameplay_data::ItemInfo& metagameInfo = config->MetagameInfo();
  info.itemId = itemId;
  info.title = _deps.itemAssets.GetItemName(itemId);
  info.sprite = _deps.itemAssets.GetItemSprite(itemId);
  info.price = deal.ItemCost(unlocked);
  // Only the level and its maximum are converted for display; the copies needed and the attributes
  // below are looked up with the copy's raw level.
  info.level = config->GetDisplayLevel(copy->Level());
  info.maxLevel = config->GetDisplayMaxLevel();
  info.copiesOwned = copy->CopiesOwned();
  info.copiesForUpgrade = metagameInfo.GetCopiesForNextLevel(copy->Level());
  info.cardsAvailableToPurchase = deal.PurchaseLimit() - deal.PurchaseCount();
  info.purchaseLimitReached = deal.PurchaseCount() >= deal.PurchaseLimit();
  info.attributes = _deps.itemAttributes.GetItemRelevantAttributes(*config, copy->Level());
  info.cellRarity = metagameInfo.Rarity();
  info.cellType = metagameInfo.Type();
  info.owned = unlocked;
  return info;
}

ShopCardsInfo ShopItemCardsViewController::CreateDailyGift(const PlayerStoreDeal& deal) {
  const metagame::PackReward& reward = deal.Reward();
  // Each kind that applies replaces the whole record, so the last one shown wins.
  ShopCardsInfo info;
  if (reward.HasChests()) {
    info = GiftBase(deal);
    const std::string bagType = reward.ChestReward().first.value_or("");
    const assets::BagAssetsPtr bag = _deps.bagAssets.GetBagAssetsByType(bagType);
    const std::string bagName = bag ? _deps.texts.GetLocalizedString(bag->nameKey, {}) : "";
    info.title = _deps.texts.GetLocalizedString("shop_arena_bag_title", {bagName});
    info.tourId = _deps.texts.GetLocalizedString("tour_label",
                                                 {_deps.toursConfig.GetTourById(reward.ChestsTourId()).TourNumber()});
    info.sprite = AssetPromise<SpriteAsset>::From(_deps.bagAssets.GetBagSprite(bagType));
    info.chestType = bagType;
  }
  if (reward.HasItems()) {
    info = GiftBase(deal);
    const auto [id, count] = reward.ItemReward();
    info.itemId = id;
    info.giftQuantity = count;
    // Three outcomes: an item the configs lack keeps its id and quantity but gets no title or
    // picture; one for which IsString holds shows its own name and picture; any other shows the
    // art for its rarity and count, or neither title nor picture when there is no such art.
    if (!_deps.itemConfigs.HasItem(*id)) {
      core::Logger::LogError("Gift item id not found: {itemId}, shown without art", *id);
    } else if (_deps.itemConfigs.GetItemConfig(*id)->IsString()) {
      info.title = _deps.itemAssets.GetItemName(*id);
      info.sprite = _deps.itemAssets.GetItemSprite(*id);
    } else {
      const gameplay_data::ItemRarity rarity = _deps.itemConfigs.GetItemConfig(*id)->MetagameInfo().Rarity();
      if (const assets::CardRarityAssetPtr art = _deps.cardRarityAssets.GetCardRarityAsset(rarity, count)) {
        info.title = _deps.texts.GetLocalizedString(art->nameKey, {});
        info.sprite = AssetPromise<SpriteAsset>::From(art->sprite);
      }
    }
  }
  if (reward.HasHardCurrency()) {
    info = GiftBase(deal);
    info.gems = reward.HardCurrency();
  }
  // A reward with 20 gems and 300 coins ends up here with coins 300 and gems back at 0, since
  // GiftBase starts a new record. An item's id, title and picture are lost in the same way.
  if (reward.HasSoftCurrency()) {
    info = GiftBase(deal);
    info.coins = reward.SoftCurrency();
  }
  return info;
}

std::vector<ShopCardsInfo> ShopItemCardsViewController::GetCellsInfo() {
  std::vector<ShopCardsInfo> infos;
  for (const PlayerStoreDeal& deal : _deps.shopCache.ShopItems()) {
    infos.push_back(deal.IsGift() ? CreateDailyGift(deal) : CreateCard(deal));
  }
  // One key gives the order the deals are meant to show in: open before
  // locked, locked by tour, gifts first, then cards by rarity and item id.
  // A stable sort by it keeps ties in the cache's order.
  const int32_t highest = HighestTour().first;
  const auto tourOf = [&](const ShopCardsInfo& info) {
    return _deps.toursConfig.GetTourById(info.minTour).TourNumber();
  };
  // Open deals get the key 0 and locked ones their tour number. With highest at 3, deals of tours
  // 5, 3 and 4 get 5, 0 and 4 and so show as 3, 4, 5. A locked gift is placed by its tour like a
  // locked card.
  const auto before = [&](const ShopCardsInfo& x, const ShopCardsInfo& y) {
    const int32_t tx = tourOf(x);
    const int32_t ty = tourOf(y);
    const int32_t lockedX = tx > highest ? tx : 0;
    const int32_t lockedY = ty > highest ? ty : 0;
    if (lockedX != lockedY) return lockedX < lockedY;
    // Locked deals of one tour compare as equal, so neither gifts nor rarity reorder them.
    if (lockedX > 0) return false;
    const bool giftX = x.price == 0;
    const bool giftY = y.price == 0;
    if (giftX != giftY) return giftX;
    if (giftX) return false;
    if (x.cellRarity != y.cellRarity) return x.cellRarity < y.cellRarity;
    return core::CompareCultureAware(x.itemId.value_or(""), y.itemId.value_or("")) < 0;
  };
  std::stable_sort(infos.begin(), infos.end(), before);
  return infos;
}

void ShopItemCardsViewController::InstallCallbacks() {
  ShopItemCardsView* view = TView();
  if (!view) return;
  const std::weak_ptr<bool> alive = _alive;
  for (ShopDealCardsViewCell* cell : view->GetCellList()) {
    const bool gift = cell->IsFreeGift();
    // The cell's kind is fixed when the callback is installed, but the handler member is read at
    // the tap, so it may be set or changed later. The weak flag is tested before anything is read
    // through this. Sold-out cards get a callback again here too; their visible sold-out button is
    // what stops the tap.
    cell->SetupCallback([this, alive, gift](const ShopCardsInfo& info, ShopDealCardsViewCell* tapped) {
      if (alive.expired()) return;
      const OnDealCardClicked& handler = gift ? _onGiftClicked : _onItemClicked;
      if (handler) handler(info, tapped);
    });
  }
}

void ShopItemCardsViewController::SetupCells() {
  ShopItemCardsView* view = TView();
  if (!view) return;
  view->Setup(GetCellsInfo());
  InstallCallbacks();
  // Locks go on last, because filling a card shows its normal button, which SetLocked hides. Gift
  // cells fail the cast and so never take the locked look.
  for (ShopDealCardsViewCell* cell : view->GetCellList()) {
    auto* card = dynamic_cast<ShopItemCardsViewCell*>(cell);
    if (!card) continue;
    if (const std::optional<std::string> label = LockLabel(card->MinTour())) card->SetLocked(*label);
  }
  view->SetParent();
}

void ShopItemCardsViewController::UpdateCells() {
  ShopItemCardsView* view = TView();
  if (!view) return;
  const std::vector<ShopCardsInfo> infos = GetCellsInfo();
  const std::vector<ShopDealCardsViewCell*> cells = view->GetCellList();
  // In place only while every position keeps its kind and lock state.
  for (size_t i = 0; i < infos.size() && i < cells.size(); ++i) {
    const auto* card = dynamic_cast<const ShopItemCardsViewCell*>(cells[i]);
    const bool locked = !infos[i].freeGift && LockLabel(infos[i].minTour).has_value();
    // When the player unlocks the tour of a locked card, IsLocked is still true while locked is
    // now false, and the whole section is rebuilt because a cell cannot be unlocked. A reordering
    // that puts a gift where a card stood does the same.
    if (cells[i]->IsFreeGift() != infos[i].freeGift || (card && card->IsLocked() != locked)) {
      SetupCells();
      return;
    }
  }
  view->UpdateCells(infos);
  InstallCallbacks();
}

void ShopItemCardsViewController::ResetCells() {
  const ShopItemCardsView* view = TView();
  if (!view) return;
  // Equal counts only make an update in place possible; UpdateCells still checks each position.
  if (_deps.shopCache.ShopItems().size() == view->GetCellList().size()) {
    UpdateCells();
  } else {
    SetupCells();
  }
}

void ShopItemCardsViewController::SetupDisabled(bool disabled) {
  if (ShopItemCardsView* view = TView()) view->SetDisabled(disabled);
}

ShopCardsInfo ShopItemCardsViewController::GetCellInfo(const std::string& itemId) {
  for (const PlayerStoreDeal& deal : _deps.shopCache.ShopItems()) {
    // The first card deal for the item wins, and gifts of the same item are passed over. When none
    // matches, the result is a blank record with an empty packId.
    if (!deal.IsGift() && deal.Reward().ItemReward().first == itemId) return CreateCard(deal);
  }
  return {};
}

void ShopItemCardsViewController::SetSectionTitle(ShopSectionTitle* title) {
  if (ShopItemCardsView* view = TView()) view->SetSectionTitle(title);
}

void ShopItemCardsViewController::TransitionEnter(double delay, Action completion) {
  if (ShopItemCardsView* view = TView()) view->TransitionEnter(delay, std::move(completion));
}

void ShopItemCardsViewController::Present() {
  // Refreshed before the entry effect starts, so that the effect plays on the current cells.
  ResetCells();
  TransitionEnter(_transitionDelay, nullptr);
  // A second Present without a Dismiss between them would otherwise leave the earlier observer
  // registered as well.
  StopObserving();
  _inventoryObserver = core::MakeCacheObserver<metagame::IInventoryCacheReadonly>(
      [this, alive = std::weak_ptr<bool>(_alive)](const metagame::IInventoryCacheReadonly&) {
        if (!alive.expired()) ResetCells();
      });
  _deps.inventoryCache.AddCacheObserverCallback(_inventoryObserver, false);
}

void ShopItemCardsViewController::Dismiss() { StopObserving(); }

void ShopItemCardsViewController::StopObserving() {
  // The exchange empties the member before the cache is called, so a repeated call finds nothing
  // to remove.
  if (_inventoryObserver) _deps.inventoryCache.RemoveObserverCallback(std::exchange(_inventoryObserver, nullptr));
}

}  // namespace shop
