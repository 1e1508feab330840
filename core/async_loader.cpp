/*
 * Runs named groups of loads and tracks them in one map from task name to group. A public call
 * refuses a name in use, adjusts the background priority and hands over to Execute, which starts
 * the loads, hooks a completion to each and registers the group. Each completion returns through
 * OnOperationCompleted, which takes the load out of its group; the last one reaches CompleteGroup,
 * which runs the group's action, frees the name and may reset the priority. The loader owns the
 * map, while completions and progress objects hold it weakly and so notice when the loader is
 * gone.
 */
#include "core/async_loader.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/engine/async_operation.h"

namespace core {

namespace detail {

// One running task. The action doubles as the mark of its kind: it is set for a bundle group and
// empty for a scene load, and Execute and CompleteGroup both branch on that.
struct AsyncLoadGroup {
  // The loads not yet completed.
  std::vector<LoadOperationPtr> operations;
  // Set for an asset-bundle group: run after its last load.
  std::function<void()> on_loaded_operations;

  // Averages only the loads still in the list. With loads at 0.6 and 0.2 it gives 0.4; once the
  // first finishes and leaves, it gives 0.2.
  float Progress() const {
    // An empty list counts as complete and would otherwise divide by zero.
    if (operations.empty()) return 1.0f;
    float sum = 0.0f;
    for (const LoadOperationPtr& op : operations) sum += op->Progress();
    return sum / static_cast<float>(operations.size());
  }
};

// Wrapped in a struct so that the header can declare it without its contents. Its lifetime is that
// of the loader, which makes an expired weak pointer to it the sign that the loader is gone.
struct AsyncLoadGroups {
  std::map<std::string, std::shared_ptr<AsyncLoadGroup>> by_name;
};

}  // namespace detail

// Looks the group up by name on each call, so a source kept after its task ended reports a later
// task that reuses the name.
float AsyncLoadProgress::LoadProgress() const {
  const auto groups = groups_.lock();
  if (!groups) return 1.0f;
  auto it = groups->by_name.find(load_name_);
  return it == groups->by_name.end() ? 1.0f : it->second->Progress();
}

AsyncLoader::AsyncLoader(std::shared_ptr<ILoadPlatform> platform)
    : platform_(std::move(platform)), loading_groups_(std::make_shared<detail::AsyncLoadGroups>()) {
  assert(platform_);
}

std::shared_ptr<AsyncLoadProgress> AsyncLoader::LoadSceneAsyncHighPriority(const std::string& async_task_name,
                                                                           AsyncOperationData operation) {
  // Set outright, not through RaisePriority, so a scene load can also lower the level that a
  // running bundle group asked for.
  platform_->SetBackgroundLoadingPriority(ThreadPriority::kHigh);
  return StartScene(async_task_name, std::move(operation));
}

std::shared_ptr<AsyncLoadProgress> AsyncLoader::LoadSceneAsyncNormalPriority(const std::string& async_task_name,
                                                                             AsyncOperationData operation) {
  platform_->SetBackgroundLoadingPriority(ThreadPriority::kNormal);
  return StartScene(async_task_name, std::move(operation));
}

std::shared_ptr<AsyncLoadProgress> AsyncLoader::LoadAssetBundlesAsyncHighPriority(
    const std::string& async_task_name, std::function<void()> on_loaded_operations,
    std::vector<AsyncOperationData> operations) {
  return LoadAssetBundlesAsync(ThreadPriority::kHigh, async_task_name, std::move(on_loaded_operations),
                               std::move(operations));
}

std::shared_ptr<AsyncLoadProgress> AsyncLoader::LoadAssetBundlesAsyncNormalPriority(
    const std::string& async_task_name, std::function<void()> on_loaded_operations,
    std::vector<AsyncOperationData> operations) {
  return LoadAssetBundlesAsync(ThreadPriority::kNormal, async_task_name, std::move(on_loaded_operations),
                               std::move(operations));
}

std::shared_ptr<AsyncLoadProgress> AsyncLoader::LoadAssetBundlesAsyncLowPriority(
    const std::string& async_task_name, std::function<void()> on_loaded_operations,
    std::vector<AsyncOperationData> operations) {
  return LoadAssetBundlesAsync(ThreadPriority::kLow, async_task_name, std::move(on_loaded_operations),
                               std::move(operations));
}

std::shared_ptr<AsyncLoadProgress> AsyncLoader::LoadAssetBundlesAsync(ThreadPriority priority,
                                                                      const std::string& async_task_name,
                                                                      std::function<void()> on_loaded_operations,
                                                                      std::vector<AsyncOperationData> operations) {
  // An empty action would make Execute take the group for a scene load.
  assert(on_loaded_operations);
  // Checked before the priority is touched, so a refused call leaves it as it was.
  if (IsLoading(async_task_name)) {
    throw std::invalid_argument("A load with the same task name is still running: " + async_task_name);
  }
  // Must come before Execute: a group with no requests completes inside it and resets the priority
  // there, and a raise made afterwards would stay in force with nothing running.
  RaisePriority(priority);
  auto group = std::make_shared<Group>();
  group->on_loaded_operations = std::move(on_loaded_operations);
  Execute(async_task_name, group, std::move(operations));
  // An empty group has already left the map here, so its progress reads 1.
  return ProgressOf(async_task_name);
}

std::shared_ptr<AsyncLoadProgress> AsyncLoader::StartScene(const std::string& async_task_name,
                                                           AsyncOperationData operation) {
  if (IsLoading(async_task_name)) {
    throw std::invalid_argument("A load with the same task name is still running: " + async_task_name);
  }
  std::vector<AsyncOperationData> operations;
  operations.push_back(std::move(operation));
  // A group without an action, which makes Execute load the request as a scene.
  Execute(async_task_name, std::make_shared<Group>(), std::move(operations));
  return ProgressOf(async_task_name);
}

void AsyncLoader::Execute(const std::string& async_task_name, const GroupPtr& group,
                          std::vector<AsyncOperationData> operations) {
  // Decided once for the whole group, so a group never mixes scenes and bundles.
  const bool bundles = static_cast<bool>(group->on_loaded_operations);
  group->operations.reserve(operations.size());
  for (AsyncOperationData& request : operations) {
    assert(request.OnCompleted);
    LoadOperationPtr op =
        bundles ? platform_->LoadAssetBundleFromFileAsync(request.Uri) : platform_->LoadSceneAdditiveAsync(request.Uri);
    assert(op);
    // This reference keeps the operation alive while it runs; a WorldOperation whose last owner
    // lets go drops its completion.
    group->operations.push_back(op);
    op->SetPriority(request.Priority);
    // Weak: the group holds the operation, which holds this completion.
    std::weak_ptr<detail::AsyncLoadGroups> alive = loading_groups_;
    std::weak_ptr<Group> weak_group = group;
    op->AddCompletion([this, alive, async_task_name, weak_group,
                       on_completed = std::move(request.OnCompleted)](ILoadOperation& finished) {
      const GroupPtr running = weak_group.lock();
      // Tested before anything uses the captured loader pointer, which dangles once the loader is
      // destroyed.
      if (alive.expired() || !running) return;
      OnOperationCompleted(async_task_name, running, finished, on_completed);
    });
  }
  // Registered only after all loads have started. If the platform throws for an unknown scene, the
  // map is unchanged and the name stays free. This relies on completions running later, never
  // inside AddCompletion.
  loading_groups_->by_name.emplace(async_task_name, group);
  // Nothing to wait for: done now rather than never.
  if (group->operations.empty()) CompleteGroup(async_task_name, group);
}

void AsyncLoader::OnOperationCompleted(const std::string& async_task_name, const GroupPtr& group,
                                       ILoadOperation& operation,
                                       const std::function<void(ILoadOperation&)>& on_completed) {
  // Matched by address, since two requests of a group may carry the same uri.
  auto it = std::find_if(group->operations.begin(), group->operations.end(),
                         [&operation](const LoadOperationPtr& op) { return op.get() == &operation; });
  // The load has already left the group, so a repeated completion changes nothing.
  if (it == group->operations.end()) return;
  // Holds the operation through the callback, because the erase may drop the last other reference
  // to it.
  const LoadOperationPtr keep = *it;
  // Removed before the callback runs, so progress read inside the callback covers only the loads
  // that remain, and reads 1 during the last one.
  group->operations.erase(it);
  on_completed(operation);
  if (group->operations.empty()) CompleteGroup(async_task_name, group);
}

void AsyncLoader::CompleteGroup(const std::string& async_task_name, const GroupPtr& group) {
  // Scene loads have no group action and go straight to being unregistered.
  if (group->on_loaded_operations) {
    const auto on_loaded = group->on_loaded_operations;
    on_loaded();
  }
  // Erased after the action, so the name still counts as loading while the action runs, and
  // starting another group under it from there throws.
  auto it = loading_groups_->by_name.find(async_task_name);
  // Comparing the group as well as the name makes sure that only this group's own entry is
  // removed.
  if (it != loading_groups_->by_name.end() && it->second == group) loading_groups_->by_name.erase(it);
  // Follows the erase because it resets only when the map is empty.
  ResetPriority();
}

void AsyncLoader::RaisePriority(ThreadPriority priority) {
  // Compares the numeric values of the levels, so their order in the enum matters. A Low request
  // while the level is High is ignored.
  if (static_cast<int32_t>(priority) >= static_cast<int32_t>(platform_->BackgroundLoadingPriority())) {
    platform_->SetBackgroundLoadingPriority(priority);
  }
}

// The level stays up while any group is left: when a High group ends before a Low one, it remains
// High until the Low one ends too.
void AsyncLoader::ResetPriority() {
  if (loading_groups_->by_name.empty()) platform_->SetBackgroundLoadingPriority(ThreadPriority::kNormal);
}

float AsyncLoader::AsyncGroupLoadProgress(const std::string& async_task_name) const {
  auto it = loading_groups_->by_name.find(async_task_name);
  return it == loading_groups_->by_name.end() ? 1.0f : it->second->Progress();
}

bool AsyncLoader::IsLoading(const std::string& async_task_name) const {
  return loading_groups_->by_name.count(async_task_name) != 0;
}

std::shared_ptr<AsyncLoadProgress> AsyncLoader::ProgressOf(const std::string& async_task_name) const {
  // Uses new because the constructor is private and open to AsyncLoader as a friend, which
  // make_shared is not.
  return std::shared_ptr<AsyncLoadProgress>(new AsyncLoadProgress(async_task_name, loading_groups_));
}

// ---- WorldLoadPlatform ----

namespace {

// These overloads let one template wrap both engine operation types: each type supplies its own
// result, and the other kind reads as null.
engine::Scene* SceneOf(const engine::AsyncOperation& op) { return op.GetScene(); }
engine::Scene* SceneOf(const engine::AssetBundleCreateRequest&) { return nullptr; }
engine::AssetBundlePtr BundleOf(const engine::AsyncOperation&) { return nullptr; }
engine::AssetBundlePtr BundleOf(const engine::AssetBundleCreateRequest& request) { return request.GetAssetBundle(); }

// A scene load or a bundle-file load of the world; failed when done without its scene or bundle.
template <typename EngineOperation>
class WorldOperation : public ILoadOperation {
 public:
  // Creates the wrapper and gives it a weak pointer to itself, which the constructor cannot do
  // because no shared owner exists yet at that point.
  static std::shared_ptr<WorldOperation> Wrap(std::shared_ptr<EngineOperation> op) {
    auto wrapped = std::shared_ptr<WorldOperation>(new WorldOperation(std::move(op)));
    wrapped->self_ = wrapped;
    return wrapped;
  }
  float Progress() const override { return op_->Progress(); }
  bool IsDone() const override { return op_->IsDone(); }
  // The engine operation's error is not consulted: being done with neither a scene nor a bundle is
  // what counts as failure.
  bool Failed() const override { return IsDone() && GetScene() == nullptr && GetAssetBundle() == nullptr; }
  engine::Scene* GetScene() const override { return SceneOf(*op_); }
  engine::AssetBundlePtr GetAssetBundle() const override { return BundleOf(*op_); }
  int32_t Priority() const override { return priority_; }
  void SetPriority(int32_t priority) override { priority_ = priority; }
  void AddCompletion(std::function<void(ILoadOperation&)> completion) override {
    // Weak, so the engine operation does not keep its own wrapper alive, which would be a cycle.
    // If the wrapper is gone when the engine finishes, the completion is skipped.
    std::weak_ptr<WorldOperation> self = self_;
    op_->AddCompletion([self, completion = std::move(completion)](EngineOperation&) {
      if (auto op = self.lock()) completion(*op);
    });
  }

