#include "app/matches/factory_builder.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "app/matches/bot_factory.h"
#include "app/matches/local_client_server_factory.h"
#include "app/matches/local_match_factory.h"
#include "app/matches/practice_factory.h"
#include "app/matches/soccer_match_factory.h"
#include "core/logging/logger.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "server/rooms/simulation_factory.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/progression/events_view_controller.h"

namespace matches {

namespace {

// The match factory's screens: the screen factory's own.
class ScreenFactoryMatchScreens final : public IMatchFactoryScreens {
 public:
  explicit ScreenFactoryMatchScreens(std::shared_ptr<screens::ViewControllerFactory> factory)
      : factory_(std::move(factory)) {}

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
  // The screen factory has no friendly end screen yet: the tour's shows the result.
  std::shared_ptr<EndScreen> CreateFriendsMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient> gameplayClient,
      const gameplay_data::FriendMatchConfiguration&) override {
    return factory_->CreateMatchEndViewController(std::move(gameplayClient));
  }
  std::shared_ptr<social::EndReplayMatchViewController> CreateReplayMatchEndViewController(
      ProfilePtr playerProfile, ProfilePtr opponentProfile,
      std::shared_ptr<networking::IGameplayClient> gameplayClient) override {
    return factory_->CreateReplayMatchEndViewController(std::move(playerProfile), std::move(opponentProfile),
                                                        std::move(gameplayClient));
  }
  std::shared_ptr<framework::ViewController> CreateMainHubViewController(bool eventsTab) override {
    std::shared_ptr<main_hub::MainHubViewController> hub = factory_->CreateGameMainHubViewController();
    if (eventsTab) {
      if (main_hub::TabBarItemViewControllerPtr events = hub->FindViewController<progression::EventsViewController>()) {
        hub->SetInitialViewController(events);
      } else {
        core::Logger::LogWarning("The main hub has no events tab: it opens on its home tab");
      }
    }
    return hub;
  }
  void SetMusicState(assets::MetagameAudioCollection::MusicState state) override {
    if (const auto& player = factory_->MetagameAudioPlayer()) player->SetMusicState(state);
  }
  void SetMusicVolume(float volume) override {
    if (const auto& player = factory_->MetagameAudioPlayer()) player->SetMusicVolume(volume);
  }

 private:
  const std::shared_ptr<screens::ViewControllerFactory> factory_;
};

}  // namespace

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
  assert(configuration_ && routine_host_ && asset_bundle_library_ && localization_);
}

std::shared_ptr<front_end::IMatchFactory> FactoryBuilder::CreateMatchFactory(
    std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
    std::shared_ptr<framework::ISceneWireframe> sceneWireframe, const metagame::ConfigCollection& configs,
    const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory,
    std::shared_ptr<assets::AudioFactory>, std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler,
    std::shared_ptr<assets::ItemAssetsFactory>, std::shared_ptr<assets::ItemAttributeFactory>,
    std::shared_ptr<telemetry::IAnalytics> analytics, std::shared_ptr<services::IRating> rating,
    std::shared_ptr<main_hub::IMainHubPresentRequester> mainHubPresentRequester,
    std::shared_ptr<assets::EmojiAssetsFactory>, std::shared_ptr<assets::ArenaSharedAssetsFactory>) {
  if (!viewControllerFactory) throw std::invalid_argument("CreateMatchFactory needs the screen factory: none given");
  return SoccerMatchFactory::Create(SoccerMatchFactoryDependencies{
      world_, restart_, asset_bundle_library_, std::move(sceneWireframe), configuration_, configs, caches,
      std::move(clientFactory), std::move(connectionUIHandler), std::move(analytics), std::move(rating),
      std::move(mainHubPresentRequester), routine_host_,
      std::make_shared<ScreenFactoryMatchScreens>(std::move(viewControllerFactory)), CreateBotFactory(), localization_,
      nullptr, nullptr});
}

std::shared_ptr<IBotFactory> FactoryBuilder::CreateBotFactory() { return std::make_shared<BotFactory>(); }

std::shared_ptr<front_end::ILocalClientServerFactory> FactoryBuilder::CreateLocalClientServerFactory(
    const metagame::ConfigCollection& configs) {
  return std::make_shared<LocalClientServerFactory>(*routine_host_, configs);
}

std::shared_ptr<front_end::IPracticeFactory> FactoryBuilder::CreatePracticeFactory(
    std::shared_ptr<front_end::IMatchFactory> matchFactory, const metagame::ConfigCollection& configs,
    const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory) {
  auto matchmakingData = std::make_shared<match_descriptors::MatchmakingDataFactory>(
      configs.ItemsConfig(), configs.BotsConfig(), configs.MatchesConfig());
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
  return std::make_shared<LocalMatchFactory>(
      std::move(matchFactory), std::move(localClientServerFactory), configs.ItemsConfig(), caches.InventoryCache,
      caches.PlayerCache, std::move(viewControllerFactory), std::move(clientFactory), std::move(botFactory),
      std::move(sceneWireframe), std::move(analytics), restart_, std::move(configuration));
}

std::shared_ptr<server::rooms::ISimulationFactory> FactoryBuilder::CreateSimulationFactory(
    const metagame::ConfigCollection&) {
  return std::make_shared<server::rooms::SoccerSimulationFactory>(world_);
}

std::shared_ptr<onboarding::ITutorialStepFactory> FactoryBuilder::CreateTutorialStepsFactory(
    const metagame::CacheCollection&, std::shared_ptr<front_end::IPracticeFactory>,
    std::shared_ptr<front_end::ILocalMatchFactory>, std::shared_ptr<match_descriptors::MatchmakingDataFactory>,
    std::shared_ptr<assets::MetagameAudioPlayer>, std::shared_ptr<assets::AudioFactory>,
    std::shared_ptr<screens::ViewControllerFactory>, std::shared_ptr<assets::ItemAttributeFactory>,
    std::shared_ptr<core::IMetagameClient>, std::shared_ptr<metagame::ClientFactory>, const metagame::ConfigCollection&,
    std::shared_ptr<main_hub::MainHubPresentRequestPool>, std::shared_ptr<assets::EmojiAssetsFactory>,
    std::shared_ptr<assets::EmojiAssetsCollection>, std::shared_ptr<assets::ArenaSharedAssetsFactory>,
    std::shared_ptr<assets::ItemAssetsFactory>, std::shared_ptr<framework::ISceneWireframe>,
    std::shared_ptr<telemetry::IAnalytics>, std::shared_ptr<shared::IConnectionUIHandler>) {
  return nullptr;
}

}  // namespace matches
