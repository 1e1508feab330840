/*
 * Copies, merges and classifies item records for content tooling. The Create functions duplicate a
 * record under a fresh id, and the ReplaceWith functions overwrite a record in place while its id
 * stays. Both go through shared templates that assign the whole record and then put back what must
 * survive. A separate switch maps catalogue types to record kinds.
 */
#include "assets/items/item_asset.h"

#include "platform/net/uplink.h"

namespace assets {

namespace {

// Copies `other` onto `record` but for the fields `record` keeps.
template <typename T>
void CopyKeeping(T& record, const T& other, bool replaceNameDescription, std::string T::*description) {
  // Saved before the assignment below, which overwrites the whole record, base fields included. A
  // field later added to T is therefore taken from `other` unless it is saved and restored here or
  // in the caller.
  const std::string id = record._itemId;
  const std::string name_key = record._itemNameKey;
  const std::string description_key = description != nullptr ? record.*description : std::string();
  record = other;
  record._itemId = id;
  if (!replaceNameDescription) {
    record._itemNameKey = name_key;
    if (description != nullptr) record.*description = description_key;
  }
}

template <typename T>
T WithNewId(const T& fields) {
  T record = fields;
  record._itemId = net::RandomUuid();
  return record;
}

}  // namespace

CharacterItemAsset CharacterItemAsset::Create(const CharacterItemAsset& fields) { return WithNewId(fields); }

void CharacterItemAsset::ReplaceWith(const CharacterItemAsset& other, bool replaceNameDescription) {
  // CopyKeeping can keep only one description field, so the second one is saved and restored
  // around the call.
  const std::string larger = _characterLargerDescriptionKey;
  CopyKeeping(*this, other, replaceNameDescription, &CharacterItemAsset::_characterShortDescriptionKey);
  if (!replaceNameDescription) _characterLargerDescriptionKey = larger;
}

WristbandItemAsset WristbandItemAsset::Create(const WristbandItemAsset& fields) { return WithNewId(fields); }

void WristbandItemAsset::ReplaceWith(const WristbandItemAsset& other, bool replaceNameDescription) {
  // T is spelled out because it cannot be deduced from a nullptr member pointer; null means this
  // kind has no description key.
  CopyKeeping<WristbandItemAsset>(*this, other, replaceNameDescription, nullptr);
}

StringsItemAsset StringsItemAsset::Create(const StringsItemAsset& fields) { return WithNewId(fields); }

void StringsItemAsset::ReplaceWith(const StringsItemAsset& other, bool replaceNameDescription) {
  // Restored whatever the flag says, so the record goes on naming its own bundle even when its
  // asset names come from `other`.
  const std::string bundle = _itemAssetBundleName;
  CopyKeeping(*this, other, replaceNameDescription, &StringsItemAsset::_itemDescriptionKey);
  _itemAssetBundleName = bundle;
}

ItemAssetKind ItemAssetKindFor(gameplay_data::ItemType type) {
  using gameplay_data::ItemType;
  switch (type) {
    case ItemType::Character:
      return ItemAssetKind::CharacterItemAsset;
    // The kind's name differs from the type's here and in the next two cases: Coach gives
    // RacquetItemAsset, Sunglasses ShoesItemAsset and KneePad GripItemAsset.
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
    // These types have no fields beyond the common four, so they share the plain ItemAsset kind. A
    // type without a case also ends up there.
    case ItemType::Diet:
    case ItemType::Workout:
      break;
  }
  return ItemAssetKind::ItemAsset;
}

}  // namespace assets
