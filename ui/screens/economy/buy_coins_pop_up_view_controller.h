#pragma once

// The buy-coins popup: the coins a screen is short of and their price in
// gems, with a buy and a back button, and the wallet bar laid over it while
// it shows. It decides nothing: the opener computes both numbers and acts on
// the purchase and close callbacks, which run once the enter effect has
// played in reverse; taps while the enter effect still plays do nothing.
// The tour selection opens it as its IBuyCoinsPopUpViewController.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace economy {

class BuyCoinsPopUpView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _coinsQuantity;
  engine::Weak<ui::Text> _price;
  engine::Weak<framework::widgets::AnimatedButton> _priceButton;
  engine::Weak<framework::widgets::AnimatedButton> _backButton;
  engine::Weak<framework::effects::FxActionPlayer> _enterEffect;

  // The coins and the gems, grouped, without decimals.
  void Setup(int32_t coinsQuantity, int32_t priceInGems);
  void SetCallbacks(Action purchase, Action close);
  // The price button's listener: the purchase action.
  void PurchaseButtonClick();
  // The back button: the close action.
  void Close();
  void TransitionEnter(double delay, Action completion);
  // The enter effect in reverse; nothing at all while it still plays.
  void TransitionExit(double delay, Action completion);

 protected:
  void Awake() override;

 private:
  Action _buttonClickAction;
  Action _closeAction;
};

class BuyCoinsPopUpViewController final : public framework::ViewControllerImplementation<BuyCoinsPopUpView>,
                                          public main_hub::IBuyCoinsPopUpViewController {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does) and gives it the purchase and close entries.
  BuyCoinsPopUpViewController(engine::World& world, const std::string& viewTemplate);

  void SetupView(int32_t coinsQuantity, int32_t priceInGems) override;
  // Each may be empty.
  void SetupCallbacks(Action purchase, Action close, Action opened) override;
  // May be null; REQUIRES: a wallet set outlives the popup.
  void SetWalletViewController(shared::IWalletViewController* wallet) { _wallet = wallet; }

  // The opened callback, the enter effect, then the bar on the view.
  void Present() override;
  void Dismiss() override;
  // The same as the back button.
  void Back() override { CloseClicked(); }

 private:
  void PurchaseClicked();
  void CloseClicked();

  Action _purchaseCallback;
  Action _closeCallback;
  Action _openedCallback;
  shared::IWalletViewController* _wallet = nullptr;
  // The view's entries reach the controller only while it lives.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace economy
