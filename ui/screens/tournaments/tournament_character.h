#pragma once

// TournamentCharacter shows a tournament's character art inside the
// tournament header. A customization may override the art per placement
// (entry, reward); a component uses the first override of its own
// placement, else the customization's own art. Art without a sprite hides
// the art's rectangle (the images keep their last sprites). Inactive art
// shows the second, deactivated image over it. Frame-loop only.

#include <vector>

#include "assets/items/tournament_assets.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"

namespace tournaments {

class TournamentCharacter : public engine::Component {
 public:
  // ---- Template fields ----
  // The soft mask over the art, enabled for fading art.
  engine::Weak<ui::Mask> _mask;
  engine::Weak<ui::RectTransform> _imageRect;
  engine::Weak<ui::Image> _image;
  engine::Weak<ui::Image> _deactivatedImage;
  engine::Weak<ui::Image> _glow;
  assets::CharacterCustomizationOverrideLocation overrideLocation =
      assets::CharacterCustomizationOverrideLocation::NoOverride;

  void SetCustomization(const assets::TournamentAssets& assets);
  void SetActive(bool value);
  // The first override of this placement; null when none matches.
  const assets::CharacterCustomizable* GetCustomizationOverride(
      const std::vector<assets::CharacterCustomizable>& overrides) const;
};

}  // namespace tournaments
