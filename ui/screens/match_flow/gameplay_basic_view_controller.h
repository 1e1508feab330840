#pragma once

// Two bare match screens without the overlay, on the canvas view GameplayBasicView: GameplayBasicViewController
// wraps a running game loop (started on present, its object destroyed on dismiss, pause reported for training
// sessions) and GameplayEmptyViewController passes pause and destroy on to a gameplay handler. No screen of the
// client presents them. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/arenas/arena_scene_collection.h"
#include "match/front_end/gameplay_handler.h"
#include "match/loop/game_loop.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/view_controller_implementation.h"

namespace match_flow {

class IGameplayBasicView {
 public:
  virtual ~IGameplayBasicView() = default;
  virtual engine::Camera* UICamera() const = 0;
};

class GameplayBasicView final : public framework::MainCanvasView, public IGameplayBasicView {
 public:
  engine::Camera* UICamera() const override { return Camera(); }
};

class GameplayBasicViewController final : public framework::ViewControllerImplementation<GameplayBasicView> {
 public:
  static constexpr const char* kLoadingRequester = "loading";

  // `gameLoop` may be null (nothing starts or is destroyed); `analytics` and `arenaSceneCollection` may be null.
  // REQUIRES: the pointed-to services outlive the screen.
  GameplayBasicViewController(std::shared_ptr<match_loop::IGameLoop> gameLoop,
                              framework::ISceneWireframe* sceneWireframe, engine::World& world,
                              const std::string& viewTemplate, telemetry::IAnalytics* analytics,
                              const assets::ArenaSceneCollection* arenaSceneCollection);

  void SetDestroyObjectsCallback(std::function<void()> callback) { _destroyObjectsCallback = std::move(callback); }
  void SetOnApplicationPauseCallback(std::function<void(bool)> callback) {
    _onApplicationPauseCallback = std::move(callback);
  }

  // Match lighting, then StartMatch.
  void Present() override;
  // The loop's start, then the wireframe's loading screen closes.
  void StartMatch();
  // Destroys the loop's object, then the destroy-objects callback (skipped when unset).
  void Dismiss() override;
  void OnApplicationPause(bool pause) override;
  // The presented child's Back; else the own Back without attached children; else Back on each attached child
  // whose view still exists.
  void OnApplicationBackKeyPressed() override;
  engine::Camera* UICamera() const { return TView() ? TView()->UICamera() : nullptr; }

 private:
  engine::World& _world;
  telemetry::IAnalytics* _analytics;
  const assets::ArenaSceneCollection* _arenaSceneCollection;
  std::shared_ptr<match_loop::IGameLoop> _gameLoop;
  framework::ISceneWireframe* _sceneWireframe;
  std::function<void()> _destroyObjectsCallback;
  std::function<void(bool)> _onApplicationPauseCallback;
};

class GameplayEmptyViewController final : public framework::ViewControllerImplementation<GameplayBasicView> {
 public:
  // REQUIRES: `gameplayHandler` is not null.
  GameplayEmptyViewController(std::shared_ptr<front_end::IGameplayHandler> gameplayHandler, engine::World& world,
                              const std::string& viewTemplate)
      : ViewControllerImplementation(world, viewTemplate), _gameplayHandler(std::move(gameplayHandler)) {}

  void Present() override {}
  void Dismiss() override { _gameplayHandler->Destroy(); }
  void OnApplicationPause(bool pause) override { _gameplayHandler->OnApplicationPause(pause); }

 private:
  std::shared_ptr<front_end::IGameplayHandler> _gameplayHandler;
};

}  // namespace match_flow
