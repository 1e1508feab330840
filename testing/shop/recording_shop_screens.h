#pragma once

// RecordingShopScreens is the screen factory as the shop's screens see it in
// tests: generic popups are the real ones over the bench's basic factory
// (a test taps their buttons), the buy-coins and gems-promotion popups are
// recording stand-ins writing into the shared log ("BuyCoins.SetupView(200,
// 20)", "GemsPromotion.Present") and keeping their callbacks for the test to
// run as the player. It keeps the last of each it built; it builds none of
// the maxed-card trade screens (null). Frame-loop only.

#include <memory>

#include "platform/engine/world.h"
#include "testing/main_hub/recording_tabs.h"
#include "testing/main_hub/recording_tour_selection_screens.h"
#include "ui/screens/shop/shop_view_controller_factory.h"

namespace testing_shop {

class RecordingShopScreens final : public shop::IShopViewControllerFactory {
 public:
  // REQUIRES: `world` and `popups` outlive this object.
  RecordingShopScreens(engine::World& world, framework::IBasicViewControllerFactory& popups,
                       testing_main_hub::TabLog log)
      : world_(world), popups_(popups), log_(std::move(log)) {}

  std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
  CreateMaxedCardTradeOpenConfirmationPopupViewController() override {
    return nullptr;
  }
  std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController> CreateMaxedCardTradeInfoPopupViewController()
      override {
    return nullptr;
  }
  std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
  CreateMaxedCardTradeBuyRefreshPopupViewController() override {
    return nullptr;
  }
  std::shared_ptr<economy::IPrismBagOpenViewController> CreatePrismBagOpenViewController() override { return nullptr; }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    genericPopup = popups_.CreateGenericPopupViewController();
    return genericPopup;
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController*) override {
    buyCoins = std::make_shared<testing_main_hub::RecordingBuyCoinsPopup>(world_, "BuyCoins", log_);
    return buyCoins;
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController*) override {
    gemsPromotion = std::make_shared<testing_main_hub::RecordingGemsPromotionPopup>(world_, "GemsPromotion", log_);
    return gemsPromotion;
  }

  std::shared_ptr<framework::IGenericPopupViewController> genericPopup;
  std::shared_ptr<testing_main_hub::RecordingBuyCoinsPopup> buyCoins;
  std::shared_ptr<testing_main_hub::RecordingGemsPromotionPopup> gemsPromotion;

 private:
  engine::World& world_;
  framework::IBasicViewControllerFactory& popups_;
  const testing_main_hub::TabLog log_;
};

}  // namespace testing_shop
