/*
 * Chains the asynchronous loads that bring a tour's arena up before the onboarding goes on.
 * OnInitialize picks the tour and requests its bundles, OnBundlesLoaded hands the arena to the
 * scene pool, and OnArenaLoaded activates the scene, swaps the replay handler and schedules
 * completion. Each callback holds a copy of the shared alive flag and checks it before touching
 * the step. CompleteTutorialStep comes last on each path, so nothing here uses the step once it
 * has completed.
 */
#include "ui/screens/onboarding/setup_scene_tutorial_step.h"

#include <vector>

#include "core/logging/logger.h"

namespace onboarding {

SetupSceneTutorialStep::SetupSceneTutorialStep(services::ExternalRequestHandler& externalRequestHandler,
                                               metagame::ConfigCollection configCollection,
                                               const assets::TourAssetsCollection& tourAssets,
                                               core::CoroutineWrapper coroutineWrapper, ArenaScenePool& scenePool,
                                               assets::IAssetBundleLibrary& assetBundleLibrary,
                                               framework::ISceneWireframe& sceneWireframe,
                                               const core::IRuntimeConfiguration& runtimeConfiguration)
    : _assetBundleLibrary(assetBundleLibrary),
      _configCollection(std::move(configCollection)),
      _coroutineWrapper(coroutineWrapper),
      _externalRequestHandler(externalRequestHandler),
      _scenePool(scenePool),
      _tourAssets(tourAssets),
      _sceneWireframe(sceneWireframe),
      _runtimeConfiguration(runtimeConfiguration) {
  // Held as the step's dependencies list it; no part of the set-up reads it yet.
  (void)_runtimeConfiguration;
}

SetupSceneTutorialStep::~SetupSceneTutorialStep() { *alive_ = false; }

std::optional<std::string> SetupSceneTutorialStep::TourId() const {
  const auto& tours = _configCollection.ToursConfig();
  // The config can be null as well as empty; both mean no tour, and front() is reached only on a
  // non-empty list.
  if (!tours || tours->GetTours().empty()) return std::nullopt;
  return tours->GetTours().front().TourId();
}

void SetupSceneTutorialStep::OnInitialize() {
  // Read here and not in the constructor, where a derived TourId override would not be reached
  // yet.
  const std::optional<std::string> tourId = TourId();
  if (!tourId) {
    // Start-up always has a tour; without one the onboarding goes on in the scene that is active.
    core::Logger::LogError(kNoTourLog);
    CompleteTutorialStep();
    return;
  }
  std::vector<std::string> bundles = _tourAssets.GetSceneAssetBundleById(*tourId);
  if (bundles.empty()) {
    core::Logger::LogInfo(kMissingSceneLog);
    CompleteTutorialStep();
    return;
  }
  // The id is copied into the callback because tourId is a local, gone by the time a later answer
  // arrives.
  _assetBundleLibrary.LoadAssetBundles(
      std::move(bundles), [this, alive = alive_, id = *tourId](std::vector<assets::AssetBundleWrapperPtr>) {
        if (*alive) OnBundlesLoaded(id);
      });
}

void SetupSceneTutorialStep::OnBundlesLoaded(const std::string& tourId) {
  std::shared_ptr<const assets::ArenaSceneCollection> arena = _tourAssets.GetArenaAssetsById(tourId);
  if (!arena) {
    core::Logger::LogInfo(kMissingSceneLog);
    CompleteTutorialStep();
    return;
  }
  // The callback shares ownership of the arena, so the reference given to OnArenaLoaded stays
  // valid however long the pool takes.
  _scenePool.Load(arena, [this, alive = alive_, arena] {
    if (*alive) OnArenaLoaded(*arena);
  });
}

void SetupSceneTutorialStep::OnArenaLoaded(const assets::ArenaSceneCollection& arena) {
  try {
    _sceneWireframe.SetActiveScene(arena.ActiveSceneName());
  } catch (const assets::NoMatchingSceneError& error) {
    // An arena authored without an active scene leaves the active scene as it is.
    core::Logger::LogWarning("The tutorial arena has no active scene: {error}", std::string(error.what()));
  }
  _externalRequestHandler.SetReplayRequestHandler(std::make_shared<services::NullReplayRequestHandler>());
  // Even with a zero delay, completion goes through the coroutine host and lands in a later frame,
  // not inside the pool's callback.
  _coroutineWrapper.DispatchAsync(
      [this, alive = alive_] {
        if (*alive) CompleteTutorialStep();
      },
      0.0f);
}

}  // namespace onboarding
