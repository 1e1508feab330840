#include <memory>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"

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

}  // namespace screens
