#include <stdexcept>
#include <string>
#include <utility>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {

std::shared_ptr<shop::ShopItemCardsViewController> ViewControllerFactory::CreateShopCardsViewController() {
  constexpr const char* kOperation = "CreateShopCardsViewController";
  shop::ShopItemCardsDependencies deps{Needed(_cardRarityAssetsCollection, kOperation, "the card rarity art"),
                                       Needed(_bagFactory, kOperation, "the bag art"),
                                       Needed(_itemAssetsFactory, kOperation, "the item art"),
                                       Needed(_itemAttributeFactory, kOperation, "the item attribute factory"),
                                       *_configCollection.ItemsConfig(),
                                       *_configCollection.ToursConfig(),
                                       *_cacheCollection.InventoryCache,
                                       *_cacheCollection.ShopCache,
                                       *_cacheCollection.PlayerCache,
                                       *_texts};
  return std::make_shared<shop::ShopItemCardsViewController>(_world, ViewTemplate(shop::kShopCardsViewTemplate), deps);
}

std::shared_ptr<shop::ShopMaxedCardTradeViewController> ViewControllerFactory::CreateShopMaxedCardTradeViewController(
    main_hub::MainHubViewController* mainHub) {
  if (mainHub == nullptr) {
    throw std::logic_error("CreateShopMaxedCardTradeViewController needs the main hub: no main hub given");
  }
  const std::string viewTemplate = ViewTemplate(shop::kShopMaxedCardTradeViewTemplate);
  shop::ShopMaxedCardTradeDependencies deps{*mainHub,
                                            *_analytics,
                                            _clientFactory->CreateMaxedCardTradeClient(),
                                            *_cacheCollection.MaxedCardTradeCache,
                                            *_cacheCollection.PlayerCache,
                                            *_cacheCollection.ShopCache,
                                            ShopScreens()};
  return std::make_shared<shop::ShopMaxedCardTradeViewController>(_world, viewTemplate, std::move(deps));
}

std::shared_ptr<economy::MaxedCardTradeAvailablePopupViewController>
ViewControllerFactory::CreateMaxedCardTradeAvailablePopupViewController(main_hub::IMainHubPresenter& hubPresenter) {
  return std::make_shared<economy::MaxedCardTradeAvailablePopupViewController>(
      _world, ViewTemplate(economy::kMaxedCardTradeAvailablePopupViewTemplate), *_analytics, hubPresenter);
}

std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
ViewControllerFactory::CreateMaxedCardTradeOpenConfirmationPopupViewController() {
  constexpr const char* kOperation = "CreateMaxedCardTradeOpenConfirmationPopupViewController";
  economy::MaxedCardTradeOpenConfirmationDependencies deps{
      *_analytics,
      *_configCollection.ItemsConfig(),
      Needed(_itemAssetsFactory, kOperation, "the item art"),
      Needed(_itemAttributeFactory, kOperation, "the item attribute factory"),
      *_cacheCollection.InventoryCache,
      *_cacheCollection.MaxedCardTradeCache};
  return std::make_shared<economy::MaxedCardTradeOpenConfirmationPopupViewController>(
      _world, ViewTemplate(economy::kMaxedCardTradeOpenConfirmationPopupViewTemplate), deps);
}

std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController>
ViewControllerFactory::CreateMaxedCardTradeInfoPopupViewController() {
  return std::make_shared<economy::MaxedCardTradeInfoPopupViewController>(
      _world, ViewTemplate(economy::kMaxedCardTradeInfoPopupViewTemplate), *_analytics,
      _configCollection.MaxedCardTradeConfig().get(), *_texts);
}

std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
ViewControllerFactory::CreateMaxedCardTradeBuyRefreshPopupViewController() {
  return std::make_shared<economy::MaxedCardTradeBuyRefreshPopupViewController>(
      _world, ViewTemplate(economy::kMaxedCardTradeInfoPopupViewTemplate), *_analytics,
      _configCollection.MaxedCardTradeConfig().get(), *_texts);
}

std::shared_ptr<economy::PrismBagOpenViewController> ViewControllerFactory::CreatePrismBagOpenViewController() {
  constexpr const char* kOperation = "CreatePrismBagOpenViewController";
  economy::PrismBagOpenServices services{*_configCollection.ItemsConfig(),
                                         *_cacheCollection.InventoryCache,
                                         *_cacheCollection.PlayerCache,
                                         Needed(_itemAssetsFactory, kOperation, "the item art"),
                                         Needed(_itemAttributeFactory, kOperation, "the item attribute factory"),
                                         Needed(_bagFactory, kOperation, "the bag art"),
                                         Needed(_bannerHandler, kOperation, "the banner handler"),
                                         *_texts,
                                         _metagameAudioPlayer};
  return std::make_shared<economy::PrismBagOpenViewController>(_world, services);
}

}  // namespace screens
