#pragma once

// AsyncLoader starts groups of asynchronous loads (asset bundles read from
// files, scenes loaded additively) under a task name, raises the background
// loading priority while they run, reports each group's progress as an
// ILoadProgress for the loading view, and calls back per load and once per
// group. Each load's OnCompleted runs when it finishes, with the finished
// operation (whose own state tells success or failure, and which holds the
// opened bundle of a bundle load: the loader reports no errors of its own);
// the group's action runs after the last of them.
// Once no group runs, the priority goes back to Normal. The loads themselves
// come from an ILoadPlatform: WorldLoadPlatform over the engine,
// ScriptedLoadPlatform for tests. Frame-loop only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/load_progress.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"

namespace core {

// The platform's background loading priority levels.
using ThreadPriority = engine::ThreadPriority;

// One running asynchronous load.
class ILoadOperation {
 public:
  virtual ~ILoadOperation() = default;
  // 0..1.
  virtual float Progress() const = 0;
  virtual bool IsDone() const = 0;
  // Set when it finished without its result (a missing file, say).
  virtual bool Failed() const = 0;
  // The scene a scene load made, or null.
  virtual engine::Scene* GetScene() const = 0;
  // The bundle a bundle load opened, or null (a scene load, or a file that failed).
  virtual engine::AssetBundlePtr GetAssetBundle() const = 0;
  virtual int32_t Priority() const = 0;
  virtual void SetPriority(int32_t priority) = 0;
  // Runs `completion` once it is done, always later on the frame loop.
  virtual void AddCompletion(std::function<void(ILoadOperation&)> completion) = 0;
};

using LoadOperationPtr = std::shared_ptr<ILoadOperation>;

class ILoadPlatform {
 public:
  virtual ~ILoadPlatform() = default;
  // Starts an additive load of the scene named `uri`. Throws
  // std::invalid_argument (nothing starts) for a scene it does not know.
  virtual LoadOperationPtr LoadSceneAdditiveAsync(const std::string& uri) = 0;
  // Starts opening the asset bundle at `path`; a file that cannot be read
  // or opened gives an operation that finishes Failed, without a bundle.
  // Never null.
  virtual LoadOperationPtr LoadAssetBundleFromFileAsync(const std::string& path) = 0;
  virtual ThreadPriority BackgroundLoadingPriority() const = 0;
  virtual void SetBackgroundLoadingPriority(ThreadPriority priority) = 0;
};

// One load request.
struct AsyncOperationData {
  AsyncOperationData(std::string uri, int32_t priority) : Priority(priority), Uri(std::move(uri)) {}
  // The engine operation's priority.
  int32_t Priority;
  // The bundle file path, or the scene's name.
  std::string Uri;
  // Required: run with the finished operation.
  std::function<void(ILoadOperation&)> OnCompleted;
};

namespace detail {
struct AsyncLoadGroup;
struct AsyncLoadGroups;
}  // namespace detail

// The progress of one task of a loader: its group's, 1 before the group is
// registered, after it finished, and once the loader is gone.
class AsyncLoadProgress : public ILoadProgress {
 public:
  std::string LoadName() const override { return load_name_; }
  float LoadProgress() const override;

 private:
  friend class AsyncLoader;
  AsyncLoadProgress(std::string load_name, std::weak_ptr<const detail::AsyncLoadGroups> groups)
      : load_name_(std::move(load_name)), groups_(std::move(groups)) {}

  std::string load_name_;
  std::weak_ptr<const detail::AsyncLoadGroups> groups_;
};

class AsyncLoader {
 public:
  // REQUIRES: platform is not null.
  explicit AsyncLoader(std::shared_ptr<ILoadPlatform> platform);

  // Each starts one group under `async_task_name`. Throws
  // std::invalid_argument, starting nothing, when a group of that name is
  // still running, and whatever the platform throws for an unknown scene.
  // A scene load sets the background priority (High or Normal); a bundle
  // group raises it to the level asked (it changes only when that level is
  // at least the current one). REQUIRES: every request's OnCompleted and
  // `on_loaded_operations` are set.
  std::shared_ptr<AsyncLoadProgress> LoadSceneAsyncHighPriority(const std::string& async_task_name,
                                                                AsyncOperationData operation);
  std::shared_ptr<AsyncLoadProgress> LoadSceneAsyncNormalPriority(const std::string& async_task_name,
                                                                  AsyncOperationData operation);
  std::shared_ptr<AsyncLoadProgress> LoadAssetBundlesAsyncHighPriority(const std::string& async_task_name,
                                                                       std::function<void()> on_loaded_operations,
                                                                       std::vector<AsyncOperationData> operations);
  std::shared_ptr<AsyncLoadProgress> LoadAssetBundlesAsyncNormalPriority(const std::string& async_task_name,
                                                                         std::function<void()> on_loaded_operations,
                                                                         std::vector<AsyncOperationData> operations);
  std::shared_ptr<AsyncLoadProgress> LoadAssetBundlesAsyncLowPriority(const std::string& async_task_name,
                                                                      std::function<void()> on_loaded_operations,
                                                                      std::vector<AsyncOperationData> operations);
  // A bundle group with no requests completes inside the call.
  std::shared_ptr<AsyncLoadProgress> LoadAssetBundlesAsync(ThreadPriority priority, const std::string& async_task_name,
                                                           std::function<void()> on_loaded_operations,
                                                           std::vector<AsyncOperationData> operations);

