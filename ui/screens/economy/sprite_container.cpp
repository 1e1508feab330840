/*
 * Loads one skin's picture through the item art and announces it when it differs from the one
 * held.
 */
#include "ui/screens/economy/sprite_container.h"

#include <utility>

namespace economy {

SpriteContainer::SpriteContainer(assets::IItemAssetsFactory& itemArt, std::string skinId)
    : _itemArt(itemArt), _skinId(std::move(skinId)) {}

assets::ILoaderView* SpriteContainer::LoadSprite() {
  // The weak flag expires with the container, so a late answer is stopped before it touches
  // `this`.
  return _itemArt.GetSkinSprite(_skinId,
                                [alive = std::weak_ptr<bool>(_alive), this](const assets::SpriteAsset& sprite) {
                                  if (alive.lock()) SpriteLoaded(sprite);
                                });
}

void SpriteContainer::SpriteLoaded(const assets::SpriteAsset& sprite) {
  if (sprite != _sprite) EventSpriteChanged.Raise(sprite);
  _sprite = sprite;
}

}  // namespace economy
