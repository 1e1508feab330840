/*
 * Turns equipped item ids and a skin id into characters, sprites and small pieces of display data.
 * Most character paths start in GetVisualItemAssets, which asks the catalogue for each item's type
 * and the repository for the matching record; the result then goes to CharacterLoader or the
 * world. Offer characters take the same path with a set of items built by OfferSet. Methods that
 * load something hand it over either as the return value or through a callback, and a missing
 * record mostly gives an empty result, while a catalogue without a starter item throws.
 */
#include "assets/items/item_assets_factory.h"

#include <climits>
#include <stdexcept>
#include <utility>

#include "assets/items/skin_sprite_loader.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace assets {

using gameplay_data::ItemType;

// The item and skin bundles are requested from the library once, here, and the methods below use
// those members.
ItemAssetsFactory::ItemAssetsFactory(engine::World& world, IAssetBundleLibrary& library, IBasicItemAssetFactory& basic,
                                     IItemAssetsRepository& repository,
                                     const gameplay_data::IItemConfigCollection& catalogue,
                                     const SkinAssetsCollection& skins)
    : world_(world),
      _assetBundleLibrary(library),
      basic_(basic),
      _itemAssetsRepository(repository),
      _itemConfigCollection(catalogue),
      _itemsAssetBundle(library.BundleItemAssets()),
      _skinAssetsCollection(skins),
      _skinsAssetBundle(library.BundleSkinAssets()) {}

// Each item's type picks the field it fills, so the order of the ids matters only when two share a
// type: the later one wins. A field stays null when no id of its type is given or its record is
// missing. A record whose class disagrees with its catalogue type makes the typed look-up throw
// InvalidItemAssetCastError, which is not caught here.
EquippedVisualItemAssets ItemAssetsFactory::GetVisualItemAssets(const std::vector<std::string>& itemIds,
                                                                const std::string& skinId,
                                                                bool ignoreSkinIfNotDownloaded) {
  EquippedVisualItemAssets assets;
  for (const std::string& id : itemIds) {
    // An empty slot of the deck has no item to look up.
    if (id.empty()) continue;
    gameplay_data::ItemConfigPtr config;
    try {
      config = _itemConfigCollection.GetItemConfig(id);
    } catch (const std::out_of_range&) {
      // An id from the player's deck the catalogue lacks (logged by the catalogue) shows nothing.
      continue;
    }
    if (!config) continue;
    // The type names do not match the records they select: Coach means a racquet, Sunglasses shoes
    // and KneePad a grip. A type paired with the wrong look-up would throw for every such item.
    switch (config->MetagameInfo().Type()) {
      case ItemType::Character:
        assets.Character = _itemAssetsRepository.GetCharacterAssetById(id);
        break;
      case ItemType::Coach:
        assets.Racquet = _itemAssetsRepository.GetRacketAssetById(id);
        break;
      case ItemType::Sunglasses:
        assets.Shoes = _itemAssetsRepository.GetShoesAssetById(id);
        break;
      case ItemType::KneePad:
        assets.Grip = _itemAssetsRepository.GetGripAssetById(id);
        break;
      case ItemType::Wristband:
        assets.Wristband = _itemAssetsRepository.GetWristbandAssetById(id);
        break;
      case ItemType::String:
        assets.Strings = _itemAssetsRepository.GetStringsAssetById(id);
        break;
      // Diets and workouts have no field in the visual set, so they are passed over without a
      // look-up.
      case ItemType::Diet:
      case ItemType::Workout:
        break;
    }
  }
  // The first form also takes the library, as its answer depends on what has been downloaded; the
  // second goes by the id alone.
  assets.SkinAsset = ignoreSkinIfNotDownloaded
                         ? _skinAssetsCollection.GetSkinAssetByIdIfDownloaded(skinId, _assetBundleLibrary)
                         : _skinAssetsCollection.GetSkinAssetById(skinId);
  return assets;
}

