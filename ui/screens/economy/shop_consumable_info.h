#pragma once

// ShopConsumableInfo is one string, or one string pack, as a shop cell or a
// string popup shows it: in the shop's records cellQuantity counts the
// copies owned, in a popup's pack records the strings in the pack. A plain
// value. ShopConsumableCellAction is what a tap on such a cell reports.

#include <cstdint>
#include <functional>
#include <string>

#include "assets/items/basic_item_assets_factory.h"
#include "gameplay_data/item_config_collection.h"

namespace economy {

struct ShopConsumableInfo {
  std::string cellId;
  std::string packId;
  std::string cellTitle;
  int32_t cellQuantity = 0;
  int32_t cellPrice = 0;
  int32_t cellRewardedQuantity = 0;
  assets::SpritePromisePtr cellImage;
  assets::SpritePromisePtr cellBackground;

  bool IsRookie() const { return cellId == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID; }
};

using ShopConsumableCellAction = std::function<void(const ShopConsumableInfo&)>;

}  // namespace economy
