/*
 * Starts and destroys a match room's loop without caring who owns it: an owned loop is kept by
 * shared pointer, a component loop only weakly, and GameLoop picks whichever is set.
 */
#include "server/rooms/simulation.h"

#include <cassert>

#include "platform/engine/world.h"

namespace server::rooms {

Simulation::Simulation(std::shared_ptr<match_loop::IGameLoop> gameLoop, std::function<void()> destroyCallback,
                       std::function<void()> startCallback)
    : owned_loop_(std::move(gameLoop)),
      loop_object_(owned_loop_ ? &owned_loop_->GetGameObject() : nullptr),
      destroy_callback_(std::move(destroyCallback)),
      start_callback_(std::move(startCallback)) {}

Simulation::Simulation(match_loop::GameLoopBase& gameLoop, std::function<void()> destroyCallback,
                       std::function<void()> startCallback)
    : component_loop_(&gameLoop),
      loop_object_(&gameLoop.GetGameObject()),
      destroy_callback_(std::move(destroyCallback)),
      start_callback_(std::move(startCallback)) {}

match_loop::IGameLoop* Simulation::GameLoop() const {
  if (owned_loop_) return owned_loop_.get();
  return component_loop_.Get();
}

void Simulation::Start() {
  if (match_loop::IGameLoop* loop = GameLoop()) loop->Start();
  // Runs even when the loop is gone.
  if (start_callback_) start_callback_();
}

void Simulation::Destroy() {
  // If the object has already been removed there is nothing to destroy, but the callback below
  // still runs.
  if (engine::GameObject* object = loop_object_.Get()) object->GetWorld().Destroy(object);
  if (destroy_callback_) destroy_callback_();
}

}  // namespace server::rooms
