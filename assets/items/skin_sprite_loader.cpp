#include "assets/items/skin_sprite_loader.h"

#include "assets/items/character_loader.h"

namespace assets {

ILoaderView* SkinSpriteLoader::LoadSkin(engine::World& world, IAssetBundleLibrary& library,
                                        const AssetBundleWrapperPtr& skinsBundle, const std::string& spritesBundleName,
                                        const SkinAssetPtr& skin, const std::string& loaderTemplateName,
                                        std::function<void(const SpriteAsset&)> onSpriteLoaded) {
  if (!skin) return nullptr;
  const WillNeedLoadResult need = library.WillNeedLoad(spritesBundleName);
  auto deliver = [skin, onSpriteLoaded](const AssetBundleWrapperPtr& bundle) {
    if (onSpriteLoaded) onSpriteLoaded(bundle->LoadAsset<engine::Sprite>(skin->ItemSpriteAssetName()));
  };
  SkinSpriteLoaderView* view =
      need.NeedsLoad ? CharacterLoader::MakeView<SkinSpriteLoaderView>(world, skinsBundle, loaderTemplateName)
                     : nullptr;
  return CharacterLoader::LoadForDelivery(view, spritesBundleName, need, library, std::move(deliver));
}

}  // namespace assets
