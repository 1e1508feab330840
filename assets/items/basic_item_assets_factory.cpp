/*
 * Turns item and skin ids into texts, sprites, materials and scene objects: it finds the record
 * for an id, then loads the asset that the record names from a bundle. Assets from the two bundles
 * given at construction are returned at once; for bundles that may still have to be fetched,
 * ItemPromise returns a promise and fills it when the library delivers. Racquets combine both ways
 * and are built through AssembleRacket. An unknown id gives an empty, null, zero or false result.
 * Stored callbacks and defaults use the factory, so it has to be alive when they run.
 */
#include "assets/items/basic_item_assets_factory.h"

#include <climits>
#include <utility>

#include "assets/items/asset_promise_composite.h"
#include "core/logging/logger.h"
#include "gameplay_data/item_config_collection.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace assets {

namespace {

// The unapplied racquet parts are only tested for presence; they would otherwise stay in the scene.
void DestroyIfPresent(const GameObjectAsset& object) {
  // A part can be empty because its load failed. GetRacketMeshAsync may also pass the same part
  // twice, on completion and when its watch ends, so an object already being destroyed is left
  // alone.
  engine::GameObject* live = object.Get();
  if (live && !live->IsBeingDestroyed()) live->GetWorld().Destroy(live);
}

}  // namespace

// A null items bundle is accepted: the three loaders below test for it and give no asset.
BasicItemAssetsFactory::BasicItemAssetsFactory(engine::World& world, IAssetBundleLibrary& library,
                                               AssetBundleWrapperPtr itemsAssetBundle,
                                               AssetBundleWrapperPtr stringsSharedAssetBundle,
                                               IItemAssetsRepository& repository, const SkinAssetsCollection& skins,
                                               metagame::IMetagameLocalization& localization)
    : world_(world),
      _assetBundleLibrary(library),
      routine_host_(world, kRoutineHostName),
      _itemAssetsRepository(repository),
      _itemsAssetBundle(std::move(itemsAssetBundle)),
      _skinAssetsCollection(skins),
      _stringsSharedAssetBundle(std::move(stringsSharedAssetBundle)),
      localization_(localization) {
  // The host lives as long as the factory, across scene changes.
  if (engine::Component* host = routine_host_.Host()) world_.DontDestroyOnLoad(&host->GetGameObject());
}

// Needs no factory state, so it can be passed to ItemPromise directly as the prepare step.
SpriteAsset BasicItemAssetsFactory::LoadSprite(const AssetBundleWrapperPtr& bundle, const std::string& name) {
  if (!bundle) return std::nullopt;
  return bundle->LoadAsset<engine::Sprite>(name);
}

// Returns a copy, so that a change made to one item's material does not reach the one held by the
// bundle.
engine::MaterialPtr BasicItemAssetsFactory::LoadMaterialInstance(const AssetBundleWrapperPtr& bundle,
                                                                 const std::string& name) {
  if (!bundle) return nullptr;
  const std::optional<engine::MaterialPtr> material = bundle->LoadAsset<engine::MaterialPtr>(name);
  // Two different misses are caught: the bundle has no such asset, or it has one that holds a null
  // pointer.
  return material && *material ? (*material)->Copy() : nullptr;
}

// A template is stored in the bundle as the name of a builder, which the world runs to make the
// object. Each successful call adds a new object to the world, so a caller that does not keep the
// result has to destroy it.
GameObjectAsset BasicItemAssetsFactory::LoadTemplateInstance(engine::World& world, const AssetBundleWrapperPtr& bundle,
                                                             const std::string& name) {
  if (!bundle) return {};
  const std::optional<std::string> builder = bundle->LoadAsset<std::string>(name);
  if (!builder) return {};
  return GameObjectAsset(world.Instantiate(*builder));
}