// Null means that there was no template, that nothing was instantiated, or that the instance has
// no ICharacterCustomization. The template must be tested first because it is dereferenced on the
// next line.
ICharacterCustomization* ItemAssetsFactory::AssembleCharacterAfterLoad(const TemplateField& characterTemplate,
                                                                       const EquippedVisualItemAssets&) {
  if (!characterTemplate) return nullptr;
  engine::GameObject* instance = world_.Instantiate(*characterTemplate);
  return instance ? instance->GetComponent<ICharacterCustomization>() : nullptr;
}

// Works with what is already on the device and reports through the return value, with no callback.
// The skin look-up is the one limited to downloaded skins, and without a template the result is an
// empty asset.
GameObjectAsset ItemAssetsFactory::GetMenuCharacterWithoutDownload(const std::vector<std::string>& itemIds,
                                                                   const std::string& skinId) {
  const EquippedVisualItemAssets assets = GetVisualItemAssets(itemIds, skinId, true);
  const CharacterCustomizationAssets loaded =
      CharacterLoader::LoadCharacterCustomizationWithoutDownload(assets, _assetBundleLibrary, _skinsAssetBundle, true);
  if (!loaded.characterTemplate) return {};
  return GameObjectAsset(world_.Instantiate(*loaded.characterTemplate));
}

GameObjectAsset ItemAssetsFactory::GetAssembleCustomizationCharacterFromAsset(const std::string& asset,
                                                                              const std::vector<std::string>& itemIds,
                                                                              const std::string& skinId,
                                                                              bool isMenuCharacter) {
  const EquippedVisualItemAssets assets = GetVisualItemAssets(itemIds, skinId, false);
  const GameObjectAsset instance(world_.Instantiate(asset));
  // Looked up, not applied: nothing puts a controller on a character built from a template yet.
  CharacterLoader::LoadCharacterRuntimeAnimatorController(assets, _assetBundleLibrary, _skinsAssetBundle,
                                                          isMenuCharacter);
  return instance;
}

// The caller names only the character and skin; OfferSet adds the rest, and its logic_error for a
// catalogue without starter items passes through to the caller.
GameObjectAsset ItemAssetsFactory::AssembleOfferCharacterWithAsset(const std::string& asset,
                                                                   const std::string& characterId,
                                                                   const std::string& skinId) {
  return GetAssembleCustomizationCharacterFromAsset(asset, OfferSet(characterId), skinId, true);
}

// The two callbacks receive different things: onCharacterDefault gets a character already
// instantiated from the plain template, while onCharacterReplace gets the skinned template itself.
// Either may be empty, as each is tested before its call.
ILoaderView* ItemAssetsFactory::GetMenuCharacter(const std::vector<std::string>& itemIds, const std::string& skinId,
                                                 MenuCharacterDefaultAction onCharacterDefault,
                                                 MenuCharacterReplaceAction onCharacterReplace) {
  const EquippedVisualItemAssets assets = GetVisualItemAssets(itemIds, skinId, false);
  // Without a character record there is nothing to load. The callback still runs, at once and with
  // null and false, so a caller waiting for it is not left without an answer.
  if (!assets.Character) {
    if (onCharacterDefault) onCharacterDefault(nullptr, false);
    return nullptr;
  }
  return CharacterLoader::LoadCharacterCustomization(
      world_, assets, _assetBundleLibrary, _skinsAssetBundle, _skinAssetsCollection.CharacterLoaderTemplateAssetName(),
      [onCharacterReplace = std::move(onCharacterReplace)](const TemplateField& skinned) {
        // A skin bundle without the skin's template leaves the default character standing.
        if (skinned && onCharacterReplace) onCharacterReplace(*skinned);
      },
      [this, assets, onCharacterDefault = std::move(onCharacterDefault)](const TemplateField& plain, bool hasSkin) {
        // The lambda owns a copy of `assets`, so it does not depend on the locals of
        // GetMenuCharacter. It does hold `this`, so the factory must outlive the load.
        ICharacterCustomization* character = AssembleCharacterAfterLoad(plain, assets);
        // Called even when the character is null, so the receiver has to check the pointer.
        if (onCharacterDefault) onCharacterDefault(character, hasSkin);
      });
}

