#pragma once

// TutorialStepFactory decides, from the player's tutorial progress, which
// steps the onboarding flow runs at this start of the game, and builds them
// in order with the actions hung around each. The onboarding part: the hub
// step once the onboarding is finished, else by the current tutorial the
// gameplay onboarding (four steps), the onboarding from the metagame (two),
// from the coach match (one) or from the wrap-up (one, also for a tutorial
// the factory does not know, which is logged); then the champion-badge step
// unless that tutorial is done. Each CreateTutorialFlow reads the caches
// once and builds new steps and actions; the factory keeps no state of its
// own. Frame-loop only.
//
// The steps and actions refer to the services held here (the wireframe, the
// audio player, the tutorial screens, the scene pool and what the scene
// steps load with), so the factory has to outlive the steps it built.

#include <functional>
#include <memory>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/scene_pool.h"
#include "assets/items/tour_assets_collection.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "match/front_end/factory_builder.h"
#include "match/front_end/match_factory.h"
#include "match/front_end/soccer_onboarding_tutorial_step_bridge.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/clients/tutorial_client.h"
#include "metagame/models/tutorial_step.h"
#include "platform/engine/world.h"
#include "services/external_request_handler.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/screens/onboarding/setup_scene_tutorial_step.h"
#include "ui/screens/onboarding/tutorial_flow.h"
#include "ui/screens/onboarding/tutorial_screen_factory.h"

namespace core {
class AsyncLoader;
}  // namespace core

namespace debug {
class IDebugMenu;
}  // namespace debug

namespace assets {
class IItemAssetsRepository;
}  // namespace assets

namespace services {
class IAppPreferences;
}  // namespace services

namespace matches {

// What the champion-badge step is built over: the scene wireframe, the
// view-controller factory, the metagame audio player, read-only views of the
// champion-badge and tutorial caches, and a new tutorial client (null when
// the factory has no client factory).
struct ChampionBadgeStepParts {
  std::shared_ptr<framework::ISceneWireframe> sceneWireframe;
  std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory;
  std::shared_ptr<assets::MetagameAudioCollection::Player> audioPlayer;
  std::shared_ptr<metagame::IChampionBadgeCacheReadonly> championBadgeCache;
  std::shared_ptr<metagame::ITutorialCacheReadonly> tutorialCache;
  std::shared_ptr<metagame::ITutorialClient> tutorialClient;
};
// Builds the champion-badge tutorial step. Empty: the step stands in as an
// EmptyStep, logged.
using ChampionBadgeStepMaker = std::function<std::shared_ptr<metagame::TutorialStep>(const ChampionBadgeStepParts&)>;

struct TutorialStepFactoryDependencies {
  // In the factory builder's order; those the steps do not use are kept only.
  std::shared_ptr<front_end::IFactoryBuilder> factoryBuilder;
  metagame::CacheCollection cacheCollection;
  std::shared_ptr<front_end::IPracticeFactory> practiceFactory;
  std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory;
  std::shared_ptr<match_descriptors::MatchmakingDataFactory> matchmakingDataFactory;
  std::shared_ptr<assets::MetagameAudioCollection::Player> metagameAudioPlayer;
  std::shared_ptr<core::AsyncLoader> asyncLoader;
  std::shared_ptr<services::ExternalRequestHandler> externalRequestHandler;
  std::shared_ptr<assets::AudioFactory> audioFactory;
  std::shared_ptr<screens::ViewControllerFactory> viewControllerFactory;
  std::shared_ptr<assets::ItemAttributeFactory> itemAttributeFactory;
  std::shared_ptr<core::IMetagameClient> metagameClient;
  std::shared_ptr<metagame::ClientFactory> clientFactory;
  metagame::ConfigCollection configCollection;
  std::shared_ptr<const assets::TourAssetsCollection> tourAssets;
  std::shared_ptr<const core::IRuntimeConfiguration> runtimeConfiguration;
  core::CoroutineWrapper routineHost;
  std::shared_ptr<onboarding::ArenaScenePool> scenePool;
  std::shared_ptr<main_hub::MainHubPresentRequestPool> mainHubPresentRequestPool;
  std::shared_ptr<assets::EmojiAssetsFactory> emojiAssetsFactory;
  std::shared_ptr<assets::EmojiAssetsCollection> emojiAssetsCollection;
  std::shared_ptr<assets::ArenaSharedAssetsFactory> arenaSharedAssetsFactory;
  std::shared_ptr<assets::ItemAssetsFactory> itemAssetsFactory;
  std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary;
  std::shared_ptr<framework::ISceneWireframe> sceneWireframe;
  std::function<void()> restartAction;
  std::shared_ptr<telemetry::IAnalytics> analytics;
  std::shared_ptr<services::IAppPreferences> preferences;
  std::shared_ptr<shared::IConnectionUIHandler> connectionUIHandler;
  std::shared_ptr<debug::IDebugMenu> debugMenu;
  std::shared_ptr<assets::IItemAssetsRepository> itemAssetsRepository;

