/*
 * Stateless helpers over the shop and inventory caches: one prices coins in gems, the other picks
 * out prizes that gave the player a new card.
 */
#include "metagame/caches/metagame_cache_utils.h"

#include <cmath>
#include <limits>

namespace metagame {

std::optional<int32_t> MetagameCacheUtils::ConvertSoftCurrencyToHardCurrency(const IShopCacheReadonly& shop_cache,
                                                                             int64_t coins) {
  const double rate = shop_cache.CoinsPerGem();
  // Rules out a zero, negative, infinite or NaN rate before dividing.
  if (!std::isfinite(rate) || rate <= 0.0) return std::nullopt;
  // Rounds up, so 101 coins at 100 per gem cost 2 gems.
  const double gems = std::ceil(static_cast<double>(coins) / rate);
  // Checked while still a double, because casting an out-of-range value to int32_t is undefined.
  if (!(gems >= std::numeric_limits<int32_t>::min() && gems <= std::numeric_limits<int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int32_t>(gems);
}

std::vector<BagItemPrize> MetagameCacheUtils::GetNewAcquiredCardsOnAddedDeck(const IInventoryCacheReadonly& inventory,
                                                                             const std::vector<BagItemPrize>& prizes) {
  std::vector<BagItemPrize> acquired;
  for (const BagItemPrize& prize : prizes) {
    if (!prize.Key() || !inventory.HasItem(*prize.Key())) continue;
    // Expects the prizes to be in the inventory already. At level 0, owning exactly the 3 copies
    // just won means there were none before; owning 5 means the card was not new.
    if (inventory.GetPlayerItemInfo(*prize.Key())->Level() == 0 &&
        inventory.GetCopiesOwned(*prize.Key()) == prize.Quantity()) {
      acquired.emplace_back(prize.Key(), prize.Quantity());
    }
  }
  return acquired;
}

}  // namespace metagame
