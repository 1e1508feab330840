#pragma once

// The metagame helpers that read a cache, beside the stateless utilities of
// the models: the gems that a number of coins cost at the shop's rate, and
// the cards of an opened bag that the player now owns for the first time.
// Stateless; main thread only, like the caches.

#include <cstdint>
#include <optional>
#include <vector>

#include "metagame/caches/inventory_cache.h"
#include "metagame/caches/shop_cache.h"
#include "metagame/models/bag_prize.h"

namespace metagame {

class MetagameCacheUtils {
 public:
  // ceil(coins / CoinsPerGem), in double. None when the rate cannot price
  // (0, negative or not finite: no coin packs known yet, a pack of 0 gems) or
  // the gems fall outside the int32 range.
  static std::optional<int32_t> ConvertSoftCurrencyToHardCurrency(const IShopCacheReadonly& shop_cache, int64_t coins);
  // In prize order, copies of the prizes whose item is owned at level 0 with
  // exactly the prize's copies (the bag brought the first ones). Prizes
  // without item id are left out.
  static std::vector<BagItemPrize> GetNewAcquiredCardsOnAddedDeck(const IInventoryCacheReadonly& inventory,
                                                                  const std::vector<BagItemPrize>& prizes);
};

}  // namespace metagame
