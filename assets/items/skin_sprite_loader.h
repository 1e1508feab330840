#pragma once

// SkinSpriteLoader gives a skin's picture from the shared skin-sprites
// bundle: at once (on a later frame or inside the call, as the library
// answers) when the bundle needs no download, otherwise through a
// SkinSpriteLoaderView that downloads it (CharacterLoader::Load) and is
// destroyed on success before the sprite is handed on. Stateless;
// frame-loop only.

#include <functional>
#include <string>

#include "assets/bundles/asset_bundle_library.h"
#include "assets/items/asset_promise_usecase.h"
#include "assets/items/loader_view.h"
#include "assets/items/skin_assets_collection.h"

namespace engine {
class World;
}  // namespace engine

namespace assets {

class SkinSpriteLoader {
 public:
  // Returns the download's view, else null (also for a null skin, which
  // loads nothing, and for a loader template without a SkinSpriteLoaderView,
  // which loads the bundle without a view).
  static ILoaderView* LoadSkin(engine::World& world, IAssetBundleLibrary& library,
                               const AssetBundleWrapperPtr& skinsBundle, const std::string& spritesBundleName,
                               const SkinAssetPtr& skin, const std::string& loaderTemplateName,
                               std::function<void(const SpriteAsset&)> onSpriteLoaded);
};

}  // namespace assets