ILoaderView* ItemAssetsFactory::GetOfferCharacter(const std::string& characterId, const std::string& skinId,
                                                  OfferCharacterDefaultAction onCharacterDefault,
                                                  CharacterReplaceAction onCharacterReplace) {
  AssembleCustomizationCharacter(
      OfferSet(characterId), skinId, _skinAssetsCollection.OfferCharacterLoaderTemplateAssetName(),
      [onCharacterDefault](ICharacterCustomization* character, bool isLoading) {
        // Offer callers take the scene object and not the customization interface, so the pointer
        // is converted here; a null character is passed on as null.
        if (onCharacterDefault) onCharacterDefault(character ? &character->sceneObject() : nullptr, isLoading);
      },
      std::move(onCharacterReplace), false);
  return nullptr;
}

ILoaderView* ItemAssetsFactory::AssembleCustomizationCharacter(const std::vector<std::string>& itemIds,
                                                               const std::string& skinId,
                                                               const std::string& loaderTemplateName,
                                                               CharacterDefaultAction onCharacterDefault,
                                                               CharacterReplaceAction onCharacterReplace, bool) {
  // Skins are looked up by id here even if they are not downloaded, since the flag is false.
  return AssembleCharacter(GetVisualItemAssets(itemIds, skinId, false), loaderTemplateName,
                           std::move(onCharacterDefault), std::move(onCharacterReplace));
}

ILoaderView* ItemAssetsFactory::AssembleCharacter(const EquippedVisualItemAssets&, const std::string&,
                                                  CharacterDefaultAction, CharacterReplaceAction) {
  // The download path of the menu and offer characters is inert.
  return nullptr;
}

void ItemAssetsFactory::AssembleMenuCustomizationCharacterAfterLoad(engine::GameObject*, const AnimatorControllerPtr&,
                                                                    const EquippedVisualItemAssets&) {}

GameObjectAsset ItemAssetsFactory::GetSkinExtraButton(const std::string& skinId) {
  const SkinAssetPtr skin = _skinAssetsCollection.GetSkinAssetById(skinId);
  // An unknown skin and a skin that names no button give the same empty asset, so a caller cannot
  // tell them apart.
  if (!skin || skin->SkinExtraButtonTemplateAssetName().empty()) return {};
  return BasicItemAssetsFactory::LoadTemplateInstance(world_, _skinsAssetBundle,
                                                      skin->SkinExtraButtonTemplateAssetName());
}

// The sprite arrives through onSpriteLoaded; the returned pointer is only the loader's view. The
// sprite's bundle is given by name, while the skins bundle is passed as an object.
ILoaderView* ItemAssetsFactory::GetSkinSprite(const std::string& skinId,
                                              std::function<void(const SpriteAsset&)> onSpriteLoaded) {
  return SkinSpriteLoader::LoadSkin(world_, _assetBundleLibrary, _skinsAssetBundle,
                                    _skinAssetsCollection.SpritesBundleName(),
                                    _skinAssetsCollection.GetSkinAssetById(skinId),
                                    _skinAssetsCollection.SpriteLoaderTemplateAssetName(), std::move(onSpriteLoaded));
}

// Card sprites come from the items bundle, not the skins bundle. No record, or a record without a
// card name, gives nullopt before any load is tried.
SpriteAsset ItemAssetsFactory::GetCharacterCardSprite(const std::string& itemId) {
  const auto record = basic_.GetCharacterItemAsset(itemId);
  if (!record || record->CharacterCardSpriteAssetName().empty()) return std::nullopt;
  return BasicItemAssetsFactory::LoadSprite(_itemsAssetBundle, record->CharacterCardSpriteAssetName());
}

