#pragma once

// BasicItemAssetsFactory turns item ids and skin ids into what the screens
// show: localized names and descriptions, card sprites, character facts,
// skin sprites, new instances of equipment templates and materials, and the
// icons and colours of strings. Art of a bundle that may not be loaded yet
// comes as an asset promise that loads (or downloads) the bundle and relays
// its progress; a promise on a loaded bundle has completed when returned.
// Art of the built-in "viewsassetbundle" and "stringsharedassetbundle" is
// loaded at once. Only GetItemSprite, GetItemBackground, GetSkinSprite,
// GetStringIconPerspectiveSprite, the racquet operations (through the
// strings' own bundle) and the two Download... operations start a bundle
// load.
//
// Outcomes:
// - An id the repository or the skins collection lacks (the repository
//   logs it) gives empty values: "", 0, false, null promises and objects.
// - An id of another kind than the operation names throws
//   InvalidItemAssetCastError.
// - A bundle name the library does not know logs "Could not load asset X
//   from bundle Y - <message>" (or "Could not download bundle Y - ...") and
//   the BundleNotFoundException goes on to the caller.
// - A failed download calls the item promise's observers with no asset
//   (HasCompleted stays false), so nothing waits for good.
// - A racquet promise still open when its strings watch ends (10 s of game
//   time) completes with its stand-by frame.
//
// New instances (scene objects, materials) belong to the caller; sprites
// and textures are values. Textures ship as sprites covering them. The
// factory hosts its routines on its own scene object
// "CoroutineWrapper-BasicItemAssetsFactory". Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/items/asset_promise.h"
#include "assets/items/asset_promise_usecase.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/skin_assets_collection.h"
#include "core/coroutine_wrapper.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "platform/engine/material.h"
#include "platform/engine/texture.h"
#include "platform/engine/weak.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace assets {

// A scene object handed out by the factories: absent once destroyed.
using GameObjectAsset = engine::Weak<engine::GameObject>;
using SpritePromisePtr = AssetPromisePtr<SpriteAsset>;
using TextureAsset = std::optional<engine::Texture>;

class IBasicItemAssetFactory {
 public:
  virtual ~IBasicItemAssetFactory() = default;
  virtual std::string GetItemName(const std::string& itemId) = 0;
  virtual std::string GetItemNameKey(const std::string& itemId) = 0;
  virtual SpritePromisePtr GetItemSprite(const std::string& itemId) = 0;
  // Null for an empty background sprite name (no load).
  virtual SpritePromisePtr GetItemBackground(const std::string& itemId) = 0;
  virtual void DownloadItemAssetBundle(const std::string& itemId) = 0;
  virtual std::shared_ptr<CharacterItemAsset> GetCharacterItemAsset(const std::string& itemId) = 0;
  virtual bool CharacterIsFemale(const std::string& itemId) = 0;
  virtual int32_t GetCharacterAge(const std::string& itemId) = 0;
  virtual int32_t GetCharacterOrder(const std::string& itemId) = 0;
  virtual engine::Gradient GetCharacterColor(const std::string& itemId) = 0;
  virtual std::string GetCharacterPlayStyle(const std::string& itemId) = 0;
  virtual std::string GetCharacterShortDescription(const std::string& itemId) = 0;
  virtual std::string GetCharacterLongDescription(const std::string& itemId) = 0;
  // The end-of-match picture.
  virtual SpriteAsset GetCharacterSprite(const std::string& itemId) = 0;
  virtual SpriteAsset GetCharacterItemLargeSprite(const std::string& itemId) = 0;
  virtual std::string GetSkinNameKey(const std::string& skinId) = 0;
  // Stands in with "default_skins" while "skinspritesassetbundle" loads.
  virtual SpritePromisePtr GetSkinSprite(const std::string& skinId) = 0;
  // The skin's own bundle, then "skinspritesassetbundle".
  virtual void DownloadSkinAssetBundle(const std::string& skinId) = 0;
  virtual GameObjectAsset GetShoesMesh(const std::string& itemId) = 0;
  virtual GameObjectAsset GetRacketMeshOrDefault(const std::string& racketItemId, const std::string& gripItemId,
                                                 const std::string& stringItemId) = 0;
  // Stands in with a frame instance of its own until the strings' art is in.
  virtual AssetPromisePtr<GameObjectAsset> GetRacketMeshAsync(const std::string& racketItemId,
                                                              const std::string& gripItemId,
                                                              const std::string& stringItemId) = 0;
  virtual engine::MaterialPtr GetRacketMaterial(const std::string& itemId) = 0;
  virtual GameObjectAsset GetRacketFrame(const std::string& itemId) = 0;
  virtual std::string GetStringDescription(const std::string& itemId) = 0;
  virtual int32_t GetStringOrder(const std::string& stringItemId) = 0;
  // INT32_MAX (sorts last) for the rookie strings, else GetStringOrder.
  virtual int32_t GetStringOrderForPurchase(const std::string& stringItemId) = 0;
  // Never starts a load: the low-resolution icon while the strings' own bundle is not loaded.
  virtual SpriteAsset GetStringIconSprite(const std::string& itemId) = 0;
  // Null for an empty perspective sprite name (no load).
  virtual SpritePromisePtr GetStringIconPerspectiveSprite(const std::string& itemId) = 0;
  virtual void GetStringColors(const std::string& itemId, engine::Color& color0, engine::Color& color1) = 0;
  virtual engine::MaterialPtr GetStringsMaterial(const std::string& itemId) = 0;
  virtual AssetPromisePtr<engine::MaterialPtr> GetStringsMaterialAsync(const std::string& itemId) = 0;
  virtual engine::MaterialPtr GetGripMaterial(const std::string& itemId) = 0;
  virtual GameObjectAsset GetWristbandMesh(const std::string& itemId) = 0;
  virtual TextureAsset GetArmbandTexture(const std::string& itemId) = 0;
};

