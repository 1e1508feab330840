#pragma once

// The scene steps load and activate the arena the onboarding plays in.
// SetupSceneTutorialStep takes the first tour of the tours config,
// SetupReducedSceneTutorialStep the reduced tour "Onboarding". Initializing
// loads the tour's scene bundles, then its arena scenes through the scene
// pool, makes the arena's active scene the active one, silences replay
// links (a NullReplayRequestHandler until a screen installs the real one)
// and completes one frame later. A tour without scene bundles, and a tours
// config without any tour, are logged and complete at once. The step shows
// no loading view of its own, finishing and destroying it do nothing, and a
// load under way goes on after the step is gone (its answers then reach
// nothing). Frame-loop only.

#include <memory>
#include <optional>
#include <string>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/scene_pool.h"
#include "assets/items/tour_assets_collection.h"
#include "core/config/runtime_configuration.h"
#include "core/coroutine_wrapper.h"
#include "metagame/caches/config_collection.h"
#include "metagame/models/tutorial_step.h"
#include "services/external_request_handler.h"
#include "ui/framework/scene_wireframe.h"

namespace onboarding {

using ArenaScenePool = assets::ScenePool<assets::ArenaSceneType>;

class SetupSceneTutorialStep : public metagame::TutorialStep {
 public:
  static constexpr const char* kMissingSceneLog = "Tutorial Scene is missing! Skipping this tutorial step...";
  static constexpr const char* kNoTourLog = "The tours config has no tour! Skipping this tutorial step...";

  // REQUIRES: every reference outlives the step.
  SetupSceneTutorialStep(services::ExternalRequestHandler& externalRequestHandler,
                         metagame::ConfigCollection configCollection, const assets::TourAssetsCollection& tourAssets,
                         core::CoroutineWrapper coroutineWrapper, ArenaScenePool& scenePool,
                         assets::IAssetBundleLibrary& assetBundleLibrary, framework::ISceneWireframe& sceneWireframe,
                         const core::IRuntimeConfiguration& runtimeConfiguration);
  ~SetupSceneTutorialStep() override;
  // The loads' answers call back into this object.
  SetupSceneTutorialStep(const SetupSceneTutorialStep&) = delete;
  SetupSceneTutorialStep& operator=(const SetupSceneTutorialStep&) = delete;

 protected:
  void OnInitialize() override;
  // The tour to load; none when the tours config has no tour.
  virtual std::optional<std::string> TourId() const;

 private:
  void OnBundlesLoaded(const std::string& tourId);
  void OnArenaLoaded(const assets::ArenaSceneCollection& arena);

  // Fixed after construction.
  assets::IAssetBundleLibrary& _assetBundleLibrary;
  const metagame::ConfigCollection _configCollection;
  core::CoroutineWrapper _coroutineWrapper;
  services::ExternalRequestHandler& _externalRequestHandler;
  ArenaScenePool& _scenePool;
  const assets::TourAssetsCollection& _tourAssets;
  framework::ISceneWireframe& _sceneWireframe;
  const core::IRuntimeConfiguration& _runtimeConfiguration;
  // Cleared by the destructor, so answers that arrive later do nothing.
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class SetupReducedSceneTutorialStep final : public SetupSceneTutorialStep {
 public:
  static constexpr const char* kReducedTourId = "Onboarding";

  using SetupSceneTutorialStep::SetupSceneTutorialStep;

 protected:
  std::optional<std::string> TourId() const override { return kReducedTourId; }
};

}  // namespace onboarding
