#pragma once

// The metagame helpers that read a cache, beside the stateless utilities of
// the models: the gems that a number of coins cost at the shop's rate.
// Stateless; main thread only, like the caches.

#include <cstdint>
#include <optional>

#include "metagame/caches/shop_cache.h"

namespace metagame {

class MetagameCacheUtils {
 public:
  // ceil(coins / CoinsPerGem), in double. None when the rate cannot price
  // (0, negative or not finite: no coin packs known yet, a pack of 0 gems) or
  // the gems fall outside the int32 range.
  static std::optional<int32_t> ConvertSoftCurrencyToHardCurrency(const IShopCacheReadonly& shop_cache, int64_t coins);
};

}  // namespace metagame