class BasicItemAssetsFactory final : public IBasicItemAssetFactory {
 public:
  static constexpr const char* stringLowResBundleName = "stringlowresiconspritesassetbundle";
  static constexpr const char* stringSharedBundleName = "stringsharedassetbundle";
  static constexpr const char* kSkinSpritesBundleName = "skinspritesassetbundle";
  static constexpr const char* kDefaultSkinSprite = "default_skins";
  static constexpr const char* kDefaultStringsMaterial = "RacketsStrings-Rookie";
  static constexpr const char* kDefaultStringsVfx = "empty_vfxCustomization";
  static constexpr const char* kRoutineHostName = "CoroutineWrapper-BasicItemAssetsFactory";

  // REQUIRES: the library has loaded its built-in bundles; every reference
  // outlives the factory.
  BasicItemAssetsFactory(engine::World& world, IAssetBundleLibrary& library, AssetBundleWrapperPtr itemsAssetBundle,
                         AssetBundleWrapperPtr stringsSharedAssetBundle, IItemAssetsRepository& repository,
                         const SkinAssetsCollection& skins, metagame::IMetagameLocalization& localization);

  std::string GetItemName(const std::string& itemId) override;
  std::string GetItemNameKey(const std::string& itemId) override;
  SpritePromisePtr GetItemSprite(const std::string& itemId) override;
  SpritePromisePtr GetItemBackground(const std::string& itemId) override;
  void DownloadItemAssetBundle(const std::string& itemId) override;
  std::shared_ptr<CharacterItemAsset> GetCharacterItemAsset(const std::string& itemId) override;
  bool CharacterIsFemale(const std::string& itemId) override;
  int32_t GetCharacterAge(const std::string& itemId) override;
  int32_t GetCharacterOrder(const std::string& itemId) override;
  engine::Gradient GetCharacterColor(const std::string& itemId) override;
  std::string GetCharacterPlayStyle(const std::string& itemId) override;
  std::string GetCharacterShortDescription(const std::string& itemId) override;
  std::string GetCharacterLongDescription(const std::string& itemId) override;
  SpriteAsset GetCharacterSprite(const std::string& itemId) override;
  SpriteAsset GetCharacterItemLargeSprite(const std::string& itemId) override;
  std::string GetSkinNameKey(const std::string& skinId) override;
  SpritePromisePtr GetSkinSprite(const std::string& skinId) override;
  void DownloadSkinAssetBundle(const std::string& skinId) override;
  GameObjectAsset GetShoesMesh(const std::string& itemId) override;
  GameObjectAsset GetRacketMeshOrDefault(const std::string& racketItemId, const std::string& gripItemId,
                                         const std::string& stringItemId) override;
  AssetPromisePtr<GameObjectAsset> GetRacketMeshAsync(const std::string& racketItemId, const std::string& gripItemId,
                                                      const std::string& stringItemId) override;
  engine::MaterialPtr GetRacketMaterial(const std::string& itemId) override;
  GameObjectAsset GetRacketFrame(const std::string& itemId) override;
  std::string GetStringDescription(const std::string& itemId) override;
  int32_t GetStringOrder(const std::string& stringItemId) override;
  int32_t GetStringOrderForPurchase(const std::string& stringItemId) override;
  SpriteAsset GetStringIconSprite(const std::string& itemId) override;
  SpritePromisePtr GetStringIconPerspectiveSprite(const std::string& itemId) override;
  void GetStringColors(const std::string& itemId, engine::Color& color0, engine::Color& color1) override;
  engine::MaterialPtr GetStringsMaterial(const std::string& itemId) override;
  AssetPromisePtr<engine::MaterialPtr> GetStringsMaterialAsync(const std::string& itemId) override;
  engine::MaterialPtr GetGripMaterial(const std::string& itemId) override;
  GameObjectAsset GetWristbandMesh(const std::string& itemId) override;
  TextureAsset GetArmbandTexture(const std::string& itemId) override;

