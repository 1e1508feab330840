#pragma once

// The coin pack's confirmation popup: the pack's art, title, coins and a
// ready-made price text, with a buy and a close button, and the wallet bar
// over it while it shows. It buys nothing: buy runs BuyFunction at once;
// close and the back key play the entry effect in reverse and then run
// CloseFunction. The opener dismisses it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/currency_animator.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace shop {

class ShopConfirmBuyCurrencyView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Image> _image;
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Text> _reward;
  engine::Weak<ui::Text> _price;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // The art, the title, the reward grouped ("{0:n0}") and the price as given.
  void Setup(std::optional<engine::Sprite> image, const std::string& title, int32_t reward, const std::string& price);
  void SetupCallbacks(Action close, Action buy);
  // Bound to the buttons in the template.
  void BuyBtnClicked();
  void CloseBtnCLicked();
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

 private:
  Action _buyAction;
  Action _closeAction;
};

class ShopConfirmBuyCurrencyViewController final
    : public framework::ViewControllerImplementation<ShopConfirmBuyCurrencyView> {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the
  // base does) and fills it. `wallet` may be null; REQUIRES: one given
  // outlives the popup.
  ShopConfirmBuyCurrencyViewController(engine::World& world, const std::string& viewTemplate,
                                       std::optional<engine::Sprite> image, const std::string& title, int32_t reward,
                                       const std::string& price, shared::IWalletViewController* wallet);

  // Set by the shop tab; each may be empty.
  Action BuyFunction;
  Action CloseFunction;

  // The fly-in animator for missing gems: the wallet (null without one).
  main_hub::ICurrencyAnimator* CurrencyAnimator() const { return _wallet; }
  // The bar over the view, then the entry effect.
  void Present() override;
  // The bar off the view.
  void Dismiss() override;
  void Back() override { CloseClicked(); }
  // The entry effect in reverse, then CloseFunction.
  void CloseClicked();
  // BuyFunction at once.
  void BuyClicked();

 private:
  shared::IWalletViewController* const _wallet;
  // The view's actions reach the controller only while it lives.
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
