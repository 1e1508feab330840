#include <stdexcept>
#include <string>
#include <utility>

#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/shop/shop_offer_sections.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {

namespace {

// The piggy-bank section is not built by the factory yet: the shop leaves it out.
class NoPiggyBankSections final : public shop::IShopPiggyBankSections {
 public:
  std::shared_ptr<shop::IShopPiggyBankSection> CreatePiggyBankSection(bool) override { return nullptr; }
  std::optional<shop::PiggyBankAssets> LoadPiggyBankAssets() override { return std::nullopt; }
};

// The first-time reveal of a bought card is not built yet: the purchase shows none.
class NoCardReveal final : public shop::IShopCardReveal {
 public:
  void UnlockCard(const gameplay_data::ItemConfig&, int32_t) override {}
};

}  // namespace

std::shared_ptr<shop::ShopSkinCardsViewController> ViewControllerFactory::CreateSkinCardsViewController() {
  const std::string viewTemplate = ViewTemplate(shop::kShopSkinCardsViewTemplate);
  shop::ShopSkinCardsServices services{Needed(_itemAssetsFactory, "CreateSkinCardsViewController", "the item art"),
                                       *_configCollection.ItemsConfig(),
                                       *_configCollection.SkinsConfig(),
                                       *_configCollection.ToursConfig(),
                                       *_cacheCollection.InventoryCache,
                                       *_cacheCollection.ShopCache,
                                       *_texts};
  return std::make_shared<shop::ShopSkinCardsViewController>(_world, viewTemplate, services);
}

std::shared_ptr<shop::ShopCoinsViewController> ViewControllerFactory::CreateShopCoinsViewController() {
  const std::string viewTemplate = ViewTemplate(shop::kShopCoinsViewTemplate);
  shop::ShopCoinsServices services{Needed(_shopCoinsFactory, "CreateShopCoinsViewController", "the shop's coin art"),
                                   *_cacheCollection.ShopCache, *_texts};
  return std::make_shared<shop::ShopCoinsViewController>(_world, viewTemplate, services);
}

std::shared_ptr<shop::ShopConsumableViewController> ViewControllerFactory::CreateShopConsumablesViewController() {
  constexpr const char* kOperation = "CreateShopConsumablesViewController";
  const std::string viewTemplate = ViewTemplate(shop::kShopConsumableViewTemplate);
  shop::ShopConsumableServices services{
      *_configuration, *_cacheCollection.InventoryCache, Needed(_itemAssetsFactory, kOperation, "the item art"),
      Needed(_itemAssetsRepository, kOperation, "the item art repository"), *_cacheCollection.ShopCache};
  return std::make_shared<shop::ShopConsumableViewController>(_world, viewTemplate, services);
}

std::shared_ptr<shop::ShopViewController> ViewControllerFactory::CreateShopViewController(
    main_hub::MainHubViewController* mainHub) {
  constexpr const char* kOperation = "CreateShopViewController";
  if (mainHub == nullptr) throw std::logic_error("CreateShopViewController needs the main hub: no main hub given");
  const std::string viewTemplate = ViewTemplate(shop::kShopViewTemplate);
  // The seven sections before the shop, in this order.
  shop::ShopSections sections;
  sections.skins = CreateSkinCardsViewController();
  sections.deals = CreateShopCardsViewController();
  sections.gems = CreateShopGemsViewController();
  sections.coins = CreateShopCoinsViewController();
  sections.bags = CreateShopBagsViewController();
  sections.strings = CreateShopConsumablesViewController();
  sections.maxedCardTrade = CreateShopMaxedCardTradeViewController(mainHub);

  const std::shared_ptr<metagame::IBagsClient> bagsClient = _clientFactory->CreateBagsClient();
  const std::shared_ptr<metagame::IShopClient> shopClient = _clientFactory->CreateShopClient();
  const std::shared_ptr<shop::IOfferScreens> offerScreens = OfferScreens(mainHub);
  shared::IWalletViewController* wallet = &mainHub->Wallet();
  auto offerSections = std::make_shared<shop::ShopOfferSections>(shop::ShopOfferSectionsServices{
      .screens = *offerScreens,
      .texts = *_texts,
      .analytics = *_analytics,
      .tabBarRoot = *mainHub,
      .wallet = wallet,
      .loadOfferAssets =
          [loader = _assetLoader.get()](const metagame::Asset& asset) { return loader->LoadOfferAssets(asset); },
      .purchaseHandler = nullptr,
      .offerPopup = nullptr,
      .showSkinPreview = nullptr,
  });
  auto piggyBanks = std::make_shared<NoPiggyBankSections>();
  auto reveal = std::make_shared<NoCardReveal>();
  shop::ShopTabServices services{
      ShopScreens(),
      *offerSections,
      *piggyBanks,
      *reveal,
      *_cacheCollection.PlayerCache,
      *_cacheCollection.ShopCache,
      *_cacheCollection.InventoryCache,
      *_cacheCollection.PiggyBankCache,
      *_cacheCollection.MaxedCardTradeCache,
      *shopClient,
      *bagsClient,
      *_configCollection.ItemsConfig(),
      *_configCollection.ToursConfig(),
      Needed(_itemAttributeFactory, kOperation, "the item attribute factory"),
      Needed(_itemAssetsFactory, kOperation, "the item art"),
      *_analytics,
      *mainHub,
      *_wireframe,
      *_fpsMonitor,
      *_openViewMonitor,
      wallet,
      *_configuration,
      *_texts,
      engine::Weak<main_hub::MainHubCamera>(mainHub->GetMainHubCamera()),
  };
  return MakeHolding<shop::ShopViewController>(
      std::make_tuple(bagsClient, shopClient, offerScreens, offerSections, piggyBanks, reveal), _world, viewTemplate,
      services, std::move(sections));
}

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
