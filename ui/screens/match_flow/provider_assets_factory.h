#pragma once

// ProviderAssetsFactory hands out a provider's picture by its name from the view bundle; a name the bundle does not
// hold as a sprite, or a null bundle, gives none. Nothing in the match flow builds one yet. Immutable; frame-loop only.

#include <optional>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "platform/engine/sprite.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace match_flow {

class ProviderAssetsFactory {
 public:
  explicit ProviderAssetsFactory(assets::AssetBundleWrapperPtr viewAssets) : _viewAssets(std::move(viewAssets)) {}

  std::optional<engine::Sprite> GetProviderSprite(const std::string& provider) const {
    return _viewAssets.GetSprite(provider);
  }

 private:
  const shared::ViewAssetsFactory _viewAssets;
};

}  // namespace match_flow
