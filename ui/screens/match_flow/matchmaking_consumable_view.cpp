/*
 * Draws a string card from the values its owner passes in and reports taps together with the
 * current state. Setup or SetupEmpty gives the card its state, background and panels; BuyConfirm,
 * QuantityUpdate and EquipUpdate then change parts of it in place. The card does not buy or equip
 * anything: OnClick hands the state to the owner's callback, which decides. Template fields that
 * are not set are skipped.
 */
#include "ui/screens/match_flow/matchmaking_consumable_view.h"

#include "ui/screens/shared/button_binding.h"

namespace match_flow {

namespace {

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// For components the whole game object is switched, so a label disappears together with anything
// under it.
template <typename T>
void SetShown(const engine::Weak<T>& component, bool shown) {
  if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
}

void SetText(const engine::Weak<ui::Text>& label, const std::string& text) {
  if (ui::Text* l = label.Get()) l->SetText(text);
}

std::string Count(int32_t count) { return "x" + std::to_string(count); }

}  // namespace

// A wrapper is made only for an icon the template has, and both share the one loader. Until this
// has run, Setup leaves the icons untouched.
void MatchmakingConsumableView::Awake() {
  shared::BindPress<MatchmakingConsumableView>(_button.Get(), this, &MatchmakingConsumableView::OnClick);
  if (ui::Image* icon = _imgIcon.Get()) {
    _iconWrapper = std::make_unique<assets::SpritePromiseImageWrapper>(icon, framework::widgets::LoaderLink(_loader));
  }
  if (ui::Image* icon = _imgBuyIcon.Get()) {
    _buyIconWrapper =
        std::make_unique<assets::SpritePromiseImageWrapper>(icon, framework::widgets::LoaderLink(_loader));
  }
}

void MatchmakingConsumableView::OnDestroy() {
  if (_iconWrapper) _iconWrapper->Dispose();
  if (_buyIconWrapper) _buyIconWrapper->Dispose();
}

void MatchmakingConsumableView::SetupEmpty() {
  _state = CardState::Empty;
  SetShown(_panelEmpty, true);
  SetShown(_panelString, false);
  SetShown(_panelBuy, false);
  SetBackground(_backgroundEmpty);
  PlayIntro();
}

void MatchmakingConsumableView::Setup(const std::string& itemId, const std::string& name, assets::SpritePromisePtr icon,
                                      int32_t quantity, bool equipped, int32_t buyQuantity, int32_t buyPrice,
                                      Click click) {
  _itemId = itemId;
  _click = std::move(click);
  // Equipped is tested first and wins over the quantity. Otherwise 0 copies give Buy and 1 or more
  // give Normal.
  if (equipped) {
    _state = CardState::Selected;
    SetBackground(_backgroundSelected);
  } else if (quantity < 1) {
    _state = CardState::Buy;
    SetBackground(_backgroundBuy);
  } else {
    _state = CardState::Normal;
    SetBackground(_backgroundNormal);
  }
  SetText(_txName, name);
  // Both panels get the same icon, so it is there whichever one ShowPanels picks.
  if (_iconWrapper) _iconWrapper->SetSprite(icon);
  if (_buyIconWrapper) _buyIconWrapper->SetSprite(icon);
  SetText(_txQuantity, Count(quantity));
  SetShown(_txStringUsing, equipped);
  SetText(_txBuyQuantity, Count(buyQuantity));
  SetText(_txBuyPrice, std::to_string(buyPrice));
  if (framework::widgets::CustomRotatedGradient* gradient = _buyGradient.Get()) gradient->SetGradient(_gradientBuy);
  SetShown(_panelEmpty, false);
  ShowPanels(quantity);
  PlayIntro();
}

// Changes only the inside of the buy panel; background and panels stay as Setup left them.
void MatchmakingConsumableView::BuyConfirm(bool on) {
  _state = on ? CardState::BuyConfirm : CardState::Buy;
  SetShown(_txBuyQuantity, !on);
  SetShown(_txBuyPrice, !on);
  SetShown(_imgGem, !on);
  SetShown(_txConfirm, on);
  if (framework::widgets::CustomRotatedGradient* gradient = _buyGradient.Get()) {
    gradient->SetGradient(on ? _gradientConfirm : _gradientBuy);
  }
}

void MatchmakingConsumableView::QuantityUpdate(int32_t quantity) {
  _state = CardState::Normal;
  SetText(_txQuantity, Count(quantity));
  ShowPanels(quantity);
}

// Leaves the quantity and the panels alone, so it suits a card already showing its string panel.
void MatchmakingConsumableView::EquipUpdate(bool equipped) {
  _state = equipped ? CardState::Selected : CardState::Normal;
  SetBackground(equipped ? _backgroundSelected : _backgroundNormal);
  SetShown(_txStringUsing, equipped);
}

void MatchmakingConsumableView::OnClick() {
  // The state tells the owner a first Buy tap from the confirming one.
  if (_click) _click(_itemId, _state);
}

// Exactly one of the two panels is on: 1 copy shows the string panel, 0 the buy panel.
void MatchmakingConsumableView::ShowPanels(int32_t quantity) {
  SetShown(_panelString, quantity > 0);
  SetShown(_panelBuy, quantity <= 0);
}

void MatchmakingConsumableView::SetBackground(const std::optional<engine::Sprite>& sprite) {
  if (ui::Image* background = _background.Get()) background->SetSprite(sprite);
}

void MatchmakingConsumableView::PlayIntro() {
  if (framework::effects::FxActionPlayer* intro = _animIntro.Get()) intro->Play(0.0);
}

}  // namespace match_flow
