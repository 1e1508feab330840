/*
 * Drives one scene through a load step and an unload step, each a barrier with a single task.
 * Whether a barrier exists tells whether its step was asked for, and neither pointer is reset, so
 * each step starts at most once per loader. Each step's start is queued on the other step's
 * barrier, which puts them in order. Loads with a priority also share a per-world count that
 * restores the background-loading priority.
 */
#include "assets/bundles/scene_loader.h"

#include <utility>

#include "platform/engine/world.h"

namespace assets {

namespace {

// Loads that overlap each set the priority; the one in place before the first
// comes back when the last ends, not the lowered one an overlapping load saw.
struct PriorityOverrides {
  int active = 0;
  // Meaningful only while `active` is above zero.
  engine::ThreadPriority original = engine::ThreadPriority::kNormal;
};

void BeginPriority(engine::World& world, engine::ThreadPriority priority) {
  auto& overrides = world.PerWorld<PriorityOverrides>();
  auto& resources = engine::Resources::Of(world);
  // Read before the new priority is set. With kHigh in place and two overlapping kLow loads, the
  // second finds the count at 1 and leaves the saved kHigh alone.
  if (overrides.active++ == 0) overrides.original = resources.BackgroundLoadingPriority();
  resources.SetBackgroundLoadingPriority(priority);
}

void EndPriority(engine::World& world) {
  auto& overrides = world.PerWorld<PriorityOverrides>();
  if (overrides.active > 0 && --overrides.active == 0) {
    engine::Resources::Of(world).SetBackgroundLoadingPriority(overrides.original);
  }
}

}  // namespace

// The later initialisers read the member scene_name_, not the moved-from parameter. This relies on
// scene_name_ being declared before the two task names.
SceneLoader::SceneLoader(engine::World& world, std::string scene_name, core::ITaskBarrierFactory& task_barrier_factory)
    : world_(world),
      scene_name_(std::move(scene_name)),
      load_task_("scene_load_" + scene_name_),
      unload_task_("scene_unload_" + scene_name_),
      factory_(task_barrier_factory) {}

// Pending callbacks hold weak pointers to this flag and find it false or expired before they would
// touch `this`.
SceneLoader::~SceneLoader() { *alive_ = false; }

// A null barrier counts as done, so a step that was not asked for holds nothing back.
void SceneLoader::RunOrAdd(const std::shared_ptr<core::ITaskBarrier>& barrier, std::function<void()> action) {
  if (!action) return;
  if (Done(barrier)) {
    action();
  } else {
    barrier->AddCompletion(std::move(action));
  }
}

void SceneLoader::Load(std::function<void()> completion, engine::LoadSceneMode mode,
                       std::optional<engine::ThreadPriority> priority) {
  if (!load_barrier_) {
    // The barrier and its task must exist before the start, because a scene the engine refuses
    // ends the step inside StartLoad. Later calls skip this block, so their mode and priority have
    // no effect.
    load_barrier_ = factory_.CreateTaskBarrier();
    load_barrier_->AddTask(load_task_);
    std::weak_ptr<bool> alive = alive_;
    RunOrAdd(unload_barrier_, [this, alive, mode, priority] {
      auto held = alive.lock();
      if (held && *held) StartLoad(mode, priority);
    });
  }
  RunOrAdd(load_barrier_, std::move(completion));
}

void SceneLoader::StartLoad(engine::LoadSceneMode mode, std::optional<engine::ThreadPriority> priority) {
  if (priority) BeginPriority(world_, *priority);
  // The world is captured apart from `this` because the priority must be restored even when the
  // loader is gone. It is restored before TaskDone, so completions already see the old priority.
  auto finish = [this, alive = std::weak_ptr<bool>(alive_), world = &world_, restore = priority.has_value()] {
    if (restore) EndPriority(*world);
    auto held = alive.lock();
    if (held && *held) load_barrier_->TaskDone(load_task_);
  };
  auto op = world_.LoadSceneAsync(scene_name_, mode);
  // No operation means no later report, so the task has to be ended here or its waiters would stay
  // queued.
  if (!op) {
    world_.GetConsole().LogError("Scene " + scene_name_ + " could not be loaded");
    finish();
    return;
  }
  op->AddCompletion([finish](engine::AsyncOperation&) { finish(); });
}

void SceneLoader::Unload(std::function<void()> completion) {
  if (!unload_barrier_) {
    unload_barrier_ = factory_.CreateTaskBarrier();
    unload_barrier_->AddTask(unload_task_);
    std::weak_ptr<bool> alive = alive_;
    // With no load asked for, or a finished one, this runs at once; otherwise the unload start
    // joins the load's completions.
    RunOrAdd(load_barrier_, [this, alive] {
      auto held = alive.lock();
      if (held && *held) StartUnload();
    });
  }
  RunOrAdd(unload_barrier_, std::move(completion));
}

void SceneLoader::StartUnload() {
  auto finish = [this, alive = std::weak_ptr<bool>(alive_)] {
    auto held = alive.lock();
    if (held && *held) unload_barrier_->TaskDone(unload_task_);
  };
  auto op = world_.UnloadSceneAsync(scene_name_);
  if (!op) {
    world_.GetConsole().LogError("Scene " + scene_name_ + " could not be unloaded");
    finish();
    return;
  }
  op->AddCompletion([finish](engine::AsyncOperation&) { finish(); });
}

void SceneLoader::WaitLoadCompletion(std::function<void()> action) { RunOrAdd(load_barrier_, std::move(action)); }

void SceneLoader::WaitUnloadCompletion(std::function<void()> action) { RunOrAdd(unload_barrier_, std::move(action)); }

// A load already handed to the engine goes on, and its priority still comes back, since that hangs
// on the engine's operation and not on the barrier.
void SceneLoader::Dispose() {
  if (load_barrier_) load_barrier_->ClearCompletionCallbacks();
  if (unload_barrier_) unload_barrier_->ClearCompletionCallbacks();
}

}  // namespace assets
