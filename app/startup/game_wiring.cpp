/*
 * Builds the services of one login, in dependency order, into wired_, then chooses the first
 * screen and takes everything down again. InitializeGame runs most stages through Try, so a stage
 * that throws is logged and leaves its slot empty, and later stages test the slots they need.
 * Start-up then passes through the consent popup, if one is due, to ContinueInitialization, which
 * picks onboarding, a rejoin, a pending replay, an extra tutorial or the main hub. Deferred
 * callbacks hold a weak copy of alive_ and do nothing once this object is gone. Destroy runs once,
 * explicitly or from the destructor, and a destroyed wiring cannot be initialized again.
 */
#include "app/startup/game_wiring.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/startup/remote_action_adapters.h"
#include "app/wrappers/ads_wrapper.h"
#include "app/wrappers/rating_wrapper.h"
#include "core/logging/logger.h"
#include "match/front_end/view_templates.h"
#include "metagame/clients/battle_requests_client.h"
#include "metagame/clients/champion_badge_client.h"
#include "metagame/clients/shop_client.h"
#include "services/framework/gdpr_helper.h"
#include "telemetry/game_analytics/analytics_wrapper.h"
#include "telemetry/monitoring/adjust.h"
#include "ui/framework/generic_popup_factory.h"
#include "ui/framework/view.h"
#include "ui/screens/economy/view_templates.h"
#include "ui/screens/factory/view_templates.h"
#include "ui/screens/main_hub/view_templates.h"
#include "ui/screens/match_flow/view_templates.h"
#include "ui/screens/onboarding/view_templates.h"
#include "ui/screens/progression/view_templates.h"
#include "ui/screens/shop/view_templates.h"
#include "ui/screens/social/view_templates.h"
#include "ui/screens/team/view_templates.h"
#include "ui/screens/tournaments/view_templates.h"

