/*
 * Joins the services kept since construction with the arguments of each call and hands both to a
 * newly made factory. Three adapters in the unnamed namespace narrow the one screen factory to the
 * screen interfaces that the match factory, the tutorial actions and the champion-badge step ask
 * for, and each shares ownership of it. Missing parts are treated differently by operation: the
 * match factory throws without a screen factory, while the tutorial step factory logs the first
 * missing part and returns null. Practice, local-match and tutorial factories take other factories
 * as arguments, so the caller makes those first.
 */
#include "app/matches/factory_builder.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "app/matches/bot_factory.h"
#include "app/matches/local_client_server_factory.h"
#include "app/matches/local_match_factory.h"
#include "app/matches/practice_factory.h"
#include "app/matches/soccer_match_factory.h"
#include "app/matches/tutorial_step_factory.h"
#include "core/logging/logger.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "server/rooms/simulation_factory.h"
#include "ui/screens/factory/factory_storyboard_screens.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/onboarding/champion_badge_tutorial_step.h"
#include "ui/screens/onboarding/tutorial_overlay_view_controller.h"
#include "ui/screens/onboarding/tutorial_screen_factory.h"
#include "ui/screens/progression/champion_badge_popup_view_controller.h"
#include "ui/screens/progression/events_view_controller.h"

namespace matches {

namespace {

// The match factory's screens: the screen factory's own.
class ScreenFactoryMatchScreens final : public IMatchFactoryScreens {
 public:
  // The members below use factory_ without a null check, so the pointer must be set;
  // CreateMatchFactory rejects a null one before it gets here.
  explicit ScreenFactoryMatchScreens(std::shared_ptr<screens::ViewControllerFactory> factory)
      : factory_(std::move(factory)) {}

  // The screen factory itself serves as the match screens. The caller gets a plain reference,
  // which stays good only while this adapter or another owner keeps the screen factory alive.
  front_end::IMatchViewControllerFactory& MatchScreens() override { return *factory_; }
  std::shared_ptr<EndScreen> CreateMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient> gameplayClient) override {
    return factory_->CreateMatchEndViewController(std::move(gameplayClient));
  }
  std::shared_ptr<EndScreen> CreateTournamentMatchEndViewController(
      std::shared_ptr<const metagame::PlayerTournament> tournament,
      std::shared_ptr<networking::IGameplayClient> gameplayClient) override {
    return factory_->CreateTournamentMatchEndViewController(tournament, std::move(gameplayClient));
  }
  std::shared_ptr<EndScreen> CreateFriendsMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient> gameplayClient,
      const gameplay_data::FriendMatchConfiguration& configuration) override {
    return factory_->CreateFriendsMatchEndViewController(std::move(gameplayClient), configuration);
  }
  std::shared_ptr<social::EndReplayMatchViewController> CreateReplayMatchEndViewController(
      ProfilePtr playerProfile, ProfilePtr opponentProfile,
      std::shared_ptr<networking::IGameplayClient> gameplayClient) override {
    return factory_->CreateReplayMatchEndViewController(std::move(playerProfile), std::move(opponentProfile),
                                                        std::move(gameplayClient));
  }
  // Builds a new hub on each call. The starting tab is chosen before the hub is returned, so the
  // caller receives it ready to present and needs no knowledge of tabs.
  std::shared_ptr<framework::ViewController> CreateMainHubViewController(bool eventsTab) override {
    std::shared_ptr<main_hub::MainHubViewController> hub = factory_->CreateGameMainHubViewController();
    if (eventsTab) {
      // The search is by controller type and may find nothing. The hub is then returned with its
      // starting tab untouched, so a missing events tab costs a warning and not the whole return
      // to the hub.
      if (main_hub::TabBarItemViewControllerPtr events = hub->FindViewController<progression::EventsViewController>()) {
        hub->SetInitialViewController(events);
      } else {
        core::Logger::LogWarning("The main hub has no events tab: it opens on its home tab");
      }
    }
    return hub;
  }
  void SetMusicState(assets::MetagameAudioCollection::MusicState state) override {
    // The player is optional: without one the request is dropped, and it is not repeated if a
    // player appears later.
    if (const auto& player = factory_->MetagameAudioPlayer()) player->SetMusicState(state);
  }
  void SetMusicVolume(float volume) override {
    if (const auto& player = factory_->MetagameAudioPlayer()) player->SetMusicVolume(volume);
  }

 private:
  // Shared, so the screen factory lives at least as long as the adapter, whose methods may be
  // called long after CreateMatchFactory has returned.
  const std::shared_ptr<screens::ViewControllerFactory> factory_;
};

