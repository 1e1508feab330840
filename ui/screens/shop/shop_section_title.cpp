/*
 * Drives a shop section's title bar. Awake applies the template's common look, then the Setup
 * calls replace texts, colours and picture with the section's own. From then on Update polls a
 * text callback each frame, so the polled text overwrites what was set before. The clock variant
 * extends Setup with its own widgets but replaces Update entirely.
 */
#include "ui/screens/shop/shop_section_title.h"

#include <utility>

#include "services/localization_format.h"

namespace shop {

void ShopSectionTitle::Awake() {
  if (auto* gradient = _backgroundGradient.Get()) gradient->SetGradient(_commonSectionGradient);
  if (ui::Image* background = _titleBackground.Get()) background->SetColor(_commonTitleBackgroundColor);
}

void ShopSectionTitle::Setup(const std::string& title, const std::string& description,
                             std::optional<engine::Color> titleColor, std::optional<engine::Color> descriptionColor) {
  if (ui::Text* label = _labelSectionTitle.Get()) {
    // The sections hand texts already upper-cased in their language; this is the culture-free rule.
    label->SetText(services::ApplyCaseRule(title, services::LocalizationPreprocess::AllUpperCase, ""));
    if (titleColor) label->SetColor(*titleColor);
  }
  if (ui::Text* label = _labelSectionDescription.Get()) {
    label->SetText(description);
    if (descriptionColor) label->SetColor(*descriptionColor);
  }
}

void ShopSectionTitle::SetupTitle(engine::Color backgroundColor, std::optional<engine::Sprite> picture) {
  if (ui::Image* background = _titleBackground.Get()) background->SetColor(backgroundColor);
  // The background colour is already applied by now; only the picture is left as it was.
  if (!picture) return;
  if (ui::Image* image = _titleImage.Get()) {
    image->SetSprite(*picture);
    image->GetGameObject().SetActive(true);
  }
}

void ShopSectionTitle::SetupBackground(const engine::Gradient& gradient) {
  if (auto* background = _backgroundGradient.Get()) background->SetGradient(gradient);
}

void ShopSectionTitle::TransitionEnter(Action completion) {
  if (framework::effects::FxActionPlayer* effect = _transitionEnter.Get()) {
    effect->Play(0.0, std::move(completion));
  } else if (completion) {
    // With no effect to wait for, the completion runs before this call returns, so callers must be
    // ready for that.
    completion();
  }
}

void ShopSectionTitle::Update() {
  if (!_refreshCallback) return;
  if (ui::Text* label = _labelSectionDescription.Get()) label->SetText(_refreshCallback());
}

void ShopSectionClockTitle::Setup(const std::string& title, const std::string& description,
                                  std::optional<engine::Color> titleColor,
                                  std::optional<engine::Color> descriptionColor) {
  ShopSectionTitle::Setup(title, description, titleColor, descriptionColor);
  // Without a description colour the countdown and the clock icon keep the template's colours.
  if (!descriptionColor) return;
  if (ui::Text* clock = _labelSectionClockTitle.Get()) clock->SetColor(*descriptionColor);
  if (auto* icon = _animatedClock.Get()) icon->SetColor(*descriptionColor);
}

// The base Update is not called, so a description callback set on a clock bar is not polled and
// the description stays as Setup wrote it.
void ShopSectionClockTitle::Update() {
  if (!_clockRefreshCallback) return;
  if (ui::Text* clock = _labelSectionClockTitle.Get()) clock->SetText(_clockRefreshCallback());
}

}  // namespace shop
