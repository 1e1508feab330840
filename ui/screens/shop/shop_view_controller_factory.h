#pragma once

// What the shop's screens ask of the screen factory, which sits above them:
// the popups an offer purchase opens. Each call builds a new popup,
// unpresented; the caller owns it. Frame-loop only.

#include <memory>

#include "ui/framework/shared_screens.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace shop {

class IShopViewControllerFactory {
 public:
  virtual ~IShopViewControllerFactory() = default;
  virtual std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() = 0;
  // The coins purchase popup over `wallet` (may be null).
  virtual std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController* wallet) = 0;
  // The gems promotion over `wallet` (may be null).
  virtual std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) = 0;
};

}  // namespace shop