namespace startup {

namespace {

using framework::GenericPopupButtonStyle;
using framework::GenericPopupFactory;

}  // namespace

// Player, services, rejoinInfo and wireframe must be non-null, because the methods below
// dereference them without testing. The assert vanishes when NDEBUG is defined, so the caller has
// to keep this rule itself. The other context pointers, such as localization, connection or queue,
// are tested where they are needed.
GameWiring::GameWiring(engine::World& world, GameWiringContext context, GameWiringMakers makers)
    : world_(world), context_(std::move(context)), makers_(std::move(makers)) {
  assert(context_.player && context_.services && context_.rejoinInfo && context_.wireframe);
}

// Destroy returns at once if it was already called explicitly, so destroying the object after a
// manual Destroy repeats nothing.
GameWiring::~GameWiring() {
  *alive_ = false;
  Destroy();
}

// Runs one step and turns a std::exception into a log entry, so one broken service does not stop
// the rest of start-up. Anything thrown that does not derive from std::exception still passes
// through. The label finishes the log sentence: a throw in the ads step gives "InitializeGame left
// out the ads". Whatever the step assigned before throwing stays assigned, so a step that must be
// all or nothing assigns to wired_ last.
template <typename Step>
void GameWiring::Try(const char* what, Step&& step) {
  try {
    // The step runs here, before Try returns, which is why callers can capture their locals by
    // reference.
    step();
  } catch (const std::exception& error) {
    core::Logger::LogError(error, std::string("InitializeGame left out ") + what);
  }
}

// Without localization the key itself is returned, so the consent popup and the connection message
// still have some text to show.
std::string GameWiring::Text(const std::string& key) const {
  return context_.localization ? context_.localization->GetLocalizedString(key, {}) : key;
}

// The order of the stages matters: each one reads slots of wired_ filled by earlier ones, and many
// copy the pointer at that moment, so a service wired later would not reach them. When adding a
// stage, place it after everything it reads and before everything that reads it.
void GameWiring::InitializeGame() {
  if (initialized_ || destroyed_) return;
  // Set before any work, so a second call returns even if the first is still running or was cut
  // short by an exception.
  initialized_ = true;
  ClientServices& services = *context_.services;
  const metagame::CacheCollection& caches = context_.caches;
  const metagame::ConfigCollection& configs = context_.configs;
  const std::shared_ptr<assets::IAssetBundleLibrary>& library = services.assetBundleLibrary;
  // The library outlives restarts: a login that ended inside a match left background downloads off.
  if (library) library->SetAllowDownloads(true);

  Try("the mailbox", [&] {
    auto mailbox =
        std::make_shared<services::MailboxWrapper>(world_, services.runtimeConfiguration, context_.deviceClock);
    mailbox->Initialize();
    // Stored only after Initialize has succeeded: if it throws, the slot stays null and nobody
    // sees a half-initialized mailbox.
    wired_.mailbox = std::move(mailbox);
  });

  Try("the analytics", [&] {
    telemetry::AnalyticsWrapper::Dependencies dependencies = telemetry::AnalyticsDependenciesOf(caches, configs);
    dependencies.deviceAnalyticsInfo = services.deviceAnalyticsInfo.get();
    dependencies.loadingState = services.loadingState.get();
    dependencies.adjustLogEvent = telemetry::Adjust::EventLogger(world_);
    // Stored before the calls below, unlike the mailbox: if one of them throws, the wrapper stays
    // available. The client factory and the screen factory both refuse to be built without
    // analytics, so losing it would cost the main hub as well.
    wired_.analytics = std::make_shared<telemetry::AnalyticsWrapper>(world_, *context_.player, dependencies);
    wired_.analytics->AllPlayerCards();
    wired_.analytics->StoreContents();
    wired_.analytics->StartSession();
  });

  Try("the local notifications", [&] {
    // The values are matched by position, so their order has to follow the declaration of Sources.
    services::NotificationsWrapper::Sources sources{
        caches.BagCache,        caches.PlayerCache,   caches.ShopCache,     caches.LeagueCache,    caches.TutorialCache,
        caches.TournamentCache, caches.SeasonCache,   caches.QuestsCache,   configs.ToursConfig(), services.tables.bags,
        context_.serverClock,   context_.deviceClock, context_.localization};
    wired_.notifications = std::make_shared<services::NotificationsWrapper>(world_, std::move(sources));
  });
  if (services.debugMenu) {
    // This pointer is null when the notifications step above failed. The caches and configs below
    // are passed as pointers into context_, not as copies, so they are valid only as long as this
    // object.
    services.debugMenu->SetupNotifications(wired_.notifications.get());
    services.debugMenu->SetupCaches(&context_.caches);
    services.debugMenu->SetupConfigs(&context_.configs);
  }

  InitializeSkinBundles();

  Try("the item art", [&] {
    // Each of these is dereferenced in the construction below. Throwing here rather than returning
    // makes Try log the reason along with the label.
    if (!library || !services.startGame.basicItemAssetsFactory || !services.itemAssetRepository ||
        !configs.ItemsConfig() || !services.references.skinAssets) {
      throw std::runtime_error("its library, basic factory, repository, item configs or skin table is missing");
    }
    wired_.itemAssetsFactory = std::make_shared<assets::ItemAssetsFactory>(
        world_, *library, *services.startGame.basicItemAssetsFactory, *services.itemAssetRepository,
        *configs.ItemsConfig(), *services.references.skinAssets);
  });
  if (library) {
    // The factories never change the built-in tables they are given.
    wired_.emojiAssets = std::const_pointer_cast<assets::EmojiAssetsCollection>(services.references.emojiAssets);
    wired_.emojiAssetsFactory =
        std::make_shared<assets::EmojiAssetsFactory>(library->BundleEmojiAssets(), services.references.emojiAssets);
    // The tour art table is optional: without it the slot stays null and the screen factory
    // receives a null tour factory.
    if (services.references.tourAssets) {
      wired_.tourAssetsFactory = std::make_shared<assets::TourAssetsFactory>(world_, library->BundleViewTemplates(),
                                                                             *services.references.tourAssets);
    }
    wired_.viewAssetsFactory = std::make_shared<shared::ViewAssetsFactory>(library->BundleViewTemplates());
  }
  Try("the item attributes", [&] {
    if (!configs.ItemsConfig() || !configs.AttributesConfig() || !context_.localization) {
      throw std::runtime_error("the item or attributes config is missing");
    }
    // The weak pointer lets the attribute factory look up icons without keeping the view assets
    // alive. If there was no library, or the view factory has since been released, lock gives null
    // and the icon is simply absent.
    std::weak_ptr<shared::ViewAssetsFactory> views = wired_.viewAssetsFactory;
    wired_.itemAttributeFactory = std::make_shared<assets::ItemAttributeFactory>(
        *configs.ItemsConfig(), *configs.AttributesConfig(),
        [views](const std::string& icon) -> std::optional<engine::Sprite> {
          const auto factory = views.lock();
          return factory ? factory->GetAbilitySprite(icon) : std::nullopt;
        },
        *context_.localization);
  });
  // Built unconditionally and outside Try, which is what lets the client factory below dereference
  // it without a test.
  wired_.matchmakingDataFactory = std::make_shared<match_descriptors::MatchmakingDataFactory>(
      configs.ItemsConfig(), configs.BotsConfig(), configs.MatchesConfig());

  Try("the client factory", [&] {
    // Analytics is required here because the client factory takes it by dereference, so a failed
    // analytics step also leaves out the client factory.
    if (!context_.connection || !context_.queue || !wired_.analytics) {
      throw std::runtime_error("the connection, queue or analytics is missing");
    }
    // Both sprites come from the view assets, so that factory has to be wired first. A missing
    // sprite is not an error: value_or replaces it with a default Sprite below.
    const std::optional<engine::Sprite> coach =
        wired_.viewAssetsFactory ? wired_.viewAssetsFactory->GetCoachAvatarSprite() : std::nullopt;
    const std::optional<engine::Sprite> placeholder =
        wired_.viewAssetsFactory ? wired_.viewAssetsFactory->GetAvatarPlaceholderSprite() : std::nullopt;
    metagame::ClientFactoryServices client_services{&world_, context_.player, &world_.GetPreferences(),
                                                    context_.localization.get(), context_.http};
    wired_.clientFactory = std::make_shared<metagame::ClientFactory>(
        context_.connection, *context_.queue, caches, configs, *wired_.matchmakingDataFactory, *services.routineHost,
        *wired_.analytics, coach.value_or(engine::Sprite()), placeholder.value_or(engine::Sprite()),
        std::move(client_services));
    wired_.clientFactory->SetRuntimeConfig(*services.runtimeConfiguration);
  });

  Try("the ads", [&] {
    if (!context_.queue || !caches.PlayerCache || !caches.InventoryCache || !configs.AdsConfig()) {
      throw std::runtime_error("the queue, player or inventory cache or ads config is missing");
    }
    auto ads = std::make_shared<services::AdsWrapper>(world_, *services.routineHost, *context_.queue,
                                                      *caches.PlayerCache, *caches.InventoryCache,
                                                      *services.runtimeConfiguration, *configs.AdsConfig());
    // As with the mailbox, the wrapper reaches wired_ only after Initialize returns, so a throw
    // leaves the ads slot null.
    ads->Initialize(makers_.adsModuleProject);
    wired_.ads = std::move(ads);
  });
  if (wired_.clientFactory) {
    if (auto requests = wired_.clientFactory->CreateBattleRequestsClient()) {
      // The link goes back from the client to the factory that made it, so it can only be set once
      // the factory is complete. It is a plain pointer into wired_.clientFactory.
      requests->SetClientFactory(&wired_.clientFactory->GameplayClients());
    }
  }
  if (library)
    wired_.audioFactory = std::make_shared<assets::AudioCollectionFactory>(world_, library->BundleAudioAssets());

  Try("the notification banners", [&] {
    framework::View* window = context_.wireframe->Window();
    if (window == nullptr || !caches.BagCache || !caches.QuestsCache || !configs.ItemsConfig() ||
        !context_.localization) {
      throw std::runtime_error("the window, bag or quests cache, item configs or localization is missing");
    }
    // The queue is made before the handler because the handler is given it by dereference. Both
    // are kept in wired_, so the queue is there for as long as the handler is wired.
    wired_.bannerQueue = std::make_shared<social::NotificationBannerQueue>(window->GetGameObject());
    // If the item art step failed, this weak pointer is empty and the name lookup below returns an
    // empty key; the banners are still built.
    std::weak_ptr<assets::ItemAssetsFactory> items = wired_.itemAssetsFactory;
    // Filled by position, so the order must match the declaration of Services. The quests client
    // may be null, since the banners do not require a client factory.
    social::NotificationBannerHandler::Services banner_services{
        wired_.clientFactory ? wired_.clientFactory->CreateQuestsClient() : nullptr,
        *caches.BagCache,
        *caches.QuestsCache,
        [items](const std::string& item_id) {
          const auto factory = items.lock();
          return factory ? factory->GetItemNameKey(item_id) : std::string();
        },
        *configs.ItemsConfig(),
        *context_.localization,
        *wired_.bannerQueue,
        services.startGame.metagameAudioPlayer};
    wired_.bannerHandler = std::make_shared<social::NotificationBannerHandler>(std::move(banner_services));
    wired_.bannerHandler->Setup();
  });

  Try("the currency art", [&] {
    if (!caches.ShopCache || !services.tables.shopGems || !services.tables.shopCoins) {
      throw std::runtime_error("the shop cache or a shop art table is missing");
    }
    wired_.currencyAssetsFactory = std::make_shared<assets::CurrencyAssetsFactory>(
        *caches.ShopCache, services.tables.shopGems, services.tables.shopCoins);
  });

  // Comes after the clients, ads, banners and art factories because it copies their pointers, and
  // before the rating prompt and the match factories, which use the screen factory.
  InitializeScreenFactory();

  if (services.debugMenu && wired_.clientFactory) {
    metagame::ClientFactory& clients = *wired_.clientFactory;
    // Kept in wired_ because the debug menu receives only raw pointers to these two clients.
    wired_.cheatsClient = clients.CreateCheatsClient();
    wired_.debugChampionBadgeClient = clients.CreateChampionBadgeClient();
    services.debugMenu->SetupClients(
        wired_.cheatsClient.get(), dynamic_cast<metagame::ShopClient*>(clients.CreateShopClient().get()), nullptr,
        dynamic_cast<metagame::ChampionBadgeClient*>(wired_.debugChampionBadgeClient.get()));
  }
  // Outside the block above, so the restart callback is available in the debug menu even when the
  // client factory could not be built.
  if (services.debugMenu) services.debugMenu->SetupCallbacks(services.restart);

  Try("the remote actions", [&] { InitializeRemoteActions(); });
  // Has to come before InitializeMatchFactories, which passes wired_.rating on to the match
  // factory.
  Try("the rating prompt", [&] {
    if (wired_.screenFactory && caches.PlayerCache && wired_.analytics)
      wired_.rating = wired_.screenFactory->CreateRating();
  });

  InitializeMatchFactories();
  InitializeTutorialFlow();

  if (services.tables.shaderWarmer) {
    // The flow is never null here: InitializeTutorialFlow puts in a NullTutorialFlow when the real
    // one cannot be built.
    if (wired_.tutorialFlow->ShouldWarmUpOnboardingShaders()) {
      services.tables.shaderWarmer->PrepareOnboardingGameplay(world_);
    } else {
      services.tables.shaderWarmer->PrepareDefault(world_);
    }
  }
  context_.wireframe->DismissLoading(kStartingRequester, nullptr);

  // A player who has not finished the tutorial gets no replay player at this point, and nothing is
  // handed to the request handler.
  if (caches.TutorialCache && caches.TutorialCache->HasFinishedTutorial() && makers_.createReplayPlayer) {
    Try("the replay player", [&] {
      wired_.replayPlayer = makers_.createReplayPlayer(context_, wired_);
      if (wired_.replayPlayer && services.externalRequestHandler) {
        services.externalRequestHandler->CurrentReplayRequestHandler()->SetReplayHandler(wired_.replayPlayer);
      }
    });
  }
  // The maker receives the whole of wired_, so it runs after the match factories are in place. If
  // it throws or returns null, RejoinMatch falls back to the hub.
  if (makers_.createRejoinProcess) {
    Try("the rejoin process", [&] { wired_.rejoinProcess = makers_.createRejoinProcess(context_, wired_); });
  }

  if (wired_.notifications) {
    wired_.notifications->AskForPermission();
    Try("the notification schedule", [&] { wired_.notifications->Initialize(); });
  }

  std::weak_ptr<bool> alive = alive_;
  // The continuation may run inside this call, when no consent is needed, or much later from the
  // popup's button. Anything that must be ready before the first screen therefore has to be wired
  // above this line.
  HandleGDPRFlowIfNeeded([this, alive] {
    if (!alive.expired()) ContinueInitialization();
  });
}

// Loads the skin bundles that are already cached and follows the downloads of the others. Does
// nothing if there is no skin table or if the library is null or another implementation, since
// dynamic_cast gives null in both of the latter cases.
void GameWiring::InitializeSkinBundles() {
  // Only the concrete library keeps a download cache and reports downloads.
  auto* library = dynamic_cast<assets::AssetBundleLibrary*>(context_.services->assetBundleLibrary.get());
  if (library == nullptr || !context_.services->references.skinAssets) return;
  // Kept as a member because the download callback below searches the list long after this method
  // has returned.
  skin_bundles_ = context_.services->references.skinAssets->GetSkinsBundleName();
  library->LoadCachedBundles(skin_bundles_);
  std::weak_ptr<bool> alive = alive_;
  using Seconds = std::chrono::duration<double>;
  // Converts fractional seconds to whole milliseconds, cutting off the remainder: 1.5 s becomes
  // 1500 ms, and 0.0019 s becomes 1 ms.
  const auto milliseconds = [](Seconds duration) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration);
  };
  subscriptions_.push_back(library->AssetBundleDownloaded.Subscribe(
      [this, alive, milliseconds](const std::string& name, const std::string& url, int64_t status, uint64_t bytes,
                                  float progress, Seconds duration, bool background) {
        // Analytics is looked up when the event arrives, not when subscribing, because the slot is
        // empty if its step failed and is emptied again by Destroy.
        if (!alive.expired() && wired_.analytics) {
          wired_.analytics->AssetBundleDownloaded(name, url, status, bytes, progress, milliseconds(duration),
                                                  background);
        }
      }));
  subscriptions_.push_back(library->AssetBundleDownloaded.Subscribe(
      [this, alive, library](const std::string& name, const std::string&, int64_t, uint64_t, float, Seconds, bool) {
        if (alive.expired()) return;
        // The event is not limited to skins, so the name is checked against the list and other
        // bundles are left alone.
        if (std::find(skin_bundles_.begin(), skin_bundles_.end(), name) != skin_bundles_.end()) {
          // The call is made for the load itself; the wrapper it delivers is not used here, hence
          // the empty callback.
          library->LoadAssetBundle(name, [](assets::AssetBundleWrapperPtr) {});
        }
      }));
  subscriptions_.push_back(library->AssetBundleDownloadError.Subscribe(
      [this, alive, milliseconds](const std::string& name, const std::string& url, int64_t status, uint64_t bytes,
                                  float progress, Seconds duration, bool background, const std::exception& error) {
        if (!alive.expired() && wired_.analytics) {
          wired_.analytics->AssetBundleDownloadError(name, url, status, bytes, progress, milliseconds(duration),
                                                     background, &error);
        }
      }));
}

