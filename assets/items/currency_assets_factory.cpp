/*
 * Copies the shop's packs into two lists sorted by amount, one per currency, when the factory is
 * built, and answers later asks from those lists alone. An ask runs a binary search for a pack id,
 * then takes that id's cell sprite from the currency's own table. The shop cache itself is not
 * kept, so it may be gone once the constructor returns.
 */
#include "assets/items/currency_assets_factory.h"

#include <algorithm>
#include <cassert>

#include "core/logging/logger.h"

namespace assets {

namespace {

template <typename Amount>
CurrencyAssetsFactory::AmountPacks SortedPacks(const metagame::PackMap& packs, Amount amount) {
  CurrencyAssetsFactory::AmountPacks pairs;
  pairs.reserve(packs.size());
  for (const auto& entry : packs) pairs.emplace_back(amount(entry.second.Reward()), entry.second.Id());
  // The sort must stay stable: equal amounts keep shop order, and the search below then picks the
  // later listed of them.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return pairs;
}

// The pack id of the last pair not above `amount`, else the first pair's; null for no pairs.
const std::string* SelectPack(const CurrencyAssetsFactory::AmountPacks& pairs, int32_t amount, const char* currency) {
  if (pairs.empty()) {
    core::Logger::LogError(std::string("The shop has no ") + currency + " packs to show " + std::to_string(amount));
    return nullptr;
  }
  // With amounts 80, 500 and 1200, asking for 700 stops at 1200 and steps back to 500; asking for
  // 40 stops at the first pair, which has nothing before it. The result points into `pairs`.
  const auto above = std::upper_bound(pairs.begin(), pairs.end(), amount,
                                      [](int32_t value, const auto& pair) { return value < pair.first; });
  return above == pairs.begin() ? &pairs.front().second : &std::prev(above)->second;
}

}  // namespace

CurrencyAssetsFactory::CurrencyAssetsFactory(const metagame::IShopCacheReadonly& shop_cache,
                                             std::shared_ptr<const ShopGemsAssetsFactory> shop_gems,
                                             std::shared_ptr<const ShopCoinsAssetsFactory> shop_coins)
    : coin_packs_(SortedPacks(shop_cache.ShopCoins(), [](const metagame::PackReward& r) { return r.SoftCurrency(); })),
      shop_coins_(std::move(shop_coins)),
      gem_packs_(SortedPacks(shop_cache.ShopGems(), [](const metagame::PackReward& r) { return r.HardCurrency(); })),
      shop_gems_(std::move(shop_gems)) {
  assert(shop_gems_ && shop_coins_);
}

SpriteField CurrencyAssetsFactory::GetGemsSprite(int32_t amount) const {
  const std::string* pack = SelectPack(gem_packs_, amount, "gem");
  return pack ? shop_gems_->GetCellSprite(*pack) : std::nullopt;
}

SpriteField CurrencyAssetsFactory::GetCoinsSprite(int32_t amount) const {
  const std::string* pack = SelectPack(coin_packs_, amount, "coin");
  return pack ? shop_coins_->GetCellSprite(*pack) : std::nullopt;
}

}  // namespace assets
