/*
 * Shows a pack's quantity and price, passes its buy and close events to the opener's actions, and
 * plays a burst of card flights after a purchase. The view raises events and runs the effects,
 * while the controller subscribes to them in Setup, which has to run before the buttons lead
 * anywhere. Closing goes through the view's OnClose event, then the reverse effect, then the
 * opener's action. Callbacks that may run late hold weak references, so they can outlive the
 * controller or a flight.
 */
#include "ui/screens/shop/shop_buy_rookie_consumable_limited_view_controller.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace shop {

// ---- ShopBuyRookieConsumableLimitedView ----

void ShopBuyRookieConsumableLimitedView::Setup(int32_t quantity, int32_t price) {
  economy::SetText(_packQuantity, economy::GroupedNumber(GetWorld(), quantity));
  economy::SetText(_packPrice, economy::GroupedNumber(GetWorld(), price));
}

// The flag passed on is the direction: false plays the entry effect forwards, and true, in
// TransitionExit, plays it in reverse.
void ShopBuyRookieConsumableLimitedView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_player, false, delay, std::move(completion));
}

void ShopBuyRookieConsumableLimitedView::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_player, true, delay, std::move(completion));
}

void ShopBuyRookieConsumableLimitedView::PlayBuyAnimation(Action completion) {
  for (int i = 0; i < kFlights; ++i) {
    // The delays run 0, 0.05 and so on up to 0.25 s, so the sixth flight starts last and is the
    // one given the completion.
    const bool last = i + 1 == kFlights;
    auto* flight = GetWorld().Instantiate<ShopBuyCardAnimation>(_animBuy, _animBuyParent.Get());
    if (!flight) {
      // Without a last flight nothing would land to report the end, so the completion runs at
      // once. An earlier flight that could not be made is just skipped.
      if (last && completion) completion();
      continue;
    }
    flight->GetGameObject().SetActive(true);
    Action landed = last ? std::move(completion) : Action();
    // The flight is held weakly because it may be gone before it lands. `landed` is still called
    // then, and it is empty for all but the last flight.
    flight->Play(i * kFlightDelayStep, [weak = engine::Weak<ShopBuyCardAnimation>(flight), landed] {
      if (ShopBuyCardAnimation* done = weak.Get()) {
        done->GetGameObject().SetActive(false);
        done->GetWorld().Destroy(&done->GetGameObject());
      }
      if (landed) landed();
    });
  }
}

std::vector<ShopBuyCardAnimation*> ShopBuyRookieConsumableLimitedView::Flights() const {
  std::vector<ShopBuyCardAnimation*> flights;
  if (engine::GameObject* parent = _animBuyParent.Get()) {
    for (engine::GameObject* child : parent->Children()) {
      if (auto* flight = child->GetComponent<ShopBuyCardAnimation>()) flights.push_back(flight);
    }
  }
  return flights;
}

// ---- ShopBuyRookieConsumableLimitedViewController ----

ShopBuyRookieConsumableLimitedViewController::ShopBuyRookieConsumableLimitedViewController(
    engine::World& world, const std::string& viewTemplate, const core::IRuntimeConfiguration& configuration,
    shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate), _configuration(configuration), _wallet(wallet) {}

void ShopBuyRookieConsumableLimitedViewController::Setup(int32_t quantity, int32_t price, Action buy, Action close) {
  ShopBuyRookieConsumableLimitedView* view = TView();
  if (!view) return;
  view->Setup(quantity, price);
  _buy = view->OnBuy.Subscribe([buy = std::move(buy)] {
    // Calling an empty std::function throws, so an opener that gave no action is checked for here.
    if (buy) buy();
  });
  // `alive` is tested twice: before `this` is touched, and again when the reverse effect ends,
  // since the controller may be destroyed while it plays.
  _close = view->OnClose.Subscribe([this, alive = std::weak_ptr<bool>(_alive), close = std::move(close)] {
    if (alive.expired()) return;
    if (ShopBuyRookieConsumableLimitedView* live = TView()) {
      live->TransitionExit(0.0, [alive, close] {
        if (!alive.expired() && close) close();
      });
    }
  });
}

void ShopBuyRookieConsumableLimitedViewController::Present() {
  if (ShopBuyRookieConsumableLimitedView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void ShopBuyRookieConsumableLimitedViewController::Back() {
  // Raises the event instead of starting the exit itself, so Back and the close button share one
  // path.
  if (ShopBuyRookieConsumableLimitedView* view = TView()) view->OnClose.Raise();
}

void ShopBuyRookieConsumableLimitedViewController::PlayBuyAnimation(Action completion) {
  if (ShopBuyRookieConsumableLimitedView* view = TView()) {
    view->PlayBuyAnimation(std::move(completion));
  } else if (completion) {
    // With no view there is nothing to play, but a caller waiting for the completion still gets
    // it.
    completion();
  }
}

void ShopBuyRookieConsumableLimitedViewController::UpdateInformation(int32_t, int32_t ownedCopies, bool) {
  ShopBuyRookieConsumableLimitedView* view = TView();
  if (!view) return;
  if (ui::Selectable* button = view->BuyButton.Get()) {
    // Set in both directions on each call. With a threshold of 100, for example, 99 owned copies
    // leave the button answering and 100 stop it.
    button->SetInteractable(ownedCopies < _configuration.RemoteConfig()->NylonStringsThreshold());
  }
}

}  // namespace shop
