/*
 * Scans one of two lists in order, so an earlier record hides a later one of the same rarity; null
 * entries are skipped.
 */
#include "assets/items/card_rarity_assets_collection.h"

namespace assets {

CardRarityAssetPtr CardRarityAssetsCollection::GetCardRarityAsset(gameplay_data::ItemRarity rarity,
                                                                  int32_t quantity) const {
  for (const CardRarityAssetPtr& asset : quantity < 2 ? singleCard : multipleCards) {
    if (asset && asset->rarity == rarity) return asset;
  }
  return nullptr;
}

}  // namespace assets
