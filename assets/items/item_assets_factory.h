#pragma once

// ItemAssetsFactory is the item art factory the screens hold: the basic
// factory's operations (handed on, but for the skin name key and the
// strings orders, answered from the records) and what needs the item
// catalogue or the skins bundle: the visual records of an equipped set,
// characters built from a given 3D template, character card sprites (also
// a random one), a skin's extra button and picture with a loader view, the
// stand-by racquet of a strings item, and whether a character has a 3D
// model.
//
// Outcomes: ids the catalogue lacks are skipped (the catalogue logs them);
// records the repository lacks leave their field empty. Diet and Workout
// items show nothing; a later id of one type replaces the earlier. The
// starter Coach and KneePad are the first starter items of their type in
// catalogue order; a catalogue without one makes the stand-by racquet
// throw std::logic_error. The random card is drawn from the world's
// seedable source (engine::Random::Of). The menu character comes at once
// from the device and its skin through the character loader (a view while
// it downloads); the offer character's download path (GetOfferCharacter)
// is inert: no view, no call of either action. New instances belong to the
// caller.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/character_customization.h"
#include "assets/items/character_loader.h"
#include "assets/items/equipped_visual_item_assets.h"
#include "assets/items/loader_view.h"
#include "gameplay_data/item_config_collection.h"

namespace assets {

// The item art factory as the screens hold it: the basic operations and the
// 3D characters built from what is already loaded.
class IItemAssetsFactory : public IBasicItemAssetFactory {
 public:
  using OfferCharacterDefaultAction = std::function<void(engine::GameObject*, bool isLoading)>;
  using CharacterReplaceAction = std::function<void(engine::GameObject*)>;
  using MenuCharacterDefaultAction = std::function<void(ICharacterCustomization*, bool isLoading)>;
  // The template builder name of the skinned character, ready to assemble.
  using MenuCharacterReplaceAction = std::function<void(const std::string& asset)>;
  using IBasicItemAssetFactory::GetSkinSprite;

  // The menu character of `itemIds` (the character first) in `skinId`: a new
  // instance of the character on the device to `onCharacterDefault` inside
  // the call (null when the set has no character; `isLoading` true while a
  // skin is still to come), then the skinned character's asset to
  // `onCharacterReplace` once its bundle is there, at once or after a
  // download. Answers the download's view while the skin downloads, else
  // null; the view is the caller's to place and to cancel.
  virtual ILoaderView* GetMenuCharacter(const std::vector<std::string>& itemIds, const std::string& skinId,
                                        MenuCharacterDefaultAction onCharacterDefault,
                                        MenuCharacterReplaceAction onCharacterReplace) = 0;
  // A new instance of `asset` (a template builder name); empty when it does not build.
  virtual GameObjectAsset GetAssembleCustomizationCharacterFromAsset(const std::string& asset,
                                                                     const std::vector<std::string>& itemIds,
                                                                     const std::string& skinId,
                                                                     bool isMenuCharacter) = 0;
  // A new instance of the skin's extra button, or empty.
  virtual GameObjectAsset GetSkinExtraButton(const std::string& skinId) = 0;
  // The skin's picture to `onSpriteLoaded`; the download's view while it downloads, else null.
  virtual ILoaderView* GetSkinSprite(const std::string& skinId,
                                     std::function<void(const SpriteAsset&)> onSpriteLoaded) = 0;

  // From what is loaded: a skin whose bundle is not loaded counts as none.
  virtual GameObjectAsset GetMenuCharacterWithoutDownload(const std::vector<std::string>& itemIds,
                                                          const std::string& skinId) = 0;
  virtual bool HasCharacter3D(const std::string& itemId) = 0;
  // The character of an offer's outfit: the stand-by one to `onCharacterDefault`, the downloaded one to
  // `onCharacterReplace`; the loader view while the art downloads, or null.
  virtual ILoaderView* GetOfferCharacter(const std::string& characterId, const std::string& skinId,
                                         OfferCharacterDefaultAction onCharacterDefault,
                                         CharacterReplaceAction onCharacterReplace) = 0;
  virtual GameObjectAsset AssembleOfferCharacterWithAsset(const std::string& asset, const std::string& characterId,
                                                          const std::string& skinId) = 0;
  // A 3D racket strung with the string.
  virtual AssetPromisePtr<GameObjectAsset> GetDefaultRacketMeshWithString(const std::string& stringItemId) = 0;
};

class ItemAssetsFactory final : public IItemAssetsFactory {
 public:
  using CharacterDefaultAction = std::function<void(ICharacterCustomization*, bool isLoading)>;

