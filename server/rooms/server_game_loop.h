#pragma once

// ServerGameLoop is a match room's game loop: the scene component that
// carries the room's per-frame and fixed-step work while the match runs.
// Lifecycle, in order:
//  1. Added to its scene object: its exception handler is a
//     NullMatchExceptionHandler, and it stops (the object is deactivated),
//     so a new loop runs no step until Start.
//  2. Start activates the object, then runs OnStart; from then on every
//     frame raises OnUpdate once and every fixed step OnFixedUpdate once,
//     each inside the scope of the loop's log enrichers.
//  3. A step that throws: the loop stops (OnStop runs), then the exception
//     handler gets the exception once, with no inputs and no message
//     history. The exception leaves the step only when the handler throws
//     it again (the default one does). No step runs until another Start.
//  4. Stop deactivates the object, then runs OnStop.
//  5. Destroyed with its object: OnStart and OnStop are cleared; the events'
//     subscribers and the handler stay as they are.
// A subscription made while an event is raised takes effect from the next
// raise. Main loop only.

#include <memory>

#include "core/event.h"
#include "match/loop/game_loop.h"
#include "server/rooms/match_exception_handler.h"

namespace server::rooms {

class ServerGameLoop final : public match_loop::StoredLoopProperties<match_loop::GameLoopBase> {
 public:
  void Start() override;
  void Stop() override;

  IMatchExceptionHandler& ExceptionHandler() const { return *exception_handler_; }
  // REQUIRES: `handler` is not null.
  void SetExceptionHandler(std::shared_ptr<IMatchExceptionHandler> handler);

  core::Event<> OnUpdate;
  core::Event<> OnFixedUpdate;

 protected:
  void Awake() override;
  void FixedUpdate() override { RunStep(OnFixedUpdate); }
  void Update() override { RunStep(OnUpdate); }
  void OnDestroy() override { ClearActions(); }

 private:
  void RunStep(core::Event<>& step);

  // Frame-loop state.
  std::shared_ptr<IMatchExceptionHandler> exception_handler_ = std::make_shared<NullMatchExceptionHandler>();
};

}  // namespace server::rooms
