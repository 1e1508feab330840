/*
 * Finds skins by id with a linear scan and answers bundle questions from the record found. The
 * other id look-ups go through GetSkinAssetById, so they share its handling of empty ids, null
 * entries and duplicates.
 */
#include "assets/items/skin_assets_collection.h"

#include "assets/bundles/asset_bundle_library.h"

namespace assets {

SkinAssetPtr SkinAssetsCollection::GetSkinAssetById(const std::string& skin_id) const {
  // Without this, an empty id would match a record whose own id is empty.
  if (skin_id.empty()) return nullptr;
  for (const SkinAssetPtr& skin : _cosmeticAssets) {
    if (skin && skin->_skinId == skin_id) return skin;
  }
  return nullptr;
}

SkinAssetPtr SkinAssetsCollection::GetSkinAssetByIdIfDownloaded(const std::string& skin_id,
                                                                const IAssetBundleLibrary& library) const {
  SkinAssetPtr skin = GetSkinAssetById(skin_id);
  if (!skin) return nullptr;
  try {
    if (library.WillNeedLoad(skin->AssetBundleName()).NeedsLoad) return nullptr;
  } catch (const BundleNotFoundException&) {
    // A skin record naming a bundle the manifests lack counts as not on the device.
    return nullptr;
  }
  // Needing no load is not enough: the library must also hold the bundle as loaded before the skin
  // is handed out.
  return library.GetLoadedAssetBundleWrapper(skin->AssetBundleName()) ? skin : nullptr;
}

std::optional<std::string> SkinAssetsCollection::GetSkinAssetBundleById(const std::string& skin_id) const {
  const SkinAssetPtr skin = GetSkinAssetById(skin_id);
  if (!skin) return std::nullopt;
  return skin->AssetBundleName();
}

std::vector<std::string> SkinAssetsCollection::GetSkinsBundleName() const {
  std::vector<std::string> names;
  for (const SkinAssetPtr& skin : _cosmeticAssets) {
    if (skin) names.push_back(skin->AssetBundleName());
  }
  return names;
}

}  // namespace assets
