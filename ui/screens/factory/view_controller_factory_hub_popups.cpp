/*
 * Gives the main hub the popups, purchase handlers and presentations it shows over itself. The hub
 * calls an adapter that looks the factory up through a weak pointer at each call, checks where
 * needed that the screen it was given is a main hub, and forwards to the factory. Purchases come
 * back together with the copies, clients and helpers they refer to, so those live as long as the
 * purchase does. CreateMainHubPopupEvents has to run before CreateMainHubPresentations, which
 * takes its result and keeps it alive. The caches, wireframe and texts are borrowed from the
 * factory.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "core/logging/logger.h"
#include "ui/screens/factory/main_hub_popup_events.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/reward_handler.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"

namespace screens {

namespace {

// The pointer form of the cast gives null for a screen of another kind, and does not throw.
// Callers turn that null into a null popup.
main_hub::MainHubViewController* MainHubOf(framework::ViewController& hub) {
  return dynamic_cast<main_hub::MainHubViewController*>(&hub);
}

// A factory's purchase handler, of both kinds: the hub's offer popup binds
// the one it is handed as the shop's. A purchase that goes ahead closes the
// popup that holds the handler, and the purchase still runs on: the handler
// and what it holds are kept through the call.
class KeptOfferPurchase final : public main_hub::IOfferPurchaseHandler, public shop::IOfferPurchaseHandler {
 public:
  // The handler must not be null: the methods below call through it unchecked.
  explicit KeptOfferPurchase(std::shared_ptr<shop::IOfferPurchaseHandler> handler) : handler_(std::move(handler)) {}

  // The hub's form of Bind, whose root is the concrete ViewController. The shop's Bind takes the
  // root as an interface, so the wider argument converts and both forms end in the same call on
  // the wrapped handler.
  void Bind(framework::IViewController& offerScreen, framework::ViewController& rootScreen,
            main_hub::ICurrencyAnimator& currencyAnimator, engine::Vector3 position) override {
    handler_->Bind(offerScreen, rootScreen, currencyAnimator, position);
  }
  void Bind(framework::IViewController& viewController, framework::IViewController& rootViewController,
            main_hub::ICurrencyAnimator& currencyAnimator, engine::Vector3 position) override {
    handler_->Bind(viewController, rootViewController, currencyAnimator, position);
  }
  // The event belongs to the wrapped handler, so a listener that subscribes through either
  // interface hears the same purchase. The reference is good only while that handler lives.
  core::Event<>& Succeeded() override { return handler_->Succeeded(); }
  void RequestPurchase() override {
    // If the popup held the last pointer to this object, handler_ is destroyed in the middle of
    // the call. This local copy then holds the handler until RequestPurchase returns. No member
    // may be read after the call, since this object may be gone by then.
    const std::shared_ptr<shop::IOfferPurchaseHandler> handler = handler_;
    handler->RequestPurchase();
  }

 private:
  const std::shared_ptr<shop::IOfferPurchaseHandler> handler_;
};

// The hub asks for a use case it owns alone; the factory's is shared with what it holds.
class HubPiggyBankPurchase final : public main_hub::IBuyPiggyBankUseCase {
 public:
  // A unique_ptr cannot take over an object that shared pointers own, so the hub is given sole
  // ownership of this thin wrapper and the wrapper shares the use case.
  explicit HubPiggyBankPurchase(std::shared_ptr<shop::BuyPiggyBankUseCase> buy) : buy_(std::move(buy)) {}
  void Buy(main_hub::IPiggyBankPopupViewController& popup, engine::Vector2 currencyAnimationSpawnPoint) override {
    // Buying closes the popup, which may drop this object: the use case is held for the call.
    const std::shared_ptr<shop::BuyPiggyBankUseCase> buy = buy_;
    // This stays the last statement: after it, buy_ may already have been destroyed along with
    // this object.
    buy->Buy(popup, currencyAnimationSpawnPoint);
  }

 private:
  const std::shared_ptr<shop::BuyPiggyBankUseCase> buy_;
};

// What the hub presents over itself, through the factory. Special and arena
// offers are sold through the store, which the shop has no purchase of:
// their handlers are none, and the hub shows no such offer.
class HubPopupScreens final : public main_hub::IMainHubPopupScreens {
 public:
  // The wallet is borrowed as a plain pointer and must outlive this object. The weak pointer means
  // that holding these screens does not keep the factory alive.
  HubPopupScreens(std::weak_ptr<ViewControllerFactory> factory, shared::IWalletViewController* wallet)
      : _factory(std::move(factory)), _wallet(wallet) {}

  // Null when the screen is not a main hub. The other methods that cast the hub follow the same
  // rule, so a caller has to check the result before it presents anything.
  std::shared_ptr<main_hub::IOfferInfoViewController> CreateOfferInfoViewController(
      framework::ViewController& hub, const metagame::IOffer& offer) override {
    main_hub::MainHubViewController* mainHub = MainHubOf(hub);
    return mainHub ? Factory().CreateOfferInfoViewController(mainHub, offer) : nullptr;
  }
  // The factory answers with the shop's interface and the cast crosses over to the hub's. That
  // works because the object behind it is a KeptOfferPurchase, which implements both; for an
  // object with the shop's interface alone the cast would give null.
  std::shared_ptr<main_hub::IOfferPurchaseHandler> CreateRemoteOfferPurchaseHandler(
      const metagame::RemoteOffer& offer, const std::string& location) override {
    return std::dynamic_pointer_cast<main_hub::IOfferPurchaseHandler>(
        Factory().CreateRemoteOfferPurchaseHandler(offer, location, _wallet));
  }
  // Takes the same route as a remote offer, including the cast across from the shop's interface to
  // the hub's.
  std::shared_ptr<main_hub::IOfferPurchaseHandler> CreateSpecialOfferPurchaseHandler(
      const metagame::SpecialOfferPackData& offer, const std::string& location) override {
    return std::dynamic_pointer_cast<main_hub::IOfferPurchaseHandler>(
        Factory().CreateSpecialOfferPurchaseHandler(offer, location, _wallet));
  }
  std::shared_ptr<main_hub::IOfferPurchaseHandler> CreateArenaOfferPurchaseHandler(
      const metagame::ArenaOfferPackData& offer, const std::string& location) override {
    return std::dynamic_pointer_cast<main_hub::IOfferPurchaseHandler>(
        Factory().CreateArenaOfferPurchaseHandler(offer, location, _wallet));
  }
  // The wallet used here is the caller's, not the one stored for the offer handlers, and no main
  // hub is needed.
  std::shared_ptr<main_hub::IPiggyBankPopupViewController> CreatePiggyBankPopupViewController(
      shared::IWalletViewController& wallet, const std::string& location, main_hub::PiggyBankPopupMode mode) override {
    return Factory().CreatePiggyBankPopupViewController(wallet, location, mode);
  }
  // The hub serves as the root view, no parent view is passed, and currency is animated by the
  // hub's own wallet. The location is handed on unchanged.
  std::unique_ptr<main_hub::IBuyPiggyBankUseCase> CreateBuyPiggyBankUseCase(framework::ViewController& hub,
                                                                            const std::string& location) override {
    main_hub::MainHubViewController* mainHub = MainHubOf(hub);
    if (mainHub == nullptr) return nullptr;
    return std::make_unique<HubPiggyBankPurchase>(
        Factory().CreateBuyPiggyBankUseCase(*mainHub, nullptr, mainHub->Wallet(), location));
  }
  std::shared_ptr<main_hub::IDoubleLossOfferViewController> CreateDoubleLossOfferViewController(
      const std::string& tourId, framework::ViewController& hub) override {
    main_hub::MainHubViewController* mainHub = MainHubOf(hub);
    return mainHub ? Factory().CreateDoubleLossOfferViewController(tourId, mainHub) : nullptr;
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return Factory().CreateBagOpenViewController();
  }
  // The factory takes this hub by reference, so the null test has to come before the pointer is
  // dereferenced.
  std::shared_ptr<main_hub::IFinishingViewController> CreateLeagueTransitionViewController(
      framework::ViewController& hub) override {
    main_hub::MainHubViewController* mainHub = MainHubOf(hub);
    return mainHub ? Factory().CreateLeagueTransitionViewController(*mainHub) : nullptr;
  }
  std::shared_ptr<main_hub::ILeagueRankingUpViewController> CreateLeagueRankingUpViewController() override {
    return Factory().CreateLeagueRankingUpViewController();
  }
  // The one method here that hands the hub on without the cast: a screen of another kind is not
  // turned away at this point.
  std::shared_ptr<main_hub::IFinishingViewController> CreateTournamentTransitionViewController(
      framework::ViewController& hub, std::shared_ptr<const metagame::PlayerTournament> tournament) override {
    return Factory().CreateTournamentTransitionViewController(hub, std::move(tournament));
  }
  std::shared_ptr<main_hub::IBattlePassSubscriberPopupViewController> CreateBattlePassSubscriberPopupViewController(
      const metagame::PlayerSeason& season) override {
    return Factory().CreateBattlePassSubscriberPopupViewController(season);
  }
  // No season pass while the premium feature is off.
  std::shared_ptr<main_hub::IBattlePassViewController> CreatePendingSeasonBattlePassViewController(
      const metagame::PlayerSeason& season, shared::IWalletViewController& wallet) override {
    ViewControllerFactory& factory = Factory();
    // A null state handler stands for the feature being off. It is tested before the factory is
    // asked, so no season pass is started and then dropped.
    return factory.StateHandler() ? factory.CreatePendingSeasonBattlePassViewController(season, wallet) : nullptr;
  }
  std::shared_ptr<main_hub::IChampionBadgePopupViewController> CreateChampionBadgePopupViewController(
      framework::ViewController& hub) override {
    main_hub::MainHubViewController* mainHub = MainHubOf(hub);
    return mainHub ? Factory().CreateChampionBadgePopupViewController(mainHub) : nullptr;
  }
  // The popup's shop button goes through the hub's presenter: none, no popup.
  std::shared_ptr<main_hub::IMaxedCardTradeAvailablePopupViewController>
  CreateMaxedCardTradeAvailablePopupViewController(framework::ViewController& hub) override {
    main_hub::MainHubViewController* mainHub = MainHubOf(hub);
    // There are two ways to end without a popup: the screen is no main hub, or it is one that has
    // no presenter yet. The presenter is read at each call, so the same adapter starts to return
    // popups once the hub has been given one.
    main_hub::IMainHubPresenter* presenter = mainHub ? mainHub->Presenter() : nullptr;
    return presenter ? Factory().CreateMaxedCardTradeAvailablePopupViewController(*presenter) : nullptr;
  }
  std::shared_ptr<main_hub::IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController& hub,
                                                                                         const std::string& playerId,
                                                                                         int32_t tab) override {
    main_hub::MainHubViewController* mainHub = MainHubOf(hub);
    return mainHub ? Factory().CreateProfilePopupHubViewController(mainHub, playerId, tab) : nullptr;
  }

 private:
  // Looks the factory up afresh for each request and does not store a strong pointer. The text
  // names the caller to LockedFactory.
  ViewControllerFactory& Factory() const { return LockedFactory(_factory, "The hub's popup screens"); }
  std::weak_ptr<ViewControllerFactory> _factory;
  // Used for the three offer handlers only. The piggy-bank methods take their wallet from the
  // argument or from the hub.
  shared::IWalletViewController* const _wallet;
};

}  // namespace

// The caller becomes the only owner of the screens, while the wallet stays borrowed.
// CreateMainHubPresentations turns this ownership into a shared one so that it can hold them
// beside other objects.
std::unique_ptr<main_hub::IMainHubPopupScreens> MakeHubPopupScreens(std::weak_ptr<ViewControllerFactory> factory,
                                                                    shared::IWalletViewController* wallet) {
  return std::make_unique<HubPopupScreens>(std::move(factory), wallet);
}

// The common body of the three offer kinds, which differ only in the handler type and the offer
// type. It gathers what the handler refers to, builds the handler over a private copy of the
// offer, and wraps it so that a purchase can outlast its popup.
template <typename Handler, typename Offer>
std::shared_ptr<shop::IOfferPurchaseHandler> ViewControllerFactory::MakeOfferPurchaseHandler(
    const Offer& offer, const std::string& location, shared::IWalletViewController* walletVc, const char* operation) {
  // Asked for first, before a client or a copy is made. The operation is the name of the public
  // method that was called, so a missing service can be traced to it.
  assets::IBasicItemAssetFactory& items = Needed(_itemAssetsFactory, operation, "the item art");
  const std::shared_ptr<RewardHandler> rewards = CreateRewardHandler(true);
  // The cache may replace its offers while the handler lives: it buys its own copy.
  auto kept = std::make_shared<Offer>(offer);
  // Made for this handler alone and passed on by dereferencing, so it has to be kept in the tuple
  // below: the local pointer ends with this function.
  const std::shared_ptr<metagame::IShopClient> shopClient = _clientFactory->CreateShopClient();
  // The values are matched by position, so their order must follow the struct's own. Changing one
  // means checking the other.
  shop::OfferPurchaseServices services{*_wireframe,
                                       *_cacheCollection.PlayerCache,
                                       *_cacheCollection.InventoryCache,
                                       *_cacheCollection.ShopCache,
                                       *shopClient,
                                       ShopScreens(),
                                       *_configCollection.SkinsConfig(),
                                       walletVc,
                                       items,
                                       *_analytics,
                                       *rewards,
                                       *_texts};
  // The tuple owns the copied offer, the client and the reward handler for as long as the handler
  // lives. The handler is given *kept and not the caller's offer, so it reads the copy even after
  // the cache has moved on.
  return std::make_shared<KeptOfferPurchase>(
      MakeHolding<Handler>(std::make_tuple(kept, shopClient, rewards), *kept, services, location));
}

std::shared_ptr<shop::IOfferPurchaseHandler> ViewControllerFactory::CreateRemoteOfferPurchaseHandler(
    const metagame::RemoteOffer& offer, const std::string& location, shared::IWalletViewController* walletVc) {
  return MakeOfferPurchaseHandler<shop::RemoteOfferPurchaseHandler>(offer, location, walletVc,
                                                                    "CreateRemoteOfferPurchaseHandler");
}

std::shared_ptr<shop::IOfferPurchaseHandler> ViewControllerFactory::CreateSpecialOfferPurchaseHandler(
    const metagame::SpecialOfferPackData& offer, const std::string& location, shared::IWalletViewController* walletVc) {
  return MakeOfferPurchaseHandler<shop::SpecialOfferPurchaseHandler>(offer, location, walletVc,
                                                                     "CreateSpecialOfferPurchaseHandler");
}

std::shared_ptr<shop::IOfferPurchaseHandler> ViewControllerFactory::CreateArenaOfferPurchaseHandler(
    const metagame::ArenaOfferPackData& offer, const std::string& location, shared::IWalletViewController* walletVc) {
  return MakeOfferPurchaseHandler<shop::ArenaOfferPurchaseHandler>(offer, location, walletVc,
                                                                   "CreateArenaOfferPurchaseHandler");
}

// Chooses by the offer's real type, not by a field. A RemoteOffer passed as an IOffer matches the
// first cast and goes to the remote handler; an offer of none of the three kinds gives null, which
// the caller has to expect.
std::shared_ptr<shop::IOfferPurchaseHandler> ViewControllerFactory::CreateOfferPurchaseHandler(
    const metagame::IOffer& offer, const std::string& location, shared::IWalletViewController* walletVc) {
  if (const auto* remote = dynamic_cast<const metagame::RemoteOffer*>(&offer)) {
    return CreateRemoteOfferPurchaseHandler(*remote, location, walletVc);
  }
  if (const auto* special = dynamic_cast<const metagame::SpecialOfferPackData*>(&offer)) {
    return CreateSpecialOfferPurchaseHandler(*special, location, walletVc);
  }
  if (const auto* arena = dynamic_cast<const metagame::ArenaOfferPackData*>(&offer)) {
    return CreateArenaOfferPurchaseHandler(*arena, location, walletVc);
  }
  return nullptr;
}

// The root view and the wallet are borrowed and must outlive the use case. The parent view may be
// null, which is what the hub's adapter passes.
std::shared_ptr<shop::BuyPiggyBankUseCase> ViewControllerFactory::CreateBuyPiggyBankUseCase(
    framework::IViewController& rootView, framework::IViewController* parentView, shared::IWalletViewController& wallet,
    const std::string& location) {
  // Made on the first call and reused by later ones. As a member of the factory it does not end
  // with a use case, so an opening request still on its way keeps its client when the use case
  // that sent it has been dropped.
  if (!_piggyBankClient) _piggyBankClient = _clientFactory->CreatePiggyBankClient();
  // Only a purchase short of gems shows the promotion, during Buy.
  auto promotion = std::make_shared<shop::DisplayGemsPromotionUseCase>(ShopScreens(), &wallet);
  // Designated initialisers must stand in the order in which the struct declares its fields, or
  // the code does not compile.
  shop::BuyPiggyBankServices services{
      .wireframe = *_wireframe,
      .viewControllerFactory = ShopScreens(),
      .playerCache = *_cacheCollection.PlayerCache,
      .shopCache = *_cacheCollection.ShopCache,
      .piggyBankCache = *_cacheCollection.PiggyBankCache,
      .piggyBankClient = *_piggyBankClient,
      .currencyAnimator = wallet,
      .gemsPromotionUseCase = *promotion,
      .rootView = rootView,
      .parentView = parentView,
      .analytics = *_analytics,
      .texts = *_texts,
  };
  // Only the promotion is held with the use case, because it is the one dependency created here
  // for it. The others belong to the factory or to the caller.
  return MakeHolding<shop::BuyPiggyBankUseCase>(std::make_tuple(promotion), services, location);
}

// Works in two stages. The tournament and inbox events are made in any case; the parts that need a
// player follow only if there is one. Without a player the result is still valid, but
// lifetimeEvents, tourUnlockMemory and poolDependencies stay empty, so whoever reads them has to
// check first.
std::shared_ptr<MainHubPopupEvents> ViewControllerFactory::CreateMainHubPopupEvents() {
  auto events = std::make_shared<MainHubPopupEvents>();
  engine::Preferences& preferences = _world.GetPreferences();
  const metagame::IToursConfig& tours = *_configCollection.ToursConfig();
  const metagame::IPlayerCacheReadonly& playerCache = *_cacheCollection.PlayerCache;
  // The next tournament is read from the cache once, here; this argument does not follow later
  // changes to the cache.
  events->tournamentEvent = std::make_shared<tournaments::TournamentEvent>(
      TournamentScreens(), tours, playerCache, *_cacheCollection.TournamentCache, *_configuration, *_clock,
      _assetLoader.get(), _cacheCollection.TournamentCache->NextTournament(), preferences);
  events->inboxPopupEvent = std::make_shared<social::InboxPopupEvent>(*this, tours, playerCache, *_configuration,
                                                                      *_clock, preferences, *_texts);
  const metagame::Player* player = playerCache.GetPlayer();
  if (player == nullptr) {
    core::Logger::LogWarning("No player: the main hub opens no automatic popup");
    return events;
  }
  // These two come before the pool's dependencies, which dereference both. Dereferencing an empty
  // optional would be undefined behaviour.
  events->lifetimeEvents.emplace(*player, preferences);
  events->tourUnlockMemory.emplace(playerCache, tours, preferences);
  // Several entries refer to objects inside the events object itself. Whoever uses these
  // dependencies therefore has to keep the whole events object alive, not just this struct.
  events->poolDependencies.emplace(main_hub::MainHubPresentRequestPoolDependencies{
      .wireframe = *_wireframe,
      .playerCache = playerCache,
      .shopCache = *_cacheCollection.ShopCache,
      .leagueCache = *_cacheCollection.LeagueCache,
      .bagCache = *_cacheCollection.BagCache,
      .eventsCache = *_cacheCollection.TournamentCache,
      .piggyBankCache = *_cacheCollection.PiggyBankCache,
      .seasonCache = *_cacheCollection.SeasonCache,
      .badgeCache = *_cacheCollection.ChampionBadgeCache,
      .lifetimeEvents = *events->lifetimeEvents,
      .toursConfig = tours,
      .inboxPopupEvent = *events->inboxPopupEvent,
      .tournamentEvent = *events->tournamentEvent,
      .tourUnlockMemory = *events->tourUnlockMemory,
      .maxedCardTradeCache = *_cacheCollection.MaxedCardTradeCache,
  });
  return events;
}

// The events must not be null and must carry the tournament and inbox events, which are
// dereferenced here. The parts that depend on a player are not read, so events made without a
// player will do.
std::shared_ptr<main_hub::MainHubPresentations> ViewControllerFactory::CreateMainHubPresentations(
    main_hub::MainHubViewController& mainHub, std::shared_ptr<MainHubPopupEvents> events) {
  // weak_from_this gives a pointer that can be locked only if a shared_ptr owns the factory. The
  // wallet's address is taken from the hub, so the hub must outlive these screens.
  std::shared_ptr<main_hub::IMainHubPopupScreens> screens = MakeHubPopupScreens(weak_from_this(), &mainHub.Wallet());
  // The hub's own rating service.
  RatingServices rating = CreateRatingServices();
  const std::shared_ptr<metagame::IBagsClient> bagsClient = _clientFactory->CreateBagsClient();
  // Filled before the pointers are moved below. The entries are taken from the objects pointed at,
  // not from the local pointers, so they stay valid when ownership passes to the tuple.
  main_hub::MainHubPresentationsDependencies deps{
      .hub = mainHub,
      .screens = *screens,
      .rating = *rating.prompts,
      .tournamentEvent = *events->tournamentEvent,
      .inboxPopupEvent = *events->inboxPopupEvent,
      .sceneWireframe = *_wireframe,
      .configuration = *_configuration,
      .playerCache = *_cacheCollection.PlayerCache,
      .shopCache = *_cacheCollection.ShopCache,
      .bagCache = *_cacheCollection.BagCache,
      .oneTimeOfferCache = *_cacheCollection.OneTimeOfferCache,
      .seasonCache = *_cacheCollection.SeasonCache,
      .championBadgeCache = *_cacheCollection.ChampionBadgeCache,
      .tournamentCache = *_cacheCollection.TournamentCache,
      .bagsClient = *bagsClient,
      .analytics = *_analytics,
      .texts = *_texts,
      .assetLoader = _assetLoader.get(),
  };
  // Everything made for this call or handed over to it goes into the tuple: the screens, both
  // rating objects, the events and the bags client. Leaving one out would leave the presentations
  // referring to an object that ends with this function.
  return MakeHolding<main_hub::MainHubPresentations>(
      std::make_tuple(std::move(screens), std::move(rating.rating), std::move(rating.prompts), std::move(events),
                      bagsClient),
      std::move(deps));
}

}  // namespace screens
