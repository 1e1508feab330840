#pragma once

// GemsPromotionFactory is the art table of the promotional gem packs, read by
// name from the view-template bundle at start-up and held for the shop
// screens: a list of cells parallel to the shop's gem-pack table (entry k is
// the promotional counterpart of the shop's entry k). A record object
// without cells reads as an empty table. Read-only data for the run.

#include <vector>

#include "assets/items/shop_assets_factory.h"

namespace assets {

class GemsPromotionFactory final : public ShopImageCellTable<ShopGemsAssets> {
 public:
  static constexpr const char* kAssetName = "GemsPromotionFactory";

  const std::vector<CellPtr>& GetPromotionCellList() const { return cells; }
};

}  // namespace assets