  // REQUIRES: every reference outlives the factory; the library has loaded its built-in bundles.
  ItemAssetsFactory(engine::World& world, IAssetBundleLibrary& library, IBasicItemAssetFactory& basic,
                    IItemAssetsRepository& repository, const gameplay_data::IItemConfigCollection& catalogue,
                    const SkinAssetsCollection& skins);

  // ---- Own operations ----
  EquippedVisualItemAssets GetVisualItemAssets(const std::vector<std::string>& itemIds, const std::string& skinId,
                                               bool ignoreSkinIfNotDownloaded);
  GameObjectAsset GetMenuCharacterWithoutDownload(const std::vector<std::string>& itemIds,
                                                  const std::string& skinId) override;
  // A new instance of `asset` (a template builder name); the controller is looked up, not applied.
  GameObjectAsset GetAssembleCustomizationCharacterFromAsset(const std::string& asset,
                                                             const std::vector<std::string>& itemIds,
                                                             const std::string& skinId, bool isMenuCharacter) override;
  GameObjectAsset AssembleOfferCharacterWithAsset(const std::string& asset, const std::string& characterId,
                                                  const std::string& skinId) override;
  // A new instance of the template and its component; null (nothing built) for a missing template.
  ICharacterCustomization* AssembleCharacterAfterLoad(const TemplateField& characterTemplate,
                                                      const EquippedVisualItemAssets& assets);
  ILoaderView* GetMenuCharacter(const std::vector<std::string>& itemIds, const std::string& skinId,
                                MenuCharacterDefaultAction onCharacterDefault,
                                MenuCharacterReplaceAction onCharacterReplace) override;
  ILoaderView* GetOfferCharacter(const std::string& characterId, const std::string& skinId,
                                 OfferCharacterDefaultAction onCharacterDefault,
                                 CharacterReplaceAction onCharacterReplace) override;
  ILoaderView* AssembleCustomizationCharacter(const std::vector<std::string>& itemIds, const std::string& skinId,
                                              const std::string& loaderTemplateName,
                                              CharacterDefaultAction onCharacterDefault,
                                              CharacterReplaceAction onCharacterReplace, bool isMenuCharacter);
  ILoaderView* AssembleCharacter(const EquippedVisualItemAssets& assets, const std::string& loaderTemplateName,
                                 CharacterDefaultAction onCharacterDefault, CharacterReplaceAction onCharacterReplace);
  void AssembleMenuCustomizationCharacterAfterLoad(engine::GameObject* character,
                                                   const AnimatorControllerPtr& controller,
                                                   const EquippedVisualItemAssets& assets);
  GameObjectAsset GetSkinExtraButton(const std::string& skinId) override;
  // The skin's picture through SkinSpriteLoader::LoadSkin; its view or null.
  ILoaderView* GetSkinSprite(const std::string& skinId,
                             std::function<void(const SpriteAsset&)> onSpriteLoaded) override;
  SpriteAsset GetCharacterCardSprite(const std::string& itemId);
  // None for a catalogue without characters.
  SpriteAsset GetRandomCharacterCardSprite();
  AssetPromisePtr<GameObjectAsset> GetDefaultRacketMeshWithString(const std::string& stringItemId) override;
  bool HasCharacter3D(const std::string& itemId) override;
  // The character id, the starter Coach, the starter KneePad and the rookie strings.
  std::vector<std::string> OfferSet(const std::string& characterId) const;

