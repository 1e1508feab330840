/*
 * Runs a match screen around a game loop: Present resets the arena's look and starts the loop, and
 * Dismiss destroys the loop's object and calls the owner's cleanup. The loop, wireframe,
 * analytics, arena collection and callbacks may each be absent, and the step that needs one is
 * then skipped.
 */
#include "ui/screens/match_flow/gameplay_basic_view_controller.h"

#include <vector>

#include "assets/arenas/arena_scene_collection_extensions.h"
#include "platform/engine/world.h"

namespace match_flow {

GameplayBasicViewController::GameplayBasicViewController(std::shared_ptr<match_loop::IGameLoop> gameLoop,
                                                         framework::ISceneWireframe* sceneWireframe,
                                                         engine::World& world, const std::string& viewTemplate,
                                                         telemetry::IAnalytics* analytics,
                                                         const assets::ArenaSceneCollection* arenaSceneCollection)
    : ViewControllerImplementation(world, viewTemplate),
      _world(world),
      _analytics(analytics),
      _arenaSceneCollection(arenaSceneCollection),
      _gameLoop(std::move(gameLoop)),
      _sceneWireframe(sceneWireframe) {}

void GameplayBasicViewController::Present() {
  if (_arenaSceneCollection) {
    // Comes before StartMatch, so the arena is reset by the time the loading screen is dismissed.
    assets::ArenaSceneCollectionExtensions::ResetVisuals(_world, *_arenaSceneCollection, /*in_menu=*/false);
  }
  StartMatch();
}

void GameplayBasicViewController::StartMatch() {
  if (_gameLoop) _gameLoop->Start();
  if (_sceneWireframe) _sceneWireframe->DismissLoading(kLoadingRequester, nullptr);
}

void GameplayBasicViewController::Dismiss() {
  if (_gameLoop) _world.Destroy(&_gameLoop->GetGameObject());
  // Why skipped: a screen built without the callback must still be dismissable.
  if (_destroyObjectsCallback) _destroyObjectsCallback();
}

void GameplayBasicViewController::OnApplicationPause(bool pause) {
  // Only going into the pause is reported, while the callback below hears of both pause and
  // resume.
  if (pause && _analytics) _analytics->TrainingCampInterruptedOnApplicationPause();
  if (_onApplicationPauseCallback) _onApplicationPauseCallback(pause);
}

void GameplayBasicViewController::OnApplicationBackKeyPressed() {
  // A presented controller takes the key first; with none presented and no children attached, this
  // screen itself goes back.
  if (const framework::ViewControllerPtr& presented = PresentedViewController()) return presented->Back();
  if (AttachedViewControllers().empty()) return Back();
  // Walks a copy, since a child's Back may change the attached list during the loop.
  const std::vector<framework::ViewControllerPtr> children = AttachedViewControllers();
  for (const framework::ViewControllerPtr& child : children) {
    if (child && child->View()) child->Back();
  }
}

}  // namespace match_flow
