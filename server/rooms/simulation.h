#pragma once

// Simulation is what a simulation factory hands a match room: one game
// loop, a start callback and a destroy callback (either may be empty).
// Start starts the loop, then runs the start callback; Destroy destroys the
// loop's scene object (the engine removes it with its components at the end
// of the frame), then runs the destroy callback. A plain loop such as
// NullGameLoop is owned by the simulation; a component loop belongs to its
// scene object, and once that object is gone the simulation no longer
// touches it. Main loop only.

#include <functional>
#include <memory>

#include "match/loop/game_loop.h"
#include "platform/engine/weak.h"
#include "server/rooms/room_services.h"

namespace server::rooms {

class Simulation final : public IRoomSimulation {
 public:
  // A simulation over a loop it owns.
  Simulation(std::shared_ptr<match_loop::IGameLoop> gameLoop, std::function<void()> destroyCallback,
             std::function<void()> startCallback);
  // A simulation over a component loop, which its scene object owns.
  // REQUIRES: `gameLoop` is a live component.
  Simulation(match_loop::GameLoopBase& gameLoop, std::function<void()> destroyCallback,
             std::function<void()> startCallback);

  // The loop, or null once its scene object is gone.
  match_loop::IGameLoop* GameLoop() const;

  void Start() override;
  void Destroy() override;

 private:
  // Fixed after construction.
  const std::shared_ptr<match_loop::IGameLoop> owned_loop_;
  const engine::Weak<match_loop::GameLoopBase> component_loop_;
  const engine::Weak<engine::GameObject> loop_object_;
  const std::function<void()> destroy_callback_;
  const std::function<void()> start_callback_;
};

}  // namespace server::rooms
