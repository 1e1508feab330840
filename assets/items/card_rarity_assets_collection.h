#pragma once

// The rarity frames of item cards: one list for a single card, one for a
// stack of several. A look-up gives the first record of the rarity in the
// list for that quantity, none when there is none (no log). Read-only data
// for the run; frame-loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/art_fields.h"
#include "gameplay_data/item_config.h"

namespace assets {

struct CardRarityAsset {
  gameplay_data::ItemRarity rarity = gameplay_data::ItemRarity::COMMON;
  std::string nameKey;
  SpriteField sprite;
};

using CardRarityAssetPtr = std::shared_ptr<const CardRarityAsset>;

struct CardRarityAssetsCollection {
  std::vector<CardRarityAssetPtr> singleCard;
  std::vector<CardRarityAssetPtr> multipleCards;

  // From singleCard when `quantity` is below 2, else from multipleCards.
  CardRarityAssetPtr GetCardRarityAsset(gameplay_data::ItemRarity rarity, int32_t quantity) const;
};

}  // namespace assets
