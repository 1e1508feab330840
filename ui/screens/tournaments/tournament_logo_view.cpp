/*
 * Paints a tournament's art onto the widgets of a template. SetCustomization first picks the
 * source of the logo picture, its size and offset, the background picture and the gradients: the
 * override for this view's location, or else the art's general values. It then applies the
 * background, the overlay, the fillers with mask and frame, and last the logo. The order matters,
 * because the fillers and the frame depend on the type just given to the background image.
 */
#include "ui/screens/tournaments/tournament_logo_view.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace tournaments {

using economy::SetText;
using economy::SetVisible;

// Writes the same text widget as SetCustomization, which puts the art's LogoText there, so the
// later of the two calls decides what is read.
void TournamentLogoView::SetTitle(const std::string& title) { SetText(_logoText, title); }

void TournamentLogoView::SetCustomization(const assets::TournamentAssets& assets) {
  const assets::LogoCustomizable* override = nullptr;
  // The first entry for this location wins; later entries for the same place are ignored.
  for (const assets::LogoCustomizable& entry : assets.OverrideLogo()) {
    if (entry.overrideLocation == _overrideLocation) {
      override = &entry;
      break;
    }
  }
  // An override is taken as a whole, not field by field: an entry without a logoImage leads to the
  // text logo, not to the general LogoImage.
  const assets::SpriteField& logoImage = override ? override->logoImage : assets.LogoImage();
  const engine::Vector2 logoSize = override ? override->logoSize : assets.LogoSize();
  const assets::SpriteField& backgroundImage = override ? override->backgroundImage : assets.BackgroundImage();
  const engine::Gradient& leftGradient = override ? override->leftBackgroundGradient : assets.BackgroundLeftGradient();
  const engine::Gradient& backgroundGradient = override ? override->backgroundGradient : assets.BackgroundGradient();
  const engine::Vector2 logoOffset = override ? override->logoOffset : assets.LogoOffset();
  // An override can switch the horizontal offset on but not off: when HasHorizontalOffset is true
  // the result is true whatever the entry says.
  const bool horizontalOffset =
      override ? override->overrideHorizontalOffset || HasHorizontalOffset : HasHorizontalOffset;

  if (ui::RectTransform* rect = _backgroundRect.Get()) {
    // Only the height comes from the art; the width stays as the template laid it out.
    rect->SetSizeDelta({rect->SizeDelta().x, assets.BackgroundSize()});
  }
  SetVisible(_backgroundLayout, backgroundImage.has_value());
  SetVisible(_genericBackgroundLayout, !backgroundImage.has_value());
  ui::Image* background = _backgroundImage.Get();
  if (backgroundImage) {
    if (background) {
      background->SetSprite(backgroundImage);
      background->SetType(assets.BackgroundType());
      background->SetPreserveAspect(true);
    }
  } else {
    for (const auto& gradient : _genericBackgroundLeft) {
      if (Gradient* g = gradient.Get()) g->SetGradient(leftGradient);
    }
    for (const auto& gradient : _genericBackground) {
      if (Gradient* g = gradient.Get()) g->SetGradient(backgroundGradient);
    }
  }
  SetVisible(_overlayImage, assets.OverlayImage().has_value());
  if (assets.OverlayImage()) {
    if (ui::Image* overlay = _overlayImage.Get()) overlay->SetSprite(assets.OverlayImage());
    if (ui::RectTransform* rect = _overlayRect.Get()) {
      rect->SetSizeDelta(assets.OverlaySize());
      rect->SetAnchoredPosition(assets.OverlayPosition());
    }
  }
  if (background && assets.OverlayMaterial()) background->SetMaterial(assets.OverlayMaterial());
  const engine::Color backgroundColor = assets.BackgroundColor();
  // Fillers take their colour from the art but their opacity from the background image, or 1 when
  // there is no such image.
  const float alpha = background ? background->Color().a : 1.0f;
  for (const auto* filler : {&_leftFiller, &_rightFiller}) {
    economy::SetColor(*filler, engine::Color{backgroundColor.r, backgroundColor.g, backgroundColor.b, alpha});
  }
  // Has to be read after SetType above, since it decides the fillers, the mask and the frame width
  // together.
  const bool filled = background && background->GetType() == ui::Image::Type::kFilled;
  SetVisible(_leftFiller, filled);
  SetVisible(_rightFiller, filled);
  if (ui::Mask* mask = _backgroundMask.Get()) mask->SetEnabled(filled);
  if (ui::RectTransform* frame = _backgroundFrame.Get()) {
    // For a BackgroundSize of 200 the frame is 200 wide with a filled background and 600 wide with
    // another type; its height is kept.
    frame->SetSizeDelta({filled ? assets.BackgroundSize() : 3.0f * assets.BackgroundSize(), frame->SizeDelta().y});
  }
  SetVisible(_logoImage, logoImage.has_value());
  SetVisible(_logoText, !logoImage.has_value());
  SetText(_logoText, assets.LogoText());
  if (ui::Image* logo = _logoImage.Get()) logo->SetSprite(logoImage);
  if (Gradient* gradient = _logoGradient.Get()) gradient->SetGradient(assets.LogoGradient());
  if (ui::RectTransform* rect = _logoRect.Get()) {
    rect->SetSizeDelta(logoSize);
    // With a logoOffset of (12, -4) and a current x of 30, the logo goes to (12, -4) when the
    // horizontal offset applies and to (30, -4) when it does not.
    rect->SetAnchoredPosition({horizontalOffset ? logoOffset.x : rect->AnchoredPosition().x, logoOffset.y});
  }
}

void TournamentLargeLeagueCellView::Setup(std::optional<engine::Sprite> leagueImage, const std::string& leagueName) {
  if (ui::Image* image = _leagueImage.Get()) image->SetSprite(std::move(leagueImage));
  SetText(_leagueName, leagueName);
}

// Touches only the cell background, which Setup leaves alone, so the two can be called in either
// order.
void TournamentLargeLeagueCellView::SetCustomization(const assets::TournamentAssets& assets) {
  economy::SetColor(_cellBg, assets.LeagueCellBgColor());
}

}  // namespace tournaments
