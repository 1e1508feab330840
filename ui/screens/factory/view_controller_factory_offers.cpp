#include <memory>
#include <stdexcept>
#include <string>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/home_widget_templates.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {

namespace {

// The shop's view of the factory: the same screens under the shop's names.
class ShopScreens final : public shop::IShopViewControllerFactory {
 public:
  explicit ShopScreens(ViewControllerFactory& factory) : factory_(factory) {}

  std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
  CreateMaxedCardTradeOpenConfirmationPopupViewController() override {
    return factory_.CreateMaxedCardTradeOpenConfirmationPopupViewController();
  }
  std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController> CreateMaxedCardTradeInfoPopupViewController()
      override {
    return factory_.CreateMaxedCardTradeInfoPopupViewController();
  }
  std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
  CreateMaxedCardTradeBuyRefreshPopupViewController() override {
    return factory_.CreateMaxedCardTradeBuyRefreshPopupViewController();
  }
  std::shared_ptr<economy::IPrismBagOpenViewController> CreatePrismBagOpenViewController() override {
    return factory_.CreatePrismBagOpenViewController();
  }

  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return factory_.CreateGenericPopupViewController();
  }
  std::shared_ptr<main_hub::IBuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController* wallet) override {
    return factory_.CreateBuyCoinsPopupViewController(wallet);
  }
  std::shared_ptr<main_hub::IGemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override {
    return factory_.CreateGemsPromotionViewController(wallet);
  }

 private:
  ViewControllerFactory& factory_;
};

}  // namespace

std::unique_ptr<shop::IShopViewControllerFactory> MakeShopScreens(ViewControllerFactory& factory) {
  return std::make_unique<ShopScreens>(factory);
}

shop::OfferViewServices ViewControllerFactory::OfferServices(std::string_view operation) const {
  const auto missing = [operation](const char* what) {
    return std::logic_error(std::string(operation) + " needs " + what + ": none given");
  };
  if (!_itemAssetsFactory) throw missing("the item art");
  if (!_shopGemsFactory || !_shopCoinsFactory) throw missing("the shop's coin and gem art tables");
  if (!_bagFactory) throw missing("the bag art");
  if (!_offerDefaultContentsViewFactory) throw missing("the items config");
  return {*_cacheCollection.ShopCache,
          *_configCollection.ItemsConfig(),
          *_configCollection.SkinsConfig(),
          *_configCollection.ToursConfig(),
          *_shopGemsFactory,
          *_shopCoinsFactory,
          *_bagFactory,
          *_itemAssetsFactory,
          *_offerDefaultContentsViewFactory,
          *_texts};
}

std::shared_ptr<shop::OfferViewController> ViewControllerFactory::CreateOfferStoreLayoutViewController(
    const metagame::IOffer& offer) {
  shop::OfferViewServices services = OfferServices("CreateOfferStoreLayoutViewController");
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  return std::make_shared<shop::OfferViewController>(_world, ViewTemplate(shop::kOfferStoreLayoutViewTemplate), offer,
                                                     services, std::move(customization), false);
}

std::shared_ptr<shop::DoubleOfferViewController> ViewControllerFactory::CreateOfferStoreDoubleLayoutLeftViewController(
    const metagame::IOffer& offer) {
  shop::OfferViewServices services = OfferServices("CreateOfferStoreDoubleLayoutLeftViewController");
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  return std::make_shared<shop::DoubleOfferViewController>(
      _world, ViewTemplate(shop::kOfferStoreLayoutDoubleViewTemplate), offer, services, std::move(customization),
      shop::DoubleOfferViewController::Side::Left);
}

std::shared_ptr<shop::DoubleOfferViewController> ViewControllerFactory::CreateOfferStoreDoubleLayoutRightViewController(
    const metagame::IOffer& offer) {
  shop::OfferViewServices services = OfferServices("CreateOfferStoreDoubleLayoutRightViewController");
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  return std::make_shared<shop::DoubleOfferViewController>(
      _world, ViewTemplate(shop::kOfferStoreLayoutDoubleViewTemplate), offer, services, std::move(customization),
      shop::DoubleOfferViewController::Side::Right);
}

std::shared_ptr<shop::OfferViewController> ViewControllerFactory::CreateOfferInfoLayoutViewController(
    const metagame::IOffer& offer) {
  shop::OfferViewServices services = OfferServices("CreateOfferInfoLayoutViewController");
  auto customization = Loader().LoadOfferAssets(offer.CustomizationAsset());
  return std::make_shared<shop::OfferViewController>(_world, ViewTemplate(shop::kOfferInfoLayoutViewTemplate), offer,
                                                     services, std::move(customization), false);
}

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