template <typename T>
AssetPromisePtr<T> BasicItemAssetsFactory::ItemPromise(
    AssetPromisePtr<T> promise, const std::string& bundleName, const std::string& assetName,
    std::function<T(const AssetBundleWrapperPtr&, const std::string&)> prepare) {
  // The library holds the promise until the bundle is in.
  auto action = [promise, assetName, prepare = std::move(prepare)](const AssetBundleWrapperPtr& bundle) {
    if (!bundle) {
      // A failed download: waiting consumers are let go with no asset.
      promise->Complete(T{});
      return;
    }
    // The asset is made on delivery, not on request, so a template enters the world only when its
    // bundle arrives.
    promise->Complete(prepare(bundle, assetName));
  };
  try {
    _assetBundleLibrary.LoadAssetBundle(bundleName, std::move(action));
    // The promise is also the listener for download progress, so one object carries both the
    // progress and the result.
    _assetBundleLibrary.SetBundleDownloadProgressListener(bundleName, promise);
  } catch (const std::exception& error) {
    // The log names the asset and the bundle, which the exception alone might not. It is then
    // rethrown, so the caller receives no promise.
    core::Logger::LogError("Could not load asset " + assetName + " from bundle " + bundleName + " - " + error.what());
    throw;
  }
  return promise;
}

// Only the fetch matters here, so the delivered bundle is ignored, even a null one. An exception
// is logged and passed on, as in ItemPromise.
void BasicItemAssetsFactory::PreDownloadBundle(const std::string& bundleName) {
  try {
    _assetBundleLibrary.LoadAssetBundle(bundleName, [](const AssetBundleWrapperPtr&) {});
  } catch (const std::exception& error) {
    core::Logger::LogError("Could not download bundle " + bundleName + " - " + error.what());
    throw;
  }
}

// Sets no default on the promise, unlike GetSkinSprite.
SpritePromisePtr BasicItemAssetsFactory::SpritePromise(const std::string& bundleName, const std::string& spriteName) {
  return ItemPromise<SpriteAsset>(std::make_shared<AssetPromise<SpriteAsset>>(), bundleName, spriteName, LoadSprite);
}

std::string BasicItemAssetsFactory::Localized(const std::string& key) {
  return localization_.GetLocalizedString(key, {});
}

// Gives the translated text, while GetItemNameKey gives the untranslated key. An unknown item
// skips the localization and gives an empty string.
std::string BasicItemAssetsFactory::GetItemName(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetItemAssetById(itemId);
  return record ? Localized(record->ItemNameKey()) : std::string();
}

std::string BasicItemAssetsFactory::GetItemNameKey(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetItemAssetById(itemId);
  return record ? record->ItemNameKey() : std::string();
}

// A null promise means that the item is unknown, while a failed download completes a real promise
// with no sprite. Callers have to test the pointer before they wait on it.
SpritePromisePtr BasicItemAssetsFactory::GetItemSprite(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetItemAssetById(itemId);
  if (!record) return nullptr;
  return SpritePromise(record->ItemAssetBundleName(), record->ItemSpriteAssetName());
}

SpritePromisePtr BasicItemAssetsFactory::GetItemBackground(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetItemAssetById(itemId);
  // A background is optional: a record that names none gives null here, before any download is
  // started.
  if (!record || record->ItemBackgroundSpriteAssetName().empty()) return nullptr;
  return SpritePromise(record->ItemAssetBundleName(), record->ItemBackgroundSpriteAssetName());
}

void BasicItemAssetsFactory::DownloadItemAssetBundle(const std::string& itemId) {
  if (const auto record = _itemAssetsRepository.GetItemAssetById(itemId))
    PreDownloadBundle(record->ItemAssetBundleName());
}

// The character getters below all go through this look-up, so each of them has to handle a null
// record.
std::shared_ptr<CharacterItemAsset> BasicItemAssetsFactory::GetCharacterItemAsset(const std::string& itemId) {
  return _itemAssetsRepository.GetCharacterAssetById(itemId);
}

bool BasicItemAssetsFactory::CharacterIsFemale(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record && record->IsFemale();
}

int32_t BasicItemAssetsFactory::GetCharacterAge(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record ? record->Age() : 0;
}

// An unknown character gives 0, the same as a record whose order is 0, so the result does not tell
// whether the item exists.
int32_t BasicItemAssetsFactory::GetCharacterOrder(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record ? record->Order() : 0;
}

engine::Gradient BasicItemAssetsFactory::GetCharacterColor(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record ? record->Color() : engine::Gradient();
}

std::string BasicItemAssetsFactory::GetCharacterPlayStyle(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record ? Localized(record->CharacterPlayStyleKey()) : std::string();
}

