/*
 * Puts one offer's texts, price, art and effects into template parts that may be absent, so code
 * that uses a part directly checks it first. The contents go in before the title and description,
 * because these ask the contents whether texts belong at the side. The title is written first and
 * the art then hides the title parts that its logo or alignment rules out; a title written after
 * the art would bring them back.
 */
#include "ui/screens/shop/offer_view.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "ui/screens/economy/card_parts.h"

namespace shop {

using economy::SetText;
using economy::SetVisible;

namespace {

// Writes the text and shows the part only for a non-empty one.
void ShowText(const engine::Weak<ui::Text>& part, const std::string& text) {
  SetText(part, text);
  SetVisible(part, !text.empty());
}

void SetGradient(const engine::Weak<framework::widgets::CustomRotatedGradient>& part,
                 const engine::Gradient& gradient) {
  if (auto* shown = part.Get()) shown->SetGradient(gradient);
}

void SetSprite(const engine::Weak<ui::Image>& image, const assets::SpriteField& sprite) {
  if (ui::Image* shown = image.Get()) shown->SetSprite(sprite);
}

}  // namespace

// The handler captures a weak reference instead of this, so a click raised after the view is gone
// does nothing. The stored contents are also what TextsAtTheSide consults for later Title and
// Description calls.
void OfferView::SetContentView(OfferContentsView& contents) {
  _contents = &contents;
  const engine::Weak<OfferView> self(this);
  _contentsClicked = contents.Clicked.Subscribe([self] {
    if (OfferView* view = self.Get()) view->Clicked.Raise();
  });
  if (engine::GameObject* holder = _contentsHolder.Get()) contents.GetGameObject().SetParent(holder, false);
}

bool OfferView::TextsAtTheSide() const {
  const OfferContentsView* contents = _contents.Get();
  return contents && contents->IsTitleLateral();
}

void OfferView::Title(const std::string& text) {
  // Hiding all three first clears whichever layout an earlier call used; ShowText then reveals
  // just the chosen ones, and none for an empty text.
  for (const auto* title : {&_title, &_lateralTitle, &_leftAlignedTitle}) SetVisible(*title, false);
  if (TextsAtTheSide() && _lateralTitle) {
    ShowText(_lateralTitle, text);
  } else {
    // Both parts are filled because the alignment comes with the art: the end of Customization
    // hides one of them.
    ShowText(_title, text);
    ShowText(_leftAlignedTitle, text);
  }
}

void OfferView::Description(const std::string& text) {
  SetVisible(_description, false);
  SetVisible(_lateralDescription, false);
  ShowText(TextsAtTheSide() && _lateralDescription ? _lateralDescription : _description, text);
}

void OfferView::Value(int32_t value) {
  if (_texts) SetText(_value, _texts->GetLocalizedString("arena_pack_value_number", {value}));
  SetVisible(_valueView, value > 1);
}

void OfferView::Footnote(const std::string& text) { ShowText(_purchasesLeft, text); }

void OfferView::PurchasesLeft(int32_t remaining, int32_t limit) {
  SetText(_purchasesLeftShort, std::to_string(remaining) + "/" + std::to_string(limit));
}

void OfferView::RemainingTime(int64_t seconds) {
  if (_texts) SetText(_remainingTime, metagame::MetagameUtils::PrettyStringFromSeconds(*_texts, seconds));
}

// One value is compared with three different constants, so at most one price view is visible. The
// amounts are written separately, even into a hidden view.
void OfferView::CurrencyCost(metagame::BuyInfo::CurrencyType currency) {
  SetVisible(_hardCurrencyPriceView, currency == metagame::BuyInfo::CurrencyType::Hard);
  SetVisible(_softCurrencyPriceView, currency == metagame::BuyInfo::CurrencyType::Soft);
  SetVisible(_freeView, currency == metagame::BuyInfo::CurrencyType::None);
}

void OfferView::HardCurrencyCost(int32_t amount) { SetText(_hardPrice, economy::GroupedNumber(GetWorld(), amount)); }

void OfferView::SoftCurrencyCost(int32_t amount) { SetText(_softPrice, economy::GroupedNumber(GetWorld(), amount)); }

void OfferView::InfoDetails(const std::string& text) {
  SetText(_info, text);
  SetVisible(_infoView, !text.empty());
}

void OfferView::InfoType(InfoButtonType type) {
  SetVisible(_stringInfoView, type == InfoButtonType::String);
  SetVisible(_skinInfoView, type == InfoButtonType::Skin);
}

void OfferView::SoldOut(bool soldOut) { SetVisible(_soldOut, soldOut); }

void OfferView::Customization(const OfferCustomization& assets) {
  const assets::LayoutCustomization& look = assets->layoutCustomization;
  if (ui::Image* background = _background.Get()) {
    background->SetType(look.backgroundType);
    background->SetSprite(look.backgroundImage);
    background->SetMaterial(look.backgroundMaterial);
    background->SetColor(look.backgroundColor);
    background->SetPreserveAspect(look.cropBackground);
    if (look.cropBackground) {
      if (ui::RectTransform* rect = ui::RectTransform::Of(background->GetGameObject())) rect->SetPivot(look.cropPivot);
    }
  }
  // The clear key keeps the colour's red, green and blue and drops alpha to 0, so just the opacity
  // changes along the gradient: with alpha 0.8 it runs from 0 at position 0 to 0.8 at position 1.
  engine::Color clear = look.gradientColor;
  clear.a = 0.0f;
  engine::Gradient gradient;
  gradient.SetKeys({{clear, 0.0f}, {look.gradientColor, 1.0f}}, {{clear.a, 0.0f}, {look.gradientColor.a, 1.0f}});
  SetGradient(_gradient, gradient);
  if (ui::AspectRatioFitter* fitter = _backgroundFitter.Get()) fitter->SetEnabled(look.cropBackground);
  const engine::Color description = _customiseDescriptionAsContent ? look.contentTextColor : look.descriptionColor;
  economy::SetColor(_description, description);
  economy::SetColor(_lateralDescription, description);
  for (ui::Graphic* graphic : _remainingTimeComponents) {
    if (graphic) graphic->SetColor(look.timerTextColor);
  }
  // A logo stands in for the title, so the title parts of all three layouts are hidden.
  if (_logo && look.logoImage) {
    _logo->SetSprite(look.logoImage);
    SetVisible(_logo, true);
    SetVisible(_titleView, false);
    SetVisible(_leftAlignedTitle, false);
    SetVisible(_lateralTitleView, false);
  }
  for (const auto* title : {&_titleGradient, &_lateralTitleGradient, &_leftAlignedTitleGradient}) {
    SetGradient(*title, look.titleGradient);
  }
  SetSprite(_close, look.closeImage);
  economy::SetColor(_value, look.valueColor);
  SetSprite(_valueBackground, look.valueImage);
  if (ui::Image* theme = _themeAsset.Get()) {
    if (look.thematicImage) {
      theme->SetSprite(look.thematicImage);
      if (ui::RectTransform* rect = ui::RectTransform::Of(theme->GetGameObject())) {
        rect->SetSizeDelta(look.thematicImageSize);
        rect->SetAnchoredPosition(look.thematicImageOffset);
      }
    }
    SetVisible(_themeAsset, look.thematicImage.has_value());
  }
  // Settles the pair that Title filled. It hides and never shows, so an empty title, or a pair
  // passed over for the side title, stays hidden.
  if (look.titleAlignment == assets::TitleAlignment::LeftAligned) {
    SetVisible(_title, false);
  } else {
    SetVisible(_leftAlignedTitle, false);
  }
}

void OfferView::TransitionEnter(double delay, Action onComplete) {
  framework::effects::FxActionPlayer* enter = _transitionEnter.Get();
  if (!enter) {
    if (onComplete) onComplete();
    return;
  }
  // The enter effect gets no callback, as completion belongs to the buy button's effect. If that
  // one is missing, onComplete runs as soon as the enter effect has been started, not when it
  // ends.
  enter->Play(0.0, nullptr);
  if (framework::effects::FxActionPlayer* buy = _transitionBuyButton.Get()) {
    buy->Play(delay, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void DoubleOfferView::SetBgAlignment(DoubleOfferSide side) {
  ui::RectTransform* background = anchoredBg.Get();
  if (!background) return;
  // Anchor and pivot share this x, so a zero offset puts the background's own edge on its parent's
  // edge: Right gives 1 for both, Left gives 0, and Center gives 0.5, which lines up the middles.
  const float x = side == DoubleOfferSide::Right ? 1.0f : side == DoubleOfferSide::Left ? 0.0f : 0.5f;
  background->SetAnchors({x, 0.5f}, {x, 0.5f});
  background->SetPivot({x, background->Pivot().y});
  // The vertical offset stays where the template put it.
  background->SetAnchoredPosition({0.0f, background->AnchoredPosition().y});
}

}  // namespace shop
