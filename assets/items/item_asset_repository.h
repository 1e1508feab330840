#pragma once

// ItemAssetRepository merges the built-in item records with the remote
// strings records and answers look-ups by item id for the item art
// factories. The lists are made anew at every rebuild: a second remote
// collection replaces the first. Item ids are unique across kinds and
// collections; a duplicate stops the rebuild with DuplicateItemAssetIdError
// (lists rebuilt, the map holding what came before it). A missing id logs an
// error and gives null; a typed look-up of a record of another kind throws
// InvalidItemAssetCastError. Lives for the whole process; frame-loop only.

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "assets/items/item_assets_collection.h"

namespace assets {

class InvalidItemAssetCastError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class DuplicateItemAssetIdError : public std::logic_error {
 public:
  explicit DuplicateItemAssetIdError(std::string item_id)
      : std::logic_error("An item with the same key has already been added. Key: " + item_id),
        item_id_(std::move(item_id)) {}
  const std::string& ItemId() const { return item_id_; }

 private:
  std::string item_id_;
};

template <typename T>
using ItemAssetListPtr = std::shared_ptr<const ItemAssetList<T>>;

class IItemAssetsRepository {
 public:
  virtual ~IItemAssetsRepository() = default;
  // `collection` may be null (the built-in records alone).
  virtual void SetRemoteItemCollection(std::shared_ptr<const RemoteItemAssetsCollection> collection) = 0;
  virtual std::shared_ptr<IItemAsset> GetItemAssetById(const std::string& itemId) const = 0;
  virtual std::shared_ptr<CharacterItemAsset> GetCharacterAssetById(const std::string& itemId) const = 0;
  virtual std::shared_ptr<GripItemAsset> GetGripAssetById(const std::string& itemId) const = 0;
  virtual std::shared_ptr<RacquetItemAsset> GetRacketAssetById(const std::string& itemId) const = 0;
  virtual std::shared_ptr<ShoesItemAsset> GetShoesAssetById(const std::string& itemId) const = 0;
  virtual std::shared_ptr<StringsItemAsset> GetStringsAssetById(const std::string& itemId) const = 0;
  virtual std::shared_ptr<WristbandItemAsset> GetWristbandAssetById(const std::string& itemId) const = 0;
  // The current list of that kind: the same object until the next rebuild.
  virtual ItemAssetListPtr<CharacterItemAsset> GetCharacters() const = 0;
  virtual ItemAssetListPtr<ItemAsset> GetDiets() const = 0;
  virtual ItemAssetListPtr<GripItemAsset> GetGrips() const = 0;
  virtual ItemAssetListPtr<RacquetItemAsset> GetRackets() const = 0;
  virtual ItemAssetListPtr<ShoesItemAsset> GetShoes() const = 0;
  virtual ItemAssetListPtr<StringsItemAsset> GetStrings() const = 0;
  virtual ItemAssetListPtr<ItemAsset> GetWorkouts() const = 0;
  virtual ItemAssetListPtr<WristbandItemAsset> GetWristbands() const = 0;
};

class ItemAssetRepository final : public IItemAssetsRepository {
 public:
  // REQUIRES: `builtin` is not null. Throws DuplicateItemAssetIdError.
  explicit ItemAssetRepository(std::shared_ptr<const BuiltinItemAssetsCollection> builtin);

  // Throws DuplicateItemAssetIdError.
  void SetRemoteItemCollection(std::shared_ptr<const RemoteItemAssetsCollection> collection) override;
  std::shared_ptr<IItemAsset> GetItemAssetById(const std::string& itemId) const override;
  std::shared_ptr<CharacterItemAsset> GetCharacterAssetById(const std::string& itemId) const override;
  std::shared_ptr<GripItemAsset> GetGripAssetById(const std::string& itemId) const override;
  std::shared_ptr<RacquetItemAsset> GetRacketAssetById(const std::string& itemId) const override;
  std::shared_ptr<ShoesItemAsset> GetShoesAssetById(const std::string& itemId) const override;
  std::shared_ptr<StringsItemAsset> GetStringsAssetById(const std::string& itemId) const override;
  std::shared_ptr<WristbandItemAsset> GetWristbandAssetById(const std::string& itemId) const override;
  ItemAssetListPtr<CharacterItemAsset> GetCharacters() const override { return _characters; }
  ItemAssetListPtr<ItemAsset> GetDiets() const override { return _diets; }
  ItemAssetListPtr<GripItemAsset> GetGrips() const override { return _grips; }
  ItemAssetListPtr<RacquetItemAsset> GetRackets() const override { return _racquets; }
  ItemAssetListPtr<ShoesItemAsset> GetShoes() const override { return _shoes; }
  ItemAssetListPtr<StringsItemAsset> GetStrings() const override { return _strings; }
  ItemAssetListPtr<ItemAsset> GetWorkouts() const override { return _workouts; }
  ItemAssetListPtr<WristbandItemAsset> GetWristbands() const override { return _wristbands; }

 private:
  void SetupAssetLists();
  void UpdateAllItemsCache();
  template <typename T>
  std::shared_ptr<T> GetTyped(const std::string& itemId, const char* kind) const;

  // Fixed after construction.
  const std::shared_ptr<const BuiltinItemAssetsCollection> builtin_;
  // Frame-loop state.
  std::unordered_map<std::string, std::shared_ptr<IItemAsset>> items_;
  ItemAssetListPtr<CharacterItemAsset> _characters;
  ItemAssetListPtr<ItemAsset> _diets;
  ItemAssetListPtr<GripItemAsset> _grips;
  ItemAssetListPtr<RacquetItemAsset> _racquets;
  std::shared_ptr<const RemoteItemAssetsCollection> remote_;
  ItemAssetListPtr<ShoesItemAsset> _shoes;
  ItemAssetListPtr<StringsItemAsset> _strings;
  ItemAssetListPtr<ItemAsset> _workouts;
  ItemAssetListPtr<WristbandItemAsset> _wristbands;
};

}  // namespace assets
