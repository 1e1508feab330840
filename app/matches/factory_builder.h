#pragma once

// FactoryBuilder is the client's maker of every match-related factory. The entry object builds one at start-up from
// its long-lived services and its restart action and keeps it across restarts; the game initializer and the screen
// factory ask it for fresh factories. Every operation builds a new object on each call and caches nothing; the value
// bundles are copied (the copies refer to the same configs and caches). The match factory's screens are the given
// screen factory's. Frame-loop only.

#include <functional>
#include <memory>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/scene_pool.h"
#include "assets/debug/i_debug_menu.h"
#include "assets/items/emoji_assets.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/tour_assets_collection.h"
#include "core/async_loader.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/front_end/factory_builder.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/world.h"
#include "services/app_preferences.h"
#include "services/external_request_handler.h"

namespace matches {

class FactoryBuilder final : public front_end::IFactoryBuilder, public std::enable_shared_from_this<FactoryBuilder> {
 public:
  using ArenaScenePool = assets::ScenePool<assets::ArenaSceneType>;

  // The design's twelve services in its order, between the world the factories build in and the texts of the
  // practice and match screens. The tutorial step factory's services (async loader, external requests, tour and
  // emoji assets, preferences, debug menu, scene pool, item assets) may be null: without the external requests,
  // the tour art or the scene pool it builds none.
  // REQUIRES: the world, the configuration, the routine host, the asset-bundle library and the localization are set
  // and outlive every factory built; `restart` may be empty.
  FactoryBuilder(engine::World& world, std::function<void()> restart, std::shared_ptr<core::AsyncLoader> asyncLoader,
                 std::shared_ptr<services::ExternalRequestHandler> externalRequestHandler,
                 std::shared_ptr<core::IRuntimeConfiguration> configuration,
                 std::shared_ptr<const assets::TourAssetsCollection> tourAssetsCollection,
                 std::shared_ptr<core::CoroutineWrapper> routineHost,
                 std::shared_ptr<assets::EmojiAssetsCollection> emojiAssetsCollection,
                 std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary,
                 std::shared_ptr<services::IAppPreferences> preferences, std::shared_ptr<debug::IDebugMenu> debugMenu,
                 std::shared_ptr<ArenaScenePool> scenePool,
                 std::shared_ptr<assets::IItemAssetsRepository> itemAssetsRepository,
                 std::shared_ptr<metagame::IMetagameLocalization> localization);

  // A SoccerMatchFactory over the screen factory and the builder's restart, library, configuration, routine host,
  // texts and a new bot factory; the five art factories are not used. Throws std::invalid_argument without a screen
  // factory.
  std::shared_ptr<front_end::IMatchFactory> CreateMatchFactory(
      std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
      std::shared_ptr<framework::ISceneWireframe> sceneWireframe, const metagame::ConfigCollection& configs,
      const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory,
      std::shared_ptr<assets::AudioFactory> audioFactory,
      std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler,
      std::shared_ptr<assets::ItemAssetsFactory> itemAssetsFactory,
      std::shared_ptr<assets::ItemAttributeFactory> itemAttributeFactory,
      std::shared_ptr<telemetry::IAnalytics> analytics, std::shared_ptr<services::IRating> rating,
      std::shared_ptr<main_hub::IMainHubPresentRequester> mainHubPresentRequester,
      std::shared_ptr<assets::EmojiAssetsFactory> emojiAssetsFactory,
      std::shared_ptr<assets::ArenaSharedAssetsFactory> arenaSharedAssetsFactory) override;
  std::shared_ptr<IBotFactory> CreateBotFactory() override;
  std::shared_ptr<front_end::ILocalClientServerFactory> CreateLocalClientServerFactory(
      const metagame::ConfigCollection& configs) override;
  // With a new tutorial client of `clientFactory` and the world's preferences.
  std::shared_ptr<front_end::IPracticeFactory> CreatePracticeFactory(
      std::shared_ptr<front_end::IMatchFactory> matchFactory, const metagame::ConfigCollection& configs,
      const metagame::CacheCollection& caches, std::shared_ptr<metagame::ClientFactory> clientFactory) override;
  // The runtime configuration is the one passed in.
  std::shared_ptr<front_end::ILocalMatchFactory> CreateLocalMatchFactory(
      std::shared_ptr<front_end::IMatchFactory> matchFactory,
      std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory,
      std::shared_ptr<IBotFactory> botFactory, std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
      const metagame::ConfigCollection& configs, const metagame::CacheCollection& caches,
      std::shared_ptr<metagame::ClientFactory> clientFactory,
      std::shared_ptr<framework::ISceneWireframe> sceneWireframe, std::shared_ptr<telemetry::IAnalytics> analytics,
      std::shared_ptr<const core::IRuntimeConfiguration> configuration) override;
  std::shared_ptr<server::rooms::ISimulationFactory> CreateSimulationFactory(
      const metagame::ConfigCollection& configs) override;
  // A TutorialStepFactory over the arguments and the builder's services, its tutorial hub and champion-badge step
  // over the screen factory (no tutorial variant of the hub: the regular one stands in). Without an audio player,
  // the screen factory's. Null, logged, when the tutorial cache, the screen factory, the wireframe, an audio player,
  // the practice factory, or the builder's external-request handler, tour art or scene pool is missing.
  std::shared_ptr<onboarding::ITutorialStepFactory> CreateTutorialStepsFactory(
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
      std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler) override;

 private:
  // Fixed after construction.
  engine::World& world_;
  const std::function<void()> restart_;
  const std::shared_ptr<core::AsyncLoader> async_loader_;
  const std::shared_ptr<services::ExternalRequestHandler> external_request_handler_;
  const std::shared_ptr<core::IRuntimeConfiguration> configuration_;
  const std::shared_ptr<const assets::TourAssetsCollection> tour_assets_collection_;
  const std::shared_ptr<core::CoroutineWrapper> routine_host_;
  const std::shared_ptr<assets::EmojiAssetsCollection> emoji_assets_collection_;
  const std::shared_ptr<assets::IAssetBundleLibrary> asset_bundle_library_;
  const std::shared_ptr<services::IAppPreferences> preferences_;
  const std::shared_ptr<debug::IDebugMenu> debug_menu_;
  const std::shared_ptr<ArenaScenePool> scene_pool_;
  const std::shared_ptr<assets::IItemAssetsRepository> item_assets_repository_;
  const std::shared_ptr<metagame::IMetagameLocalization> localization_;
};

}  // namespace matches
