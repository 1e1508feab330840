/*
 * Keeps one list per item kind and one map from item id to record, rebuilt together from the
 * built-in collection and the current remote one. The constructor and SetRemoteItemCollection both
 * run SetupAssetLists, which makes the lists and then has UpdateAllItemsCache index them. The
 * look-ups by id read the map alone, so a record can be in a list and still not be found if
 * indexing stopped before it.
 */
#include "assets/items/item_asset_repository.h"

#include <cassert>

#include "core/logging/logger.h"

namespace assets {

namespace {

// Copies the vector but not the records, which stay shared with the collection. A new vector per
// rebuild leaves the lists handed out earlier unchanged.
template <typename T>
ItemAssetListPtr<T> Copy(const ItemAssetList<T>& list) {
  return std::make_shared<const ItemAssetList<T>>(list);
}

}  // namespace

ItemAssetRepository::ItemAssetRepository(std::shared_ptr<const BuiltinItemAssetsCollection> builtin)
    : builtin_(std::move(builtin)) {
  assert(builtin_);
  SetupAssetLists();
}

void ItemAssetRepository::SetRemoteItemCollection(std::shared_ptr<const RemoteItemAssetsCollection> collection) {
  remote_ = std::move(collection);
  SetupAssetLists();
}

void ItemAssetRepository::SetupAssetLists() {
  _characters = Copy(builtin_->GetCharacters());
  _diets = Copy(builtin_->GetDiets());
  _workouts = Copy(builtin_->GetWorkouts());
  _grips = Copy(builtin_->GetGrips());
  _racquets = Copy(builtin_->GetRackets());
  _shoes = Copy(builtin_->GetShoes());
  _wristbands = Copy(builtin_->GetWristbands());
  ItemAssetList<StringsItemAsset> strings = builtin_->GetStrings();
  // Built-in strings come first and remote ones keep their own order behind them, so str-1 with
  // remote b, a gives str-1, b, a.
  if (remote_) strings.insert(strings.end(), remote_->GetStrings().begin(), remote_->GetStrings().end());
  _strings = std::make_shared<const ItemAssetList<StringsItemAsset>>(std::move(strings));
  // Must come last: the map is filled from the lists set above.
  UpdateAllItemsCache();
}

void ItemAssetRepository::UpdateAllItemsCache() {
  items_.clear();
  auto add_all = [this](const auto& list) {
    for (const auto& record : *list) {
      // A null record stays in its list but gets no map entry, as it has no id to read.
      if (!record) continue;
      // emplace leaves an existing entry alone, so the record indexed first keeps the id; the
      // order of the add_all calls below decides which one that is.
      if (!items_.emplace(record->ItemId(), record).second) {
        throw DuplicateItemAssetIdError(record->ItemId());
      }
    }
  };
  add_all(_characters);
  add_all(_diets);
  add_all(_workouts);
  add_all(_grips);
  add_all(_racquets);
  add_all(_shoes);
  add_all(_wristbands);
  add_all(_strings);
}

std::shared_ptr<IItemAsset> ItemAssetRepository::GetItemAssetById(const std::string& itemId) const {
  if (auto found = items_.find(itemId); found != items_.end() && found->second) return found->second;
  core::Logger::LogError("Item asset id " + itemId + " could not be found!");
  return nullptr;
}

// The cast goes by the record's runtime class; `kind` serves only the error text. A missing id
// returns before the cast, so it gives null and does not throw.
template <typename T>
std::shared_ptr<T> ItemAssetRepository::GetTyped(const std::string& itemId, const char* kind) const {
  std::shared_ptr<IItemAsset> record = GetItemAssetById(itemId);
  if (!record) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(record);
  if (!typed) throw InvalidItemAssetCastError("Item asset id " + itemId + " is not a " + kind);
  return typed;
}

std::shared_ptr<CharacterItemAsset> ItemAssetRepository::GetCharacterAssetById(const std::string& itemId) const {
  return GetTyped<CharacterItemAsset>(itemId, "CharacterItemAsset");
}
std::shared_ptr<GripItemAsset> ItemAssetRepository::GetGripAssetById(const std::string& itemId) const {
  return GetTyped<GripItemAsset>(itemId, "GripItemAsset");
}
std::shared_ptr<RacquetItemAsset> ItemAssetRepository::GetRacketAssetById(const std::string& itemId) const {
  return GetTyped<RacquetItemAsset>(itemId, "RacquetItemAsset");
}
std::shared_ptr<ShoesItemAsset> ItemAssetRepository::GetShoesAssetById(const std::string& itemId) const {
  return GetTyped<ShoesItemAsset>(itemId, "ShoesItemAsset");
}
std::shared_ptr<StringsItemAsset> ItemAssetRepository::GetStringsAssetById(const std::string& itemId) const {
  return GetTyped<StringsItemAsset>(itemId, "StringsItemAsset");
}
std::shared_ptr<WristbandItemAsset> ItemAssetRepository::GetWristbandAssetById(const std::string& itemId) const {
  return GetTyped<WristbandItemAsset>(itemId, "WristbandItemAsset");
}

}  // namespace assets
