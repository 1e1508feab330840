/*
 * Shows a coin amount with its gem price and holds back the purchase and close callbacks until the
 * popup has played its exit. A tap goes from the view's button through the stored action to the
 * controller, which hands the matching callback to TransitionExit as its completion. While the
 * effect plays the request is dropped, not queued.
 */
#include "ui/screens/economy/buy_coins_pop_up_view_controller.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace economy {

namespace {

void Call(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

// ---- BuyCoinsPopUpView ----

void BuyCoinsPopUpView::Awake() {
  MainCanvasView::Awake();
  // The listeners look up the stored actions at tap time, so SetCallbacks may come after Awake;
  // until then a tap finds an empty action, which Call skips.
  if (auto* button = _priceButton.Get()) button->AddListener([this] { PurchaseButtonClick(); });
  if (auto* button = _backButton.Get()) button->AddListener([this] { Close(); });
}

void BuyCoinsPopUpView::Setup(int32_t coinsQuantity, int32_t priceInGems) {
  SetText(_coinsQuantity, GroupedNumber(GetWorld(), coinsQuantity));
  SetText(_price, GroupedNumber(GetWorld(), priceInGems));
}

void BuyCoinsPopUpView::SetCallbacks(Action purchase, Action close) {
  _buttonClickAction = std::move(purchase);
  _closeAction = std::move(close);
}

void BuyCoinsPopUpView::PurchaseButtonClick() { Call(_buttonClickAction); }

void BuyCoinsPopUpView::Close() { Call(_closeAction); }

void BuyCoinsPopUpView::TransitionEnter(double delay, Action completion) {
  if (auto* effect = _enterEffect.Get()) {
    effect->Play(delay, std::move(completion));
  } else {
    Call(completion);
  }
}

void BuyCoinsPopUpView::TransitionExit(double delay, Action completion) {
  auto* effect = _enterEffect.Get();
  if (!effect) {
    // With no effect to wait for, the completion runs inside this call, before TransitionExit
    // returns.
    Call(completion);
    return;
  }
  // A reverse play under way counts too, so a second tap adds no second callback.
  if (effect->IsPlaying()) return;
  effect->PlayReverse(delay, std::move(completion));
}

// ---- BuyCoinsPopUpViewController ----

BuyCoinsPopUpViewController::BuyCoinsPopUpViewController(engine::World& world, const std::string& viewTemplate)
    : ViewControllerImplementation(world, viewTemplate) {
  // The view stores these lambdas, so they hold the flag weakly: when the controller goes, the
  // flag expires and a late tap returns before touching `this`.
  const std::weak_ptr<bool> alive = _alive;
  TView()->SetCallbacks(
      [this, alive] {
        if (!alive.expired()) PurchaseClicked();
      },
      [this, alive] {
        if (!alive.expired()) CloseClicked();
      });
}

void BuyCoinsPopUpViewController::SetupView(int32_t coinsQuantity, int32_t priceInGems) {
  if (BuyCoinsPopUpView* view = TView()) view->Setup(coinsQuantity, priceInGems);
}

void BuyCoinsPopUpViewController::SetupCallbacks(Action purchase, Action close, Action opened) {
  _purchaseCallback = std::move(purchase);
  _closeCallback = std::move(close);
  _openedCallback = std::move(opened);
}

void BuyCoinsPopUpViewController::Present() {
  // Runs before the view is looked up, so the opener is told even when there is no view.
  Call(_openedCallback);
  BuyCoinsPopUpView* view = TView();
  if (!view) return;
  view->TransitionEnter(0.0, nullptr);
  if (_wallet) _wallet->AddOnView(*view);
}

void BuyCoinsPopUpViewController::Dismiss() {
  BuyCoinsPopUpView* view = TView();
  if (_wallet && view) _wallet->RemoveFromView(*view);
}

void BuyCoinsPopUpViewController::PurchaseClicked() {
  // Passed as a copy, so the member stays set for a later tap.
  if (BuyCoinsPopUpView* view = TView()) view->TransitionExit(0.0, _purchaseCallback);
}

void BuyCoinsPopUpViewController::CloseClicked() {
  if (BuyCoinsPopUpView* view = TView()) view->TransitionExit(0.0, _closeCallback);
}

}  // namespace economy
