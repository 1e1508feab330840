/*
 * Filters the shop cache's consumable packs down to those matching one item id and turns each into
 * an offer for the popups, keeping no state between calls.
 */
#include "ui/screens/team/string_packs.h"

#include <utility>

#include "core/logging/logger.h"

namespace team {

std::vector<economy::ShopConsumableInfo> StringPacksOf(const metagame::IShopCacheReadonly& shopCache,
                                                       assets::IBasicItemAssetFactory& itemAssets,
                                                       const std::string& stringId) {
  std::vector<economy::ShopConsumableInfo> offers;
  for (const auto& [packId, pack] : shopCache.ShopConsumables()) {
    const metagame::PackReward::Counts& items = pack.Reward().Items();
    // Must come before the begin() below, which cannot be dereferenced on an empty map.
    if (items.empty()) {
      core::Logger::LogWarning("The string pack {PackId} gives no item: left out", pack.Id());
      continue;
    }
    // The first entry alone decides: a pack of several items matches only on the one that iterates
    // first, and its count fills both quantity fields.
    const auto& [itemId, count] = *items.begin();
    if (itemId != stringId) continue;
    economy::ShopConsumableInfo offer;
    offer.packId = pack.Id();
    offer.cellId = stringId;
    offer.cellTitle = itemAssets.GetItemName(stringId);
    offer.cellImage = itemAssets.GetItemSprite(stringId);
    offer.cellBackground = itemAssets.GetItemBackground(stringId);
    offer.cellQuantity = count;
    offer.cellPrice = pack.BuyInfo().HardCurrency();
    offer.cellRewardedQuantity = count;
    offers.push_back(std::move(offer));
  }
  return offers;
}

}  // namespace team
