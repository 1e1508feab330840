/*
 * Swaps the scenes of one collection for those of another through a chain of barriers.
 * LoadCollection opens a "Processing" barrier and calls Unload, whose completion calls
 * InternalLoad, whose completion ends "Processing". Each held scene has its own SceneLoader, which
 * moves from _sceneLoaders to _sceneUnloaders when its unload is asked for and is destroyed when
 * its batch ends. Any link may complete inside the call, so tasks and completions are registered
 * before the work that ends them starts.
 */
#include "assets/bundles/scene_pool.h"

#include <algorithm>
#include <utility>

#include "platform/engine/quality_settings.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace assets {

namespace {

constexpr const char* kProcessingTask = "Processing";

}  // namespace

ScenePoolBase::ScenePoolBase(engine::World& world, core::ITaskBarrierFactory& task_barrier_factory)
    : world_(world), factory_(task_barrier_factory) {}

ScenePoolBase::~ScenePoolBase() {
  *alive_ = false;
  Dispose();
}

bool ScenePoolBase::LoadCollection(std::shared_ptr<const SceneCollectionData> collection,
                                   std::function<void()> completion, std::optional<engine::ThreadPriority> priority) {
  // Compared by pointer, so an equal copy counts as another collection. Null does not match even
  // when nothing is in place; it goes on to unload the held scenes.
  if (collection != nullptr && collection == arena_assets_) {
    if (completion) {
      if (!_processingBarrier || _processingBarrier->CompletedTasks()) {
        completion();
      } else {
        _processingBarrier->AddCompletion(std::move(completion));
      }
    }
    return false;
  }
  arena_assets_ = collection;
  // Held by this load, so a load that a later one replaced ends its own "Processing".
  auto processing = factory_.CreateTaskBarrier();
  _processingBarrier = processing;
  processing->AddTask(kProcessingTask);
  if (completion) processing->AddCompletion(std::move(completion));
  std::weak_ptr<bool> alive = alive_;
  // The callback may run frames later, so it captures the shared pointer to keep the collection
  // alive until InternalLoad has read it.
  Unload([this, alive, collection, processing, priority] {
    auto held = alive.lock();
    if (!held || !*held) return;
    // Loading null amounts to an unload: the task ends with no scene started.
    if (!collection) {
      processing->TaskDone(kProcessingTask);
      return;
    }
    InternalLoad(
        *collection, [processing] { processing->TaskDone(kProcessingTask); }, priority);
  });
  return true;
}

// Leaves arena_assets_ as it is, so the collection still counts as in place afterwards. With no
// loaders held, no release of unused assets is asked for either.
void ScenePoolBase::Unload(std::function<void()> completion) {
  if (_sceneLoaders.empty()) {
    if (completion) completion();
    return;
  }
  auto unloading = factory_.CreateTaskBarrier();
  _sceneUnloadingBarrier = unloading;
  // Appended, not replaced: loaders of an unload still running stay alive until it ends.
  std::vector<SceneLoader*> batch;
  // All tasks are added before the first unload starts; otherwise a scene that ends at once could
  // complete the barrier while others are still to be added. The raw pointers stay valid because
  // moving a unique_ptr does not move the loader.
  for (auto& loader : _sceneLoaders) {
    batch.push_back(loader.get());
    unloading->AddTask(loader->SceneName());
    _sceneUnloaders.push_back(std::move(loader));
  }
  _sceneLoaders.clear();
  // Added before the unloads start, so unloads that end inside the call still run them.
  std::weak_ptr<bool> alive = alive_;
  unloading->AddCompletion([this, alive, batch] {
    auto held = alive.lock();
    if (!held || !*held) return;
    // Removes just this batch, since _sceneUnloaders may also hold loaders of an earlier unload
    // that is still running.
    std::erase_if(_sceneUnloaders, [&batch](const std::unique_ptr<SceneLoader>& loader) {
      return std::find(batch.begin(), batch.end(), loader.get()) != batch.end();
    });
  });
  // Placed between the scenes' end and the caller's completion, so assets are released before a
  // following load starts.
  unloading->AddCompletion([world = &world_] { engine::Resources::Of(*world).UnloadUnusedAssets(); });
  if (completion) unloading->AddCompletion(std::move(completion));
  // Walks the local batch, because the completion above may erase from _sceneUnloaders during this
  // loop.
  for (SceneLoader* loader : batch) {
    loader->Unload([unloading, name = loader->SceneName()] { unloading->TaskDone(name); });
  }
}

void ScenePoolBase::InternalLoad(const SceneCollectionData& collection, std::function<void()> completion,
                                 std::optional<engine::ThreadPriority> priority) {
  _sceneLoaders.clear();
  auto loading = factory_.CreateTaskBarrier();
  _sceneLoadingBarrier = loading;
  // The level is read when the scenes start loading, not when the load was asked for.
  const int32_t level = engine::QualitySettings::Of(world_).GetQualityLevel();
  std::vector<SceneLoader*> started;
  for (const SceneAssetImpl& entry : collection.Entries()) {
    if (!entry.LoadForQuality(level)) continue;
    _sceneLoaders.push_back(std::make_unique<SceneLoader>(world_, entry.SceneName(), factory_));
    started.push_back(_sceneLoaders.back().get());
    loading->AddTask(entry.SceneName());
  }
  // With no task, no TaskDone would ever come to run the completion, so it is run directly.
  if (started.empty()) {
    if (completion) completion();
    return;
  }
  // Added before the loads start, so loads that end inside the call still run it.
  if (completion) loading->AddCompletion(std::move(completion));
  for (SceneLoader* loader : started) {
    loader->Load([loading, name = loader->SceneName()] { loading->TaskDone(name); }, engine::LoadSceneMode::kAdditive,
                 priority);
  }
}

// The loaders are kept, so a later Unload can still remove their scenes. With arena_assets_ null,
// asking for the same collection again starts a new load.
void ScenePoolBase::Dispose() {
  arena_assets_ = nullptr;
  for (const auto& loader : _sceneLoaders) loader->Dispose();
  for (const auto& loader : _sceneUnloaders) loader->Dispose();
  for (const auto& barrier : {_processingBarrier, _sceneLoadingBarrier, _sceneUnloadingBarrier}) {
    if (barrier) barrier->ClearCompletionCallbacks();
  }
  _processingBarrier = nullptr;
  _sceneLoadingBarrier = nullptr;
  _sceneUnloadingBarrier = nullptr;
}

}  // namespace assets
