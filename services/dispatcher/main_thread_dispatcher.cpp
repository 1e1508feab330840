/*
 * Moves actions from a locked list into the frame loop and runs them there, immediately or after a
 * delay. A delayed action first travels through the same list, so its wait is started by Update
 * and not by the calling thread.
 */
#include "services/dispatcher/main_thread_dispatcher.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/world.h"

namespace services {

namespace {

// The per-world stand-in for the class's static instance.
struct DispatcherStatics {
  engine::Weak<MainThreadDispatcher> instance;
};

// Both parameters are taken by value, so the coroutine owns the action throughout the wait.
engine::Routine RunAfter(float seconds, std::function<void()> action) {
  co_await engine::WaitSeconds{seconds};
  action();
}

}  // namespace

void DispatchQueue::Dispatch(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> guard(lock_);
  actions_.push_back(std::move(action));
}

void DispatchQueue::DispatchAfter(float seconds, std::function<void()> action) {
  // Checked here because the wrapping step below is itself never empty, so Dispatch could not
  // catch it.
  if (!action) return;
  Dispatch([this, seconds, action = std::move(action)]() mutable {
    if (start_delay_) start_delay_(seconds, std::move(action));
  });
}

MainThreadDispatcher::MainThreadDispatcher() {
  std::lock_guard<std::mutex> guard(queue_->lock_);
  queue_->actions_.clear();
  actions_copy_.clear();
}

MainThreadDispatcher& MainThreadDispatcher::Create(engine::World& world) {
  if (MainThreadDispatcher* existing = Instance(world)) return *existing;
  engine::GameObject* object = world.CreateGameObject(kObjectName);
  auto* dispatcher = object->AddComponent<MainThreadDispatcher>();
  world.PerWorld<DispatcherStatics>().instance = dispatcher;
  world.DontDestroyOnLoad(object);
  return *dispatcher;
}

MainThreadDispatcher* MainThreadDispatcher::Instance(engine::World& world) {
  return world.PerWorld<DispatcherStatics>().instance.Get();
}

void MainThreadDispatcher::Awake() {
  // Only the frame loop reads or writes it: the delayed steps run in Update.
  queue_->start_delay_ = [this](float seconds, std::function<void()> action) {
    StartRoutine(RunAfter(seconds, std::move(action)));
  };
}

void MainThreadDispatcher::Update() {
  {
    std::lock_guard<std::mutex> guard(queue_->lock_);
    actions_copy_.clear();
    // Swapping keeps the lock short and leaves the queue with an empty list for actions dispatched
    // during this run.
    actions_copy_.swap(queue_->actions_);
  }
  for (auto& action : actions_copy_) {
    try {
      action();
    } catch (const std::exception& e) {
      GetWorld().GetConsole().LogError(std::string("Exception occurred on dispatcher list: ") + e.what());
    } catch (...) {
      GetWorld().GetConsole().LogError("Exception occurred on dispatcher list: unknown exception");
    }
  }
  // Releases whatever the actions captured now instead of at the next Update.
  actions_copy_.clear();
}

// The function captures this component, while the queue may live on through Queue(). Once cleared,
// a delayed step that still runs does nothing.
void MainThreadDispatcher::OnDestroy() { queue_->start_delay_ = nullptr; }

}  // namespace services