 private:
  explicit WorldOperation(std::shared_ptr<EngineOperation> op) : op_(std::move(op)) {}

  std::shared_ptr<EngineOperation> op_;
  std::weak_ptr<WorldOperation> self_;
  int32_t priority_ = 0;
};

}  // namespace

WorldLoadPlatform::WorldLoadPlatform(engine::World& world) : world_(world) {}

ThreadPriority WorldLoadPlatform::BackgroundLoadingPriority() const {
  return engine::Resources::Of(world_).BackgroundLoadingPriority();
}

void WorldLoadPlatform::SetBackgroundLoadingPriority(ThreadPriority priority) {
  engine::Resources::Of(world_).SetBackgroundLoadingPriority(priority);
}

LoadOperationPtr WorldLoadPlatform::LoadSceneAdditiveAsync(const std::string& uri) {
  std::shared_ptr<engine::AsyncOperation> op = world_.LoadSceneAsync(uri, engine::LoadSceneMode::kAdditive);
  // A null operation means that no load began; throwing here keeps a null out of the wrapper,
  // whose methods dereference it.
  if (!op) throw std::invalid_argument("Unknown scene: " + uri);
  return WorldOperation<engine::AsyncOperation>::Wrap(std::move(op));
}

LoadOperationPtr WorldLoadPlatform::LoadAssetBundleFromFileAsync(const std::string& path) {
  return WorldOperation<engine::AssetBundleCreateRequest>::Wrap(engine::AssetBundle::LoadFromFileAsync(world_, path));
}

// ---- ScriptedLoadPlatform ----

void ScriptedLoadPlatform::Operation::AddCompletion(std::function<void(ILoadOperation&)> completion) {
  completions_.push_back(std::move(completion));
}

void ScriptedLoadPlatform::Operation::CompleteWithBundle(engine::AssetBundlePtr bundle) {
  // Checked here as well as in Complete, so a second call cannot replace the bundle of a finished
  // load.
  if (done_) return;
  bundle_ = std::move(bundle);
  Complete(!bundle_);
}

// Sets the final state before running the completions, so they see a finished operation. Failure
// is whatever the caller passes: unlike a world load, success without a scene or bundle is
// possible here.
void ScriptedLoadPlatform::Operation::Complete(bool failed) {
  if (done_) return;
  done_ = true;
  failed_ = failed;
  progress_ = 1.0f;
  // Moved to a local list so that a completion which adds another does not change the list being
  // walked.
  auto completions = std::move(completions_);
  completions_.clear();
  for (auto& completion : completions) completion(*this);
}

LoadOperationPtr ScriptedLoadPlatform::LoadSceneAdditiveAsync(const std::string& uri) {
  // An unset name refuses nothing, and only one name can be refused at a time.
  if (!unknown_scene_.empty() && uri == unknown_scene_) throw std::invalid_argument("Unknown scene: " + uri);
  started_.push_back(std::make_shared<Operation>(uri));
  return started_.back();
}

LoadOperationPtr ScriptedLoadPlatform::LoadAssetBundleFromFileAsync(const std::string& path) {
  started_.push_back(std::make_shared<Operation>(path));
  return started_.back();
}

std::shared_ptr<ScriptedLoadPlatform::Operation> ScriptedLoadPlatform::Find(const std::string& uri) const {
  // Walks backwards so that the latest load wins when a uri was started more than once.
  for (auto it = started_.rbegin(); it != started_.rend(); ++it) {
    if ((*it)->Uri() == uri) return *it;
  }
  return nullptr;
}

}  // namespace core
