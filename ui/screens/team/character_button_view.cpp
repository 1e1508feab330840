/*
 * Draws a character tile, either as a button that can be tapped or as a plain icon. Both set-ups
 * store their state through CommonSetup, which then redraws every part; the setters change one
 * flag and redraw only what depends on it. `_isButton` must be set before CommonSetup, because the
 * selection and new-tag redraws do nothing for an icon.
 */
#include "ui/screens/team/character_button_view.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "ui/screens/economy/card_parts.h"

namespace team {

void CharacterButtonView::SetupButton(const std::string& itemId, std::optional<engine::Sprite> sprite,
                                      const engine::Gradient& gradient, bool isSelected, bool isEquipped, bool canEquip,
                                      bool canUpgrade, bool showUpgradeTag, bool isNew, ClickAction clickAction) {
  _isButton = true;
  CommonSetup(itemId, std::move(sprite), gradient, isSelected, isEquipped, canEquip, canUpgrade, showUpgradeTag, isNew,
              std::move(clickAction));
  framework::widgets::AnimatedButton* button = _button.Get();
  if (!button) return;
  button->SetInteractable(true);
  if (!_listening) {
    // One handler for the object's life; it reads the action of the last set-up.
    button->AddListener([this] {
      if (_isButton && _clickAction) _clickAction(*this);
    });
    // Set-up may run again on the same tile; without this flag each run would add a handler, and
    // one tap would run the action several times.
    _listening = true;
  }
  button->OverrideOriginalScale(GetGameObject().GetTransform().LocalScale());
}

void CharacterButtonView::SetupIcon(const std::string& itemId, std::optional<engine::Sprite> sprite,
                                    const engine::Gradient& gradient, bool canUpgrade, bool showUpgradeTag) {
  _isButton = false;
  // An icon is neither selected, equipped nor new and has no action. It passes true for
  // `canEquip`, so it is drawn without the lock and the greyscale.
  CommonSetup(itemId, std::move(sprite), gradient, false, false, true, canUpgrade, showUpgradeTag, false, nullptr);
  if (framework::widgets::AnimatedButton* button = _button.Get()) {
    button->SetInteractable(false);
    // RedrawSelection returns early for an icon, so the tile's present scale is handed to the
    // button here.
    button->OverrideOriginalScale(GetGameObject().GetTransform().LocalScale());
  }
}

void CharacterButtonView::CommonSetup(const std::string& itemId, std::optional<engine::Sprite> sprite,
                                      const engine::Gradient& gradient, bool isSelected, bool isEquipped, bool canEquip,
                                      bool canUpgrade, bool showUpgradeTag, bool isNew, ClickAction clickAction) {
  _itemId = itemId;
  _isSelected = isSelected;
  _isEquipped = isEquipped;
  _canEquip = canEquip;
  _canUpgrade = canUpgrade;
  _showUpgradeTag = showUpgradeTag;
  _isNew = isNew;
  _clickAction = std::move(clickAction);
  if (auto* background = _backgroundGradient.Get()) background->SetGradient(gradient);
  if (ui::Image* character = _characterImage.Get()) character->SetSprite(std::move(sprite));
  // Shown directly, so RedrawNewTag finds the tag already visible and skips its entrance; that
  // effect is left for a later SetIsNew(true).
  if (isNew) {
    economy::SetVisible(_newTag, true);
    economy::SetVisible(_newTagStroke, true);
  }
  RedrawNewTag();
  RedrawEquipped();
  RedrawSelection();
  RedrawLock();
  RedrawUpgrade();
}

void CharacterButtonView::SetIsSelected(bool value) {
  _isSelected = value;
  RedrawSelection();
}

void CharacterButtonView::SetIsEquipped(bool value) {
  _isEquipped = value;
  RedrawEquipped();
}

void CharacterButtonView::SetIsNew(bool value) {
  _isNew = value;
  RedrawNewTag();
}

void CharacterButtonView::SetCanUpgrade(bool value) {
  _canUpgrade = value;
  RedrawUpgrade();
}

void CharacterButtonView::RedrawSelection() {
  if (!_isButton) return;
  const float scale = _isSelected ? 1.0f : kUnselectedScale;
  const engine::Vector3 resting{scale, scale, 1.0f};
  GetGameObject().GetTransform().SetLocalScale(resting);
  // The button receives the same scale as the transform, so both agree on the tile's resting size.
  if (framework::widgets::AnimatedButton* button = _button.Get()) button->OverrideOriginalScale(resting);
}

void CharacterButtonView::RedrawEquipped() { economy::SetVisible(_equippedMark, _isEquipped); }

void CharacterButtonView::RedrawNewTag() {
  if (!_isButton) return;
  // Comparing with what is on screen makes a repeated call with the same value do nothing, so
  // neither effect restarts on a tag that is already right.
  const bool showing = economy::IsVisible(_newTag);
  if (_isNew && !showing) {
    economy::SetVisible(_newTag, true);
    economy::SetVisible(_newTagStroke, true);
    if (auto* in = _newTagIn.Get()) in->Play();
  } else if (!_isNew && showing) {
    // Captures copies of the two handles rather than the tile, since it may run later, when the
    // out effect ends.
    const auto hide = [tag = _newTag, stroke = _newTagStroke] {
      economy::SetVisible(tag, false);
      economy::SetVisible(stroke, false);
    };
    if (auto* out = _newTagOut.Get()) {
      out->Play(0.0, hide);
    } else {
      hide();
    }
  }
}

void CharacterButtonView::RedrawLock() {
  // A null material takes the greyscale off again when a locked tile is set up as one that can be
  // equipped.
  const engine::MaterialPtr material = _canEquip ? nullptr : _greyscaleMaterial;
  if (ui::Image* background = _background.Get()) background->SetMaterial(material);
  if (ui::Image* character = _characterImage.Get()) character->SetMaterial(material);
  economy::SetVisible(_lockImage, !_canEquip);
}

void CharacterButtonView::RedrawUpgrade() {
  economy::UpgradeTagView* tag = _upgradeTag.Get();
  // Switched off first on every path, so a tag left from an earlier state cannot remain. The
  // stroke and glow follow `_canUpgrade` alone, while the tag also needs `_showUpgradeTag`.
  if (tag) tag->DeactivateUpgradeTag();
  auto* stroke = _strokeGradient.Get();
  if (!_canUpgrade) {
    if (stroke) stroke->SetGradient(_defaultStrokeGradient);
    economy::SetVisible(_upgradeGlow, false);
    return;
  }
  if (stroke) stroke->SetGradient(_upgradeStrokeGradient);
  economy::SetVisible(_upgradeGlow, true);
  if (_showUpgradeTag && tag) {
    tag->ActivateUpgradeTag();
    tag->StartUpgradeAnimation();
  }
}

// Releases whatever the action captured and leaves the tap handler nothing to call.
void CharacterButtonView::OnDestroy() { _clickAction = nullptr; }

}  // namespace team
