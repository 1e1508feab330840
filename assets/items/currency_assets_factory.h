#pragma once

// CurrencyAssetsFactory picks the picture of an amount of gems or coins:
// the cell art of the largest shop pack whose reward does not exceed the
// amount, or of the smallest pack for an amount below them all. It reads the
// shop's gem and coin packs once, when it is built; later changes to the
// shop are not seen. A shop without packs of a currency gives no picture for
// it and logs one error per ask. Frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/items/shop_assets_factory.h"
#include "metagame/caches/shop_cache.h"

namespace assets {

class CurrencyAssetsFactory {
 public:
  // (amount, pack id), by amount ascending; packs of equal amount in shop order.
  using AmountPacks = std::vector<std::pair<int32_t, std::string>>;

  // REQUIRES: both tables are not null.
  CurrencyAssetsFactory(const metagame::IShopCacheReadonly& shop_cache,
                        std::shared_ptr<const ShopGemsAssetsFactory> shop_gems,
                        std::shared_ptr<const ShopCoinsAssetsFactory> shop_coins);

  // The cell sprite of the pack the amount selects; none when the shop had no
  // such packs or the selected pack has no cell.
  SpriteField GetGemsSprite(int32_t amount) const;
  SpriteField GetCoinsSprite(int32_t amount) const;

  const AmountPacks& GemPacks() const { return gem_packs_; }
  const AmountPacks& CoinPacks() const { return coin_packs_; }

 private:
  // Fixed after construction.
  AmountPacks coin_packs_;
  const std::shared_ptr<const ShopCoinsAssetsFactory> shop_coins_;
  AmountPacks gem_packs_;
  const std::shared_ptr<const ShopGemsAssetsFactory> shop_gems_;
};

}  // namespace assets
