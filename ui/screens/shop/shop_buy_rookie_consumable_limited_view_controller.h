#pragma once

// The rookie pack popup: the shop's limited pack of the rookie string, its
// strings and gem price, a buy and a close button. It lays no wallet bar
// over itself. Buy runs the opener's buy action; close and the back key
// play the entry effect in reverse, then the close action. Once the owned
// rookie strings reach the remote threshold NylonStringsThreshold the buy
// button stops answering. A purchase flies six cards, 0.05 s apart, each
// made for its flight and destroyed when it lands; the last one carries the
// completion. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config/runtime_configuration.h"
#include "core/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/shop/shop_buy_card_animation.h"

namespace shop {

class ShopBuyRookieConsumableLimitedView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  static constexpr int kFlights = 6;
  static constexpr double kFlightDelayStep = 0.05;

  // ---- Template fields ----
  engine::Weak<ui::Text> _packQuantity;
  engine::Weak<ui::Text> _packPrice;
  engine::Weak<framework::effects::FxActionPlayer> _player;
  // The flight's template (a ShopBuyCardAnimation) and where its copies go.
  std::string _animBuy;
  engine::Weak<engine::GameObject> _animBuyParent;
  engine::Weak<ui::Selectable> BuyButton;

  core::Event<> OnBuy;
  core::Event<> OnClose;

  // Both grouped ("{0:n0}").
  void Setup(int32_t quantity, int32_t price);
  // Bound to the buttons in the template.
  void OnBuyClicked() { OnBuy.Raise(); }
  void OnCloseClicked() { OnClose.Raise(); }
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);
  // Six fresh flights, kFlightDelayStep apart, each hidden and destroyed
  // when it lands; `completion` after the last one's.
  void PlayBuyAnimation(Action completion);

  // ---- Test hooks ----
  std::vector<ShopBuyCardAnimation*> Flights() const;
};

class ShopBuyRookieConsumableLimitedViewController final
    : public framework::ViewControllerImplementation<ShopBuyRookieConsumableLimitedView>,
      public economy::IShopConsumableBuy {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does). `wallet` may be null. REQUIRES: the configuration and a
  // wallet given outlive the popup.
  ShopBuyRookieConsumableLimitedViewController(engine::World& world, const std::string& viewTemplate,
                                               const core::IRuntimeConfiguration& configuration,
                                               shared::IWalletViewController* wallet);

  // The pack's strings and price; buy runs `buy`, close the reverse effect then `close` (either may be empty).
  void Setup(int32_t quantity, int32_t price, Action buy, Action close);
  // The entry effect.
  void Present() override;
  void Dismiss() override {}
  // As the close button.
  void Back() override;
  void PlayBuyAnimation(Action completion);
  main_hub::ICurrencyAnimator* CurrencyAnimator() const { return _wallet; }

  // ---- economy::IShopConsumableBuy ----
  main_hub::ICurrencyAnimator* GetCurrencyAnimator() override { return _wallet; }
  framework::ViewController& GetViewController() override { return *this; }
  // The buy button answers only while `ownedCopies` is below the threshold.
  void UpdateInformation(int32_t quantityAdded, int32_t ownedCopies, bool isConsumable) override;

 private:
  // Fixed after construction.
  const core::IRuntimeConfiguration& _configuration;
  shared::IWalletViewController* const _wallet;
  // Frame-loop state.
  core::Subscription _buy;
  core::Subscription _close;
  // The view's events reach the controller only while it lives.
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
