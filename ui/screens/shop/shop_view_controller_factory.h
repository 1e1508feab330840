#pragma once

// IShopViewControllerFactory is what the shop's screens build through the
// screen factory, which sits above them: the screens of later libraries or
// of the factory's own wiring (the maxed-card trade popups and prism bag,
// the popups an offer purchase opens). Each call builds a new screen,
// unpresented; the caller owns it. A builder that cannot build its screen
// answers null and the caller opens nothing. The screen factory implements
// it (ViewControllerFactory::ShopScreens); recording ones in testing/shop
// stand in for tests. Frame-loop only.

#include <memory>

#include "ui/framework/shared_screens.h"
#include "ui/screens/economy/maxed_card_trade_info_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_open_confirmation_popup_view_controller.h"
#include "ui/screens/economy/prism_bag_open_view_controller.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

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
  virtual std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() = 0;
  // The coins purchase popup over `wallet` (may be null).
  virtual std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController* wallet) = 0;
  // The gems promotion over `wallet` (may be null).
  virtual std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) = 0;
};

}  // namespace shop
