/*
 * Fills one skin card and follows its picture from the source to the screen. SetupCell stores the
 * record and subscribes to the source, Start asks it to load, and SpriteLoaded shows whatever the
 * event delivers. SetupCell has to come before Start, which does nothing without a source.
 */
#include "ui/screens/shop/shop_skin_cards_view_cell.h"

#include "core/logging/logger.h"
#include "platform/ui/rect_transform.h"
#include "ui/screens/economy/card_parts.h"

namespace shop {

namespace {

void ShowPicture(const engine::Weak<ui::Image>& image, const assets::SpriteAsset& sprite) {
  if (ui::Image* live = image.Get()) live->SetSprite(sprite);
  economy::SetVisible(image, sprite.has_value());
}

void Colour(const engine::Weak<ui::Image>& image, const engine::Color& color) {
  if (ui::Image* live = image.Get()) live->SetColor(color);
}

}  // namespace

void ShopSkinCardsViewCell::SetupCell(const ShopSkinCardsInfo& info) {
  // Ends listening to the previous record's source, so a late picture from it cannot land on the
  // new skin.
  _spriteChanged.Reset();
  ShopSectionCell::SetupCell(info);
  economy::SetVisible(_imgUnlockedSkin, false);
  economy::SetVisible(_imgLockedSkin, false);
  economy::SetText(_labelUnlockedSkinName, info.cellTitle);
  economy::SetText(_labelLockedSkinName, info.cellTitle);
  _spriteContainer = info.cellSpriteContainer;
  // Colours come from the template's arrays; a tier they lack must not read past them.
  const int32_t index = info.skinTier - 1;
  // Both arrays must hold the index: tier 2 gives index 1, and with two background colours but one
  // glow colour neither is applied.
  if (index >= 0 && static_cast<size_t>(index) < _bgColors.size() &&
      static_cast<size_t>(index) < _bgGlowColors.size()) {
    Colour(_cardBackground, _bgColors[index]);
    Colour(_cardBackgroundGlow, _bgGlowColors[index]);
  } else {
    core::Logger::LogWarning("Skin {Skin} has tier {Tier}, which no card colour has: template colours kept",
                             info.cellId, info.skinTier);
  }
  Listen();
}

// The containers are switched as opposites, and Locked reads the state back from the locked one.
void ShopSkinCardsViewCell::SetLocked(bool locked) {
  economy::SetVisible(_lockedContainer, locked);
  economy::SetVisible(_unlockedContainer, !locked);
}

bool ShopSkinCardsViewCell::Locked() const { return economy::IsVisible(_lockedContainer); }

void ShopSkinCardsViewCell::SpriteLoaded(const assets::SpriteAsset& sprite) {
  ShowPicture(_imgUnlockedSkin, sprite);
  ShowPicture(_imgLockedSkin, sprite);
}

void ShopSkinCardsViewCell::Start() {
  if (!_spriteContainer) return;
  // Listening comes before LoadSprite because a picture at hand arrives during that call.
  Listen();
  if (assets::ILoaderView* loader = _spriteContainer->LoadSprite()) PlaceLoaderView(*loader);
}

void ShopSkinCardsViewCell::OnDestroy() {
  // The handler captures this card, so the subscription ends first and nothing raised by Cancel
  // can reach it.
  _spriteChanged.Reset();
  if (assets::ILoaderView::IsLive(_loaderView)) _loaderView->Cancel(true);
  _loaderView = nullptr;
}

void ShopSkinCardsViewCell::Listen() {
  _spriteChanged.Reset();
  if (!_spriteContainer) return;
  _spriteChanged = _spriteContainer->EventSpriteChanged.Subscribe(
      [this](const assets::SpriteAsset& sprite) { SpriteLoaded(sprite); });
}

void ShopSkinCardsViewCell::PlaceLoaderView(assets::ILoaderView& loader) {
  _loaderView = &loader;
  loader.GetTransform().SetParent(&GetTransform(), false);
  if (ui::RectTransform* rect = ui::RectTransform::Of(loader.GetGameObject())) {
    // Anchors at opposite corners with zero offsets make the loader cover the card at any size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
}

}  // namespace shop
