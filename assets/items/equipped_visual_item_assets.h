#pragma once

// EquippedVisualItemAssets is the value record of the visual records of one
// equipped set: one record per shown kind (null when the set has none) and
// the equipped skin (null when none). The Has... properties say which parts
// a character shows: a skin may override the shoes, the wristband and the
// armband. The records are shared, never changed; frame-loop only.

#include <memory>

#include "assets/items/item_asset.h"
#include "assets/items/skin_assets_collection.h"

namespace assets {

struct EquippedVisualItemAssets {
  std::shared_ptr<CharacterItemAsset> Character;
  std::shared_ptr<RacquetItemAsset> Racquet;
  std::shared_ptr<GripItemAsset> Grip;
  std::shared_ptr<ShoesItemAsset> Shoes;
  std::shared_ptr<StringsItemAsset> Strings;
  std::shared_ptr<WristbandItemAsset> Wristband;
  SkinAssetPtr SkinAsset;

  bool HasWristband() const { return Wristband && !(SkinAsset && SkinAsset->OverridesWristband()); }
  bool HasShoes() const { return Shoes && !(SkinAsset && SkinAsset->OverridesShoes()); }
  bool HasArmband() const {
    return Wristband && !Wristband->ArmbandTextureName().empty() && !(SkinAsset && SkinAsset->OverridesArmband());
  }
  bool HasRacket() const { return Racquet != nullptr; }
};

}  // namespace assets