// The placeholder takes the name of the missing part, written with its article: a null scene pool
// ends the message with "without the scene pool".
constexpr const char* kNoTutorialStepsLog = "CreateTutorialStepsFactory: no tutorial steps without {missing}";

// What the tutorial actions present: the screen factory's hubs.
class ScreenFactoryTutorialScreens final : public onboarding::ITutorialScreenFactory {
 public:
  explicit ScreenFactoryTutorialScreens(std::shared_ptr<screens::ViewControllerFactory> factory)
      : factory_(std::move(factory)) {}

  // Asks for the hub through CreateMainHubViewController, whereas the other two adapters use
  // CreateGameMainHubViewController; keep the two calls apart when changing either.
  std::shared_ptr<framework::ViewController> CreateMainHubViewController() override {
    return factory_->CreateMainHubViewController();
  }
  // The completion callback is attached before the hub is handed out, so the hub cannot finish
  // while it has no callback. The result is returned as the general view-controller type, which
  // leaves the caller no way to set the callback through it.
  std::shared_ptr<framework::ViewController> CreateTutorialMainHubViewController(
      std::function<void()> complete) override {
    const std::shared_ptr<onboarding::TutorialMainHubViewController> hub =
        factory_->CreateTutorialMainHubViewController();
    hub->SetCompleteCallback(std::move(complete));
    return hub;
  }
  std::shared_ptr<onboarding::CharacterSelectTutorialViewController> CreateCharacterSelectTutorialViewController()
      override {
    return factory_->CreateCharacterSelectTutorialViewController();
  }

 private:
  const std::shared_ptr<screens::ViewControllerFactory> factory_;
};

// What the champion-badge step presents: the screen factory's storyboard screens, game hub and tutorial overlay, and
// the progression library's badge popup.
class ScreenFactoryChampionBadgeScreens final
    : public screens::FactoryStoryboardScreens<onboarding::IChampionBadgeTutorialScreens> {
 public:
  // The base class is initialised before factory_, so it gets a copy and the member takes the
  // moved pointer. Moving into the base would leave factory_ empty and break the hub and overlay
  // calls below.
  explicit ScreenFactoryChampionBadgeScreens(std::shared_ptr<screens::ViewControllerFactory> factory)
      : FactoryStoryboardScreens(factory), factory_(std::move(factory)) {}

  // Null when the hub cannot be built: the step then waits for the rest of the login.
  std::shared_ptr<main_hub::MainHubViewController> CreateMainHubViewController() override {
    // Only exceptions derived from std::exception become a logged error and a null hub; anything
    // else passes on to the caller.
    try {
      return factory_->CreateGameMainHubViewController();
    } catch (const std::exception& error) {
      core::Logger::LogError("The champion-badge tutorial has no main hub: {error}", std::string(error.what()));
      return nullptr;
    }
  }
  std::shared_ptr<onboarding::TutorialOverlayViewController> CreateTutorialOverlayViewController() override {
    return factory_->CreateTutorialOverlayViewController();
  }
  // Recognises the popup by its interface, so another implementation of that interface counts as
  // well. The wallet setter below needs the concrete progression class.
  bool IsChampionBadgePopup(const framework::IViewController& screen) override {
    return dynamic_cast<const main_hub::IChampionBadgePopupViewController*>(&screen) != nullptr;
  }
  void SetChampionBadgePopupWalletVisibility(framework::IViewController& screen, bool visible) override {
    // A screen of another type is left as it is, so the call needs no earlier IsChampionBadgePopup
    // test. A popup that only implements the interface also ends up here unchanged.
    if (auto* popup = dynamic_cast<progression::ChampionBadgePopupViewController*>(&screen)) {
      popup->SetWalletVisibility(visible);
    }
  }

 private:
  // A second hold on the pointer the base class was given, for the calls this class makes itself.
  const std::shared_ptr<screens::ViewControllerFactory> factory_;
};

