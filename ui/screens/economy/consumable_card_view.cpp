/*
 * Fills three card widgets from item data: the consumable card, its attribute badge and the
 * currency card. Each mode of the consumable card first calls SetupBase, which hides the optional
 * parts, and then turns on the ones it needs, so one card can be set up again for another mode.
 * Pictures arrive as promises and go through wrappers that are made once per card. Setting up a
 * consumable or currency card turns its button off, so a click callback has to be given
 * afterwards.
 */
#include "ui/screens/economy/consumable_card_view.h"

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/widgets/tooltip_attribute_view.h"
#include "ui/screens/economy/card_parts.h"

namespace economy {

namespace {

// Without a transition player the delay is ignored and the action runs at once, so a caller's
// sequence still moves on. The emptiness test matters, because calling an empty std::function
// throws.
void PlayOrRun(const engine::Weak<framework::effects::FxActionPlayer>& transition, double delay,
               std::function<void()> action) {
  if (auto* player = transition.Get()) {
    player->Play(delay, std::move(action));
  } else if (action) {
    action();
  }
}

void MakeTappable(const engine::Weak<ui::Button>& button, bool tappable) {
  if (ui::Button* b = button.Get()) {
    b->SetInteractable(tappable);
    b->SetEnabled(tappable);
  }
}

}  // namespace

// ---- ConsumableCardView: life ----

void ConsumableCardView::Awake() {
  // SetupBase makes the same call, so a card that is set up before it awakes has its wrappers too.
  SetImageWrapper();
  if (ui::Button* button = _button.Get()) {
    // The callback is looked up at the moment of the tap, so it can be set or replaced at any time
    // after this subscription.
    tap_ = button->OnClick.Subscribe([this] {
      if (_buttonCallback) _buttonCallback();
    });
  }
}

// A wrapper is null if the card was neither awakened nor set up, hence the test. Resetting the
// subscription ends a handler that captured this card.
void ConsumableCardView::OnDestroy() {
  for (auto* wrapper : {&_stringRegularImageWrapper, &_stringPerspectiveImageWrapper, &_cardBackgroundWrapper}) {
    if (*wrapper) (*wrapper)->Dispose();
  }
  tap_.Reset();
}

// Can be called repeatedly: each wrapper is made only while missing. The two string pictures share
// the loader view, while the background loads without one.
void ConsumableCardView::SetImageWrapper() {
  if (!_stringRegularImageWrapper) {
    _stringRegularImageWrapper =
        std::make_unique<assets::SpritePromiseImageWrapper>(_stringRegularImage.Get(), LoaderLink(_loaderView));
  }
  if (!_stringPerspectiveImageWrapper) {
    _stringPerspectiveImageWrapper =
        std::make_unique<assets::SpritePromiseImageWrapper>(_stringPerspectiveImage.Get(), LoaderLink(_loaderView));
  }
  if (!_cardBackgroundWrapper) {
    _cardBackgroundWrapper = std::make_unique<assets::SpritePromiseImageWrapper>(_cardBackground.Get());
  }
}

// Common starting point of the modes. It leaves the item pictures, the background and the outer
// count holders as they were, so a mode that needs a certain state there must set it itself.
void ConsumableCardView::SetupBase() {
  SetImageWrapper();
  // Only the button is switched off; the stored callback stays. A card that should react to taps
  // needs SetupClickCallback after its mode call.
  MakeTappable(_button, false);
  SetVisible(_bottomLabel, false);
  SetVisible(_quantityTopHolder, false);
  SetVisible(_quantityBottomHolder, false);
  SetVisible(_infinityTopHolder, false);
  SetVisible(_infinityBottomHolder, false);
  SetVisible(_equippedTag, false);
  SetVisible(_equippedZeroTag, false);
  SetVisible(_recommendedTag, false);
  SetVisible(_topLabel, false);
  SetVisible(_defaultBorder, true);
  SetVisible(_borderWithBottom, false);
}

// ---- ConsumableCardView: single steps ----

void ConsumableCardView::SetTopText(const std::string& text, const engine::Gradient* gradient) {
  SetText(_topLabel, text);
  SetVisible(_topLabel, true);
  // Without a gradient the default is put back, so colours from an earlier setup do not linger.
  if (auto* colouring = _topTextGradient.Get()) colouring->SetGradient(gradient ? *gradient : _topTextDefaultColor);
}

// Bottom text needs the border that has a bottom strip, so the two borders are swapped along with
// it.
void ConsumableCardView::SetBottomText(const std::string& text) {
  SetText(_bottomLabel, text);
  SetVisible(_defaultBorder, false);
  SetVisible(_borderWithBottom, true);
  SetVisible(_bottomLabel, true);
}

void ConsumableCardView::SetRegularImage(SpritePromise promise) {
  if (_stringRegularImageWrapper) _stringRegularImageWrapper->SetSprite(std::move(promise));
  SetVisible(_stringRegularImage, true);
  SetVisible(_racketImage, false);
  SetVisible(_stringPerspectiveImage, false);
}

void ConsumableCardView::SetPerspectiveImage(SpritePromise promise) {
  // Must be read before the promise is moved away below. The racket is shown either way; only the
  // string drawn over it depends on having a picture.
  const bool present = promise != nullptr;
  if (_stringPerspectiveImageWrapper) _stringPerspectiveImageWrapper->SetSprite(std::move(promise));
  SetVisible(_stringRegularImage, false);
  SetVisible(_racketImage, true);
  SetVisible(_stringPerspectiveImage, present);
}

void ConsumableCardView::SetBackground(SpritePromise promise) {
  if (_cardBackgroundWrapper) _cardBackgroundWrapper->SetSprite(std::move(promise));
}

void ConsumableCardView::SetBackgroundOrDefault(SpritePromise promise, const std::optional<engine::Sprite>& fallback) {
  // A null promise is replaced by the fallback sprite wrapped as a promise, so the background
  // wrapper has one path for both.
  SetBackground(promise ? std::move(promise) : assets::AssetPromise<assets::SpriteAsset>::From(fallback));
}

// SetQuantity and SetInfinity treat the top and bottom counters alike; this call chooses which of
// the two places is shown, together with the border that fits it.
void ConsumableCardView::SetBorderBottom(bool atTop) {
  SetVisible(_defaultBorder, !atTop);
  SetVisible(_borderWithBottom, atTop);
  SetVisible(_quantityBottomGeralHolder, !atTop);
  SetVisible(_quantityTopGeralHolder, atTop);
}

void ConsumableCardView::SetCountColor(engine::Color color) {
  if (ui::Text* label = _quantityTopLabel.Get()) label->SetColor(color);
  if (ui::Text* label = _quantityBottomLabel.Get()) label->SetColor(color);
}

void ConsumableCardView::SetQuantity(int32_t quantity, bool equipped) {
  const std::string count = "x" + GroupedNumber(GetWorld(), quantity);
  SetText(_quantityTopLabel, count);
  SetText(_quantityBottomLabel, count);
  SetVisible(_quantityTopHolder, true);
  SetVisible(_quantityBottomHolder, true);
  SetVisible(_infinityTopHolder, false);
  SetVisible(_infinityBottomHolder, false);
  // The warning colour needs both conditions: 0 equipped copies show "x0" in it, while 0 copies of
  // an unequipped item keep the default colour.
  SetCountColor(quantity < 1 && equipped ? _equippedZeroColor : _equippedDefaultColor);
}

void ConsumableCardView::SetInfinity() {
  SetVisible(_quantityTopHolder, false);
  SetVisible(_quantityBottomHolder, false);
  SetVisible(_infinityTopHolder, true);
  SetVisible(_infinityBottomHolder, true);
}

// ---- ConsumableCardView: state and tags ----

void ConsumableCardView::UpdateState(bool isEquipped, bool isConsumable, int32_t quantity, bool recommended) {
  // Being equipped outranks being recommended, so the card carries one kind of tag at a time.
  if (isEquipped) {
    SetupEquipped(quantity, isConsumable);
  } else if (recommended) {
    SetupRecommended();
  } else {
    SetupNotEquipped();
  }
  // Infinity stands for an owned item that is not used up: 1 copy of a non-consumable shows it, 0
  // copies show "x0", and 5 of a consumable show "x5".
  if (quantity >= 1 && !isConsumable) {
    SetInfinity();
  } else {
    SetQuantity(quantity, isEquipped);
  }
}

void ConsumableCardView::SetupEquipped(int32_t quantity, bool isConsumable) {
  // A consumable with 3 copies gets the normal tag and one with 0 the zero tag. A non-consumable
  // keeps the normal tag even at 0, and a negative consumable count shows neither.
  SetVisible(_equippedTag, !isConsumable || quantity > 0);
  SetVisible(_equippedZeroTag, isConsumable && quantity == 0);
  SetVisible(_recommendedTag, false);
}

void ConsumableCardView::SetupRecommended() {
  SetCountColor(_equippedDefaultColor);
  SetVisible(_equippedTag, false);
  SetVisible(_equippedZeroTag, false);
  SetVisible(_recommendedTag, true);
}

void ConsumableCardView::SetupNotEquipped() {
  SetCountColor(_equippedDefaultColor);
  SetVisible(_equippedTag, false);
  SetVisible(_equippedZeroTag, false);
  SetVisible(_recommendedTag, false);
}

// Falls back to the equipped tag even when that is hidden, so the result does not prove that a tag
// is on screen; it can also be null.
ui::Image* ConsumableCardView::ActiveTag() const {
  if (IsVisible(_equippedZeroTag)) return _equippedZeroTag.Get();
  if (IsVisible(_recommendedTag)) return _recommendedTag.Get();
  return _equippedTag.Get();
}

// ---- ConsumableCardView: modes ----

void ConsumableCardView::SetupDeckInternalCard(SpritePromise itemSprite, SpritePromise customBackground,
                                               bool isEquipped, const std::string& itemName, int32_t copiesOwned,
                                               bool isConsumable) {
  SetupBase();
  SetTopText(itemName);
  SetRegularImage(std::move(itemSprite));
  SetBackgroundOrDefault(std::move(customBackground), _cardBlueBackground);
  SetBorderBottom(false);
  UpdateState(isEquipped, isConsumable, copiesOwned, false);
}

// Sets no name and no background, so the background keeps whatever sprite it had.
void ConsumableCardView::SetupDeckPopupCard(SpritePromise itemSprite, std::optional<engine::Sprite> /*background*/,
                                            bool isEquipped, int32_t copiesOwned, bool isConsumable) {
  SetupBase();
  SetRegularImage(std::move(itemSprite));
  UpdateState(isEquipped, isConsumable, copiesOwned, false);
}

// Picture only: the counters and tags stay hidden as SetupBase left them.
void ConsumableCardView::SetupDeckPopupInfoCard(SpritePromise itemSprite) {
  SetupBase();
  SetRegularImage(std::move(itemSprite));
}

void ConsumableCardView::SetupBagOpeningCard(SpritePromise itemSprite, SpritePromise customBackground,
                                             int32_t /*copiesEarned*/) {
  SetupBase();
  SetRegularImage(std::move(itemSprite));
  SetBackgroundOrDefault(std::move(customBackground), _cardBlueBackground);
}

void ConsumableCardView::SetupSummaryCard(SpritePromise itemSprite, SpritePromise customBackground,
                                          const std::string& itemName, int32_t copiesEarned) {
  SetupBase();
  SetRegularImage(std::move(itemSprite));
  SetTopText(itemName);
  // Shows what was gained, not what is owned: 12 earned copies read "+12" in the bottom strip.
  SetBottomText("+" + GroupedNumber(GetWorld(), copiesEarned));
  SetBackgroundOrDefault(std::move(customBackground), _cardBlueBackground);
}

void ConsumableCardView::SetupDeckHomeCard(SpritePromise itemSprite, SpritePromise customBackground,
                                           const std::string& itemName, int32_t copiesOwned, bool isConsumable) {
  SetupBase();
  SetBackgroundOrDefault(std::move(customBackground), _cardGreenBackground);
  SetPerspectiveImage(std::move(itemSprite));
  // Moves the counter to the top, because the bottom strip is taken by the item's name.
  SetBorderBottom(true);
  SetBottomText(itemName);
  // The deck's string is the equipped one.
  if (isConsumable) {
    // Passing true lets a count of 0 turn to the warning colour. UpdateState is bypassed, so no
    // tag appears, and a non-consumable shows infinity whatever its count.
    SetQuantity(copiesOwned, true);
  } else {
    SetInfinity();
  }
}

void ConsumableCardView::SetupProfileCard(SpritePromise itemSprite, SpritePromise customBackground,
                                          const std::string& itemName, int32_t /*copiesOwned*/, bool /*isConsumable*/) {
  SetupBase();
  SetBackgroundOrDefault(std::move(customBackground), _cardBlueBackground);
  SetRegularImage(std::move(itemSprite));
  SetBottomText(ToUpperLocalized(GetWorld(), itemName));
  // Lifted from where the template put it, so that setting the card up again leaves it there.
  if (ui::Image* icon = _stringRegularImage.Get()) {
    ui::RectTransform* rect = ui::RectTransform::Of(icon->GetGameObject());
    // Recorded on the first setup only. If the template has y = 10, each setup gives 10 plus the
    // lift; reading the current position each time would add the lift again and again.
    if (!_regularIconTemplatePosition) _regularIconTemplatePosition = rect->AnchoredPosition();
    rect->SetAnchoredPosition(*_regularIconTemplatePosition + engine::Vector2{0.0f, kProfileIconLift});
  }
}

void ConsumableCardView::SetupMatchLogCard(SpritePromise itemSprite, SpritePromise customBackground) {
  SetupBase();
  SetBackgroundOrDefault(std::move(customBackground), _cardBlueBackground);
  SetRegularImage(std::move(itemSprite));
}

void ConsumableCardView::SetupShopCard(SpritePromise itemSprite, SpritePromise customBackground,
                                       const std::string& itemName, int32_t quantity, bool /*changeBackground*/) {
  SetupBase();
  SetBackgroundOrDefault(std::move(customBackground), _cardBlueBackground);
  SetTopText(itemName);
  SetRegularImage(std::move(itemSprite));
  SetBorderBottom(false);
  SetupNotEquipped();
  // The quantity is what the offer holds, so it is passed as not equipped and stays in the default
  // colour even at 0.
  SetQuantity(quantity, false);
}

// Shows neither name nor count; the border call still matters, since it resets the outer count
// holders.
void ConsumableCardView::SetupShopInnerCard(SpritePromise itemSprite, SpritePromise customBackground) {
  SetupBase();
  SetBackgroundOrDefault(std::move(customBackground), _cardBlueBackground);
  SetRegularImage(std::move(itemSprite));
  SetBorderBottom(false);
}

void ConsumableCardView::SetupMatchMakingCard(SpritePromise itemSprite, SpritePromise customBackground,
                                              const std::string& itemName, int32_t copiesOwned, bool isConsumable,
                                              bool isEquipped, bool recommended) {
  SetupBase();
  SetBackgroundOrDefault(std::move(customBackground), _cardBlueBackground);
  SetRegularImage(std::move(itemSprite));
  SetBorderBottom(false);
  // The one mode here that passes on a recommendation; the others that call UpdateState give
  // false.
  UpdateState(isEquipped, isConsumable, copiesOwned, recommended);
  SetTopText(itemName);
}

void ConsumableCardView::SetupTournamentBagCard(SpritePromise itemSprite, const std::string& itemName,
                                                int32_t quantity) {
  SetupBase();
  SetRegularImage(std::move(itemSprite));
  SetBorderBottom(false);
  SetTopText(itemName);
  SetupNotEquipped();
  SetQuantity(quantity, false);
}

void ConsumableCardView::SetupClickCallback(std::function<void()> action) {
  // Call this after the mode, which would otherwise switch the button off again.
  _buttonCallback = std::move(action);
  MakeTappable(_button, true);
}

void ConsumableCardView::TransitionEnter(double delay, std::function<void()> action) {
  PlayOrRun(_transitionEnter, delay, std::move(action));
}

// ---- ConsumableAttributeView ----

void ConsumableAttributeView::Awake() {
  if (ui::Button* button = _attributeButton.Get()) tap_ = button->OnClick.Subscribe([this] { ShowTooltip(); });
}

void ConsumableAttributeView::SetupAttribute(const assets::ItemAttributeData& attribute, bool displayName,
                                             bool displayTier) {
  // Kept as a member because the tooltip reads the name and description later, when the button is
  // tapped.
  _attribute = attribute;
  SetText(_attributeName, ToUpperLocalized(GetWorld(), attribute.Name()));
  if (ui::Image* icon = _attributeIcon.Get()) icon->SetSprite(attribute.GetAttributeSprite());
  const int tier = attribute.AttributeTier();
  SetText(_attributeTier, Localized(GetWorld(), "attribute_tier", tier));
  // Rows are tiers and columns are border, background and speedline, in the same order as the
  // colourings below; a change to one order needs the same change in the other.
  const engine::Gradient* tiers[3][3] = {
      {&Tier1BorderRotatedGradient, &Tier1BackgroundRotatedGradient, &Tier1SpeedlineRotatedGradient},
      {&Tier2BorderRotatedGradient, &Tier2BackgroundRotatedGradient, &Tier2SpeedlineRotatedGradient},
      {&Tier3BorderRotatedGradient, &Tier3BackgroundRotatedGradient, &Tier3SpeedlineRotatedGradient}};
  // Guards the table index: tier 2 reads row 1, while tier 0 or 4 skips the colouring and leaves
  // the gradients as they were.
  if (tier >= 1 && tier <= 3) {
    const auto& gradients = tiers[tier - 1];
    const engine::Weak<framework::widgets::CustomRotatedGradient>* colourings[3] = {
        &CardBorderRotatedGradient, &CardBackgroundRotatedGradient, &CardSpeedlineRotatedGradient};
    for (int i = 0; i < 3; ++i) {
      if (auto* colouring = colourings[i]->Get()) colouring->SetGradient(*gradients[i]);
    }
  }
  SetVisible(_attributeName, displayName);
  // An attribute without a tier hides the label even if the caller asked for it.
  SetVisible(_attributeTier, tier > 0 && displayTier);
  // The badge ignores taps until SetupTooltip turns them on, so that call has to follow this one.
  if (ui::Button* button = _attributeButton.Get()) button->SetInteractable(false);
}

void ConsumableAttributeView::SetupTooltip(engine::GameObject* holder) {
  _tooltipHolder = holder;
  if (ui::Button* button = _attributeButton.Get()) button->SetInteractable(true);
}

void ConsumableAttributeView::ShowTooltip() {
  // A tap does nothing once the holder is gone or if no attribute has been set.
  if (!_tooltipHolder.Get() || !_attribute) return;
  engine::GameObject* root = GetWorld().Instantiate(_tooltipTemplate, &GetGameObject());
  auto* tooltip = root ? root->GetComponentInChildren<framework::widgets::TooltipAttributeView>(true) : nullptr;
  if (!tooltip) return;
  const ui::Image* icon = _attributeIcon.Get();
  // A missing icon leaves the tooltip without a picture, but its texts still appear.
  tooltip->Setup(icon ? icon->GetSprite() : std::nullopt, _attribute->Name(), _attribute->Description(),
                 framework::widgets::TooltipAttributeView::Anchor::Right);
  tooltip->Show();
}

// ---- CurrencyCardView ----

void CurrencyCardView::SetupTournamentBagCurrency(std::optional<engine::Sprite> image, const std::string& quantity,
                                                  bool isSoftCurrency) {
  // As with the consumable card, SetupClickCallback must come after this to make the card
  // tappable.
  MakeTappable(_button, false);
  SetVisible(_currencyQuantity, false);
  SetVisible(_currencyIcon, false);
  SetVisible(_currencyImage, false);
  SetText(_currencyQuantity, quantity);
  // The small icon names the currency, coin for soft and gem otherwise; the large picture comes
  // from the caller.
  if (ui::Image* icon = _currencyIcon.Get()) icon->SetSprite(isSoftCurrency ? _coinSprite : _gemSprite);
  SetVisible(_currencyQuantity, true);
  SetVisible(_currencyIcon, true);
  if (ui::Image* picture = _currencyImage.Get()) picture->SetSprite(std::move(image));
  SetVisible(_currencyImage, true);
}

void CurrencyCardView::SetupClickCallback(std::function<void()> action) {
  _buttonCallback = std::move(action);
  MakeTappable(_button, true);
}

void CurrencyCardView::TransitionEnter(double delay, std::function<void()> action) {
  PlayOrRun(_transitionEnter, delay, std::move(action));
}

}  // namespace economy