// Collects what the screens need into one dependency struct and builds the screen factory from it.
// The pool and the view builders are set up outside Try, so they are there even if the factory
// fails; the match factories take the pool too.
void GameWiring::InitializeScreenFactory() {
  ClientServices& services = *context_.services;
  wired_.presentRequestPool = std::make_shared<main_hub::MainHubPresentRequestPool>();
  // The screens' templates are built by their libraries' builders, named in the view bundle.
  main_hub::RegisterViewBuilders(world_);
  match_flow::RegisterViewBuilders(world_);
  front_end::RegisterViewBuilders(world_);
  economy::RegisterViewBuilders(world_);
  shop::RegisterViewBuilders(world_);
  team::RegisterViewBuilders(world_);
  tournaments::RegisterViewBuilders(world_);
  progression::RegisterViewBuilders(world_);
  social::RegisterViewBuilders(world_);
  onboarding::RegisterViewBuilders(world_);
  screens::RegisterViewBuilders(world_);
  Try("the screen factory", [&] {
    // Only these three are required. Other wired_ pointers copied below may be null when their
    // stage was left out, and the factory then receives the null.
    if (!services.assetBundleLibrary || !services.startGame.basicViewControllerFactory || !wired_.analytics) {
      throw std::runtime_error("the library, the basic screen factory or the analytics is missing");
    }
    screens::ViewControllerFactoryDependencies d;
    d.restartAction = services.restart;
    d.factoryBuilder = services.factoryBuilder;
    d.debugMenu = services.debugMenu;
    d.scenePool = services.scenePool;
    d.coroutineWrapper = services.routineHost;
    d.externalRequestHandler = services.externalRequestHandler;
    d.bundleLibrary = services.assetBundleLibrary;
    d.bundleViewPrefabs = services.assetBundleLibrary->BundleViewTemplates();
    d.audioFactory = wired_.audioFactory;
    d.basicFactory = services.startGame.basicViewControllerFactory;
    d.wireframe = context_.wireframe;
    d.overlayMessageDisplayer = context_.overlayDisplayer;
    d.connectionUiHandler = context_.connectionUIHandler;
    d.cacheCollection = context_.caches;
    d.configCollection = context_.configs;
    d.metagameClient = context_.connection;
    d.clientFactory = wired_.clientFactory;
    d.itemAssetsFactory = wired_.itemAssetsFactory;
    d.viewAssetsFactory = wired_.viewAssetsFactory;
    d.tourAssetsFactory = wired_.tourAssetsFactory;
    d.gameplayMatchDataFactory = wired_.matchmakingDataFactory;
    d.itemAttributeFactory = wired_.itemAttributeFactory;
    d.seasonAssetsFactory = services.tables.seasons;
    d.championBadgeAssetsFactory = services.references.championBadgeAssets;
    d.currencyAssetsFactory = wired_.currencyAssetsFactory;
    d.analytics = wired_.analytics;
    d.ads = wired_.ads;
    d.bagFactory = services.tables.bags;
    d.itemAssetsRepository = services.itemAssetRepository;
    d.tourAssetsCollection = services.references.tourAssets;
    d.cardRarityAssetsCollection = services.tables.cardRarity;
    d.shopCoinsFactory = services.tables.shopCoins;
    d.shopGemsFactory = services.tables.shopGems;
    d.shopBagsFactory = services.tables.shopBags;
    d.gemsPromotionFactory = services.tables.gemsPromotion;
    d.clock = context_.serverClock;
    d.mainHubPresentRequester = wired_.presentRequestPool;
    d.bannerHandler = wired_.bannerHandler;
    d.emojiAssetsFactory = wired_.emojiAssetsFactory;
    d.emojiAssetsCollection = wired_.emojiAssets;
    d.metagameAudioPlayer = services.startGame.metagameAudioPlayer;
    d.preferences = context_.preferences;
    d.mailbox = wired_.mailbox;
    d.arenaSharedAssetsFactory = services.tables.arenaShared;
    d.assetBundleLibrary = services.assetBundleLibrary;
    d.configuration = services.runtimeConfiguration;
    d.ratingMaker = &services::RatingWrapper::Make;
    if (makers_.createReplayPlayback) {
      // The factory may outlive the wiring (a screen holding it): a playback asked for after that is none.
      std::weak_ptr<bool> alive = alive_;
      d.replayPlaybackMaker = [this, alive](std::shared_ptr<front_end::IMatchFactory> matchFactory,
                                            std::shared_ptr<front_end::ILocalClientServerFactory> localClientServer,
                                            std::shared_ptr<server::rooms::ISimulationFactory> simulation) {
        if (alive.expired()) return std::shared_ptr<social::IReplayPlayback>();
        // context_ and wired_ are passed by the lambda when a playback is requested, so the maker
        // sees their state at that time and not at the time the factory was built.
        return makers_.createReplayPlayback(context_, wired_, std::move(matchFactory), std::move(localClientServer),
                                            std::move(simulation));
      };
    }
    if (makers_.createReplayPlayer) {
      // A new player each time the home tab asks, over the wiring of that moment; none once the wiring is gone.
      std::weak_ptr<bool> alive = alive_;
      d.replayPlayerMaker = [this, alive] {
        if (alive.expired()) return std::shared_ptr<services::IReplayPlayer>();
        return makers_.createReplayPlayer(context_, wired_);
      };
    }
    wired_.screenFactory = std::make_shared<screens::ViewControllerFactory>(world_, std::move(d));
  });
  // The factory takes the handler, so the handler learns of the factory afterwards.
  if (wired_.bannerHandler) wired_.bannerHandler->SetViewControllerFactory(wired_.screenFactory.get());
}

