#pragma once

// The two editor-filled sets of item records: BuiltinItemAssetsCollection
// ships with the client (eight lists, one per kind), RemoteItemAssetsCollection
// arrives after login in "remoteitemsassetbundle" with further strings
// records. The collections own their records; accessors give the lists
// themselves. Frame-loop only.

#include <memory>
#include <vector>

#include "assets/items/item_asset.h"

namespace assets {

template <typename T>
using ItemAssetList = std::vector<std::shared_ptr<T>>;

class BuiltinItemAssetsCollection {
 public:
  const ItemAssetList<CharacterItemAsset>& GetCharacters() const { return _characters; }
  const ItemAssetList<ItemAsset>& GetDiets() const { return _diets; }
  const ItemAssetList<ItemAsset>& GetWorkouts() const { return _exercises; }
  const ItemAssetList<GripItemAsset>& GetGrips() const { return _grips; }
  const ItemAssetList<RacquetItemAsset>& GetRackets() const { return _racquets; }
  const ItemAssetList<ShoesItemAsset>& GetShoes() const { return _shoes; }
  const ItemAssetList<WristbandItemAsset>& GetWristbands() const { return _wristbands; }
  const ItemAssetList<StringsItemAsset>& GetStrings() const { return _strings; }

  ItemAssetList<CharacterItemAsset> _characters;
  ItemAssetList<ItemAsset> _diets;
  ItemAssetList<ItemAsset> _exercises;
  ItemAssetList<GripItemAsset> _grips;
  ItemAssetList<RacquetItemAsset> _racquets;
  ItemAssetList<ShoesItemAsset> _shoes;
  ItemAssetList<WristbandItemAsset> _wristbands;
  ItemAssetList<StringsItemAsset> _strings;
};

class RemoteItemAssetsCollection {
 public:
  // The bundle and the asset name it ships under.
  static constexpr const char* kBundleName = "remoteitemsassetbundle";
  static constexpr const char* kAssetName = "RemoteItemAssetsCollection";

  const ItemAssetList<StringsItemAsset>& GetStrings() const { return _strings; }
  void AddString(std::shared_ptr<StringsItemAsset> record) { _strings.push_back(std::move(record)); }

  ItemAssetList<StringsItemAsset> _strings;
};

}  // namespace assets