  // What the hub actions and the champion-badge step need besides: the world
  // whose root scene the hub actions activate, the screens they present (the
  // view-controller factory gives no tutorial hub), and the badge step's maker.
  engine::World* world = nullptr;
  std::shared_ptr<onboarding::ITutorialScreenFactory> tutorialScreens;
  ChampionBadgeStepMaker championBadgeStep;
};

class TutorialStepFactory final : public onboarding::ITutorialStepFactory {
 public:
  static constexpr const char* kUnknownTutorialLog =
      "The current tutorial {tutorial} is none the onboarding knows: the wrap-up steps follow";
  static constexpr const char* kNoChampionBadgeStepLog = "No champion-badge step can be built: an empty step stands in";

  // REQUIRES: cacheCollection.TutorialCache, sceneWireframe,
  // metagameAudioPlayer, world and tutorialScreens are set; the scene steps
  // also need externalRequestHandler, tourAssets, runtimeConfiguration,
  // scenePool and assetBundleLibrary, the match creator practiceFactory.
  explicit TutorialStepFactory(TutorialStepFactoryDependencies dependencies) : d_(std::move(dependencies)) {}

  // Never a null step.
  std::vector<std::shared_ptr<metagame::TutorialStep>> CreateTutorialFlow() override;

  // The onboarding match of the gameplay onboarding: the practice factory's
  // onboarding match for `tutorial` at step GetLastStepIndex + 1, whose
  // tutorial-complete callback runs `completion` (when set) and ignores the
  // screen it is given.
  front_end::Match CreateMatch(metagame::Tutorials tutorial, std::function<void()> completion);

 private:
  using Steps = std::vector<std::shared_ptr<metagame::TutorialStep>>;
  using ActionPtr = metagame::TutorialStep::Action;

  front_end::SoccerOnboardingTutorialStepBridge::MatchCreator MatchCreator() const;
  Steps DiroriRoderuOnboarding();
  Steps ExtraFeaturesOnboarding();
  Steps BuildSoccerGameplayOnboarding();
  Steps BuildOnboardingFromMetagame();
  Steps BuildOnboardingFromCoachMatch();
  Steps BuildOnboardingFromWrapUp();
  Steps GoToMainHubStep();
  Steps BuildChampionBadgeTutorial();

  std::shared_ptr<metagame::TutorialStep> SetupSceneTutorialStep(bool forceDefaultSize);
  std::shared_ptr<metagame::TutorialStep> ChampionBadge();

  ActionPtr CleanUpAndDisplayLoading();
  ActionPtr DismissLoading();
  ActionPtr StopAudio();
  ActionPtr GoToTutorialMainScreen(std::function<void()> completion);
  ActionPtr GoToMainScreen(std::function<void()> completion);

  // Fixed after construction.
  const TutorialStepFactoryDependencies d_;
};

}  // namespace matches
