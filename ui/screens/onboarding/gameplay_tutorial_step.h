#pragma once

// GameplayTutorialStep builds, presents and starts a local tutorial match by
// itself. Initializing asks the factory builder for a bot factory, a match
// factory, a local client-server factory and a local match factory, and the
// match builder for the gameplay-startup tutorial's match (a local match
// against the tutorial bot); it presents the match's screen as the root
// screen and starts its game loop. The step completes when the match calls
// its completion (which first dismisses and destroys the screen it is
// given), at once when the builder gives no screen, and right after the
// start when the gameplay-startup tutorial is already done. It completes
// once per initialization: a later completion of the same match reaches
// nothing, nor does one that arrives after the step is gone. It keeps no
// reference to the match. Finishing and destroying it do nothing.
// Frame-loop only.

#include <cstdint>
#include <functional>
#include <memory>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/bundles/scene_pool.h"
#include "core/coroutine_wrapper.h"
#include "match/front_end/factory_builder.h"
#include "match/front_end/match_factory.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/models/tutorial_step.h"
#include "metagame/models/tutorial_utils.h"

namespace assets {
class IAssetBundleLibrary;
class IItemAssetsRepository;
class TourAssetsCollection;
}  // namespace assets

namespace core {
class AsyncLoader;
}  // namespace core

namespace debug {
class IDebugMenu;
}  // namespace debug

namespace services {
class ExternalRequestHandler;
class IAppPreferences;
}  // namespace services

namespace onboarding {

using ArenaScenePoolPtr = std::shared_ptr<assets::ScenePool<assets::ArenaSceneType>>;

// (local match factory, completion taking the match screen, tutorial step, tutorial) -> the match.
using MatchBuilder = std::function<front_end::Match(std::shared_ptr<front_end::ILocalMatchFactory>,
                                                    front_end::TutorialCompleteCallback, int32_t, metagame::Tutorials)>;
// Builds the rating service a match's end offers (over the screen factory's
// two rating popups, the player cache and the analytics); the game's wiring
// supplies it, as the rating service sits above the screens.
using RatingServiceBuilder = std::function<std::shared_ptr<services::IRating>()>;

class GameplayTutorialStep final : public metagame::TutorialStep {
 public:
  static constexpr const char* kNoScreenLog = "match.ViewController is null. Skipping this tutorial step...";

  // Only stores them. REQUIRES: factoryBuilder, cacheCollection.TutorialCache
  // and sceneWireframe are not null.
  GameplayTutorialStep(
      std::shared_ptr<front_end::IFactoryBuilder> factoryBuilder, metagame::CacheCollection cacheCollection,
      std::shared_ptr<core::AsyncLoader> asyncLoader,
      std::shared_ptr<services::ExternalRequestHandler> externalRequestHandler,
      std::shared_ptr<assets::AudioFactory> audioFactory,
      std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory,
      std::shared_ptr<assets::ItemAttributeFactory> itemAttributeFactory,
      std::shared_ptr<core::IMetagameClient> metagameClient, std::shared_ptr<metagame::ClientFactory> clientFactory,
      metagame::ConfigCollection configCollection, std::shared_ptr<const assets::TourAssetsCollection> tourAssets,
      std::shared_ptr<const core::IRuntimeConfiguration> runtimeConfiguration, core::CoroutineWrapper coroutineWrapper,
      std::shared_ptr<main_hub::IMainHubPresentRequester> mainHubPresentPool,
      std::shared_ptr<assets::EmojiAssetsFactory> emojiAssetsFactory,
      std::shared_ptr<assets::EmojiAssetsCollection> emojiAssetsCollection,
      std::shared_ptr<assets::ArenaSharedAssetsFactory> arenaSharedAssetsFactory,
      std::shared_ptr<assets::ItemAssetsFactory> itemAssetsFactory,
      std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary,
      std::shared_ptr<framework::ISceneWireframe> sceneWireframe, std::function<void()> restartAction,
      std::shared_ptr<telemetry::IAnalytics> analytics, MatchBuilder matchBuilder,
      std::shared_ptr<services::IAppPreferences> preferences,
      std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler, ArenaScenePoolPtr scenePool,
      std::shared_ptr<debug::IDebugMenu> debugMenu, std::shared_ptr<assets::IItemAssetsRepository> itemAssetsRepository,
      RatingServiceBuilder ratingServiceBuilder = nullptr);
  ~GameplayTutorialStep() override;
  // The match's completion calls back into this object.
  GameplayTutorialStep(const GameplayTutorialStep&) = delete;
  GameplayTutorialStep& operator=(const GameplayTutorialStep&) = delete;

 protected:
  void OnInitialize() override;

 private:
  // Raises Finished unless this initialization already did.
  void CompleteOnce();

  // Fixed after construction, in the declared order of the design.
  const std::shared_ptr<telemetry::IAnalytics> _analytics;
  const std::shared_ptr<assets::ArenaSharedAssetsFactory> _arenaSharedAssetsFactory;
  const std::shared_ptr<assets::IAssetBundleLibrary> _assetBundleLibrary;
  const std::shared_ptr<core::AsyncLoader> _asyncLoader;
  const std::shared_ptr<assets::AudioFactory> _audioFactory;
  const metagame::CacheCollection _cacheCollection;
  const std::shared_ptr<core::IMetagameClient> _metagameClient;
  const std::shared_ptr<metagame::ClientFactory> _clientFactory;
  const metagame::ConfigCollection _configCollection;
  const std::shared_ptr<shared::IConnectionUIHandler> _connectionUIHandler;
  const core::CoroutineWrapper _coroutineWrapper;
  const std::shared_ptr<debug::IDebugMenu> _debugMenu;
  const std::shared_ptr<assets::EmojiAssetsCollection> _emojiAssetsCollection;
  const std::shared_ptr<assets::EmojiAssetsFactory> _emojiAssetsFactory;
  const std::shared_ptr<services::ExternalRequestHandler> _externalRequestHandler;
  const std::shared_ptr<front_end::IFactoryBuilder> _factoryBuilder;
  const std::shared_ptr<assets::ItemAssetsFactory> _itemAssetsFactory;
  const std::shared_ptr<assets::IItemAssetsRepository> _itemAssetsRepository;
  const std::shared_ptr<assets::ItemAttributeFactory> _itemAttributeFactory;
  const std::shared_ptr<main_hub::IMainHubPresentRequester> _mainHubPresentPool;
  const MatchBuilder _matchBuilder;
  const std::shared_ptr<services::IAppPreferences> _preferences;
  const std::function<void()> _restartAction;
  const std::shared_ptr<const core::IRuntimeConfiguration> _runtimeConfiguration;
  const ArenaScenePoolPtr _scenePool;
  const std::shared_ptr<const assets::TourAssetsCollection> _tourAssets;
  const std::shared_ptr<screens::ViewControllerFactory> _viewControllerFactory;
  const std::shared_ptr<framework::ISceneWireframe> _sceneWireframe;
  const RatingServiceBuilder _ratingServiceBuilder;

  // Frame-loop state: bumped by each initialization, so only the latest one's completion counts.
  std::shared_ptr<int32_t> run_ = std::make_shared<int32_t>(0);
  bool completed_ = false;
};

}  // namespace onboarding