  // The mean progress of the group's loads still running (finished loads
  // leave it, so it can fall); 1 when none is running or no group has that name.
  float AsyncGroupLoadProgress(const std::string& async_task_name) const;
  bool IsLoading(const std::string& async_task_name) const;

 private:
  using Group = detail::AsyncLoadGroup;
  using GroupPtr = std::shared_ptr<Group>;

  std::shared_ptr<AsyncLoadProgress> StartScene(const std::string& async_task_name, AsyncOperationData operation);
  void Execute(const std::string& async_task_name, const GroupPtr& group, std::vector<AsyncOperationData> operations);
  void OnOperationCompleted(const std::string& async_task_name, const GroupPtr& group, ILoadOperation& operation,
                            const std::function<void(ILoadOperation&)>& on_completed);
  void CompleteGroup(const std::string& async_task_name, const GroupPtr& group);
  void RaisePriority(ThreadPriority priority);
  void ResetPriority();
  std::shared_ptr<AsyncLoadProgress> ProgressOf(const std::string& async_task_name) const;

  const std::shared_ptr<ILoadPlatform> platform_;
  // Shared with the progress sources, which outlive the loader safely.
  const std::shared_ptr<detail::AsyncLoadGroups> loading_groups_;
};

// Scene loads and bundle-file loads through the world (a bundle opens on a
// later frame; a missing or damaged file finishes Failed and writes the
// engine's error line). The background priority is the world's.
class WorldLoadPlatform : public ILoadPlatform {
 public:
  explicit WorldLoadPlatform(engine::World& world);

  LoadOperationPtr LoadSceneAdditiveAsync(const std::string& uri) override;
  LoadOperationPtr LoadAssetBundleFromFileAsync(const std::string& path) override;
  ThreadPriority BackgroundLoadingPriority() const override;
  void SetBackgroundLoadingPriority(ThreadPriority priority) override;

 private:
  engine::World& world_;
};

// Loads that a test finishes by hand: each started load is recorded with
// its uri; SetProgress and Complete drive it (Complete runs its completions
// at once, as the engine's frame would).
class ScriptedLoadPlatform : public ILoadPlatform {
 public:
  class Operation : public ILoadOperation {
   public:
    explicit Operation(std::string uri) : uri_(std::move(uri)) {}
    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    bool Failed() const override { return failed_; }
    engine::Scene* GetScene() const override { return nullptr; }
    engine::AssetBundlePtr GetAssetBundle() const override { return bundle_; }
    int32_t Priority() const override { return priority_; }
    void SetPriority(int32_t priority) override { priority_ = priority; }
    void AddCompletion(std::function<void(ILoadOperation&)> completion) override;

    const std::string& Uri() const { return uri_; }
    void SetProgress(float progress) { progress_ = progress; }
    // Marks it done (progress 1) and runs its completions once.
    void Complete(bool failed = false);
    // The same with the bundle it opened (Failed when null).
    void CompleteWithBundle(engine::AssetBundlePtr bundle);

   private:
    std::string uri_;
    float progress_ = 0.0f;
    int32_t priority_ = 0;
    bool done_ = false;
    bool failed_ = false;
    engine::AssetBundlePtr bundle_;
    std::vector<std::function<void(ILoadOperation&)>> completions_;
  };

  LoadOperationPtr LoadSceneAdditiveAsync(const std::string& uri) override;
  LoadOperationPtr LoadAssetBundleFromFileAsync(const std::string& path) override;
  ThreadPriority BackgroundLoadingPriority() const override { return priority_; }
  void SetBackgroundLoadingPriority(ThreadPriority priority) override { priority_ = priority; }

  // Every load started, in order.
  const std::vector<std::shared_ptr<Operation>>& Started() const { return started_; }
  // The most recent load of that uri, or null.
  std::shared_ptr<Operation> Find(const std::string& uri) const;
  // Scenes that LoadSceneAdditiveAsync refuses as unknown.
  void SetUnknownScene(std::string name) { unknown_scene_ = std::move(name); }

 private:
  std::vector<std::shared_ptr<Operation>> started_;
  ThreadPriority priority_ = ThreadPriority::kNormal;
  std::string unknown_scene_;
};

}  // namespace core