// The champion-badge step over the screen factory; null (an empty step stands in) without a tutorial client or a
// badge cache. The maker keeps the screens the step refers to.
ChampionBadgeStepMaker ChampionBadgeStep(std::shared_ptr<screens::ViewControllerFactory> factory,
                                         std::shared_ptr<metagame::IMetagameLocalization> texts) {
  // The screens adapter is made once, together with the maker, and serves every step the maker
  // builds. Steps receive it and the texts by reference, so the maker, or a copy of it that shares
  // these pointers, must outlive them.
  return [screens = std::make_shared<ScreenFactoryChampionBadgeScreens>(std::move(factory)),
          texts = std::move(texts)](const ChampionBadgeStepParts& parts) -> std::shared_ptr<metagame::TutorialStep> {
    // These four are dereferenced or handed over below, so each must be set, the tutorial cache
    // and the wireframe included. The audio player is not among them because it travels as a raw
    // pointer that may be null.
    if (!parts.tutorialClient || !parts.championBadgeCache || !parts.tutorialCache || !parts.sceneWireframe) {
      return nullptr;
    }
    // Only the tutorial client is passed as a shared pointer. The wireframe, screens, caches and
    // texts go as references and the audio player as a raw pointer, none of which keeps its object
    // alive, so their owners must stay for the life of the step.
    return std::make_shared<onboarding::ChampionBadgeTutorialStep>(*parts.sceneWireframe, *screens,
                                                                   parts.audioPlayer.get(), *parts.championBadgeCache,
                                                                   *parts.tutorialCache, parts.tutorialClient, *texts);
  };
}

}  // namespace

// Each service is taken by value and moved into its member, so the builder shares ownership of it.
// The world is the exception: it is kept as a reference, and its owner must outlast the builder.
FactoryBuilder::FactoryBuilder(engine::World& world, std::function<void()> restart,
                               std::shared_ptr<core::AsyncLoader> asyncLoader,
                               std::shared_ptr<services::ExternalRequestHandler> externalRequestHandler,
                               std::shared_ptr<core::IRuntimeConfiguration> configuration,
                               std::shared_ptr<const assets::TourAssetsCollection> tourAssetsCollection,
                               std::shared_ptr<core::CoroutineWrapper> routineHost,
                               std::shared_ptr<assets::EmojiAssetsCollection> emojiAssetsCollection,
                               std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary,
                               std::shared_ptr<services::IAppPreferences> preferences,
                               std::shared_ptr<debug::IDebugMenu> debugMenu, std::shared_ptr<ArenaScenePool> scenePool,
                               std::shared_ptr<assets::IItemAssetsRepository> itemAssetsRepository,
                               std::shared_ptr<metagame::IMetagameLocalization> localization)
    : world_(world),
      restart_(std::move(restart)),
      async_loader_(std::move(asyncLoader)),
      external_request_handler_(std::move(externalRequestHandler)),
      configuration_(std::move(configuration)),
      tour_assets_collection_(std::move(tourAssetsCollection)),
      routine_host_(std::move(routineHost)),
      emoji_assets_collection_(std::move(emojiAssetsCollection)),
      asset_bundle_library_(std::move(assetBundleLibrary)),
      preferences_(std::move(preferences)),
      debug_menu_(std::move(debugMenu)),
      scene_pool_(std::move(scenePool)),
      item_assets_repository_(std::move(itemAssetsRepository)),
      localization_(std::move(localization)) {
  // Tests the members, since the parameters of the same services were emptied by the moves above.
  // With NDEBUG defined the assert disappears and the caller alone answers for these four.
  assert(configuration_ && routine_host_ && asset_bundle_library_ && localization_);
}

// Of the arguments, only the screen factory is checked; the others go into the dependencies as
// they came. The configs and caches are copied, so the caller's bundles need not outlive the call.
std::shared_ptr<front_end::IMatchFactory> FactoryBuilder::CreateMatchFactory(
    std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
    std::shared_ptr<framework::ISceneWireframe> sceneWireframe, const metagame::ConfigCollection& configs,
    const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory,
    std::shared_ptr<assets::AudioFactory>, std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler,
    std::shared_ptr<assets::ItemAssetsFactory>, std::shared_ptr<assets::ItemAttributeFactory>,
    std::shared_ptr<telemetry::IAnalytics> analytics, std::shared_ptr<services::IRating> rating,
    std::shared_ptr<main_hub::IMainHubPresentRequester> mainHubPresentRequester,
    std::shared_ptr<assets::EmojiAssetsFactory>, std::shared_ptr<assets::ArenaSharedAssetsFactory>) {
  // Must come before the adapter is made, which would accept a null pointer and fail only at its
  // first use.
  if (!viewControllerFactory) throw std::invalid_argument("CreateMatchFactory needs the screen factory: none given");
  // Filled by position, so the order here must follow the members of
  // SoccerMatchFactoryDependencies. The restart action and the builder's services are copied, not
  // moved, because later calls need them again. The last two entries are deliberately passed as
  // null.
  return SoccerMatchFactory::Create(SoccerMatchFactoryDependencies{
      world_, restart_, asset_bundle_library_, std::move(sceneWireframe), configuration_, configs, caches,
      std::move(clientFactory), std::move(connectionUIHandler), std::move(analytics), std::move(rating),
      std::move(mainHubPresentRequester), routine_host_,
      std::make_shared<ScreenFactoryMatchScreens>(std::move(viewControllerFactory)), CreateBotFactory(), localization_,
      nullptr, nullptr});
}

