/*
 * Loads sprites from the view bundle by name and answers none, without loading, for a null bundle
 * or an empty badge name.
 */
#include "ui/screens/shared/view_assets_factory.h"

namespace shared {

std::optional<engine::Sprite> ViewAssetsFactory::GetSprite(const std::string& key) const {
  if (!viewBundle_) return std::nullopt;
  return viewBundle_->LoadAsset<engine::Sprite>(key);
}

std::optional<engine::Sprite> ViewAssetsFactory::GetChampionBadgeSprite(const std::string& spriteName) const {
  if (spriteName.empty()) return std::nullopt;
  return GetSprite(spriteName);
}

}  // namespace shared
