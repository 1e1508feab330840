/*
 * Fills an offer's button with a title, a remaining time and a picture. Awake hides the icon,
 * racket and skin holders, and each setup shows the one it fills without hiding the others.
 * Template parts are held weakly and a missing one is skipped, so a template may leave some out.
 */
#include "ui/screens/shop/offer_button_view.h"

namespace shop {

namespace {

void Show(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void OfferButtonView::Awake() {
  // The wrapper exists only from here on; before that, SetupGeneric shows the icon holder but sets
  // no picture.
  _imageWrapper = std::make_unique<assets::SpritePromiseImageWrapper>(_image.Get());
  Show(_skinView, false);
  Show(_racketView, false);
  Show(_iconView, false);
}

void OfferButtonView::OnDestroy() {
  if (_imageWrapper) _imageWrapper->Dispose();
}

void OfferButtonView::Update() {
  // Listeners hear of a frame only while the flag is set.
  if (_updating) Updated.Raise();
}

void OfferButtonView::SetTitle(const std::string& title) {
  if (ui::Text* text = _title.Get()) text->SetText(title);
}

void OfferButtonView::SetRemainingTime(const std::string& text) {
  if (ui::Text* label = _remainingTime.Get()) label->SetText(text);
}

void OfferButtonView::SetupGeneric(const assets::SpritePromisePtr& picture) {
  Show(_iconView, true);
  // The picture is a promise, so it goes through the wrapper, which OnDestroy disposes of.
  if (_imageWrapper) _imageWrapper->SetSprite(picture);
}

void OfferButtonView::SetupFallbackIcon() {
  Show(_iconView, true);
  // The fallback is a ready sprite, so it is set on the image directly and needs no wrapper.
  if (ui::Image* image = _image.Get()) image->SetSprite(_fallbackIcon);
}

void OfferButtonView::SetupRacket(engine::GameObject& racket) {
  Show(_racketView, true);
  if (framework::widgets::UIRacketBuilder* builder = _racket.Get()) builder->SetupAlternate(racket, kRacketAlpha, true);
}

void OfferButtonView::SetSkinSprite(const assets::SpriteAsset& picture) {
  Show(_skinView, true);
  if (ui::Image* image = _skinImage.Get()) image->SetSprite(picture);
}

void OfferButtonView::SetCustomization(const std::shared_ptr<const assets::OfferAssets>& customization) {
  // Without customization the button keeps the look it has.
  if (!customization) return;
  const assets::ButtonCustomization look = customization->HomeButtonCustomization();
  if (auto* gradient = _titleGradient.Get()) gradient->SetGradient(look.textGradient);
  // An offer may bring no background image; the current one then stays, while the gradient and
  // colours below still change.
  if (ui::Image* background = _background.Get(); background && look.backgroundImage) {
    background->SetSprite(look.backgroundImage);
  }
  for (const engine::Weak<ui::Graphic>& timer : _timers) {
    if (ui::Graphic* graphic = timer.Get()) graphic->SetColor(look.timerColor);
  }
  for (const engine::Weak<ui::Image>& glow : _glows) {
    if (ui::Image* image = glow.Get()) image->SetColor(look.glowColor);
  }
}

}  // namespace shop