// A bot factory depends on nothing the builder holds, so this works whatever services are set.
// CreateMatchFactory calls it too, which gives each match factory a bot factory of its own.
std::shared_ptr<IBotFactory> FactoryBuilder::CreateBotFactory() { return std::make_shared<BotFactory>(); }

std::shared_ptr<front_end::ILocalClientServerFactory> FactoryBuilder::CreateLocalClientServerFactory(
    const metagame::ConfigCollection& configs) {
  // The routine host goes in as a reference and not as a shared pointer, so the caller must keep
  // the host alive for as long as the result is used.
  return std::make_shared<LocalClientServerFactory>(*routine_host_, configs);
}

std::shared_ptr<front_end::IPracticeFactory> FactoryBuilder::CreatePracticeFactory(
    std::shared_ptr<front_end::IMatchFactory> matchFactory, const metagame::ConfigCollection& configs,
    const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory) {
  // Made here for this practice factory alone; it is not the matchmaking data factory that
  // CreateTutorialStepsFactory takes as an argument. Two calls therefore give two separate ones
  // over the same items, bots and matches configs.
  auto matchmakingData = std::make_shared<match_descriptors::MatchmakingDataFactory>(
      configs.ItemsConfig(), configs.BotsConfig(), configs.MatchesConfig());
  // The client factory is dereferenced at once for its tutorial client, so it must not be null.
  // The practice factory receives that client and not the client factory, unlike the local match
  // factory below.
  return std::make_shared<PracticeFactory>(caches.PlayerCache, caches.InventoryCache, caches.TutorialCache,
                                           std::move(matchmakingData), std::move(matchFactory),
                                           clientFactory->CreateTutorialClient(), configs.ItemsConfig(), configuration_,
                                           localization_, world_.GetPreferences());
}

std::shared_ptr<front_end::ILocalMatchFactory> FactoryBuilder::CreateLocalMatchFactory(
    std::shared_ptr<front_end::IMatchFactory> matchFactory,
    std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory,
    std::shared_ptr<IBotFactory> botFactory, std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
    const metagame::ConfigCollection& configs, const metagame::CacheCollection& caches,
    std::shared_ptr<metagame::ClientFactory> clientFactory, std::shared_ptr<framework::ISceneWireframe> sceneWireframe,
    std::shared_ptr<telemetry::IAnalytics> analytics,
    std::shared_ptr<const core::IRuntimeConfiguration> configuration) {
  // The `configuration` argument is used and not the member configuration_, so the caller can run
  // local matches on different settings from the rest. The restart action still comes from the
  // builder, and the items config and the two caches are picked out of the bundles.
  return std::make_shared<LocalMatchFactory>(
      std::move(matchFactory), std::move(localClientServerFactory), configs.ItemsConfig(), caches.InventoryCache,
      caches.PlayerCache, std::move(viewControllerFactory), std::move(clientFactory), std::move(botFactory),
      std::move(sceneWireframe), std::move(analytics), restart_, std::move(configuration));
}

std::shared_ptr<server::rooms::ISimulationFactory> FactoryBuilder::CreateSimulationFactory(
    const metagame::ConfigCollection&) {
  // The simulation needs only the world, so the configs argument is ignored and two calls with
  // different configs give equivalent factories.
  return std::make_shared<server::rooms::SoccerSimulationFactory>(world_);
}

