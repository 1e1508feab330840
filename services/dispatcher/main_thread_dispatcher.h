#pragma once

// MainThreadDispatcher hands work from any thread to a world's frame loop.
// Other threads only append to a list under one lock; once per frame, in its
// Update, the dispatcher takes the whole list under the lock and runs the
// actions in order without it, so an action may dispatch more (they run next
// frame). An action that throws is logged to the world's console as
// "Exception occurred on dispatcher list: <text>" and the next one runs.
// One dispatcher per world, on its own scene object kept across scene loads.
//
// Threads: Create, Instance and Update belong to the frame loop; Dispatch and
// DispatchAfter may be called from any thread. A thread that may outlive the
// dispatcher's object holds Queue() instead of the component.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/component.h"

namespace engine {
class World;
}

namespace services {

// The locked list of one dispatcher; thread-safe.
class DispatchQueue {
 public:
  // Ignores an empty action.
  void Dispatch(std::function<void()> action);
  // Ignores an empty action; otherwise dispatches a step that, on the frame
  // loop, waits `seconds` of game time on the dispatcher and then runs the
  // action. The wait begins in the frame that runs that step.
  void DispatchAfter(float seconds, std::function<void()> action);

 private:
  friend class MainThreadDispatcher;
  std::mutex lock_;
  std::vector<std::function<void()>> actions_;
  // Set by the dispatcher: starts the delayed wait on the frame loop.
  std::function<void(float, std::function<void()>)> start_delay_;
};

class MainThreadDispatcher final : public engine::Component {
 public:
  // The scene object's name: the class's full name.
  static constexpr const char* kObjectName = "Orvo.Modules.MainThreadDispatcher";

  // Run when the app has loaded: Create.
  static void Initialize(engine::World& world) { Create(world); }
  // The world's dispatcher, made (object kept across scene loads) when there
  // is none yet. Calling it twice leaves one dispatcher.
  static MainThreadDispatcher& Create(engine::World& world);
  // The world's dispatcher, or null when none exists.
  static MainThreadDispatcher* Instance(engine::World& world);

  void Dispatch(std::function<void()> action) { queue_->Dispatch(std::move(action)); }
  void DispatchAfter(float seconds, std::function<void()> action) { queue_->DispatchAfter(seconds, std::move(action)); }
  const std::shared_ptr<DispatchQueue>& Queue() const { return queue_; }

  MainThreadDispatcher();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Fixed after construction.
  std::shared_ptr<DispatchQueue> queue_ = std::make_shared<DispatchQueue>();
  // Frame-loop state: the list being run this frame.
  std::vector<std::function<void()>> actions_copy_;
};

}  // namespace services
