/*
 * Carries a tap from the view to the opener in two stages. The view first plays the enter effect
 * in reverse, then calls the action the controller gave it at construction. That action sends the
 * analytics event, calls Dismiss and runs the opener's close callback. The controller's lambdas
 * check a weak token first, so one that fires after the controller is gone does nothing.
 */
#include "ui/screens/economy/maxed_card_trade_available_popup_view_controller.h"

#include <utility>

namespace economy {

using framework::effects::PlayOrComplete;

namespace {

// A copy runs, so an action that destroys its owner does not destroy itself.
void Call(std::function<void()> action) {
  if (action) action();
}

}  // namespace

// ---- MaxedCardTradeAvailablePopupView ----

void MaxedCardTradeAvailablePopupView::Awake() {
  MainCanvasView::Awake();
  if (auto* button = closeButton.Get()) button->AddListener([this] { CloseClicked(); });
  if (auto* button = storeButton.Get()) button->AddListener([this] { GoToStoreClicked(); });
}

void MaxedCardTradeAvailablePopupView::SetupCallbacks(Action close, Action goToStore) {
  _closeAction = std::move(close);
  _goToStoreAction = std::move(goToStore);
}

void MaxedCardTradeAvailablePopupView::CloseClicked() {
  // The completion holds its own copy of the action, so it reads nothing from the view when the
  // effect ends.
  PlayOrComplete(transitionEnter, true, 0.0, [close = _closeAction] { Call(close); });
}

void MaxedCardTradeAvailablePopupView::GoToStoreClicked() {
  // Both actions are copied up front, because the store action runs the opener's callback, which
  // may destroy the popup before the close action's turn.
  PlayOrComplete(transitionEnter, true, 0.0, [store = _goToStoreAction, close = _closeAction] {
    Call(store);
    Call(close);
  });
}

// ---- MaxedCardTradeAvailablePopupViewController ----

MaxedCardTradeAvailablePopupViewController::MaxedCardTradeAvailablePopupViewController(
    engine::World& world, const std::string& viewTemplate, telemetry::IMaxedCardsTradeAnalytics& analytics,
    main_hub::IMainHubPresenter& hubPresenter)
    : ViewControllerImplementation(world, viewTemplate), _analytics(analytics), _hubPresenter(hubPresenter) {
  // Expires together with the controller; a shared copy here would keep the token alive and defeat
  // the check.
  const std::weak_ptr<bool> alive = _alive;
  TView()->SetupCallbacks(
      [this, alive] {
        if (!alive.expired()) Close();
      },
      [this, alive] {
        if (!alive.expired()) GoToStore();
      });
}

void MaxedCardTradeAvailablePopupViewController::Present() {
  if (MaxedCardTradeAvailablePopupView* view = TView()) {
    PlayOrComplete(view->transitionEnter, false, 0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
      if (!alive.expired()) _analytics.MaxedCardTradeAvailablePopupSeen();
    });
  }
}

void MaxedCardTradeAvailablePopupViewController::Dismiss() {
  if (MaxedCardTradeAvailablePopupView* view = TView()) PlayOrComplete(view->transitionEnter, true, 0.0, nullptr);
}

void MaxedCardTradeAvailablePopupViewController::Back() {
  // Takes the button's path, so the exit plays and the closed event is sent.
  if (MaxedCardTradeAvailablePopupView* view = TView()) view->CloseClicked();
}

void MaxedCardTradeAvailablePopupViewController::Close() {
  _analytics.MaxedCardTradeAvailablePopupClosed();
  Dismiss();
  // Last, since the callback may destroy this controller.
  Call(_closeCallback);
}

void MaxedCardTradeAvailablePopupViewController::GoToStore() {
  _analytics.MaxedCardTradeAvailablePopupGoToStoreClicked();
  Dismiss();
  // Before the callback, while the members can still be read.
  _hubPresenter.PresentMaxedCardShopSection();
  Call(_closeCallback);
}

}  // namespace economy
