#pragma once

// CoroutineWrapper lets code that is not an engine component run resumable
// routines and delayed actions on the frame loop. It hosts them on one empty
// component (made on a new scene object, or given); everything ends when the
// host's object is destroyed. It does not own the host: the World does.
// Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/routine.h"
#include "platform/engine/weak.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace core {

class CoroutineWrapper {
 public:
  // Creates a scene object named `name` in the world's active scene with an
  // empty host component on it.
  CoroutineWrapper(engine::World& world, std::string name);
  // Uses an existing component as the host.
  explicit CoroutineWrapper(engine::Component& host);

  // Runs `routine` on the host; its first step runs inside this call. Returns
  // its handle, or an empty one (nothing runs) when the host is gone or its
  // object inactive.
  engine::RoutineHandle StartRoutine(engine::Routine routine);
  // Stops the routine when the host still exists; otherwise nothing happens.
  void StopRoutine(engine::RoutineHandle handle);
  // Runs `action` (nothing for an empty one) after `after_seconds` of game
  // time, or in the next frame when after_seconds <= 0; never inside this
  // call. With a time scale of 0 a positive wait never ends. Stopping the
  // returned routine before then prevents the action.
  engine::RoutineHandle DispatchAsync(std::function<void()> action, float after_seconds);

  // The host, or null once destroyed.
  engine::Component* Host() const { return host_.Get(); }

 private:
  engine::Weak<engine::Component> host_;
};

}  // namespace core
