#pragma once

// PurchaseBroker decides whether a price in coins or gems can be paid from the
// wallet and, when it cannot, how much is missing, so that the caller can offer
// to pay the rest in gems or to go to the gem shop. It changes no cache and
// sends nothing: the caller's callbacks buy through the shop client. Made per
// purchase attempt over caches that outlive it. Callbacks run inside the call.
// Frame-loop only.

#include <cstdint>
#include <functional>

#include "metagame/caches/player_cache.h"
#include "metagame/caches/shop_cache.h"

namespace shared {

// What a price in coins asks of the wallet. Counts above what 32 bits hold are
// capped there rather than wrapped.
struct CurrencyValues {
  int32_t CoinsOwned = 0;
  // ceil(CoinsMissing / CoinsPerGem); the largest count when the shop's rate is
  // not positive, so a shortfall is then never completable with gems.
  int32_t GemsNeeded = 0;
  // The price minus the coins owned: zero or negative when they suffice.
  int32_t CoinsMissing = 0;
  // GemsNeeded minus the gems owned.
  int32_t GemsLacking = 0;
};

class PurchaseBroker {
 public:
  using Success = std::function<void()>;
  using Shortfall = std::function<void(int32_t gems_missing)>;
  // coins owned, gems needed, coins missing, gems lacking.
  using Completion = std::function<void(int32_t, int32_t, int32_t, int32_t)>;

  PurchaseBroker(const metagame::IPlayerCacheReadonly& playerCache, const metagame::IShopCacheReadonly& shopCache)
      : playerCache_(playerCache), shopCache_(shopCache) {}

  bool HasSoftCurrency(int64_t cost) const { return playerCache_.SoftCurrency() >= cost; }
  bool HasHardCurrency(int64_t cost) const { return playerCache_.HardCurrency() >= cost; }
  // Enough gems: `success`; otherwise `shortfall` with cost − gems.
  void ShopPurchaseWithHardCurrency(int32_t cost, const Success& success, const Shortfall& shortfall) const;
  // Enough coins: `success`; otherwise `completion` with CalculateCurrencyValues(cost).
  void ShopPurchaseWithSoftCurrency(int32_t cost, const Success& success, const Completion& completion) const;
  CurrencyValues CalculateCurrencyValues(int32_t cost) const;
  // True when no coin is missing or no gem is lacking.
  bool CanBuyOrCompleteWithHardCurrency(int32_t cost) const;

 private:
  const metagame::IPlayerCacheReadonly& playerCache_;
  const metagame::IShopCacheReadonly& shopCache_;
};

}  // namespace shared
