#pragma once

// SceneLoader loads one scene by name once and unloads it once, behind two
// task barriers ("scene_load_" + name and "scene_unload_" + name): further
// calls only wait. An unload asked while the load runs starts when the load
// ends, and a load asked while the unload runs starts when it ends.
// Completions run inside the call when their step is already done, otherwise
// on the frame loop when the engine reports the end. A scene the engine cannot
// load or unload ends its step at once with an error line, so nothing waits
// for good. Destroying or disposing the loader drops the waiting completions;
// the engine's later reports are then ignored. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/task_barrier.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"

namespace engine {
class World;
}

namespace assets {

class SceneLoader {
 public:
  static constexpr const char* kSceneLoad = "scene_load_{0}";
  static constexpr const char* kSceneUnload = "scene_unload_{0}";

  SceneLoader(engine::World& world, std::string scene_name, core::ITaskBarrierFactory& task_barrier_factory);
  ~SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  const std::string& SceneName() const { return scene_name_; }

  // The first call starts the load (after a pending unload) at `priority`,
  // the background-loading priority coming back when the load ends.
  void Load(std::function<void()> completion, engine::LoadSceneMode mode,
            std::optional<engine::ThreadPriority> priority = std::nullopt);
  // The first call starts the unload once the load (if any) is done.
  void Unload(std::function<void()> completion);
  // Runs `action` now when no load was asked or it is done, else when it ends.
  void WaitLoadCompletion(std::function<void()> action);
  void WaitUnloadCompletion(std::function<void()> action);
  // Drops the waiting completions of both steps.
  void Dispose();

 private:
  void StartLoad(engine::LoadSceneMode mode, std::optional<engine::ThreadPriority> priority);
  void StartUnload();
  static bool Done(const std::shared_ptr<core::ITaskBarrier>& barrier) { return !barrier || barrier->CompletedTasks(); }
  static void RunOrAdd(const std::shared_ptr<core::ITaskBarrier>& barrier, std::function<void()> action);

  // Fixed after construction.
  engine::World& world_;
  const std::string scene_name_;
  const std::string load_task_;
  const std::string unload_task_;
  core::ITaskBarrierFactory& factory_;
  // Frame-loop state.
  std::shared_ptr<core::ITaskBarrier> load_barrier_;
  std::shared_ptr<core::ITaskBarrier> unload_barrier_;
  // Cleared on destruction, so the engine's late reports find no loader.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace assets