// A supplied maker takes full precedence over the built-in path, even if it returns null. Without
// a maker, all five pieces tested below are needed, otherwise there are no remote actions and
// nothing is logged.
void GameWiring::InitializeRemoteActions() {
  if (makers_.createRemoteActions) {
    wired_.remoteActions = makers_.createRemoteActions(context_, wired_);
  } else if (wired_.clientFactory && wired_.analytics && context_.caches.PlayerCache &&
             context_.caches.PiggyBankCache && context_.caches.ShopCache) {
    wired_.remoteActions = MakeRemoteActions(
        world_, wired_.analytics, wired_.clientFactory->CreateContextualOffersClient(), context_.caches.PiggyBankCache,
        context_.caches.ShopCache, context_.caches.PlayerCache->PlayerId(),
        std::make_shared<const core::RCConfig>(
            context_.services->runtimeConfiguration->RemoteConfig()->OrvoRemoteActions()));
  }
  // The actions are already in wired_ at this point, so if Initialize throws, Destroy still
  // disposes of them.
  if (wired_.remoteActions) wired_.remoteActions->Initialize();
}

// Builds a chain in which later factories take earlier ones: the local match factory needs the
// match, client-server and bot factories, and the tutorial steps need the practice and local match
// factories. With no builder all the slots stay null, and InitializeTutorialFlow then installs the
// empty flow.
void GameWiring::InitializeMatchFactories() {
  const std::shared_ptr<front_end::IFactoryBuilder>& builder = context_.services->factoryBuilder;
  if (!builder) return;
  const metagame::CacheCollection& caches = context_.caches;
  const metagame::ConfigCollection& configs = context_.configs;
  ClientServices& services = *context_.services;
  // One Try covers the whole chain, so a throw in the middle keeps what was built before it and
  // skips the rest. As the tutorial steps come last, any failure here means there are no
  // tutorials.
  Try("the match factories", [&] {
    wired_.simulationFactory = builder->CreateSimulationFactory(configs);
    wired_.localClientServerFactory = builder->CreateLocalClientServerFactory(configs);
    wired_.botFactory = builder->CreateBotFactory();
    wired_.matchFactory = builder->CreateMatchFactory(
        wired_.screenFactory, context_.wireframe, configs, caches, wired_.clientFactory, nullptr,
        context_.connectionUIHandler, wired_.itemAssetsFactory, wired_.itemAttributeFactory, wired_.analytics,
        wired_.rating, wired_.presentRequestPool, wired_.emojiAssetsFactory, services.tables.arenaShared);
    wired_.localMatchFactory = builder->CreateLocalMatchFactory(
        wired_.matchFactory, wired_.localClientServerFactory, wired_.botFactory, wired_.screenFactory, configs, caches,
        wired_.clientFactory, context_.wireframe, wired_.analytics, services.runtimeConfiguration);
    wired_.practiceFactory = builder->CreatePracticeFactory(wired_.matchFactory, configs, caches, wired_.clientFactory);
    wired_.tutorialStepFactory = builder->CreateTutorialStepsFactory(
        caches, wired_.practiceFactory, wired_.localMatchFactory, wired_.matchmakingDataFactory, nullptr, nullptr,
        wired_.screenFactory, wired_.itemAttributeFactory, context_.connection, wired_.clientFactory, configs,
        wired_.presentRequestPool, wired_.emojiAssetsFactory, wired_.emojiAssets, services.tables.arenaShared,
        wired_.itemAssetsFactory, context_.wireframe, wired_.analytics, context_.connectionUIHandler);
  });
}

