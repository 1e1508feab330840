/*
 * The three customization loads differ only in record type and default name; each goes through the
 * LoadCustomizationAssets template. The piggy bank's art skips the promises and is read directly
 * from the view bundle. Both routes share one reader table, built in the constructor, and the
 * piggy bank record is the only member that changes afterwards.
 */
#include "ui/screens/shared/asset_loader.h"

#include <stdexcept>

#include "assets/items/art_table_readers.h"
#include "core/logging/logger.h"
#include "telemetry/monitoring/firebase_wrapper.h"

namespace shared {
namespace {

std::shared_ptr<const assets::EditorAssetReaders> ArtReaders() {
  auto readers = std::make_shared<assets::EditorAssetReaders>();
  // Registration needs the mutable table, so it happens before the pointer is returned as const;
  // from then on nobody can add a reader.
  assets::RegisterArtTableReaders(*readers);
  return readers;
}

}  // namespace

AssetLoader::AssetLoader(engine::World& world, assets::IAssetBundleLibrary& library)
    : world_(world), library_(library), readers_(ArtReaders()) {}

bool AssetLoader::BundleExists(const metagame::Asset& asset) const {
  return library_.HasBundleDefinition(asset.Bundle().value_or(""));
}

bool AssetLoader::IsTournamentAssetsDownloaded(const metagame::Asset& asset) {
  if (!BundleExists(asset)) return true;
  const std::string& bundle = *asset.Bundle();
  if (!library_.WillNeedLoad(bundle).NeedsLoad) return true;
  // The callback drops the bundle because only the load matters. A repeated call requests it again
  // until WillNeedLoad stops reporting a load.
  library_.LoadAssetBundle(bundle, [](assets::AssetBundleWrapperPtr) {});
  return false;
}

CustomizationPromisePtr<assets::OfferAssets> AssetLoader::LoadOfferAssets(const metagame::Asset& asset) {
  return LoadCustomizationAssets<assets::OfferAssets>(asset, kDefaultOfferAssets);
}

CustomizationPromisePtr<assets::TournamentAssets> AssetLoader::LoadTournamentAssets(const metagame::Asset& asset) {
  return LoadCustomizationAssets<assets::TournamentAssets>(asset, kDefaultTournamentAssets);
}

CustomizationPromisePtr<assets::SeasonAssets> AssetLoader::LoadSeasonAssets(const metagame::Asset& asset) {
  return LoadCustomizationAssets<assets::SeasonAssets>(asset, kDefaultSeasonAssets);
}

std::shared_ptr<const assets::PiggyBankAssets> AssetLoader::LoadPiggyBankAssets() {
  // Only a non-null record ends the search here, so a call made before the view bundle is loaded
  // does not stick and the next one tries again.
  if (piggy_bank_assets_) return piggy_bank_assets_;
  const assets::AssetBundleWrapperPtr views = ViewBundle();
  if (!views || !views->ContainsAsset(assets::PiggyBankAssets::kAssetName)) return nullptr;
  piggy_bank_assets_ = Read<assets::PiggyBankAssets>(*readers_, views.get(), assets::PiggyBankAssets::kAssetName);
  return piggy_bank_assets_;
}

assets::AssetBundleWrapperPtr AssetLoader::ViewBundle() const {
  // LoadCustomizationAssets calls this before it looks at the asset, so without the catch every
  // load would throw while the view templates are not there.
  try {
    return library_.BundleViewTemplates();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

void AssetLoader::LogUndefinedAsset(const metagame::Asset& asset) const {
  const std::string name = asset.Name().value_or("");
  const std::string bundle = asset.Bundle().value_or("");
  core::Logger::LogError("Attempt to load undefined Asset: {name} - {bundle}", name, bundle);
  telemetry::FirebaseWrapper::Log(world_, "Attempt to load undefined Asset: " + name + " - " + bundle);
}

}  // namespace shared
