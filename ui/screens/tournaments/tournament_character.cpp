/*
 * Resolves one complete set of art values, from a placement override or from the customization
 * itself, and then applies it to whichever template parts are present.
 */
#include "ui/screens/tournaments/tournament_character.h"

namespace tournaments {

void TournamentCharacter::SetCustomization(const assets::TournamentAssets& assets) {
  assets::CharacterCustomizable source;
  if (const assets::CharacterCustomizable* found = GetCustomizationOverride(assets.OverrideCharacter())) {
    // An override replaces the whole set and nothing is merged: one without an image hides the art
    // even when the customization has its own.
    source = *found;
  } else {
    source.characterImage = assets.CharacterImage();
    source.characterSize = assets.CharacterSize();
    source.characterOffset = assets.CharacterOffset();
    source.characterGlow = assets.CharacterGlowColor();
    source.characterFade = assets.CharacterFade();
  }
  const bool has_sprite = source.characterImage.has_value();
  if (ui::RectTransform* rect = _imageRect.Get()) {
    rect->GetGameObject().SetActive(has_sprite);
    rect->SetSizeDelta(source.characterSize);
    rect->SetAnchoredPosition(source.characterOffset);
  }
  if (has_sprite) {
    if (ui::Image* image = _image.Get()) image->SetSprite(source.characterImage);
    if (ui::Image* image = _deactivatedImage.Get()) image->SetSprite(source.characterImage);
  }
  // Mask and glow are applied even when there is no sprite.
  if (ui::Mask* mask = _mask.Get()) mask->SetEnabled(source.characterFade);
  if (ui::Image* glow = _glow.Get()) glow->SetColor(source.characterGlow);
}

void TournamentCharacter::SetActive(bool value) {
  // The flag is inverted, as this image is the deactivated look: SetActive(false) shows it and the
  // normal image is left alone.
  if (ui::Image* image = _deactivatedImage.Get()) image->GetGameObject().SetActive(!value);
}

// The result points into `overrides`, so it is valid only while that vector lives unchanged.
const assets::CharacterCustomizable* TournamentCharacter::GetCustomizationOverride(
    const std::vector<assets::CharacterCustomizable>& overrides) const {
  for (const assets::CharacterCustomizable& entry : overrides) {
    if (entry.overrideLocation == overrideLocation) return &entry;
  }
  return nullptr;
}

}  // namespace tournaments