SpriteAsset ItemAssetsFactory::GetRandomCharacterCardSprite() {
  const auto characters = _itemConfigCollection.GetAllItemsOfType(ItemType::Character);
  // The ids are copied into a vector so that one can be picked by position.
  std::vector<std::string> ids;
  for (const auto& [id, config] : characters) ids.push_back(id);
  // Must come before the draw: with no ids there is no valid index to read below.
  if (ids.empty()) return std::nullopt;
  // The upper bound is the count itself, so this relies on Range leaving it out: three ids give
  // Range(0, 3) and the indexes 0, 1 and 2.
  const int32_t index = engine::Random::Of(world_).Range(0, static_cast<int32_t>(ids.size()));
  // The draw covers every character in the catalogue, so the result is still nullopt when the
  // chosen one has no card sprite.
  return GetCharacterCardSprite(ids[static_cast<size_t>(index)]);
}

// Gives the first item of the type, in the order the catalogue lists them, that is marked as a
// starter. Null configs are passed over. Finding none is treated as a broken catalogue and throws,
// so callers get no empty id to handle.
std::string ItemAssetsFactory::StarterItem(ItemType type) const {
  for (const auto& [id, config] : _itemConfigCollection.GetAllItemsOfType(type)) {
    if (config && config->IsStarterItem()) return id;
  }
  throw std::logic_error("The catalogue has no starter item of type " + gameplay_data::ItemTypeName(type));
}

// For "c1" the set is c1, the starter racquet (Coach), the starter grip (KneePad) and the rookie
// string. The string is a fixed id and needs no search. The character id is not checked here;
// GetVisualItemAssets skips it if it is empty or not in the catalogue.
std::vector<std::string> ItemAssetsFactory::OfferSet(const std::string& characterId) const {
  return {characterId, StarterItem(ItemType::Coach), StarterItem(ItemType::KneePad),
          gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID};
}

// Only the string is the caller's choice; racquet and grip are the starter ones. A missing starter
// item throws from this call, before there is a promise to carry the error.
AssetPromisePtr<GameObjectAsset> ItemAssetsFactory::GetDefaultRacketMeshWithString(const std::string& stringItemId) {
  return basic_.GetRacketMeshAsync(StarterItem(ItemType::Coach), StarterItem(ItemType::KneePad), stringItemId);
}

bool ItemAssetsFactory::HasCharacter3D(const std::string& itemId) {
  const auto record = basic_.GetCharacterItemAsset(itemId);
  // Only asks whether the bundle lists the character's template; nothing is instantiated. An
  // unknown id or an absent skins bundle counts as no 3D character.
  return record && _skinsAssetBundle && _skinsAssetBundle->ContainsAsset(record->TemplateAssetName());
}

// An unknown skin gives an empty key, so the result needs no null check but may have no text.
std::string ItemAssetsFactory::GetSkinNameKey(const std::string& skinId) {
  const SkinAssetPtr skin = _skinAssetsCollection.GetSkinAssetById(skinId);
  return skin ? skin->ItemNameKey() : std::string();
}

// A missing record counts as order 0, the same as a record whose order is 0; the repository logs
// the missing id. An id of another item kind throws.
int32_t ItemAssetsFactory::GetStringOrder(const std::string& stringItemId) {
  const auto record = _itemAssetsRepository.GetStringsAssetById(stringItemId);
  return record ? record->Order() : 0;
}

int32_t ItemAssetsFactory::GetStringOrderForPurchase(const std::string& stringItemId) {
  // The rookie string gets the largest int32_t, so no other string can rank above it and an
  // ascending sort puts it at the end. The test comes before the look-up, so the record's own
  // order plays no part: GetStringOrder may give 3 for this id where this method gives 2147483647.
  if (stringItemId == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID) return INT32_MAX;
  return GetStringOrder(stringItemId);
}

}  // namespace assets