std::string BasicItemAssetsFactory::GetCharacterShortDescription(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record ? Localized(record->CharacterShortDescriptionKey()) : std::string();
}

std::string BasicItemAssetsFactory::GetCharacterLongDescription(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record ? Localized(record->CharacterLargerDescriptionKey()) : std::string();
}

// Reads the items bundle directly and therefore answers at once, while GetItemSprite goes through
// the item's own bundle and a promise.
SpriteAsset BasicItemAssetsFactory::GetCharacterSprite(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record ? LoadSprite(_itemsAssetBundle, record->EndGameSpriteAssetName()) : std::nullopt;
}

SpriteAsset BasicItemAssetsFactory::GetCharacterItemLargeSprite(const std::string& itemId) {
  const auto record = GetCharacterItemAsset(itemId);
  return record ? LoadSprite(_itemsAssetBundle, record->CharacterLargeSpriteAssetName()) : std::nullopt;
}

std::string BasicItemAssetsFactory::GetSkinNameKey(const std::string& skinId) {
  const SkinAssetPtr skin = _skinAssetsCollection.GetSkinAssetById(skinId);
  return skin ? skin->ItemNameKey() : std::string();
}

// Sprites of all skins are requested from one common bundle, not from the skin's own
// AssetBundleName, and a default sprite stands ready for when the skin's own is not available.
SpritePromisePtr BasicItemAssetsFactory::GetSkinSprite(const std::string& skinId) {
  const SkinAssetPtr skin = _skinAssetsCollection.GetSkinAssetById(skinId);
  if (!skin) return nullptr;
  auto promise = std::make_shared<AssetPromise<SpriteAsset>>();
  // The view-template bundle is looked up when the default is needed, not when it is set.
  promise->SetDefault([this] { return LoadSprite(_assetBundleLibrary.BundleViewTemplates(), kDefaultSkinSprite); });
  return ItemPromise<SpriteAsset>(promise, kSkinSpritesBundleName, skin->ItemSpriteAssetName(), LoadSprite);
}

void BasicItemAssetsFactory::DownloadSkinAssetBundle(const std::string& skinId) {
  const SkinAssetPtr skin = _skinAssetsCollection.GetSkinAssetById(skinId);
  if (!skin) return;
  // A skin needs two bundles: its own, and the common one that GetSkinSprite reads. An exception
  // from the first request keeps the second from being made.
  PreDownloadBundle(skin->AssetBundleName());
  PreDownloadBundle(kSkinSpritesBundleName);
}

GameObjectAsset BasicItemAssetsFactory::GetShoesMesh(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetShoesAssetById(itemId);
  return record ? LoadTemplateInstance(world_, _itemsAssetBundle, record->MeshAssetName()) : GameObjectAsset();
}

// Takes the record instead of an id, so the caller has already dealt with an unknown racquet. The
// mesh is a new scene object that the caller has to clean up.
GameObjectAsset BasicItemAssetsFactory::GetRacketMesh(const RacquetItemAsset& racquet) {
  return LoadTemplateInstance(world_, _itemsAssetBundle, racquet.RacketMeshAssetName());
}

GameObjectAsset BasicItemAssetsFactory::GetGripMesh(const GripItemAsset& grip) {
  return LoadTemplateInstance(world_, _itemsAssetBundle, grip.MeshAssetName());
}

GameObjectAsset BasicItemAssetsFactory::GetRacketVfxStringMesh(const StringsItemAsset& strings) {
  // Asks for the effect in the strings' own bundle and names the default effect in the shared
  // bundle as its replacement. What comes back is a builder name, which still has to be
  // instantiated.
  const std::optional<std::string> builder = _assetBundleLibrary.LoadAssetOrDefault<std::string>(
      strings.ItemAssetBundleName(), strings.VfxAssetName(), _stringsSharedAssetBundle, kDefaultStringsVfx);
  return builder ? GameObjectAsset(world_.Instantiate(*builder)) : GameObjectAsset();
}

