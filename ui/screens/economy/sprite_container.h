#pragma once

// SpriteContainer is the lazily loaded picture of one skin, as the shop's
// skin cards show it: LoadSprite asks the item art for the skin's picture,
// and every picture that arrives and differs from the one held raises
// EventSpriteChanged before it is kept. It holds no view; the download view
// LoadSprite may answer belongs to the caller. The item art's answer may
// come inside LoadSprite or on a later frame; an answer for a container
// that is gone is dropped. Frame-loop only.

#include <memory>
#include <string>

#include "assets/items/asset_promise_usecase.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/loader_view.h"
#include "core/event.h"

namespace economy {

class SpriteContainer {
 public:
  // REQUIRES: `itemArt` outlives the container.
  SpriteContainer(assets::IItemAssetsFactory& itemArt, std::string skinId);
  SpriteContainer(const SpriteContainer&) = delete;
  SpriteContainer& operator=(const SpriteContainer&) = delete;

  // Starts the load of the skin's picture; answers the download's view while
  // the picture downloads, else null.
  assets::ILoaderView* LoadSprite();
  // A picture arrived: raises EventSpriteChanged when it differs from
  // Sprite(), then keeps it.
  void SpriteLoaded(const assets::SpriteAsset& sprite);

  // The last picture received; none at first.
  const assets::SpriteAsset& Sprite() const { return _sprite; }
  const std::string& SkinId() const { return _skinId; }

  core::Event<const assets::SpriteAsset&> EventSpriteChanged;

 private:
  // Fixed after construction.
  assets::IItemAssetsFactory& _itemArt;
  const std::string _skinId;
  // Frame-loop state.
  assets::SpriteAsset _sprite;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
