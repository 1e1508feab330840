/*
 * Draws a season's look, texts and transition onto the popup's template parts and passes button
 * presses on as events. Each template part is looked up through its weak reference at the moment
 * of use, and one that is gone is skipped, so a template may leave parts out. Callbacks given to a
 * transition still run when the effect is absent, which lets the caller hang the closing of the
 * popup on them.
 */
#include "ui/screens/progression/battle_pass_season_popup_view.h"

#include <utility>

#include "platform/ui/rect_transform.h"
#include "ui/screens/progression/battle_pass_view.h"
#include "ui/screens/shared/button_binding.h"

namespace progression {

namespace {

void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* live = label.Get()) live->SetText(text);
}

void SetColors(const std::vector<engine::Weak<ui::Graphic>>& graphics, engine::Color color) {
  for (const auto& weak : graphics) {
    if (ui::Graphic* graphic = weak.Get()) graphic->SetColor(color);
  }
}

void SetGradient(const engine::Weak<framework::widgets::CustomRotatedGradient>& target,
                 const engine::Gradient& gradient) {
  if (framework::widgets::CustomRotatedGradient* live = target.Get()) live->SetGradient(gradient);
}

// Sets position and size together from the season's override; an image without a rect transform
// keeps its layout.
void Place(ui::Image& image, engine::Vector2 offset, engine::Vector2 size) {
  if (ui::RectTransform* rect = ui::RectTransform::Of(image.GetGameObject())) {
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta(size);
  }
}

// The action must run even without a player, or a popup waiting for its exit effect would never
// close. With a player, the action is handed over to it and not called here.
void Play(const engine::Weak<framework::effects::FxActionPlayer>& effect, bool reverse,
          BattlePassSeasonPopupView::Action action) {
  framework::effects::FxActionPlayer* player = effect.Get();
  if (!player) {
    if (action) action();
    return;
  }
  reverse ? player->PlayReverse(0.0, std::move(action)) : player->Play(0.0, std::move(action));
}

}  // namespace

void BattlePassPopupView::SetSeasonNumber(const std::string& text) { SetText(_seasonNumber, text); }

void BattlePassPopupView::SetRemainingTime(const std::string& text) { SetText(_remainingTime, text); }

// Can be called again with another season, but parts that depend on a missing sprite differ: the
// background keeps its former picture, while the character is hidden.
void BattlePassPopupView::Customization(const assets::SeasonAssets& season, const std::string& season_name) {
  const assets::TextColorsData& colors = season.TextColors();
  SetColors(_normalTexts, colors.normalTextColor);
  SetColors(_titleTexts, colors.titleTextColor);
  SetColors(_clockElements, colors.clockColor);
  const assets::BackgroundData& background = season.Background();
  const assets::PopupCustomizationData& popup = season.PopupCustomization();
  // Needs both the image and a sprite. Without a sprite the placement, type and tint also stay as
  // they were.
  if (ui::Image* image = _backgroundImage.Get(); image && background.sprite) {
    image->SetSprite(background.sprite);
    Place(*image, popup.backgroundOverride.offset, popup.backgroundOverride.size);
    image->SetType(ui::Image::Type::kSimple);
    // A white tint leaves the sprite's own colours unchanged, whatever colour the image had
    // before.
    image->SetColor(engine::Color::White());
  }
  // The flat colour is the gradient's end value, at position 1, so the two layers match there.
  if (ui::Image* image = _backgroundColorImage.Get()) image->SetColor(background.gradient.Evaluate(1.0f));
  SetGradient(_backgroundGradient, background.gradient);
  SetGradient(_leftBarGradient, background.leftBarGradient);
  if (ui::Image* image = _characterImage.Get()) {
    const assets::SpriteField& character = season.Character().sprite;
    // Set in both directions, so a character hidden by one season comes back with the next that
    // has one.
    image->GetGameObject().SetActive(character.has_value());
    if (character) {
      image->SetSprite(character);
      Place(*image, popup.characterOverride.offset, popup.characterOverride.size);
    }
  }
  ShowSeasonLogoOrName(_seasonLogo.Get(), _seasonName.Get(), season.Logo().sprite, season_name);
}

void BattlePassSeasonPopupView::Awake() {
  shared::BindPress(_closeButton.Get(), this, &BattlePassSeasonPopupView::OnClose);
  shared::BindPress(_continueButton.Get(), this, &BattlePassSeasonPopupView::OnContinue);
}

void BattlePassSeasonPopupView::SetTexts(const std::string& message, const std::string& button) {
  SetText(_messageLabel, message);
  SetText(_buttonLabel, button);
}

void BattlePassSeasonPopupView::TransitionEnter(Action action) { Play(_transitionEnter, false, std::move(action)); }

// Uses the enter effect's player in reverse; there is no separate exit effect to keep in step with
// it.
void BattlePassSeasonPopupView::TransitionExit(Action action) { Play(_transitionEnter, true, std::move(action)); }

}  // namespace progression
