#pragma once

// The rules that the matchmaking screen's string suggestion and the out-of-strings popup share: which string to
// recommend, which strings the full list offers, and the card data of one string. Pure reads of the caches;
// frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "gameplay_data/item_config_collection.h"
#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"
#include "ui/screens/match_flow/matchmaking_consumable_card_view.h"

namespace match_flow {

// One string of the player's inventory as the recommendation weighs it.
struct StringCandidate {
  std::string ItemId;
  int32_t CopiesOwned = 0;
  // The gem price of the shop's consumable pack; none without a pack.
  std::optional<int32_t> PackPrice;
};

// In candidate order, skipping the rookie string and strings without a pack: an owned string replaces an owned best
// only when dearer and an unowned best always; an unowned string is taken when there is no best yet, or when `gems`
// reach its price and it is not cheaper than the best. None when no string qualifies.
std::optional<std::string> ChooseRecommendedString(std::span<const StringCandidate> candidates, int32_t gems);

// ChooseRecommendedString over the inventory's strings, their cheapest packs and the player's spendable gems
// (reserved gems already taken off).
std::optional<std::string> GetRecommendedStringId(const metagame::IInventoryCacheReadonly& inventory,
                                                  const metagame::IShopCacheReadonly& shop,
                                                  const metagame::IPlayerCacheReadonly& player);

// The String configs ordered by their purchase order (ties keep the catalogue's order; the rookie string last),
// keeping those the inventory holds and of which the player owns a copy or the shop has a pack.
std::vector<std::string> GetStringListIds(const gameplay_data::IItemConfigCollection& itemConfigs,
                                          assets::IBasicItemAssetFactory& itemAssets,
                                          const metagame::IInventoryCacheReadonly& inventory,
                                          const metagame::IShopCacheReadonly& shop);

// What a string card's data is read from; every reference outlives the builder.
struct StringCardDataSource {
  assets::IBasicItemAssetFactory& itemAssets;
  const gameplay_data::IItemConfigCollection& itemConfigs;
  const metagame::IInventoryCacheReadonly& inventory;
  const metagame::IShopCacheReadonly& shop;

  // The card of `itemId`: art and name from the factory, copies owned, the cheapest pack's price and count (0
  // without a pack), consumable when its category says so and `consumableStrings`, equipped when it is the active
  // deck's string or `alsoEquipped`, recommended when it is `recommended`; Confirm off.
  IMatchmakingConsumableCardView::ViewData Build(const std::string& itemId,
                                                 const std::optional<std::string>& recommended,
                                                 bool consumableStrings = true,
                                                 const std::optional<std::string>& alsoEquipped = std::nullopt) const;
};

using StringCardData = std::function<IMatchmakingConsumableCardView::ViewData(const std::string& itemId)>;

// Shows `card` set up from `data` of `itemId`, in the confirm step when that is `confirmId`; hides it without a
// string (a card can only show an existing item). Nothing without a card.
void SetupStringCard(IMatchmakingConsumableCardView* card, const std::optional<std::string>& itemId,
                     const StringCardData& data, const std::optional<std::string>& confirmId = std::nullopt);

// Every card of `list` (may be null) set up again from fresh data.
void RefreshStringList(IMatchmakingEquipConsumableView* list, const StringCardData& data);

}  // namespace match_flow