// Guarantees that wired_.tutorialFlow is non-null afterwards, which the shader warm-up and
// ContinueInitialization rely on when they call it without a test.
void GameWiring::InitializeTutorialFlow() {
  Try("the tutorial flow", [&] {
    if (context_.caches.TutorialCache && wired_.tutorialStepFactory) {
      wired_.tutorialFlow =
          std::make_shared<onboarding::TutorialFlow>(*context_.caches.TutorialCache, *wired_.tutorialStepFactory);
    }
  });
  // Without its steps no tutorial can run: the continuation goes on past it.
  if (!wired_.tutorialFlow) {
    core::Logger::LogWarning("InitializeGame has no tutorial steps: the tutorials are left out");
    wired_.tutorialFlow = std::make_shared<onboarding::NullTutorialFlow>();
  }
}

// Runs the action exactly where consent allows: at once if none has to be asked for or the popup
// cannot be built, otherwise from the confirm button. While the popup waits for that press,
// start-up goes no further.
void GameWiring::HandleGDPRFlowIfNeeded(std::function<void()> action) {
  // A supplied hook replaces the GDPRHelper check. Granting has its own hook further down, so a
  // caller that replaces one will usually want to replace both.
  const bool ask =
      makers_.shouldAskForConsent ? makers_.shouldAskForConsent() : services::GDPRHelper::ShouldAskForConsent(world_);
  std::shared_ptr<social::GDPRPopupViewController> popup;
  if (ask && wired_.screenFactory) {
    Try("the consent popup", [&] { popup = wired_.screenFactory->CreateGDPRPopupViewController(); });
  }
  if (!popup) {
    if (ask) core::Logger::LogError("The consent popup cannot be built: start-up goes on without it");
    action();
    return;
  }
  // Held as a member so that Destroy can remove a popup that is still waiting for an answer.
  consent_popup_ = popup;
  std::weak_ptr<bool> alive = alive_;
  // The button's callback belongs to the popup, so a strong pointer inside it could make the popup
  // keep itself alive.
  std::weak_ptr<social::GDPRPopupViewController> weak = popup;
  // Shared rather than captured as a plain bool, so that copies of the callback see the same flag.
  auto accepted = std::make_shared<bool>(false);
  popup->SetupSingleButton(
      GenericPopupFactory::CreatePopupStyle<framework::ErrorPopupStyle>(Text(kConsentTitleKey), Text(kConsentTextKey)),
      GenericPopupFactory::CreateConfirmButton(
          Text(kConsentButtonKey),
          [this, alive, weak, accepted, action = std::move(action)] {
            // One press settles it: a second tap while the popup leaves runs nothing.
            if (alive.expired() || *accepted) return;
            *accepted = true;
            if (auto shown = weak.lock()) {
              shown->DismissViewController();
              shown->Destroy();
            }
            consent_popup_.reset();
            // Consent is granted before the action runs, so the rest of start-up begins with it in
            // place.
            if (makers_.grantConsent) {
              makers_.grantConsent();
            } else {
              services::GDPRHelper::GrantConsent(world_);
            }
            action();
          },
          GenericPopupButtonStyle::kBlue, assets::ButtonSoundType::kConfirm),
      GenericPopupFactory::CreateNullButton());
  // The popup is presented over the current screen if there is one. During start-up there may be
  // none yet, and then it goes directly on the window.
  const framework::ViewControllerPtr current = context_.wireframe->CurrentViewController();
  if (current) {
    current->PresentViewController(popup);
  } else {
    context_.wireframe->ShowOnWindow(*popup);
  }
}