// Works in three stages: settle the audio player, check the required parts, then gather everything
// in one dependency bundle. Arguments outside the check, such as the local match factory or the
// analytics, are passed on even when null.
std::shared_ptr<onboarding::ITutorialStepFactory> FactoryBuilder::CreateTutorialStepsFactory(
    const metagame::CacheCollection& caches, std::shared_ptr<front_end::IPracticeFactory> practiceFactory,
    std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory,
    std::shared_ptr<match_descriptors::MatchmakingDataFactory> matchmakingDataFactory,
    std::shared_ptr<assets::MetagameAudioCollection::Player> metagameAudioPlayer,
    std::shared_ptr<assets::AudioFactory> audioFactory,
    std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
    std::shared_ptr<assets::ItemAttributeFactory> itemAttributeFactory,
    std::shared_ptr<core::IMetagameClient> metagameClient, std::shared_ptr<metagame::ClientFactory> clientFactory,
    const metagame::ConfigCollection& configs,
    std::shared_ptr<main_hub::MainHubPresentRequestPool> mainHubPresentRequestPool,
    std::shared_ptr<assets::EmojiAssetsFactory> emojiAssetsFactory,
    std::shared_ptr<assets::EmojiAssetsCollection> emojiAssetsCollection,
    std::shared_ptr<assets::ArenaSharedAssetsFactory> arenaSharedAssetsFactory,
    std::shared_ptr<assets::ItemAssetsFactory> itemAssetsFactory,
    std::shared_ptr<framework::ISceneWireframe> sceneWireframe, std::shared_ptr<telemetry::IAnalytics> analytics,
    std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler) {
  // The screens play through the same player: it stands in when none is given.
  if (!metagameAudioPlayer && viewControllerFactory) metagameAudioPlayer = viewControllerFactory->MetagameAudioPlayer();
  // The steps bind these as references: without one there is no flow to build, and the login goes on without it.
  const char* missing = !caches.TutorialCache        ? "the tutorial cache"
                        : !viewControllerFactory     ? "the screen factory"
                        : !sceneWireframe            ? "the scene wireframe"
                        : !metagameAudioPlayer       ? "the metagame audio player"
                        : !practiceFactory           ? "the practice factory"
                        : !external_request_handler_ ? "the external-request handler"
                        : !tour_assets_collection_   ? "the tour art"
                        : !scene_pool_               ? "the scene pool"
                                                     : nullptr;
  if (missing != nullptr) {
    core::Logger::LogError(kNoTutorialStepsLog, std::string(missing));
    // Callers must test for null here, unlike with CreateMatchFactory, which throws.
    return nullptr;
  }
  // The screen factory is copied and not moved, because the bundle below uses it twice more: as a
  // member and for the champion-badge step.
  auto screens = std::make_shared<ScreenFactoryTutorialScreens>(viewControllerFactory);
  // Designated initialisers must keep the declaration order of the struct's members.
  // weak_from_this().lock() gives null when no shared_ptr owns the builder, where
  // shared_from_this() would throw. An emoji collection passed as an argument wins over the
  // builder's own, which steps in only when the argument is null. The routine host, by reference,
  // and the world, by address, were established by the constructor's preconditions and are not in
  // the check above.
  return std::make_shared<TutorialStepFactory>(TutorialStepFactoryDependencies{
      .factoryBuilder = weak_from_this().lock(),
      .cacheCollection = caches,
      .practiceFactory = std::move(practiceFactory),
      .localMatchFactory = std::move(localMatchFactory),
      .matchmakingDataFactory = std::move(matchmakingDataFactory),
      .metagameAudioPlayer = std::move(metagameAudioPlayer),
      .asyncLoader = async_loader_,
      .externalRequestHandler = external_request_handler_,
      .audioFactory = std::move(audioFactory),
      .viewControllerFactory = viewControllerFactory,
      .itemAttributeFactory = std::move(itemAttributeFactory),
      .metagameClient = std::move(metagameClient),
      .clientFactory = std::move(clientFactory),
      .configCollection = configs,
      .tourAssets = tour_assets_collection_,
      .runtimeConfiguration = configuration_,
      .routineHost = *routine_host_,
      .scenePool = scene_pool_,
      .mainHubPresentRequestPool = std::move(mainHubPresentRequestPool),
      .emojiAssetsFactory = std::move(emojiAssetsFactory),
      .emojiAssetsCollection = emojiAssetsCollection ? std::move(emojiAssetsCollection) : emoji_assets_collection_,
      .arenaSharedAssetsFactory = std::move(arenaSharedAssetsFactory),
      .itemAssetsFactory = std::move(itemAssetsFactory),
      .assetBundleLibrary = asset_bundle_library_,
      .sceneWireframe = std::move(sceneWireframe),
      .restartAction = restart_,
      .analytics = std::move(analytics),
      .preferences = preferences_,
      .connectionUIHandler = std::move(connectionUIHandler),
      .debugMenu = debug_menu_,
      .itemAssetsRepository = item_assets_repository_,
      .world = &world_,
      .tutorialScreens = std::move(screens),
      .championBadgeStep = ChampionBadgeStep(viewControllerFactory, localization_),
  });
}

}  // namespace matches
