/*
 * Assembles the bag popups and the shop's gem and bag sections. Each method resolves a view
 * template, gathers the caches, configs and art its screen works with, and returns a new
 * controller built in the factory's world. Where a screen takes many collaborators they travel in
 * a services struct that is moved into the controller. Parts that may be absent pass through
 * Needed together with the operation's name, so a refusal says which screen wanted what.
 */
#include <memory>
#include <string>
#include <utility>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {

std::shared_ptr<economy::BagOpenViewController> ViewControllerFactory::CreateBagOpenViewController() {
  // One constant feeds the four checks below, so their messages name the same operation.
  constexpr const char* kOperation = "CreateBagOpenViewController";
  const std::string viewTemplate = ViewTemplate(economy::kBagOpenViewTemplate);
  // Braces evaluate their elements from left to right, so this order decides which absence is
  // reported. With neither item art nor bag art, the error names the item art, and the bags client
  // has already been requested by then.
  economy::BagOpenServices services{*_cacheCollection.InventoryCache,
                                    *_cacheCollection.LeagueCache,
                                    *_cacheCollection.PlayerCache,
                                    *_cacheCollection.PiggyBankCache,
                                    *_configCollection.LeaguesConfig(),
                                    *_configCollection.ItemsConfig(),
                                    _clientFactory->CreateBagsClient(),
                                    Needed(_itemAssetsFactory, kOperation, "the item art"),
                                    Needed(_itemAttributeFactory, kOperation, "the item attribute factory"),
                                    Needed(_bagFactory, kOperation, "the bag art"),
                                    Needed(_bannerHandler, kOperation, "the banner handler"),
                                    _metagameAudioPlayer,
                                    *_analytics};
  return std::make_shared<economy::BagOpenViewController>(_world, viewTemplate, std::move(services));
}

// The wallet is handed on as it comes, null included; nothing here reads it.
std::shared_ptr<economy::BagContentViewController> ViewControllerFactory::CreateBagContentViewController(
    shared::IWalletViewController* walletVc) {
  constexpr const char* kOperation = "CreateBagContentViewController";
  const std::string viewTemplate = ViewTemplate(economy::kBagContentViewTemplate);
  // The wireframe is checked before the bags client is requested, while the clock and the ads are
  // checked after it. Moving an element changes which missing part is named first, and has to
  // follow the field order of BagContentServices.
  economy::BagContentServices services{Needed(_wireframe, kOperation, "the scene wireframe"),
                                       _clientFactory->CreateBagsClient(),
                                       *_cacheCollection.BagCache,
                                       *_cacheCollection.LeagueCache,
                                       *_configCollection.LeaguesConfig(),
                                       *_analytics,
                                       Needed(_clock, kOperation, "the clock"),
                                       Needed(_ads, kOperation, "the ads"),
                                       *_texts};
  return std::make_shared<economy::BagContentViewController>(_world, viewTemplate, std::move(services), walletVc);
}

// Shows its bags on the bag content template, with a controller type of its own. It has no
// optional part to check, so no operation name is needed.
std::shared_ptr<shop::ShopBuyBagsPopupController> ViewControllerFactory::CreateShopBuyBagsPopupController(
    const shared::ShopBagsInfo& bagsInfo, shared::IWalletViewController* walletVc) {
  return std::make_shared<shop::ShopBuyBagsPopupController>(_world, ViewTemplate(economy::kBagContentViewTemplate),
                                                            bagsInfo, walletVc);
}

// Third user of the bag content template. Unlike the buy popup it also takes the league cache, the
// leagues config and the texts.
std::shared_ptr<economy::BagRankingContentViewController> ViewControllerFactory::CreateRankingBagPopupController(
    const shared::ShopBagsInfo& info, shared::IWalletViewController* walletVc) {
  return std::make_shared<economy::BagRankingContentViewController>(
      _world, ViewTemplate(economy::kBagContentViewTemplate), info, *_cacheCollection.LeagueCache,
      *_configCollection.LeaguesConfig(), *_texts, walletVc);
}

std::shared_ptr<economy::BagSlotsFullViewController> ViewControllerFactory::CreateBagSlotsFullViewController() {
  return std::make_shared<economy::BagSlotsFullViewController>(_world,
                                                               ViewTemplate(economy::kBagSlotsFullViewTemplate));
}

std::shared_ptr<shop::ShopGemsViewController> ViewControllerFactory::CreateShopGemsViewController() {
  // Resolved in its own statement so that it comes before the art check: the arguments of one call
  // have no fixed order among themselves.
  const std::string viewTemplate = ViewTemplate(shop::kShopGemsViewTemplate);
  return std::make_shared<shop::ShopGemsViewController>(
      _world, viewTemplate, *_cacheCollection.ShopCache,
      Needed(_shopGemsFactory, "CreateShopGemsViewController", "the shop's gem art"));
}

std::shared_ptr<shop::ShopBagsViewController> ViewControllerFactory::CreateShopBagsViewController() {
  const std::string viewTemplate = ViewTemplate(shop::kShopBagsViewTemplate);
  // The art check is the first element, so a missing bag art factory throws before any cache or
  // config is dereferenced.
  shop::ShopBagsServices services{Needed(_shopBagsFactory, "CreateShopBagsViewController", "the shop's bag art"),
                                  *_cacheCollection.ShopCache,
                                  *_configCollection.ToursConfig(),
                                  *_cacheCollection.PlayerCache,
                                  *_configCollection.BagsConfig(),
                                  *_texts};
  return std::make_shared<shop::ShopBagsViewController>(_world, viewTemplate, std::move(services));
}

}  // namespace screens