// The promise form of GetRacketVfxStringMesh, with the same default effect from the shared bundle.
AssetPromisePtr<GameObjectAsset> BasicItemAssetsFactory::GetRacketVfxStringMeshAsync(const StringsItemAsset& strings) {
  auto promise = std::make_shared<AssetPromise<GameObjectAsset>>();
  // Each run of this default puts another effect object into the world.
  promise->SetDefault([this] { return LoadTemplateInstance(world_, _stringsSharedAssetBundle, kDefaultStringsVfx); });
  return ItemPromise<GameObjectAsset>(promise, strings.ItemAssetBundleName(), strings.VfxAssetName(),
                                      [this](const AssetBundleWrapperPtr& bundle, const std::string& name) {
                                        // LoadTemplateInstance also needs the world, so it is
                                        // wrapped here instead of being passed directly as
                                        // LoadSprite is.
                                        return LoadTemplateInstance(world_, bundle, name);
                                      });
}

// Returns just the racquet's frame; the three materials and three parts are accepted but not
// applied. The parts stay with the caller, which destroys them after the call.
GameObjectAsset BasicItemAssetsFactory::AssembleRacket(const std::string& racketId, const engine::MaterialPtr&,
                                                       const engine::MaterialPtr&, const engine::MaterialPtr&,
                                                       const GameObjectAsset&, const GameObjectAsset&,
                                                       const GameObjectAsset&) {
  return GetRacketFrame(racketId);
}

// Builds a racquet at once from three records, taking the default strings material or effect where
// the library falls back to them.
GameObjectAsset BasicItemAssetsFactory::GetRacketMeshOrDefault(const std::string& racketItemId,
                                                               const std::string& gripItemId,
                                                               const std::string& stringItemId) {
  const auto racquet = _itemAssetsRepository.GetRacketAssetById(racketItemId);
  const auto grip = _itemAssetsRepository.GetGripAssetById(gripItemId);
  const auto strings = _itemAssetsRepository.GetStringsAssetById(stringItemId);
  // All three records are checked before the first mesh is made, so an unknown id leaves no stray
  // parts in the scene.
  if (!racquet || !grip || !strings) return {};
  const GameObjectAsset racquetMesh = GetRacketMesh(*racquet);
  const GameObjectAsset gripMesh = GetGripMesh(*grip);
  const GameObjectAsset vfx = GetRacketVfxStringMesh(*strings);
  GameObjectAsset racket =
      AssembleRacket(racquet->ItemId(), GetRacketMaterial(racquet->ItemId()), GetStringsMaterial(strings->ItemId()),
                     GetGripMaterial(grip->ItemId()), racquetMesh, gripMesh, vfx);
  // Runs after the assembly because the parts have to be alive during it. An assembly that
  // attached one of them to the racquet would lose it here.
  for (const GameObjectAsset& part : {racquetMesh, gripMesh, vfx}) DestroyIfPresent(part);
  return racket;
}