  // The racquet frame alone: the other parts are not applied.
  GameObjectAsset AssembleRacket(const std::string& racketId, const engine::MaterialPtr& racquetMaterial,
                                 const engine::MaterialPtr& stringsMaterial, const engine::MaterialPtr& gripMaterial,
                                 const GameObjectAsset& racquetMesh, const GameObjectAsset& gripMesh,
                                 const GameObjectAsset& stringsVfx);

  // Asset loading from a bundle: none for a null bundle or a missing asset;
  // instances are new copies.
  static SpriteAsset LoadSprite(const AssetBundleWrapperPtr& bundle, const std::string& name);
  static engine::MaterialPtr LoadMaterialInstance(const AssetBundleWrapperPtr& bundle, const std::string& name);
  static GameObjectAsset LoadTemplateInstance(engine::World& world, const AssetBundleWrapperPtr& bundle,
                                              const std::string& name);

 private:
  // Completes `promise` with prepare(bundle) once the bundle is in, or with
  // no asset after a failed download; relays the download's progress.
  template <typename T>
  AssetPromisePtr<T> ItemPromise(AssetPromisePtr<T> promise, const std::string& bundleName,
                                 const std::string& assetName,
                                 std::function<T(const AssetBundleWrapperPtr&, const std::string&)> prepare);
  void PreDownloadBundle(const std::string& bundleName);
  SpritePromisePtr SpritePromise(const std::string& bundleName, const std::string& spriteName);
  GameObjectAsset GetRacketMesh(const RacquetItemAsset& racquet);
  GameObjectAsset GetGripMesh(const GripItemAsset& grip);
  GameObjectAsset GetRacketVfxStringMesh(const StringsItemAsset& strings);
  AssetPromisePtr<GameObjectAsset> GetRacketVfxStringMeshAsync(const StringsItemAsset& strings);
  std::string Localized(const std::string& key);

  // Fixed after construction.
  engine::World& world_;
  IAssetBundleLibrary& _assetBundleLibrary;
  core::CoroutineWrapper routine_host_;
  IItemAssetsRepository& _itemAssetsRepository;
  const AssetBundleWrapperPtr _itemsAssetBundle;
  const SkinAssetsCollection& _skinAssetsCollection;
  const AssetBundleWrapperPtr _stringsSharedAssetBundle;
  metagame::IMetagameLocalization& localization_;
};

}  // namespace assets
