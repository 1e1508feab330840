/*
 * Loads the match scenes one after another, each step starting from the completion of the load
 * before. Starting the component applies the production settings and then begins the chain;
 * changing the arena makes a single additive load instead.
 */
#include "match/front_end/presentation/game_initializer.h"

#include <memory>

#include "core/logging/logger.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/async_operation.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

// Loads `name`, then runs `next`; logs and stops for a scene that is not there.
void LoadThen(engine::World& world, const std::string& name, engine::LoadSceneMode mode,
              std::function<void(engine::World&)> next) {
  std::shared_ptr<engine::AsyncOperation> load = world.LoadSceneAsync(name, mode);
  if (!load) {
    core::Logger::LogError("Scene {sceneName} is not available", name);
    return;
  }
  if (!next) return;
  // The caller returns before the load completes, so the next step is moved into the callback. The
  // world is held by reference and must outlive the load.
  load->AddCompletion([&world, next = std::move(next)](engine::AsyncOperation&) { next(world); });
}

}  // namespace

void GameInitializer::Start() {
  // Comes first because the chain reads the current arena as soon as it begins.
  tuning::CheatsMenuOf(GetWorld()).EnforceProductionSettings();
  PlayGame();
}

void GameInitializer::PlayGame() {
  // Copied once, so the scene and its physics match even if the setting changes between the loads.
  const std::string arena = tuning::CheatsMenuOf(GetWorld()).CurrentArena();
  LoadThen(GetWorld(), arena + "Scene", engine::LoadSceneMode::kSingle, [arena](engine::World& world) {
    LoadThen(world, arena + "Physics", engine::LoadSceneMode::kAdditive,
             [](engine::World& w) { LoadThen(w, GAMEPLAY_SCENE, engine::LoadSceneMode::kAdditive, nullptr); });
  });
}

void GameInitializer::ChangeArena() {
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(GetWorld());
  LoadThen(GetWorld(), cheats.CurrentArena() + "Scene", engine::LoadSceneMode::kAdditive, nullptr);
  cheats.LoadBounds();
}

}  // namespace front_end
