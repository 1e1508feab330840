/*
 * Builds item records and their collections from serialized data. One function per record kind
 * creates a default record, fills the common fields through a shared helper and then reads its own
 * fields by name. The collection readers pass those same functions to ReadList as element readers.
 * RegisterItemAssetReaders ties the record and collection readers to type names and is the one
 * entry point here; the rest is private to this file.
 */
#include "assets/items/item_asset_readers.h"

namespace assets {

namespace {

// Takes the base class by reference, so the reader of any derived kind can pass its record. A
// field added to ItemAsset needs a line here to be loaded for the seven record kinds.
void ReadCommon(const RecordReader& r, ItemAsset& a) {
  r.Read("_itemId", a._itemId);
  r.Read("_itemNameKey", a._itemNameKey);
  r.Read("_itemSpriteAssetName", a._itemSpriteAssetName);
  r.Read("_itemBackgroundSpriteAssetName", a._itemBackgroundSpriteAssetName);
}

std::shared_ptr<ItemAsset> ReadItem(const RecordReader& r) {
  // make_shared runs the member initializers first, so a field that Read leaves untouched keeps
  // its default from the header.
  auto a = std::make_shared<ItemAsset>();
  ReadCommon(r, *a);
  return a;
}

std::shared_ptr<CharacterItemAsset> ReadCharacter(const RecordReader& r) {
  auto a = std::make_shared<CharacterItemAsset>();
  ReadCommon(r, *a);
  r.Read("_characterCardSpriteAssetName", a->_characterCardSpriteAssetName);
  r.Read("_characterLargeSpriteAssetName", a->_characterLargeSpriteAssetName);
  r.Read("_templateAssetName", a->_templateAssetName);
  r.Read("_victoryCameraTemplateName", a->_victoryCameraTemplateName);
  r.Read("_gameplayAnimatorName", a->_gameplayAnimatorName);
  r.Read("_menuAnimatorName", a->_menuAnimatorName);
  r.Read("_endGameSpriteAssetName", a->_endGameSpriteAssetName);
  r.Read("_characterPlayStyleKey", a->_characterPlayStyleKey);
  r.Read("_characterShortDescriptionKey", a->_characterShortDescriptionKey);
  r.Read("_characterLargerDescriptionKey", a->_characterLargerDescriptionKey);
  r.Read("_isFemale", a->_isFemale);
  r.Read("_age", a->_age);
  // Starts at 0 for a character, whereas the `_order` of a strings item starts at kNewRecordOrder,
  // 999.
  r.Read("_order", a->_order);
  r.Read("_color", a->_color);
  return a;
}

std::shared_ptr<RacquetItemAsset> ReadRacquet(const RecordReader& r) {
  auto a = std::make_shared<RacquetItemAsset>();
  ReadCommon(r, *a);
  r.Read("_racquetFrameAssetName", a->_racquetFrameAssetName);
  r.Read("_materialAssetName", a->_materialAssetName);
  // Spelled "racket" in both the key and the member, unlike "_racquetFrameAssetName" above. The
  // quoted keys are plain strings, so the compiler does not notice when one stops matching the
  // data.
  r.Read("_racketMeshAssetName", a->_racketMeshAssetName);
  return a;
}

std::shared_ptr<GripItemAsset> ReadGrip(const RecordReader& r) {
  auto a = std::make_shared<GripItemAsset>();
  ReadCommon(r, *a);
  // Racquet and strings records read the same key, but each class declares its own member. It is
  // not part of ItemAsset, so ReadCommon cannot fill it.
  r.Read("_materialAssetName", a->_materialAssetName);
  r.Read("_meshAssetName", a->_meshAssetName);
  return a;
}

std::shared_ptr<ShoesItemAsset> ReadShoes(const RecordReader& r) {
  auto a = std::make_shared<ShoesItemAsset>();
  ReadCommon(r, *a);
  r.Read("_meshAssetName", a->_meshAssetName);
  return a;
}

std::shared_ptr<WristbandItemAsset> ReadWristband(const RecordReader& r) {
  auto a = std::make_shared<WristbandItemAsset>();
  ReadCommon(r, *a);
  r.Read("_meshAssetName", a->_meshAssetName);
  r.Read("_armbandTextureName", a->_armbandTextureName);
  return a;
}

std::shared_ptr<StringsItemAsset> ReadStrings(const RecordReader& r) {
  auto a = std::make_shared<StringsItemAsset>();
  // Strings items alone carry a bundle name in their data; the other kinds return the constant
  // kViewsAssetBundle. Without this line ItemAssetBundleName() would return an empty string for a
  // loaded strings item.
  r.Read("_itemAssetBundleName", a->_itemAssetBundleName);
  ReadCommon(r, *a);
  r.Read("_itemDescriptionKey", a->_itemDescriptionKey);
  r.Read("_materialAssetName", a->_materialAssetName);
  r.Read("_vfxAssetName", a->_vfxAssetName);
  r.Read("_itemIconSpriteAssetName", a->_itemIconSpriteAssetName);
  r.Read("_itemIconSpriteLowResAssetName", a->_itemIconSpriteLowResAssetName);
  r.Read("_itemIconPerspectiveSpriteAssetName", a->_itemIconPerspectiveSpriteAssetName);
  r.Read("_color0", a->_color0);
  r.Read("_color1", a->_color1);
  r.Read("_order", a->_order);
  return a;
}

std::shared_ptr<BuiltinItemAssetsCollection> ReadBuiltin(const RecordReader& r) {
  auto c = std::make_shared<BuiltinItemAssetsCollection>();
  r.ReadList<CharacterItemAsset>("_characters", c->_characters, ReadCharacter);
  // Diets and exercises use the plain reader, in line with ItemAssetKindFor, which gives
  // ItemAssetKind::ItemAsset for Diet and Workout.
  r.ReadList<ItemAsset>("_diets", c->_diets, ReadItem);
  r.ReadList<ItemAsset>("_exercises", c->_exercises, ReadItem);
  r.ReadList<GripItemAsset>("_grips", c->_grips, ReadGrip);
  r.ReadList<RacquetItemAsset>("_racquets", c->_racquets, ReadRacquet);
  r.ReadList<ShoesItemAsset>("_shoes", c->_shoes, ReadShoes);
  r.ReadList<WristbandItemAsset>("_wristbands", c->_wristbands, ReadWristband);
  r.ReadList<StringsItemAsset>("_strings", c->_strings, ReadStrings);
  return c;
}

std::shared_ptr<RemoteItemAssetsCollection> ReadRemote(const RecordReader& r) {
  auto c = std::make_shared<RemoteItemAssetsCollection>();
  // Shares ReadStrings with the builtin collection, so a strings item has the same fields in both
  // and a new field needs adding only once.
  r.ReadList<StringsItemAsset>("_strings", c->_strings, ReadStrings);
  return c;
}

}  // namespace

// In each call the template argument, the type name and the reader's return type must describe the
// same class. A new record kind needs its own reader and a line here, plus a ReadList call in any
// collection that holds it.
void RegisterItemAssetReaders(EditorAssetReaders& readers) {
  readers.Register<ItemAsset>("ItemAsset", ReadItem);
  readers.Register<CharacterItemAsset>("CharacterItemAsset", ReadCharacter);
  readers.Register<RacquetItemAsset>("RacquetItemAsset", ReadRacquet);
  readers.Register<GripItemAsset>("GripItemAsset", ReadGrip);
  readers.Register<ShoesItemAsset>("ShoesItemAsset", ReadShoes);
  readers.Register<WristbandItemAsset>("WristbandItemAsset", ReadWristband);
  readers.Register<StringsItemAsset>("StringsItemAsset", ReadStrings);
  readers.Register<BuiltinItemAssetsCollection>("BuiltinItemAssetsCollection", ReadBuiltin);
  readers.Register<RemoteItemAssetsCollection>("RemoteItemAssetsCollection", ReadRemote);
}

}  // namespace assets
