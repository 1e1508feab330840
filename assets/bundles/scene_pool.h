#pragma once

// ScenePool<T> keeps the scenes of one collection loaded, additively beside
// the screens' scene. Loading another collection unloads the scenes in place,
// asks the engine to release the assets no scene uses any longer, then loads
// the new collection's scenes for the current quality level; the whole of it
// is the task "Processing". Asking for the collection already in place never
// reloads it: the call answers false and its completion waits on
// "Processing". A collection without a scene for the current level completes
// at once. Completions run inside the call when their step is done, otherwise
// on the frame loop. Dispose (or destruction) drops every waiting completion;
// loaded scenes stay loaded. Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assets/bundles/scene_collection.h"
#include "assets/bundles/scene_loader.h"
#include "core/task_barrier.h"

namespace assets {

// What ScenePool<T> does, over the untyped entries.
class ScenePoolBase {
 public:
  ScenePoolBase(engine::World& world, core::ITaskBarrierFactory& task_barrier_factory);
  virtual ~ScenePoolBase();
  ScenePoolBase(const ScenePoolBase&) = delete;
  ScenePoolBase& operator=(const ScenePoolBase&) = delete;

  // Unloads every scene held; `completion` runs after the scenes are gone and
  // unused assets were released (inside the call when nothing is held).
  void Unload(std::function<void()> completion);
  void Dispose();

 protected:
  bool LoadCollection(std::shared_ptr<const SceneCollectionData> collection, std::function<void()> completion,
                      std::optional<engine::ThreadPriority> priority);
  const std::shared_ptr<const SceneCollectionData>& Current() const { return arena_assets_; }

 private:
  void InternalLoad(const SceneCollectionData& collection, std::function<void()> completion,
                    std::optional<engine::ThreadPriority> priority);

  // Fixed after construction.
  engine::World& world_;
  core::ITaskBarrierFactory& factory_;
  // Frame-loop state.
  std::vector<std::unique_ptr<SceneLoader>> _sceneLoaders;
  std::vector<std::unique_ptr<SceneLoader>> _sceneUnloaders;
  std::shared_ptr<core::ITaskBarrier> _processingBarrier;
  std::shared_ptr<core::ITaskBarrier> _sceneLoadingBarrier;
  std::shared_ptr<core::ITaskBarrier> _sceneUnloadingBarrier;
  std::shared_ptr<const SceneCollectionData> arena_assets_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <typename T>
class ScenePool : public ScenePoolBase {
 public:
  using ScenePoolBase::ScenePoolBase;

  // The collection whose load was last started; null at first and after Dispose.
  std::shared_ptr<const SceneCollection<T>> ArenaAssets() const {
    return std::static_pointer_cast<const SceneCollection<T>>(Current());
  }
  // True when a load was started; false (completion after the running load,
  // or at once) for the collection already in place.
  bool Load(std::shared_ptr<const SceneCollection<T>> collection, std::function<void()> completion = nullptr,
            std::optional<engine::ThreadPriority> priority = std::nullopt) {
    return LoadCollection(std::move(collection), std::move(completion), priority);
  }
  bool IsArenaAssetsAlreadyLoaded(const std::shared_ptr<const SceneCollection<T>>& collection) const {
    return collection != nullptr && Current() == collection;
  }
};

using DefaultScenePool = ScenePool<SceneType>;

}  // namespace assets
