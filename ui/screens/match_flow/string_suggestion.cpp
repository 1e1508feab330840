/*
 * Turns the inventory, shop and player caches into a recommended string, an ordered list of
 * strings and the data of single cards. GetRecommendedStringId only gathers candidates and leaves
 * the choice to ChooseRecommendedString, which reads no cache. The card functions take their data
 * through a callback, so whoever shows the cards decides how it is built. Nothing is kept between
 * calls: after a cache changes, cards show it only once they are set up again.
 */
#include "ui/screens/match_flow/string_suggestion.h"

#include <algorithm>

namespace match_flow {

namespace {

const metagame::PurchasePackData* PackOf(const metagame::IShopCacheReadonly& shop, const std::string& itemId) {
  return shop.GetConsumablePack(itemId);
}

}  // namespace

// One pass in which each candidate meets only the current best, so order matters. With 50 gems: an
// unowned string at 80 is taken as the first, an unowned one at 40 is skipped as cheaper, an owned
// one at 10 replaces the best, and an unowned one at 30 then replaces that.
std::optional<std::string> ChooseRecommendedString(std::span<const StringCandidate> candidates, int32_t gems) {
  std::optional<std::string> best;
  // Nonzero exactly while the best is an owned string.
  int32_t bestOwned = 0;
  int32_t bestPrice = 0;
  for (const StringCandidate& candidate : candidates) {
    if (candidate.ItemId == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID || !candidate.PackPrice) continue;
    const int32_t price = *candidate.PackPrice;
    if (candidate.CopiesOwned >= 1) {
      // At equal prices the earlier owned string stays, whereas among affordable unowned strings
      // the later one wins.
      if (bestOwned != 0 && price <= bestPrice) continue;
      bestOwned = candidate.CopiesOwned;
    } else {
      if (best && (price > gems || price < bestPrice)) continue;
      bestOwned = 0;
    }
    best = candidate.ItemId;
    bestPrice = price;
  }
  return best;
}

std::optional<std::string> GetRecommendedStringId(const metagame::IInventoryCacheReadonly& inventory,
                                                  const metagame::IShopCacheReadonly& shop,
                                                  const metagame::IPlayerCacheReadonly& player) {
  std::vector<StringCandidate> candidates;
  for (const metagame::PlayerItemInfoPtr& record : inventory.GetStrings()) {
    if (!record || !record->ItemId()) continue;
    StringCandidate candidate{*record->ItemId(), record->CopiesOwned(), std::nullopt};
    // A string without a pack still becomes a candidate, with no price, and is dropped by the
    // choice.
    if (const metagame::PurchasePackData* pack = PackOf(shop, candidate.ItemId)) {
      candidate.PackPrice = pack->BuyInfo().HardCurrency();
    }
    candidates.push_back(std::move(candidate));
  }
  return ChooseRecommendedString(candidates, player.HardCurrency());
}

std::vector<std::string> GetStringListIds(const gameplay_data::IItemConfigCollection& itemConfigs,
                                          assets::IBasicItemAssetFactory& itemAssets,
                                          const metagame::IInventoryCacheReadonly& inventory,
                                          const metagame::IShopCacheReadonly& shop) {
  struct Entry {
    std::string id;
    int32_t order;
  };
  std::vector<Entry> entries;
  for (const auto& [id, config] : itemConfigs.GetAllItemsOfType(gameplay_data::ItemType::String)) {
    entries.push_back({id, itemAssets.GetStringOrderForPurchase(id)});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  std::vector<std::string> ids;
  for (const Entry& entry : entries) {
    // Asked first because the item info is dereferenced on the next line.
    if (!inventory.HasItem(entry.id)) continue;
    if (inventory.GetPlayerItemInfo(entry.id)->CopiesOwned() < 1 && shop.GetConsumablePacks(entry.id).empty()) {
      continue;
    }
    ids.push_back(entry.id);
  }
  return ids;
}

IMatchmakingConsumableCardView::ViewData StringCardDataSource::Build(
    const std::string& itemId, const std::optional<std::string>& recommended, bool consumableStrings,
    const std::optional<std::string>& alsoEquipped) const {
  IMatchmakingConsumableCardView::ViewData data;
  data.ItemId = itemId;
  data.Image = itemAssets.GetItemSprite(itemId);
  data.ItemBackground = itemAssets.GetItemBackground(itemId);
  data.Name = itemAssets.GetItemName(itemId);
  // The inventory must hold the item, as its info is dereferenced unchecked.
  data.Quantity = inventory.GetPlayerItemInfo(itemId)->CopiesOwned();
  if (const metagame::PurchasePackData* pack = PackOf(shop, itemId)) {
    data.HasPack = true;
    data.BuyPrice = pack->BuyInfo().HardCurrency();
    const auto& items = pack->Reward().Items();
    // A pack whose reward does not list this item leaves the count at its default.
    if (auto it = items.find(itemId); it != items.end()) data.BuyQuantity = it->second;
  }
  data.IsConsumable =
      consumableStrings && itemConfigs.HasItem(itemId) && itemConfigs.GetItemConfig(itemId)->IsConsumable();
  const metagame::PlayerItemInfoPtr equipped = inventory.GetEquippedItem(gameplay_data::ItemType::String);
  // An empty optional never equals an id, so with no other equipped or recommended string given,
  // these comparisons mark nothing.
  data.IsEquipped = (equipped && equipped->ItemId() == itemId) || alsoEquipped == itemId;
  data.IsRecommended = recommended == itemId;
  return data;
}

void SetupStringCard(IMatchmakingConsumableCardView* card, const std::optional<std::string>& itemId,
                     const StringCardData& data, const std::optional<std::string>& confirmId) {
  if (!card) return;
  card->GetGameObject().SetActive(itemId.has_value());
  // A hidden card keeps its old data until it is next set up with a string.
  if (!itemId) return;
  IMatchmakingConsumableCardView::ViewData shown = data(*itemId);
  // Compared only after the check above, since two empty optionals would count as equal.
  shown.Confirm = confirmId == itemId;
  card->Setup(shown);
}

void RefreshStringList(IMatchmakingEquipConsumableView* list, const StringCardData& data) {
  if (!list) return;
  // Updates the cards already in the list and neither adds nor removes any. The confirm step is
  // whatever the callback returns, so data straight from Build() takes a card out of it.
  for (const auto& [id, card] : list->CardsList()) card->Setup(data(id));
}

}  // namespace match_flow
