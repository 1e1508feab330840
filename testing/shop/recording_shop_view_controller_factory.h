#pragma once

// The shop's screen factory for tests: it builds the real maxed-card trade
// popups from their builders (over the services given) and a recording
// prism bag, notes every screen it makes in the log ("Create <screen>"),
// and keeps the last of each for the test to drive. Frame-loop only.

#include <memory>
#include <string>
#include <vector>

#include "metagame/models/maxed_card_trade_config.h"
#include "metagame/models/metagame_localization.h"
#include "testing/main_hub/recording_hub_neighbours.h"
#include "ui/screens/economy/maxed_card_trade_info_popup_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_open_confirmation_popup_view_controller.h"
#include "ui/screens/economy/prism_bag_open_view_controller.h"
#include "ui/screens/shop/shop_view_controller_factory.h"

namespace testing_shop {

// Notes its set-up ("PrismBag.Setup(item x2: o1,o2)") and the answers it gets; Choose plays the player's pick.
class RecordingPrismBag final : public testing_main_hub::RecordingPopup, public economy::IPrismBagOpenViewController {
 public:
  RecordingPrismBag(engine::World& world, testing_main_hub::TabLog log);
  void Setup(const std::string& tradedItemId, int32_t tradedQuantity,
             const std::vector<metagame::PlayerMaxedCardTradeOption>& options,
             OptionSelected onOptionSelected) override;
  void OnConfirmationSuccess() override { Note("OnConfirmationSuccess"); }
  void OnConfirmationFail(const std::string& errorCode) override { Note("OnConfirmationFail(" + errorCode + ")"); }
  void Choose(const std::string& optionId) {
    if (_onOptionSelected) _onOptionSelected(optionId);
  }

 private:
  OptionSelected _onOptionSelected;
};

class RecordingShopViewControllerFactory final : public shop::IShopViewControllerFactory {
 public:
  // REQUIRES: everything referred to outlives the factory and its screens.
  RecordingShopViewControllerFactory(engine::World& world, testing_main_hub::TabLog log,
                                     economy::MaxedCardTradeOpenConfirmationDependencies confirmationServices,
                                     const metagame::IMaxedCardTradeConfig* tradeConfig,
                                     metagame::IMetagameLocalization& texts);

  std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
  CreateMaxedCardTradeOpenConfirmationPopupViewController() override;
  std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController> CreateMaxedCardTradeInfoPopupViewController()
      override;
  std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
  CreateMaxedCardTradeBuyRefreshPopupViewController() override;
  std::shared_ptr<economy::IPrismBagOpenViewController> CreatePrismBagOpenViewController() override;
  // An offer purchase's popups: none here (testing_shop::RecordingShopScreens builds them).
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return nullptr;
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController*) override {
    return nullptr;
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController*) override {
    return nullptr;
  }

  std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController> confirmation;
  std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController> info;
  std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController> buyRefresh;
  std::shared_ptr<RecordingPrismBag> prismBag;

 private:
  engine::World& _world;
  testing_main_hub::TabLog _log;
  economy::MaxedCardTradeOpenConfirmationDependencies _confirmation;
  const metagame::IMaxedCardTradeConfig* _tradeConfig;
  metagame::IMetagameLocalization& _texts;
};

}  // namespace testing_shop