  // ---- IBasicItemAssetFactory ----
  std::string GetItemName(const std::string& itemId) override { return basic_.GetItemName(itemId); }
  std::string GetItemNameKey(const std::string& itemId) override { return basic_.GetItemNameKey(itemId); }
  SpritePromisePtr GetItemSprite(const std::string& itemId) override { return basic_.GetItemSprite(itemId); }
  SpritePromisePtr GetItemBackground(const std::string& itemId) override { return basic_.GetItemBackground(itemId); }
  void DownloadItemAssetBundle(const std::string& itemId) override { basic_.DownloadItemAssetBundle(itemId); }
  std::shared_ptr<CharacterItemAsset> GetCharacterItemAsset(const std::string& itemId) override {
    return basic_.GetCharacterItemAsset(itemId);
  }
  bool CharacterIsFemale(const std::string& itemId) override { return basic_.CharacterIsFemale(itemId); }
  int32_t GetCharacterAge(const std::string& itemId) override { return basic_.GetCharacterAge(itemId); }
  int32_t GetCharacterOrder(const std::string& itemId) override { return basic_.GetCharacterOrder(itemId); }
  engine::Gradient GetCharacterColor(const std::string& itemId) override { return basic_.GetCharacterColor(itemId); }
  std::string GetCharacterPlayStyle(const std::string& itemId) override { return basic_.GetCharacterPlayStyle(itemId); }
  std::string GetCharacterShortDescription(const std::string& itemId) override {
    return basic_.GetCharacterShortDescription(itemId);
  }
  std::string GetCharacterLongDescription(const std::string& itemId) override {
    return basic_.GetCharacterLongDescription(itemId);
  }
  SpriteAsset GetCharacterSprite(const std::string& itemId) override { return basic_.GetCharacterSprite(itemId); }
  SpriteAsset GetCharacterItemLargeSprite(const std::string& itemId) override {
    return basic_.GetCharacterItemLargeSprite(itemId);
  }
  std::string GetSkinNameKey(const std::string& skinId) override;
  SpritePromisePtr GetSkinSprite(const std::string& skinId) override { return basic_.GetSkinSprite(skinId); }
  void DownloadSkinAssetBundle(const std::string& skinId) override { basic_.DownloadSkinAssetBundle(skinId); }
  GameObjectAsset GetShoesMesh(const std::string& itemId) override { return basic_.GetShoesMesh(itemId); }
  GameObjectAsset GetRacketMeshOrDefault(const std::string& racketItemId, const std::string& gripItemId,
                                         const std::string& stringItemId) override {
    return basic_.GetRacketMeshOrDefault(racketItemId, gripItemId, stringItemId);
  }
  AssetPromisePtr<GameObjectAsset> GetRacketMeshAsync(const std::string& racketItemId, const std::string& gripItemId,
                                                      const std::string& stringItemId) override {
    return basic_.GetRacketMeshAsync(racketItemId, gripItemId, stringItemId);
  }
  engine::MaterialPtr GetRacketMaterial(const std::string& itemId) override { return basic_.GetRacketMaterial(itemId); }
  GameObjectAsset GetRacketFrame(const std::string& itemId) override { return basic_.GetRacketFrame(itemId); }
  std::string GetStringDescription(const std::string& itemId) override { return basic_.GetStringDescription(itemId); }
  int32_t GetStringOrder(const std::string& stringItemId) override;
  int32_t GetStringOrderForPurchase(const std::string& stringItemId) override;
  SpriteAsset GetStringIconSprite(const std::string& itemId) override { return basic_.GetStringIconSprite(itemId); }
  SpritePromisePtr GetStringIconPerspectiveSprite(const std::string& itemId) override {
    return basic_.GetStringIconPerspectiveSprite(itemId);
  }
  void GetStringColors(const std::string& itemId, engine::Color& color0, engine::Color& color1) override {
    basic_.GetStringColors(itemId, color0, color1);
  }
  engine::MaterialPtr GetStringsMaterial(const std::string& itemId) override {
    return basic_.GetStringsMaterial(itemId);
  }
  AssetPromisePtr<engine::MaterialPtr> GetStringsMaterialAsync(const std::string& itemId) override {
    return basic_.GetStringsMaterialAsync(itemId);
  }
  engine::MaterialPtr GetGripMaterial(const std::string& itemId) override { return basic_.GetGripMaterial(itemId); }
  GameObjectAsset GetWristbandMesh(const std::string& itemId) override { return basic_.GetWristbandMesh(itemId); }
  TextureAsset GetArmbandTexture(const std::string& itemId) override { return basic_.GetArmbandTexture(itemId); }

 private:
  // The first starter item of the type in catalogue order. Throws std::logic_error when there is none.
  std::string StarterItem(gameplay_data::ItemType type) const;

  // Fixed after construction.
  engine::World& world_;
  IAssetBundleLibrary& _assetBundleLibrary;
  IBasicItemAssetFactory& basic_;
  IItemAssetsRepository& _itemAssetsRepository;
  const gameplay_data::IItemConfigCollection& _itemConfigCollection;
  const AssetBundleWrapperPtr _itemsAssetBundle;
  const SkinAssetsCollection& _skinAssetsCollection;
  const AssetBundleWrapperPtr _skinsAssetBundle;
};

}  // namespace assets
