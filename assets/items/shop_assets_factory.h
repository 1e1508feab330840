#pragma once

// The shop's cell art: one table per shop section, each a list of cells
// keyed by the id of a shop pack. A look-up gives the first cell of the id
// in authored order (ordinal), none when there is none (no log). Read-only
// data for the run; frame-loop only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/items/art_fields.h"

namespace assets {

struct ShopBagsAssets {
  std::string cellId;
  std::string cellName;
  SpriteField bagSprite;
};

struct ShopCoinsAssets {
  std::string cellId;
  SpriteField cellImage;
};

struct ShopGemsAssets {
  std::string cellId;
  std::string cellName;
  SpriteField cellImage;
};

struct ShopConsumablesAssets {
  std::string cellId;
  SpriteField cellImage;
  SpriteField cellBorder;
};

struct ShopCardsAssets {
  std::string cellId;
  SpriteField cellImage;
  SpriteField cellBorder;
};

template <typename T>
class ShopCellTable {
 public:
  using CellPtr = std::shared_ptr<const T>;

  // Null for an id no cell has (null cells are skipped).
  CellPtr GetCell(std::string_view cell_id) const {
    for (const CellPtr& cell : cells) {
      if (cell && cell->cellId == cell_id) return cell;
    }
    return nullptr;
  }
  const std::vector<CellPtr>& GetShopCellList() const { return cells; }

  std::vector<CellPtr> cells;
};

// A table whose cells show their cellImage.
template <typename T>
class ShopImageCellTable : public ShopCellTable<T> {
 public:
  SpriteField GetCellSprite(std::string_view cell_id) const {
    const auto cell = this->GetCell(cell_id);
    return cell ? cell->cellImage : std::nullopt;
  }
};

class ShopBagsAssetsFactory final : public ShopCellTable<ShopBagsAssets> {
 public:
  SpriteField GetCellBagSprite(std::string_view cell_id) const {
    const CellPtr cell = GetCell(cell_id);
    return cell ? cell->bagSprite : std::nullopt;
  }
};

class ShopCoinsAssetsFactory final : public ShopImageCellTable<ShopCoinsAssets> {};
class ShopGemsAssetsFactory final : public ShopImageCellTable<ShopGemsAssets> {};
class ShopConsumablesAssetsFactory final : public ShopImageCellTable<ShopConsumablesAssets> {};

}  // namespace assets