// The order of the branches is the priority. For example, a player with both an unfinished match
// and a pending replay rejoins the match, and a player due for onboarding gets that before either.
void GameWiring::ContinueInitialization() {
  // Tested in addition to alive_, because after an explicit Destroy the object can still exist,
  // with alive_ unexpired but wired_ already emptied.
  if (destroyed_) return;
  services::IReplayRequestHandler* replays =
      context_.services->externalRequestHandler
          ? context_.services->externalRequestHandler->CurrentReplayRequestHandler().get()
          : nullptr;
  if (wired_.tutorialFlow->TriggerOnboardingFlow()) {
    wired_.tutorialFlow->Start();
  } else if (*context_.rejoinInfo) {
    RejoinMatch();
  } else if (replays != nullptr && replays->HasPendingReplay()) {
    // The loading view is taken away so that the replay can be seen, and put back under the same
    // requester when the replay ends, to cover the building of the hub.
    context_.wireframe->DismissLoading(kMainMenuOrRejoinRequester, nullptr);
    std::weak_ptr<bool> alive = alive_;
    replays->PlayPendingReplay([this, alive] {
      if (alive.expired()) return;
      context_.wireframe->PresentLoadingView(kMainMenuOrRejoinRequester);
      GotoMenu();
    });
  } else if (wired_.tutorialFlow->TriggerExtraFeatureTutorialFlow()) {
    wired_.tutorialFlow->Start();
  } else {
    GotoMenu();
  }
  if (wired_.analytics) wired_.analytics->UpdateLoadingState(false);
}

