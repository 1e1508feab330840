/*
 * Builds the shop tab, its sections and the related popups out of the factory's shared services,
 * caches and configs. CreateShopViewController ties the parts together: it creates the section
 * controllers, then the helpers for offers, piggy banks and card reveals, and passes them to the
 * tab as references while a holding tuple keeps them alive. Callbacks that need the factory later
 * hold it weakly and lock it when they run, so an open shop does not extend the factory's life.
 * The hub is held as a plain pointer or reference and must outlive the screens built over it. The
 * piggy-bank helper needs the finished shop, so that link is made last.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/remote_offer.h"
#include "ui/screens/economy/bag_data.h"
#include "ui/screens/economy/new_card_timeline_player.h"
#include "ui/screens/economy/new_character_timeline_player.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/reward_handler.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/shop/shop_offer_sections.h"
#include "ui/screens/shop/view_templates.h"

namespace screens {

namespace {

// The shop tab's piggy-bank sections over one hub: the info button shows
// the piggy-bank pages, the buy button and the panel's popup open the bank
// for gems, with the bag opening over the hub once the shop is dismissed.
// No piggy-bank art ships in a bundle: the section keeps its template's
// colours.
class ShopPiggyBankSections final : public shop::IShopPiggyBankSections {
 public:
  // The hub is stored as a bare reference, so the hub has to outlive this object and the sections
  // it hands out. The factory is held weakly and locked at each use.
  ShopPiggyBankSections(std::weak_ptr<ViewControllerFactory> factory, main_hub::MainHubViewController& hub)
      : _factory(std::move(factory)), _hub(hub) {}

  // The shop the openings dismiss first; set once it is built.
  void SetShop(framework::IViewController* shop) { _shop = shop; }

  // Makes the section first, then the purchase shared by its buy button and its panel popup, then
  // wires the three callbacks. The section is returned to the caller and not kept here.
  std::shared_ptr<shop::IShopPiggyBankSection> CreatePiggyBankSection(bool big) override {
    ViewControllerFactory& factory = Factory();
    const std::shared_ptr<shop::PiggyBankShopViewController> section =
        big ? factory.CreateBigPiggyBankShopViewController() : factory.CreateSmallPiggyBankShopViewController();
    // The purchase receives _shop as it stands at this call, so SetShop has to have run before a
    // section is requested, or the purchase is given a null shop.
    const std::shared_ptr<shop::BuyPiggyBankUseCase> buy =
        factory.CreateBuyPiggyBankUseCase(_hub, _shop, _hub.Wallet(), shop::ShopOfferSections::Location);
    // The callbacks below are stored in the section itself. Capturing it strongly would make the
    // section own itself through its own callback and never be released.
    const std::weak_ptr<shop::PiggyBankShopViewController> weakSection = section;
    const std::weak_ptr<ViewControllerFactory> weakFactory = _factory;
    main_hub::MainHubViewController* hub = &_hub;
    // A new tutorial popup is built on each click. If the factory is gone, the click does nothing.
    section->OnInfoClicked = [weakFactory, hub] {
      if (const std::shared_ptr<ViewControllerFactory> live = weakFactory.lock())
        hub->PresentViewController(live->CreatePiggyBankTutorialPopupViewController());
    };
    // The strong capture of buy keeps the purchase alive for as long as the section holds this
    // callback; no member of this class stores it.
    section->OnBuyClicked = [buy, weakSection](main_hub::IPiggyBankPopupViewController* popup) {
      if (const std::shared_ptr<shop::PiggyBankShopViewController> shown = weakSection.lock())
        buy->Buy(popup, shown->GetCurrencySpawnPoint());
    };
    // Captures this to reach _panelPurchase, so the sections object must outlive the section's
    // callback. The shop tab ensures that by holding the sections object in its tuple.
    section->OnPanelClick = [this, buy, weakSection, weakFactory, hub] {
      const std::shared_ptr<ViewControllerFactory> live = weakFactory.lock();
      if (!live) return;
      const std::shared_ptr<shop::PiggyBankPopupViewController> popup =
          live->CreatePiggyBankPopupViewController(hub->Wallet(), shop::ShopOfferSections::Location);
      // The handler is attached to the popup's own event, so it refers to the popup weakly. A
      // strong capture would let the popup's subscription keep the popup alive.
      const std::weak_ptr<shop::PiggyBankPopupViewController> weakPopup = popup;
      // One panel popup at a time: a new one drops the last one's purchase.
      _panelPurchase = popup->Purchased.Subscribe([buy, weakSection, weakPopup] {
        // Both must still exist for the purchase to go ahead: the popup is passed to the purchase,
        // while the currency spawn point comes from the shop section behind it.
        const std::shared_ptr<shop::PiggyBankPopupViewController> shown = weakPopup.lock();
        const std::shared_ptr<shop::PiggyBankShopViewController> owner = weakSection.lock();
        if (shown && owner) buy->Buy(*shown, owner->GetCurrencySpawnPoint());
      });
      // Presented after the subscription is in place, so a purchase made as soon as the popup
      // shows is not missed.
      hub->PresentViewController(popup);
    };
    return section;
  }
  std::optional<shop::PiggyBankAssets> LoadPiggyBankAssets() override {
    const std::shared_ptr<const assets::PiggyBankAssets> art = Factory().Loader().LoadPiggyBankAssets();
    // An empty result stands for "no art", so the caller must check it before reading the colours.
    // When art is found, just its title background colour and its background gradient are copied
    // out.
    if (!art) return std::nullopt;
    return shop::PiggyBankAssets{art->ShopSectionTitleBackgroundColor, art->ShopSectionBackgroundGradient};
  }

 private:
  // Returns a reference, so callers get no null to test. The click callbacks lock the weak pointer
  // themselves because they can simply skip the click, whereas a method that must return a section
  // cannot.
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The shop's piggy-bank sections"); }
  const std::weak_ptr<ViewControllerFactory> _factory;
  main_hub::MainHubViewController& _hub;
  // Not owned. The shop tab holds this object, so an owning pointer back to the tab would form a
  // cycle.
  framework::IViewController* _shop = nullptr;
  // Kept as a member so that the subscription outlasts the click handler that made it.
  core::Subscription _panelPurchase;
};

// The full-screen reveal of an item bought for the first time, stand-alone
// over the screen: the character reveal for a character with a 3D model,
// the card reveal for any other item but a string. A reveal whose template
// or art is missing is logged and left out.
class ShopCardReveal final : public shop::IShopCardReveal {
 public:
  // Everything but the audio player is a reference, so the world, art, configs and caches must
  // outlive the reveal. The audio player is shared and may be null.
  struct Services {
    engine::World& world;
    const assets::BagAssetsFactory& bagArt;
    assets::ItemAssetsFactory& itemArt;
    const assets::ItemAttributeFactory& attributes;
    const gameplay_data::IItemConfigCollection& catalogue;
    const metagame::IInventoryCacheReadonly& inventory;
    metagame::IPlayerLifetimeEvents& lifetimeEvents;
    std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer;
  };
  explicit ShopCardReveal(Services services) : _services(std::move(services)) {}

  // Picks the reveal by item kind. For example, a character for which HasCharacter3D is false
  // skips the first branch and gets the card reveal, with its amount. The character reveal does
  // not use the amount at all.
  void UnlockCard(const gameplay_data::ItemConfig& entry, int32_t amount) override {
    const Services& s = _services;
    if (entry.IsString()) return;
    if (entry.IsCharacter() && s.itemArt.HasCharacter3D(entry.Id())) {
      const assets::TemplateField& presenter = s.bagArt.GetNewCharacterPresenter();
      // An unset presenter field and a template without the player component both end as null
      // here, so one check below covers both cases.
      auto* reveal = presenter ? s.world.Instantiate<economy::NewCharacterTimelinePlayer>(*presenter) : nullptr;
      if (reveal == nullptr) {
        core::Logger::LogError("No new-character presenter to reveal {Item}", entry.Id());
        // Returns without trying the card reveal: a character with a 3D model is shown by its own
        // presenter or not at all.
        return;
      }
      reveal->LinkAudioPlayer(s.audioPlayer);
      reveal->Setup(entry.Id(), ActiveDeckItemIds(s.inventory), s.itemArt, false, std::string());
      return;
    }
    const std::optional<economy::BagItemPrizeData> prize = economy::BagItemPrizeData::CreatePrizeData(
        entry.Id(), amount, s.lifetimeEvents, s.catalogue, s.inventory, s.itemArt, s.attributes, false);
    const assets::TemplateField& presenter = s.bagArt.GetNewCardPresenter();
    // The prize is tested before anything is instantiated, so an item with no prize record does
    // not leave an unused presenter in the world.
    auto* reveal = prize && presenter ? s.world.Instantiate<economy::NewCardTimelinePlayer>(*presenter) : nullptr;
    if (reveal == nullptr) {
      core::Logger::LogError("No new-card presenter or prize record to reveal {Item}", entry.Id());
      return;
    }
    reveal->LinkAudioPlayer(s.audioPlayer);
    // Dereferencing the prize is valid here because reveal can be non-null only when the prize
    // exists.
    reveal->Setup(*prize, false);
  }

 private:
  const Services _services;
};

}  // namespace

std::shared_ptr<shop::ShopSkinCardsViewController> ViewControllerFactory::CreateSkinCardsViewController() {
  const std::string viewTemplate = ViewTemplate(shop::kShopSkinCardsViewTemplate);
  // Only the item art goes through Needed, which is told the operation and the service to name.
  // The configs, caches and texts are dereferenced directly, so they must be set before this is
  // called.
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

std::shared_ptr<shop::ShopSeasonCardViewController> ViewControllerFactory::CreateShopSeasonCardViewController() {
  const std::string viewTemplate = ViewTemplate(shop::kShopSeasonCardViewTemplate);
  // Uses no optional art factory, so nothing here goes through Needed. The season art is reached
  // through the asset loader.
  shop::ShopSeasonCardServices services{*_cacheCollection.PremiumCache, *_cacheCollection.SeasonCache, *_assetLoader,
                                        *_texts};
  return std::make_shared<shop::ShopSeasonCardViewController>(_world, viewTemplate, services);
}

std::shared_ptr<shop::ShopConsumableViewController> ViewControllerFactory::CreateShopConsumablesViewController() {
  // One constant serves both Needed calls, so either missing service is reported under the same
  // operation name.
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
  // Checked before any section is built. Without it, a null hub would be noticed only by the
  // seventh section, after six had been created, and reported under that section's name.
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

  // The services record takes the clients by reference, so these shared pointers must also go into
  // the holding tuple below.
  const std::shared_ptr<metagame::IBagsClient> bagsClient = _clientFactory->CreateBagsClient();
  const std::shared_ptr<metagame::IShopClient> shopClient = _clientFactory->CreateShopClient();
  const std::shared_ptr<shop::IOfferScreens> offerScreens = OfferScreens(mainHub);
  shared::IWalletViewController* wallet = &mainHub->Wallet();
  // The loader and the wallet are captured as plain pointers and must outlive the sections. The
  // callbacks that build screens capture the factory weakly instead.
  auto offerSections = std::make_shared<shop::ShopOfferSections>(shop::ShopOfferSectionsServices{
      .screens = *offerScreens,
      .texts = *_texts,
      .analytics = *_analytics,
      .tabBarRoot = *mainHub,
      .wallet = wallet,
      .loadOfferAssets =
          [loader = _assetLoader.get()](const metagame::Asset& asset) { return loader->LoadOfferAssets(asset); },
      .purchaseHandler = [self = weak_from_this(), wallet](shop::ShopOfferKind, const metagame::IOffer& offer)
          -> std::shared_ptr<shop::IOfferPurchaseHandler> {
        const std::shared_ptr<ViewControllerFactory> factory = self.lock();
        // A null handler means the factory has gone, so the caller has to allow for it. The offer
        // kind is ignored; the handler depends on the offer alone.
        return factory ? factory->CreateOfferPurchaseHandler(offer, shop::ShopOfferSections::Location, wallet)
                       : nullptr;
      },
      .offerPopup = [self = weak_from_this(),
                     mainHub](const metagame::IOffer& offer) -> std::shared_ptr<shop::OfferInfoViewController> {
        const std::shared_ptr<ViewControllerFactory> factory = self.lock();
        // As with the purchase handler, null is returned once the factory has gone.
        return factory ? factory->CreateOfferInfoViewController(mainHub, offer) : nullptr;
      },
      // Without the buy option; leaving it goes back to the shop, as a skin card's preview does.
      .showSkinPreview =
          [self = weak_from_this(), mainHub,
           camera = engine::Weak<main_hub::MainHubCamera>(mainHub->GetMainHubCamera())](const std::string& skinId) {
            const std::shared_ptr<ViewControllerFactory> factory = self.lock();
            if (!factory) return;
            const framework::ViewControllerPtr preview =
                factory->CreateSkinPreviewViewController(skinId, false, mainHub, [camera] {
                  // The camera is looked up again when the preview is left, since it may have been
                  // destroyed in the meantime. It is deactivated last, so it ends up inactive with
                  // the shop view selected.
                  if (main_hub::MainHubCamera* live = camera.Get()) {
                    live->ShowShopCamera();
                    live->SetCameraActive(false);
                  }
                });
            // The factory may return no preview, in which case the shop simply stays on screen.
            if (preview) mainHub->PresentViewController(preview);
          },
  });
  // weak_from_this needs the factory to be owned by a shared_ptr. Otherwise the pointer is empty
  // and the lock fails at the first use.
  auto piggyBanks = std::make_shared<ShopPiggyBankSections>(weak_from_this(), *mainHub);
  // The three art services are checked now, while the shop is being built, and not when the first
  // item is revealed.
  auto reveal = std::make_shared<ShopCardReveal>(ShopCardReveal::Services{
      .world = _world,
      .bagArt = Needed(_bagFactory, kOperation, "the bag art"),
      .itemArt = Needed(_itemAssetsFactory, kOperation, "the item art"),
      .attributes = Needed(_itemAttributeFactory, kOperation, "the item attribute factory"),
      .catalogue = *_configCollection.ItemsConfig(),
      .inventory = *_cacheCollection.InventoryCache,
      .lifetimeEvents = _cacheCollection.PlayerCache->LifetimeEvents(),
      .audioPlayer = _metagameAudioPlayer,
  });
  auto season = std::make_shared<shop::ShopSeasonServices>(
      shop::ShopSeasonServices{*_cacheCollection.PremiumCache, *_cacheCollection.SeasonCache, *_assetLoader});
  // The values are positional and must follow the member order of ShopTabServices. Several refer
  // to objects owned only by locals of this function, such as offerSections and reveal, so the
  // record alone does not keep them alive.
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
      season.get(),
  };
  // The tuple gives the tab shared ownership of the seven helpers its services refer to. A new
  // helper passed by reference or raw pointer has to be added here too, or it is destroyed when
  // this function returns. The sections are moved in and must not be used afterwards.
  auto shopTab = MakeHolding<shop::ShopViewController>(
      std::make_tuple(bagsClient, shopClient, offerScreens, offerSections, piggyBanks, reveal, season), _world,
      viewTemplate, services, std::move(sections));
  // Possible only now, because the tab's address is not known until it is built. A piggy-bank
  // section created before this line is given a null shop.
  piggyBanks->SetShop(shopTab.get());
  return shopTab;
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
  // The template is looked up in this last call, after the four art checks, whereas most section
  // builders here look it up first.
  return std::make_shared<shop::ShopItemCardsViewController>(_world, ViewTemplate(shop::kShopCardsViewTemplate), deps);
}

std::shared_ptr<shop::ShopMaxedCardTradeViewController> ViewControllerFactory::CreateShopMaxedCardTradeViewController(
    main_hub::MainHubViewController* mainHub) {
  // Repeated here because this method can be called without going through
  // CreateShopViewController, and the hub is dereferenced below.
  if (mainHub == nullptr) {
    throw std::logic_error("CreateShopMaxedCardTradeViewController needs the main hub: no main hub given");
  }
  const std::string viewTemplate = ViewTemplate(shop::kShopMaxedCardTradeViewTemplate);
  // The new client is stored straight in the record, which is then moved into the controller, so
  // it needs no holding tuple as the tab's clients do.
  shop::ShopMaxedCardTradeDependencies deps{*mainHub,
                                            *_analytics,
                                            _clientFactory->CreateMaxedCardTradeClient(),
                                            *_cacheCollection.MaxedCardTradeCache,
                                            *_cacheCollection.PlayerCache,
                                            *_cacheCollection.ShopCache,
                                            ShopScreens()};
  return std::make_shared<shop::ShopMaxedCardTradeViewController>(_world, viewTemplate, std::move(deps));
}

// The presenter is passed by reference, so the caller must keep it alive for as long as the popup
// may use it.
std::shared_ptr<economy::MaxedCardTradeAvailablePopupViewController>
ViewControllerFactory::CreateMaxedCardTradeAvailablePopupViewController(main_hub::IMainHubPresenter& hubPresenter) {
  return std::make_shared<economy::MaxedCardTradeAvailablePopupViewController>(
      _world, ViewTemplate(economy::kMaxedCardTradeAvailablePopupViewTemplate), *_analytics, hubPresenter);
}

std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
ViewControllerFactory::CreateMaxedCardTradeOpenConfirmationPopupViewController() {
  constexpr const char* kOperation = "CreateMaxedCardTradeOpenConfirmationPopupViewController";
  // The record is filled before the template is looked up, so missing item art or a missing
  // attribute factory is reported first.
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
  // The config is passed as a raw pointer without a check. A missing config therefore does not
  // stop the popup from being built, and the collection must keep the config alive while the popup
  // uses it.
  return std::make_shared<economy::MaxedCardTradeInfoPopupViewController>(
      _world, ViewTemplate(economy::kMaxedCardTradeInfoPopupViewTemplate), *_analytics,
      _configCollection.MaxedCardTradeConfig().get(), *_texts);
}

std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
ViewControllerFactory::CreateMaxedCardTradeBuyRefreshPopupViewController() {
  // Built over the same template as the info popup, so a change to that template affects both
  // popups.
  return std::make_shared<economy::MaxedCardTradeBuyRefreshPopupViewController>(
      _world, ViewTemplate(economy::kMaxedCardTradeInfoPopupViewTemplate), *_analytics,
      _configCollection.MaxedCardTradeConfig().get(), *_texts);
}

std::shared_ptr<economy::PrismBagOpenViewController> ViewControllerFactory::CreatePrismBagOpenViewController() {
  constexpr const char* kOperation = "CreatePrismBagOpenViewController";
  // No view template is looked up here: the controller gets only the world and these services. The
  // item art, attributes, bag art and banner handler are required, while the audio player is
  // passed on as it is, even if null.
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
