#include <memory>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/home_widget_templates.h"

namespace screens {

std::shared_ptr<economy::BuyCoinsPopUpViewController> ViewControllerFactory::CreateBuyCoinsPopupViewController(
    shared::IWalletViewController* walletVc) {
  auto popup = CreateEndMatchBuyCoinsPopupViewController();
  popup->SetWalletViewController(walletVc);
  return popup;
}

std::shared_ptr<economy::BuyCoinsPopUpViewController>
ViewControllerFactory::CreateEndMatchBuyCoinsPopupViewController() {
  return std::make_shared<economy::BuyCoinsPopUpViewController>(_world,
                                                                ViewTemplate(economy::kBuyCoinsPopUpViewTemplate));
}

std::shared_ptr<main_hub::FreeCoinsButtonViewController> ViewControllerFactory::CreateFreeCoinsButtonViewController() {
  return std::make_shared<main_hub::FreeCoinsButtonViewController>(
      _world, ViewTemplate(main_hub::kFreeCoinsButtonViewTemplate), *_texts);
}

std::shared_ptr<main_hub::FreeStringsButtonViewController>
ViewControllerFactory::CreateFreeStringsButtonViewController() {
  return std::make_shared<main_hub::FreeStringsButtonViewController>(
      _world, ViewTemplate(main_hub::kFreeStringsButtonViewTemplate), *_texts);
}

}  // namespace screens