// Hands the unfinished match to the rejoin process along with one callback for success and one for
// a connection error. On success the stored info is cleared and the loading view dismissed; on
// error the player lands in the main hub with a message.
void GameWiring::RejoinMatch() {
  if (destroyed_ || !*context_.rejoinInfo) return;
  std::weak_ptr<bool> alive = alive_;
  // The message is shown after GotoMenu, once the hub has been handed to the wireframe. The two
  // strings the process supplies are not used.
  auto connection_error = [this, alive](const std::string&, const std::string&) {
    if (alive.expired()) return;
    context_.wireframe->PresentLoadingView(kMainMenuRequester);
    GotoMenu();
    context_.wireframe->ShowMessage(Text(kConnectionErrorKey), nullptr);
  };
  if (!wired_.rejoinProcess) {
    // Nothing can put the player back into the match: the hub, as after a failed rejoin.
    core::Logger::LogError("No rejoin process: the unfinished match is left");
    // Cleared so that the abandoned match no longer counts as one to rejoin.
    context_.rejoinInfo->reset();
    connection_error("", "");
    return;
  }
  // Copied out of the optional because the success callback empties it.
  const metagame::RejoinMatchInfo info = **context_.rejoinInfo;
  wired_.rejoinProcess->RejoinProcess(
      info,
      [this, alive] {
        if (alive.expired()) return;
        context_.rejoinInfo->reset();
        context_.wireframe->DismissLoading(kMainMenuOrRejoinRequester, nullptr);
      },
      std::move(connection_error));
}

