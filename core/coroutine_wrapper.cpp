/*
 * Forwards routines to the host component while the weak reference still resolves, and turns a
 * delayed action into a small routine started the same way.
 */
#include "core/coroutine_wrapper.h"

#include <utility>

#include "platform/engine/world.h"

namespace core {

namespace {

class CoroutineHost final : public engine::Component {};

// The action is taken by value, so the suspended routine owns it after the caller has returned.
engine::Routine RunAfter(std::function<void()> action, float after_seconds) {
  if (after_seconds > 0.0f) {
    co_await engine::WaitSeconds{after_seconds};
  } else {
    // A routine's first step runs inside the start call; without this wait an action with no delay
    // would run there too.
    co_await engine::NextFrame{};
  }
  if (action) action();
}

}  // namespace

CoroutineWrapper::CoroutineWrapper(engine::World& world, std::string name)
    : host_(world.CreateGameObject(std::move(name))->AddComponent<CoroutineHost>()) {}

CoroutineWrapper::CoroutineWrapper(engine::Component& host) : host_(&host) {}

engine::RoutineHandle CoroutineWrapper::StartRoutine(engine::Routine routine) {
  engine::Component* host = host_.Get();
  return host ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle{};
}

void CoroutineWrapper::StopRoutine(engine::RoutineHandle handle) {
  if (engine::Component* host = host_.Get()) host->StopRoutine(handle);
}

engine::RoutineHandle CoroutineWrapper::DispatchAsync(std::function<void()> action, float after_seconds) {
  return StartRoutine(RunAfter(std::move(action), after_seconds));
}

}  // namespace core
