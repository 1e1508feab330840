/*
 * Each start of the step gets a number from a shared counter, and that number decides which match
 * completion may finish it. The completion handed to the match builder carries its own number and
 * a weak reference to the counter, so it can outlive the step or a restart and still do no harm.
 * OnInitialize runs straight through: factories, match, screen, game loop. All paths to finishing
 * meet in CompleteOnce, whose flag is reset at the next start.
 */
#include "ui/screens/onboarding/gameplay_tutorial_step.h"

#include <cassert>

#include "core/logging/logger.h"
#include "metagame/caches/tutorial_cache.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller.h"

namespace onboarding {

GameplayTutorialStep::GameplayTutorialStep(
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
    RatingServiceBuilder ratingServiceBuilder)
    : _analytics(std::move(analytics)),
      _arenaSharedAssetsFactory(std::move(arenaSharedAssetsFactory)),
      _assetBundleLibrary(std::move(assetBundleLibrary)),
      _asyncLoader(std::move(asyncLoader)),
      _audioFactory(std::move(audioFactory)),
      _cacheCollection(std::move(cacheCollection)),
      _metagameClient(std::move(metagameClient)),
      _clientFactory(std::move(clientFactory)),
      _configCollection(std::move(configCollection)),
      _connectionUIHandler(std::move(connectionUIHandler)),
      _coroutineWrapper(coroutineWrapper),
      _debugMenu(std::move(debugMenu)),
      _emojiAssetsCollection(std::move(emojiAssetsCollection)),
      _emojiAssetsFactory(std::move(emojiAssetsFactory)),
      _externalRequestHandler(std::move(externalRequestHandler)),
      _factoryBuilder(std::move(factoryBuilder)),
      _itemAssetsFactory(std::move(itemAssetsFactory)),
      _itemAssetsRepository(std::move(itemAssetsRepository)),
      _itemAttributeFactory(std::move(itemAttributeFactory)),
      _mainHubPresentPool(std::move(mainHubPresentPool)),
      _matchBuilder(std::move(matchBuilder)),
      _preferences(std::move(preferences)),
      _restartAction(std::move(restartAction)),
      _runtimeConfiguration(std::move(runtimeConfiguration)),
      _scenePool(std::move(scenePool)),
      _tourAssets(std::move(tourAssets)),
      _viewControllerFactory(std::move(viewControllerFactory)),
      _sceneWireframe(std::move(sceneWireframe)),
      _ratingServiceBuilder(std::move(ratingServiceBuilder)) {
  // Tests the members because the parameters have been moved from by now. OnInitialize
  // dereferences all three without a check of its own.
  assert(_factoryBuilder && _cacheCollection.TutorialCache && _sceneWireframe);
}

// Releases run_, whose only lasting owner is this object, so a completion that arrives later finds
// the counter gone.
GameplayTutorialStep::~GameplayTutorialStep() = default;

void GameplayTutorialStep::OnInitialize() {
  // Reset before anything below can complete, since a flag left over from an earlier start would
  // swallow this start's completion.
  completed_ = false;
  // A copy of the new number, not a view of the counter: the first start keeps 1 even after a
  // second one has moved the counter to 2.
  const int32_t run = ++*run_;

  // Calling an empty std::function throws, hence the test; without a builder the match factory is
  // given a null rating.
  const std::shared_ptr<services::IRating> rating = _ratingServiceBuilder ? _ratingServiceBuilder() : nullptr;
  std::shared_ptr<matches::IBotFactory> botFactory = _factoryBuilder->CreateBotFactory();
  // The members are passed as copies, so a later initialization can build a fresh set of factories
  // from them.
  std::shared_ptr<front_end::IMatchFactory> matchFactory = _factoryBuilder->CreateMatchFactory(
      _viewControllerFactory, _sceneWireframe, _configCollection, _cacheCollection, _clientFactory, _audioFactory,
      _connectionUIHandler, _itemAssetsFactory, _itemAttributeFactory, _analytics, rating, _mainHubPresentPool,
      _emojiAssetsFactory, _arenaSharedAssetsFactory);
  std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory =
      _factoryBuilder->CreateLocalClientServerFactory(_configCollection);
  // Comes last because it takes over the three factories made above; those locals are empty
  // afterwards.
  std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory = _factoryBuilder->CreateLocalMatchFactory(
      std::move(matchFactory), std::move(localClientServerFactory), std::move(botFactory), _viewControllerFactory,
      _configCollection, _cacheCollection, _clientFactory, _sceneWireframe, _analytics, _runtimeConfiguration);

  metagame::TutorialCache& tutorials = *_cacheCollection.TutorialCache;
  const int32_t tutorialStep = tutorials.GetLastStepIndex(metagame::TutorialUtils::kGameplayStartupTutorialId);
  // Weak, so that a completion kept by the match does not keep the counter alive after the step.
  std::weak_ptr<int32_t> current = run_;
  // Without a match builder the result is an empty match, which takes the same path as a builder
  // that gives no screen.
  front_end::Match match = _matchBuilder ? _matchBuilder(
                                               std::move(localMatchFactory),
                                               [this, current, run](std::shared_ptr<framework::ViewController> screen) {
                                                 // Done before the run check, so a completion from an
                                                 // earlier start, or one after the step is gone,
                                                 // still takes down the screen it brings.
                                                 if (screen) {
                                                   screen->Dismiss();
                                                   screen->Destroy();
                                                 }
                                                 // The raw `this` may dangle here, so nothing of the
                                                 // step is touched until the lock shows that the
                                                 // counter, and with it the step, still exists.
                                                 const std::shared_ptr<int32_t> latest = current.lock();
                                                 // After a second start the counter is 2, so the
                                                 // first match's completion compares 2 with its own 1
                                                 // and stops here.
                                                 if (latest && *latest == run) CompleteOnce();
                                               },
                                               tutorialStep, metagame::Tutorials::GameplayStartupTutorial)
                                         : front_end::Match{};

  // Decided by the screen alone: a match with a game loop but no screen is skipped and its loop is
  // not started.
  if (!match.ViewController) {
    core::Logger::LogInfo(kNoScreenLog);
    CompleteOnce();
    return;
  }
  _sceneWireframe->PresentViewController(match.ViewController, nullptr);
  // Without a game loop the screen stays up and the step waits for the match's completion, even if
  // the tutorial is already done.
  if (const std::shared_ptr<match_loop::IGameLoop>& loop = match.MatchObjects.GameLoop) {
    loop->Start();
    // The match keeps running; a player who already passed it is not held by it.
    if (tutorials.IsTutorialDone(metagame::TutorialUtils::kGameplayStartupTutorialId)) CompleteOnce();
  }
}

// The flag is set before finishing is announced, so a completion raised from within that call
// returns at once, and a restart from within it keeps its freshly cleared flag.
void GameplayTutorialStep::CompleteOnce() {
  if (completed_) return;
  completed_ = true;
  CompleteTutorialStep();
}

}  // namespace onboarding
