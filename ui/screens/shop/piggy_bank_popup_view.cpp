/*
 * Turns the bank's state into what the popup shows and passes its controls' events to the
 * controller. Visibility changes go through Show and callbacks through Call, which both accept a
 * missing target, so partly filled templates and unset callbacks do no harm to the flow. Entry and
 * exit share one effect player, told apart by a single flag.
 */
#include "ui/screens/shop/piggy_bank_popup_view.h"

#include <utility>

namespace shop {

namespace {

void Show(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

void PiggyBankPopupView::SetAnimateFull(bool full) {
  Show(_animation, full);
  Show(_animationRenderTexture, full);
  if (PiggyBankMiniatureView* miniature = _miniature.Get()) miniature->SetShowPiggyBankImage(!full);
}

void PiggyBankPopupView::SetState(metagame::PiggyBankState state) {
  // Empty hides the open button and shows the hint; Full hides the max-rewards control; a partly
  // full bank shows both controls and no hint.
  const bool empty = state == metagame::PiggyBankState::Empty;
  if (BuyButtonView* button = _buyButton.Get()) button->GetGameObject().SetActive(!empty);
  Show(_maxRewards, state != metagame::PiggyBankState::Full);
  Show(_fillPiggyHint, empty);
  // Visibility is settled before this return, so a popup with no art still shows the right
  // controls.
  if (!_piggyBankAssets) return;
  const assets::PiggyBankStateAssets& art = _piggyBankAssets->GetAssets(state);
  if (ui::Image* background = _background.Get()) background->SetMaterial(art.PopupBackground);
  if (PiggyBankMiniatureView* miniature = _miniature.Get()) miniature->SetStateAssets(art);
}

void PiggyBankPopupView::SetRemainingTime(const std::string& text) {
  if (ui::Text* label = _expiresIn.Get()) label->SetText(text);
}

void PiggyBankPopupView::SetLayoutMode() { Show(_timer, true); }

void PiggyBankPopupView::HandleClose() { Call(OnClose); }

void PiggyBankPopupView::HandleShowMaxRewards() {
  // The switch is redrawn before the callback, so it changes even when no callback is set.
  Show(_maxRewardsOn, true);
  Show(_maxRewardsOff, false);
  Call(OnShowMaxRewards);
}

void PiggyBankPopupView::HandleOnHideMaxRewards() {
  Show(_maxRewardsOn, false);
  Show(_maxRewardsOff, true);
  Call(OnHideMaxRewards);
}

void PiggyBankPopupView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void PiggyBankPopupView::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

void PiggyBankPopupView::Update() { Call(OnUpdate); }

}  // namespace shop