// Racquet and grip are loaded at once, strings material and effect through promises. The returned
// promise is completed either when both have arrived or, with its stand-by, when the watch ends.
// An unknown id gives null instead of a promise.
AssetPromisePtr<GameObjectAsset> BasicItemAssetsFactory::GetRacketMeshAsync(const std::string& racketItemId,
                                                                            const std::string& gripItemId,
                                                                            const std::string& stringItemId) {
  const auto racquet = _itemAssetsRepository.GetRacketAssetById(racketItemId);
  const auto grip = _itemAssetsRepository.GetGripAssetById(gripItemId);
  const auto strings = _itemAssetsRepository.GetStringsAssetById(stringItemId);
  if (!racquet || !grip || !strings) return nullptr;
  const std::string racketId = racquet->ItemId();
  // Loaded once and shared by the stand-by and the final assembly.
  const engine::MaterialPtr racquetMaterial = GetRacketMaterial(racketId);
  const AssetPromisePtr<engine::MaterialPtr> stringsMaterial = GetStringsMaterialAsync(strings->ItemId());
  const engine::MaterialPtr gripMaterial = GetGripMaterial(grip->ItemId());
  const GameObjectAsset racquetMesh = GetRacketMesh(*racquet);
  const GameObjectAsset gripMesh = GetGripMesh(*grip);
  const AssetPromisePtr<GameObjectAsset> vfx = GetRacketVfxStringMeshAsync(*strings);

  auto racket = std::make_shared<AssetPromise<GameObjectAsset>>();
  // The stand-by frame; the promises are read weakly so that the racquet does not keep its own parts alive.
  std::weak_ptr<AssetPromise<engine::MaterialPtr>> weakMaterial = stringsMaterial;
  std::weak_ptr<AssetPromise<GameObjectAsset>> weakVfx = vfx;
  // [=] copies only the names used in the body. Using vfx or stringsMaterial here instead of their
  // weak pointers would make the racquet hold them.
  racket->SetDefault([=, this] {
    const auto material = weakMaterial.lock();
    const auto effect = weakVfx.lock();
    // Whatever has gone or not arrived is replaced by its default, or by nothing when its promise
    // no longer exists, so a stand-by can be built at any moment.
    return AssembleRacket(racketId, racquetMaterial, material ? material->AssetOrDefault() : nullptr, gripMaterial,
                          racquetMesh, gripMesh, effect ? effect->AssetOrDefault() : GameObjectAsset());
  });

  auto composite =
      std::make_shared<AssetPromiseComposite>(routine_host_, std::vector<PromisePtr>{vfx, stringsMaterial});
  std::weak_ptr<AssetPromise<GameObjectAsset>> weakRacket = racket;
  // This callback holds both strings promises strongly but the racquet weakly: waiting for the
  // parts does not keep alive a racquet that nobody wants.
  composite->OnAllCompleted([=, this] {
    const auto open = weakRacket.lock();
    // With no racquet mesh or grip mesh nothing is completed here; the end of the watch then
    // supplies the stand-by.
    if (!open || !racquetMesh || !gripMesh) return;
    // Kept in a local so that the effect given to the assembly is the same object that is
    // destroyed afterwards.
    const GameObjectAsset effect = vfx->AssetOrDefault();
    open->Complete(AssembleRacket(racketId, racquetMaterial, stringsMaterial->AssetOrDefault(), gripMaterial,
                                  racquetMesh, gripMesh, effect));
    for (const GameObjectAsset& part : {racquetMesh, gripMesh, effect}) DestroyIfPresent(part);
  });
  // The composite and the strings promises live until the watch ends; a racquet still open then takes its stand-by.
  routine_host_.DispatchAsync(
      [composite, vfx, stringsMaterial, weakRacket, racquetMesh, gripMesh] {
        // Runs once the monitoring time is over. A racquet that the composite has completed is
        // left as it is; one still waiting is completed now, so that its consumers do not wait
        // forever.
        if (const auto open = weakRacket.lock(); open && !open->HasCompleted()) open->Complete(open->Default());
        // Usually the composite has already destroyed these two. They are still present if it
        // never completed, or if nobody held the racquet when it did.
        DestroyIfPresent(racquetMesh);
        DestroyIfPresent(gripMesh);
      },
      AssetPromiseComposite::monitorCompletionTimeout);
  // The callbacks above hold the racquet only weakly, so the caller has to keep this pointer; once
  // it is dropped, neither of them assembles anything.
  return racket;
}

engine::MaterialPtr BasicItemAssetsFactory::GetRacketMaterial(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetRacketAssetById(itemId);
  return record ? LoadMaterialInstance(_itemsAssetBundle, record->MaterialAssetName()) : nullptr;
}

GameObjectAsset BasicItemAssetsFactory::GetRacketFrame(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetRacketAssetById(itemId);
  return record ? LoadTemplateInstance(world_, _itemsAssetBundle, record->RacquetFrameAssetName()) : GameObjectAsset();
}

std::string BasicItemAssetsFactory::GetStringDescription(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetStringsAssetById(itemId);
  return record ? Localized(record->ItemDescriptionKey()) : std::string();
}

int32_t BasicItemAssetsFactory::GetStringOrder(const std::string& stringItemId) {
  const auto record = _itemAssetsRepository.GetStringsAssetById(stringItemId);
  return record ? record->Order() : 0;
}

int32_t BasicItemAssetsFactory::GetStringOrderForPurchase(const std::string& stringItemId) {
  // The rookie strings get the largest possible order, 2147483647, so an ascending sort puts them
  // at the end. Other strings keep their order, and unknown ones get 0.
  if (stringItemId == gameplay_data::ItemConfigCollection::ROOKIE_STRING_ID) return INT32_MAX;
  return GetStringOrder(stringItemId);
}