// Starts the menu music and presents the hub. A missing screen factory, a throw and a null result
// all leave hub empty and end in the same fallback.
void GameWiring::GotoMenu() {
  if (const auto& audio = context_.services->startGame.metagameAudioPlayer) {
    audio->SetMusicState(assets::MetagameAudioCollection::MusicState::kMainMenu);
    audio->PlayMusic();
  }
  std::shared_ptr<framework::ViewController> hub;
  if (wired_.screenFactory) Try("the main hub", [&] { hub = wired_.screenFactory->CreateMainHubViewController(); });
  if (!hub) {
    // No hub to show: the loading view must not stay up over nothing.
    core::Logger::LogError("The main hub cannot be built");
    // GotoMenu is reached under either requester: the connection error path uses the main menu
    // one, start-up and the end of a replay the other. Both are dismissed since it is not known
    // here which one is showing.
    context_.wireframe->DismissLoading(kMainMenuRequester, nullptr);
    context_.wireframe->DismissLoading(kMainMenuOrRejoinRequester, nullptr);
    return;
  }
  context_.wireframe->PresentViewController(std::move(hub), nullptr);
}

// Can be called repeatedly: the slot is emptied after Dispose, so a second call finds nothing to
// do.
void GameWiring::DisposeRemoteActions() {
  if (wired_.remoteActions) wired_.remoteActions->Dispose();
  wired_.remoteActions.reset();
}

// Can run at any stage, even before InitializeGame, which is why each slot is tested first. Users
// of other services are shut down while those services still exist: the tutorial flow, remote
// actions and banners go before the client factory, and wired_ is emptied last.
void GameWiring::Destroy() {
  if (destroyed_) return;
  // Set before the teardown, so a call that comes back in from one of the objects being destroyed
  // returns at once.
  destroyed_ = true;
  // Dropped first, as the callbacks behind them read wired_ and skin_bundles_.
  subscriptions_.clear();
  if (consent_popup_) {
    consent_popup_->Destroy();
    consent_popup_.reset();
  }
  if (wired_.tutorialFlow) wired_.tutorialFlow->Destroy();
  // The replay player the login set up, or the one a main menu of this login put in its place (a new player's
  // first hub does, with no player of the login's own): either holds this login's screens, so neither outlives it.
  if (context_.services->externalRequestHandler) {
    if (const auto replays = context_.services->externalRequestHandler->CurrentReplayRequestHandler()) {
      replays->SetReplayHandler(nullptr);
    }
  }
  DisposeRemoteActions();
  if (wired_.bannerHandler) {
    // The handler was given the screen factory as a raw pointer, so that pointer is cleared before
    // wired_ releases the factory.
    wired_.bannerHandler->SetViewControllerFactory(nullptr);
    wired_.bannerHandler->Dispose();
  }
  if (wired_.mailbox) wired_.mailbox->Dispose();
  if (wired_.clientFactory) wired_.clientFactory->Dispose();
  // Later objects hold earlier ones: they go first.
  wired_ = WiredServices{};
}

}  // namespace startup
