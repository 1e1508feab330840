#pragma once

// One card of the shop's skins section: the skin's picture and name in an
// unlocked and a locked look, over a background coloured by the skin's tier
// (entry 0 of the colour arrays for tier 1; a tier outside them keeps the
// template's colours, logged). Before its first frame the card asks its
// record's picture source to load: a picture at hand arrives at once, one
// to download answers a loader view, which the card stretches over itself.
// The pictures stay hidden until one arrives. Destroying the card stops
// listening and cancels that loader view. Frame-loop only.

#include <memory>
#include <vector>

#include "assets/items/loader_view.h"
#include "core/event.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screens/shop/shop_section_view.h"
#include "ui/screens/shop/shop_skin_cards_info.h"

namespace shop {

class ShopSkinCardsViewCell : public ShopSectionCell<ShopSkinCardsInfo> {
 public:
  // ---- Template fields ----
  engine::Weak<engine::GameObject> _unlockedContainer;
  engine::Weak<ui::Image> _imgUnlockedSkin;
  engine::Weak<ui::Text> _labelUnlockedSkinName;
  engine::Weak<engine::GameObject> _lockedContainer;
  engine::Weak<ui::Image> _imgLockedSkin;
  engine::Weak<ui::Text> _labelLockedSkinName;
  engine::Weak<ui::Image> _cardBackground;
  engine::Weak<ui::Image> _cardBackgroundGlow;
  std::vector<engine::Color> _bgColors;
  std::vector<engine::Color> _bgGlowColors;

  // Stores the record, shows its name with both pictures hidden, colours the
  // background by tier and listens to the record's picture source.
  void SetupCell(const ShopSkinCardsInfo& info) override;
  // The locked look when locked, else the unlocked one.
  void SetLocked(bool locked);
  // A picture arrived: both pictures take it, shown unless it is none.
  void SpriteLoaded(const assets::SpriteAsset& sprite);

  bool Locked() const;
  // The download's view while the picture downloads, else null.
  assets::ILoaderView* LoaderView() const { return _loaderView.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Listen();
  void PlaceLoaderView(assets::ILoaderView& loader);

  std::shared_ptr<economy::SpriteContainer> _spriteContainer;
  core::Subscription _spriteChanged;
  engine::Weak<assets::ILoaderView> _loaderView;
};

}  // namespace shop