// Answers at once and starts no download: it uses the strings' own bundle if that is already
// loaded, and the low-resolution icon otherwise.
SpriteAsset BasicItemAssetsFactory::GetStringIconSprite(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetStringsAssetById(itemId);
  if (!record) return std::nullopt;
  // The choice depends on the bundle alone. If it is loaded but lacks the icon, the result is none
  // and the low-resolution icon is not tried.
  if (AssetBundleWrapperPtr own = _assetBundleLibrary.GetLoadedAssetBundleWrapper(record->ItemAssetBundleName())) {
    return LoadSprite(own, record->ItemIconSpriteAssetName());
  }
  // The low-resolution bundle may not be loaded either; LoadSprite then receives null and gives no
  // sprite.
  return LoadSprite(_assetBundleLibrary.GetLoadedAssetBundleWrapper(stringLowResBundleName),
                    record->ItemIconSpriteLowResAssetName());
}

SpritePromisePtr BasicItemAssetsFactory::GetStringIconPerspectiveSprite(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetStringsAssetById(itemId);
  // As with backgrounds, a record without a perspective icon gives null and starts no download.
  if (!record || record->ItemIconPerspectiveSpriteAssetName().empty()) return nullptr;
  return SpritePromise(record->ItemAssetBundleName(), record->ItemIconPerspectiveSpriteAssetName());
}

// Both outputs are written in every case; for unknown strings they become default colours, so
// earlier values do not survive the call.
void BasicItemAssetsFactory::GetStringColors(const std::string& itemId, engine::Color& color0, engine::Color& color1) {
  const auto record = _itemAssetsRepository.GetStringsAssetById(itemId);
  color0 = record ? record->Color0() : engine::Color();
  color1 = record ? record->Color1() : engine::Color();
}

engine::MaterialPtr BasicItemAssetsFactory::GetStringsMaterial(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetStringsAssetById(itemId);
  if (!record) return nullptr;
  // The material is looked up in the shared strings bundle, while sprites and effects use the
  // bundle named by the record. The default material covers a missing one.
  const std::optional<engine::MaterialPtr> material = _assetBundleLibrary.LoadAssetOrDefault<engine::MaterialPtr>(
      stringSharedBundleName, record->MaterialAssetName(), _stringsSharedAssetBundle, kDefaultStringsMaterial);
  return material && *material ? (*material)->Copy() : nullptr;
}

AssetPromisePtr<engine::MaterialPtr> BasicItemAssetsFactory::GetStringsMaterialAsync(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetStringsAssetById(itemId);
  if (!record) return nullptr;
  auto promise = std::make_shared<AssetPromise<engine::MaterialPtr>>();
  // Both the default and the delivered material pass through LoadMaterialInstance, so the consumer
  // gets a copy either way, as in GetStringsMaterial.
  promise->SetDefault([this] { return LoadMaterialInstance(_stringsSharedAssetBundle, kDefaultStringsMaterial); });
  return ItemPromise<engine::MaterialPtr>(promise, stringSharedBundleName, record->MaterialAssetName(),
                                          LoadMaterialInstance);
}

engine::MaterialPtr BasicItemAssetsFactory::GetGripMaterial(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetGripAssetById(itemId);
  return record ? LoadMaterialInstance(_itemsAssetBundle, record->MaterialAssetName()) : nullptr;
}

GameObjectAsset BasicItemAssetsFactory::GetWristbandMesh(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetWristbandAssetById(itemId);
  return record ? LoadTemplateInstance(world_, _itemsAssetBundle, record->MeshAssetName()) : GameObjectAsset();
}

// Armbands have no records of their own: the texture name comes from the wristband with this id.
TextureAsset BasicItemAssetsFactory::GetArmbandTexture(const std::string& itemId) {
  const auto record = _itemAssetsRepository.GetWristbandAssetById(itemId);
  if (!record) return std::nullopt;
  // The covering is stored as a sprite, so it is loaded as one and only its texture is handed on.
  const SpriteAsset covering = LoadSprite(_itemsAssetBundle, record->ArmbandTextureName());
  if (!covering) return std::nullopt;
  return covering->texture;
}

}  // namespace assets
