#include "assets/items/item_asset.h"

namespace assets {

ItemAssetKind ItemAssetKindFor(gameplay_data::ItemType type) {
  using gameplay_data::ItemType;
  switch (type) {
    case ItemType::Character:
      return ItemAssetKind::CharacterItemAsset;
    case ItemType::Coach:
      return ItemAssetKind::RacquetItemAsset;
    case ItemType::Sunglasses:
      return ItemAssetKind::ShoesItemAsset;
    case ItemType::KneePad:
      return ItemAssetKind::GripItemAsset;
    case ItemType::Wristband:
      return ItemAssetKind::WristbandItemAsset;
    case ItemType::String:
      return ItemAssetKind::StringsItemAsset;
    case ItemType::Diet:
    case ItemType::Workout:
      break;
  }
  return ItemAssetKind::ItemAsset;
}

}  // namespace assets
