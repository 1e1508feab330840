#pragma once

// AssetLoader hands screens the customization art of offers, tournaments and
// seasons (records kept in downloadable bundles) as asset promises, each with
// its kind's built-in default from the view bundle, so that a screen always
// has something to show. An empty asset completes with the default at once; a
// bundle the library does not define is logged (and left as a crash-report
// breadcrumb) and completes with the default; a failed load completes with the
// default; a loaded bundle lacking the asset, or holding another kind under
// its name, completes with null. A promise completes inside the call when the
// bundle is already loaded, otherwise on the library's callback. The library
// must outlive the loader's promises; frame-loop only.

#include <memory>
#include <optional>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/items/asset_promise.h"
#include "assets/items/editor_asset_readers.h"
#include "assets/items/offer_assets.h"
#include "assets/items/piggy_bank_assets.h"
#include "assets/items/season_assets.h"
#include "assets/items/tournament_assets.h"
#include "metagame/models/asset.h"

namespace engine {
class World;
}

namespace shared {

template <typename T>
using CustomizationPromisePtr = assets::AssetPromisePtr<std::shared_ptr<const T>>;

class AssetLoader {
 public:
  static constexpr const char* kDefaultOfferAssets = "DefaultOfferAssets";
  static constexpr const char* kDefaultTournamentAssets = "DefaultTournamentAssets";
  static constexpr const char* kDefaultSeasonAssets = "DefaultSeasonAssets";

  // `world` receives the breadcrumbs; both it and `library` must outlive the loader.
  AssetLoader(engine::World& world, assets::IAssetBundleLibrary& library);

  // Whether the library defines the asset's bundle.
  bool BundleExists(const metagame::Asset& asset) const;
  // True when the asset's bundle needs no load (or is not defined: its promise
  // then completes with the default); otherwise starts loading it, with nobody
  // waiting, and answers false.
  bool IsTournamentAssetsDownloaded(const metagame::Asset& asset);

  CustomizationPromisePtr<assets::OfferAssets> LoadOfferAssets(const metagame::Asset& asset);
  CustomizationPromisePtr<assets::TournamentAssets> LoadTournamentAssets(const metagame::Asset& asset);
  CustomizationPromisePtr<assets::SeasonAssets> LoadSeasonAssets(const metagame::Asset& asset);
  // The piggy bank's art ("PiggyBankAssets" of the view bundle), read once; null while the bundle is not loaded or
  // holds none.
  std::shared_ptr<const assets::PiggyBankAssets> LoadPiggyBankAssets();

  // The promise of a record kind T (registered with the art-table readers),
  // its default `defaultAssetName` from the view bundle (see above).
  template <typename T>
  CustomizationPromisePtr<T> LoadCustomizationAssets(const metagame::Asset& asset, const std::string& defaultAssetName);

  // The record named `asset` when it has a name the bundle holds, otherwise
  // `fallback`; null when that is none too, or the bundle is null, or the name
  // does not read as T.
  template <typename T>
  std::shared_ptr<const T> LoadAsset(const std::optional<std::string>& asset, const assets::IAssetBundleWrapper* bundle,
                                     const std::optional<std::string>& fallback) const {
    return LoadAssetWithDefault<T>(asset, bundle, fallback);
  }
  template <typename T>
  std::shared_ptr<const T> LoadAssetWithDefault(const std::optional<std::string>& asset,
                                                const assets::IAssetBundleWrapper* bundle,
                                                const std::optional<std::string>& fallback) const {
    return Read<T>(*readers_, bundle,
                   asset && !asset->empty() && bundle && bundle->ContainsAsset(*asset) ? asset : fallback);
  }

 private:
  template <typename T>
  static std::shared_ptr<const T> Read(const assets::EditorAssetReaders& readers,
                                       const assets::IAssetBundleWrapper* bundle,
                                       const std::optional<std::string>& name) {
    if (!bundle || !name) return nullptr;
    return readers.Read<T>(*bundle, *name);
  }
  // The built-in view bundle, null before the essentials are loaded.
  assets::AssetBundleWrapperPtr ViewBundle() const;
  void LogUndefinedAsset(const metagame::Asset& asset) const;

  engine::World& world_;
  assets::IAssetBundleLibrary& library_;
  // Shared with the library's callbacks, which may outlive the loader.
  std::shared_ptr<const assets::EditorAssetReaders> readers_;
  std::shared_ptr<const assets::PiggyBankAssets> piggy_bank_assets_;
};

template <typename T>
CustomizationPromisePtr<T> AssetLoader::LoadCustomizationAssets(const metagame::Asset& asset,
                                                                const std::string& defaultAssetName) {
  using Value = std::shared_ptr<const T>;
  auto promise = std::make_shared<assets::AssetPromise<Value>>();
  promise->SetDefault([readers = readers_, views = ViewBundle(), defaultAssetName]() -> Value {
    return Read<T>(*readers, views.get(), defaultAssetName);
  });
  // Nothing is named: the default, without looking for a bundle.
  if (asset.Empty()) {
    promise->Complete(promise->Default());
    return promise;
  }
  if (!BundleExists(asset)) {
    LogUndefinedAsset(asset);
    promise->Complete(promise->Default());
    return promise;
  }
  library_.LoadAssetBundle(*asset.Bundle(),
                           [promise, readers = readers_, name = asset.Name()](assets::AssetBundleWrapperPtr bundle) {
                             if (!bundle) {
                               promise->Complete(promise->Default());
                               return;
                             }
                             promise->Complete(Read<T>(*readers, bundle.get(), name));
                           });
  return promise;
}

}  // namespace shared
