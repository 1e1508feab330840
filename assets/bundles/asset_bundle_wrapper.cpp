/*
 * Forwards lookups by name to the held engine bundle, testing for a null bundle first.
 */
#include "assets/bundles/asset_bundle_wrapper.h"

#include <span>
#include <string>

namespace assets {

bool AssetBundleWrapper::ContainsScene(std::string_view scene_name) const {
  return bundle_ && bundle_->ContainsScene(scene_name);
}

std::any AssetBundleWrapper::LoadAsset(std::string_view asset_name) const {
  if (!bundle_) return {};
  // The kind picks the loader and so the exact type inside the std::any. std::any_cast does not
  // convert: a record asked for as std::string gives none.
  const std::optional<engine::AssetKind> kind = bundle_->KindOf(asset_name);
  if (!kind) return {};
  switch (*kind) {
    case engine::AssetKind::kRecord:
      return *bundle_->LoadRecord(asset_name);
    case engine::AssetKind::kSprite:
      return *bundle_->LoadSprite(asset_name);
    case engine::AssetKind::kMaterial:
      return bundle_->LoadMaterial(asset_name);
    case engine::AssetKind::kTemplate:
      return *bundle_->LoadTemplate(asset_name);
    case engine::AssetKind::kSoundBank:
      return *bundle_->LoadSoundBank(asset_name);
    // Scenes carry no value, so they end like an unknown name.
    case engine::AssetKind::kScene:
      break;
  }
  return {};
}

}  // namespace assets
