#pragma once

// IShopViewControllerFactory is what the shop's screens build through the
// screen factory, which sits above them: the screens of later libraries or
// of the factory's own wiring (the maxed-card trade popups and prism bag,
// the popups an offer purchase opens). Each call builds a new screen,
// unpresented; the caller owns it. A builder that cannot build its screen
// answers null and the caller opens nothing. The screen factory implements
// it (ViewControllerFactory::ShopScreens); recording ones in testing/shop
// stand in for tests. The shop tab's popups have bodies answering null, so
// that a factory which does not build them yet opens nothing. Frame-loop
// only.

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/shared_screens.h"
#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_info_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_open_confirmation_popup_view_controller.h"
#include "ui/screens/economy/prism_bag_open_view_controller.h"
#include "ui/screens/main_hub/bag_open_view_controller.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"
#include "ui/screens/main_hub/wallet_view_controller.h"

namespace shared {
struct ShopBagsInfo;
}

namespace shop {

struct ShopCoinsInfo;
class ShopConfirmBuyCurrencyViewController;
class ShopBuyBagsPopupController;
class ShopBuyCardViewController;
class ShopBuyRookieConsumableLimitedViewController;
class ShopSeasonCardViewController;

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

  // ---- The shop tab's popups, over `wallet` (may be null) ----
  // The coin pack's confirmation.
  virtual std::shared_ptr<ShopConfirmBuyCurrencyViewController> CreateShopBuyCoinsController(
      const ShopCoinsInfo& /*info*/, shared::IWalletViewController* /*wallet*/) {
    return nullptr;
  }
  virtual std::shared_ptr<ShopBuyBagsPopupController> CreateShopBuyBagsPopupController(
      const shared::ShopBagsInfo& /*info*/, shared::IWalletViewController* /*wallet*/) {
    return nullptr;
  }
  // The deal-card popup of a character, and of any other card.
  virtual std::shared_ptr<ShopBuyCardViewController> CreateShopBuyCharacterViewController(
      shared::IWalletViewController* /*wallet*/) {
    return nullptr;
  }
  virtual std::shared_ptr<ShopBuyCardViewController> CreateShopBuyCardViewController(
      shared::IWalletViewController* /*wallet*/) {
    return nullptr;
  }
  // The rookie string's popup, and any other string's info popup.
  virtual std::shared_ptr<ShopBuyRookieConsumableLimitedViewController>
  CreateShopBuyRookieConsumableLimitedViewController(shared::IWalletViewController* /*wallet*/) {
    return nullptr;
  }
  virtual std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* /*wallet*/, bool /*showMyStrings*/) {
    return nullptr;
  }
  // The full-screen bag opening.
  virtual std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() { return nullptr; }
  // The season section's card.
  virtual std::shared_ptr<ShopSeasonCardViewController> CreateShopSeasonCardViewController() { return nullptr; }
  // The season pass of `season` over `wallet` (may be null); none while the premium feature is off.
  virtual std::shared_ptr<main_hub::IBattlePassViewController> CreateBattlePassViewController(
      const metagame::PlayerSeason& /*season*/, shared::IWalletViewController* /*wallet*/) {
    return nullptr;
  }
  // The skin screen in preview form; `exit` runs when the player leaves it.
  virtual framework::ViewControllerPtr CreateSkinPreviewViewController(const std::string& /*skinId*/, bool /*canBuy*/,
                                                                       std::function<void()> /*exit*/) {
    return nullptr;
  }
};

}  // namespace shop
