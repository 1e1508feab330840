#pragma once

// IShopViewControllerFactory is what the shop's sections build through the
// screen factory: the screens of later libraries or of the factory's own
// wiring. The screen factory implements it; a recording one in
// testing/shop builds the real screens for tests. Frame-loop only.

#include <memory>

#include "ui/screens/economy/maxed_card_trade_info_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_open_confirmation_popup_view_controller.h"
#include "ui/screens/economy/prism_bag_open_view_controller.h"

namespace shop {

class IShopViewControllerFactory {
 public:
  virtual ~IShopViewControllerFactory() = default;
  // From "MaxedCardTradeOpenConfirmationPopupView".
  virtual std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
  CreateMaxedCardTradeOpenConfirmationPopupViewController() = 0;
  // Both from "MaxedCardTradeInfoPopupView".
  virtual std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController>
  CreateMaxedCardTradeInfoPopupViewController() = 0;
  virtual std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
  CreateMaxedCardTradeBuyRefreshPopupViewController() = 0;
  // Over the hub.
  virtual std::shared_ptr<economy::IPrismBagOpenViewController> CreatePrismBagOpenViewController() = 0;
};

}  // namespace shop
