/*
 * Fills the popup from the values given at construction and routes its buttons to whoever opened
 * it. A press goes from the view through the actions stored by SetupCallbacks to the controller,
 * which runs BuyFunction directly but CloseFunction only once the exit effect has finished.
 * Present puts the wallet bar on the view and Dismiss takes it off again.
 */
#include "ui/screens/shop/shop_confirm_buy_currency_view_controller.h"

#include <utility>

#include "ui/screens/economy/card_parts.h"

namespace shop {

// ---- ShopConfirmBuyCurrencyView ----

void ShopConfirmBuyCurrencyView::Setup(std::optional<engine::Sprite> image, const std::string& title, int32_t reward,
                                       const std::string& price) {
  if (ui::Image* picture = _image.Get()) picture->SetSprite(std::move(image));
  economy::SetText(_title, title);
  economy::SetText(_reward, economy::GroupedNumber(GetWorld(), reward));
  economy::SetText(_price, price);
}

void ShopConfirmBuyCurrencyView::SetupCallbacks(Action close, Action buy) {
  _closeAction = std::move(close);
  _buyAction = std::move(buy);
}

void ShopConfirmBuyCurrencyView::BuyBtnClicked() {
  if (_buyAction) _buyAction();
}

void ShopConfirmBuyCurrencyView::CloseBtnCLicked() {
  if (_closeAction) _closeAction();
}

void ShopConfirmBuyCurrencyView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

// Uses the entry effect with the reverse flag set; there is no separate exit effect to configure
// in the template.
void ShopConfirmBuyCurrencyView::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

// ---- ShopConfirmBuyCurrencyViewController ----

ShopConfirmBuyCurrencyViewController::ShopConfirmBuyCurrencyViewController(
    engine::World& world, const std::string& viewTemplate, std::optional<engine::Sprite> image,
    const std::string& title, int32_t reward, const std::string& price, shared::IWalletViewController* wallet)
    : ViewControllerImplementation(world, viewTemplate), _wallet(wallet) {
  ShopConfirmBuyCurrencyView* view = TView();
  // The view stores these actions and could still fire them after the controller is destroyed.
  // _alive is released with the controller, so the weak pointer expires and the captured this is
  // not touched.
  const std::weak_ptr<bool> alive = _alive;
  view->SetupCallbacks(
      [this, alive] {
        if (!alive.expired()) CloseClicked();
      },
      [this, alive] {
        if (!alive.expired()) BuyClicked();
      });
  view->Setup(std::move(image), title, reward, price);
}

void ShopConfirmBuyCurrencyViewController::Present() {
  ShopConfirmBuyCurrencyView* view = TView();
  if (!view) return;
  if (_wallet) _wallet->AddOnView(*view);
  view->TransitionEnter(0.0, nullptr);
}

void ShopConfirmBuyCurrencyViewController::Dismiss() {
  ShopConfirmBuyCurrencyView* view = TView();
  if (_wallet && view) _wallet->RemoveFromView(*view);
}

void ShopConfirmBuyCurrencyViewController::CloseClicked() {
  if (ShopConfirmBuyCurrencyView* view = TView()) {
    // The effect ends later than the click, and the controller may be gone by then, so the token
    // is checked before any member is read. CloseFunction is looked up at that moment, not when
    // the click came.
    view->TransitionExit(0.0, [this, alive = std::weak_ptr<bool>(_alive)] {
      if (!alive.expired() && CloseFunction) CloseFunction();
    });
  }
}

void ShopConfirmBuyCurrencyViewController::BuyClicked() {
  if (BuyFunction) BuyFunction();
}

}  // namespace shop
