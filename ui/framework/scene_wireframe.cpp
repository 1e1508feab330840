/*
 * Runs the loading phases and the root controller's life on top of one window view. A phase starts
 * with PresentLoadingView, which sets up the loading controller and a task barrier; DismissLoading
 * then checks requesters off that barrier. The last release fills the bar, whose callback leads
 * through FinishLoading to DismissLoadingView and CompleteLoading. The controller member is
 * emptied before DismissedLoading is raised, and the barrier member before the completions run, as
 * either may call back into the wireframe.
 */
#include "ui/framework/scene_wireframe.h"

#include <cassert>
#include <utility>

#include "platform/engine/game_object.h"

namespace framework {

SceneWireframe::SceneWireframe(engine::World& world,
                               std::shared_ptr<IBasicViewControllerFactory> basic_view_controller_factory,
                               std::shared_ptr<core::ITaskBarrierFactory> barrier_factory)
    : world_(world),
      basic_view_controller_factory_(std::move(basic_view_controller_factory)),
      barrier_factory_(std::move(barrier_factory)) {
  assert(basic_view_controller_factory_ && barrier_factory_);
  view_ = basic_view_controller_factory_->CreateWindow();
}

SceneWireframe::~SceneWireframe() {
  *alive_ = false;
  input_handler_->Unsubscribe();
}

ViewControllerPtr SceneWireframe::CurrentViewController() const {
  if (loading_view_controller_) return loading_view_controller_;
  return current_view_controller_;
}

void SceneWireframe::SetAndroidInputHandler(std::shared_ptr<IAndroidKeyInput> input_handler) {
  assert(input_handler);
  // The member starts as a NullAndroidKeyInput, so there is a handler to call even the first time.
  // Unsubscribing before subscribing keeps a handler that is passed in again from being bound
  // twice.
  input_handler_->Unsubscribe();
  input_handler_ = std::move(input_handler);
  // Held weakly: a handler kept elsewhere may outlive the wireframe, and the expiry check keeps
  // its callback from using a dead object.
  std::weak_ptr<bool> alive = alive_;
  input_handler_->Subscribe(
      [this, alive] {
        if (!alive.expired()) OnBackKeyPressed();
      },
      [] {});
}

void SceneWireframe::OnBackKeyPressed() {
  // The local copy keeps the root alive should its reaction replace it. The key goes to the root
  // even while the loading view is shown.
  if (const auto root = current_view_controller_) root->OnApplicationBackKeyPressed();
}

void SceneWireframe::PresentViewController(std::shared_ptr<ViewController> view_controller,
                                           std::function<void()> completion) {
  assert(view_controller);
  // Keeps the old root alive until its Destroy has run. RootViewController() still returns it up
  // to then; the completion already sees the new root.
  const std::shared_ptr<ViewController> old_root = current_view_controller_;
  if (old_root) old_root->DismissImplementation();
  view_controller->PresentImplementation();
  if (old_root) old_root->Destroy();
  current_view_controller_ = std::move(view_controller);
  if (completion) completion();
}

void SceneWireframe::SetActiveScene(const std::string& scene_name) {
  engine::Scene* scene = world_.GetSceneByName(scene_name);
  if (scene && scene->IsLoaded()) world_.SetActiveScene(scene);
}

void SceneWireframe::SetActiveScene(engine::Scene* scene) { world_.SetActiveScene(scene); }

void SceneWireframe::Start(std::shared_ptr<core::LoadProgressMap> progress_map) {
  load_progress_map_ = std::move(progress_map);
  PresentLoadingView(kStartingRequester);
  PresentLoadingView(kMetagameRequester);
}

void SceneWireframe::Destroy() {
  // Released, so that a second Destroy (an owner's and a test's) cannot dismiss and destroy the root again.
  if (const auto root = std::exchange(current_view_controller_, nullptr)) {
    root->Dismiss();
    root->Destroy();
  }
  if (CanvasView* window = view_.Get()) world_.Destroy(&window->GetGameObject());
  view_.Reset();
  if (loading_view_controller_) {
    if (const auto barrier = task_barrier_) {
      for (const std::string& task : barrier->GetTasks()) {
        barrier->TaskDone(task);
        barrier->RemoveTask(task);
      }
      barrier->ClearCompletionCallbacks();
    }
    task_barrier_.reset();
    load_progress_map_.reset();
    DismissLoadingView();
  }
  input_handler_->Unsubscribe();
}

void SceneWireframe::ShowMessage(const std::string& message, std::function<void()> callback) {
  basic_view_controller_factory_->CreateShortLivedMessage()->Setup(message, std::move(callback));
}

void SceneWireframe::PresentLoadingView(const std::string& requester_id) {
  if (!loading_view_controller_) {
    loading_view_controller_ = basic_view_controller_factory_->CreateLoadingViewController();
    loading_view_controller_->PresentImplementation();
    presented_loading_.Raise();
  }
  if (task_barrier_) {
    task_barrier_->AddTask(requester_id);
    return;
  }
  task_barrier_ = barrier_factory_->CreateTaskBarrier();
  task_barrier_->AddTask(requester_id);
  task_barrier_->DestroyCompletionAfterExecution();
  // Otherwise the last TaskDone could run the completions while the bar is still filling;
  // CompleteLoading runs them once the view is gone.
  task_barrier_->ExecuteCompletionManually();
}

void SceneWireframe::ShowProgressMessage(const std::string& message) {
  if (loading_view_controller_) loading_view_controller_->SetupProgressMessage(message);
}

void SceneWireframe::DismissLoading(const std::string& requester_id, std::function<void()> completion) {
  const bool known = task_barrier_ && task_barrier_->HasTask(requester_id);
  if (!known) {
    // Dropping it instead could leave a caller waiting for good.
    if (completion) completion();
    return;
  }
  // After Start, releasing "starting" stores its completion and returns, as "metagame" is still
  // open; releasing "metagame" fills the bar, and both completions run after that.
  task_barrier_->TaskDone(requester_id);
  if (completion) task_barrier_->AddCompletion(std::move(completion));
  if (!task_barrier_->CompletedTasks()) return;
  if (const auto loading = loading_view_controller_) {
    std::weak_ptr<bool> alive = alive_;
    // FinishLoading compares this pointer with the current controller and does not dereference it,
    // so the callback needs no ownership.
    const ILoadingViewController* shown = loading.get();
    loading->ForceCompletion([this, alive, shown] {
      if (!alive.expired()) FinishLoading(shown);
    });
  } else {
    CompleteLoading();
  }
}

void SceneWireframe::FinishLoading(const ILoadingViewController* loading) {
  // A bar of an earlier phase, or filled twice: that phase has ended already.
  if (loading != loading_view_controller_.get()) return;
  // A requester asked again while the bar filled: the phase goes on.
  if (task_barrier_ && !task_barrier_->CompletedTasks()) return;
  // The view goes first, so a completion that asks for loading gets a new view instead of the old
  // one.
  DismissLoadingView();
  if (task_barrier_) CompleteLoading();
}

// REQUIRES: task_barrier_ is set; both callers check it.
void SceneWireframe::CompleteLoading() {
  // Detached first: a completion may start the next phase.
  const std::shared_ptr<core::ITaskBarrier> barrier = std::exchange(task_barrier_, nullptr);
  load_progress_map_.reset();
  barrier->ExecuteCompletion();
}

void SceneWireframe::DismissLoadingView() {
  // Emptied first, so a nested or repeated call finds nothing and DismissedLoading is raised once
  // per view.
  const std::shared_ptr<ILoadingViewController> loading = std::exchange(loading_view_controller_, nullptr);
  if (!loading) return;
  loading->DismissImplementation();
  loading->Destroy();
  dismissed_loading_.Raise();
}

void SceneWireframe::AddLoadProgress(core::LoadProgressPtr load_progress) {
  assert(load_progress);
  if (!loading_view_controller_) return;
  if (load_progress_map_) {
    load_progress_map_->AddLoadProgress(std::move(load_progress));
  } else {
    load_progress_map_ = std::make_shared<core::LoadProgressMap>(std::vector<core::LoadProgressPtr>{load_progress});
  }
  // Passed on after each addition, because the map may have been created just now.
  loading_view_controller_->SetupLoadProgress(load_progress_map_);
}

void SceneWireframe::OnApplicationFocus(bool focus) {
  if (const auto root = current_view_controller_) root->OnApplicationFocusInternal(focus);
}

void SceneWireframe::OnApplicationPause(bool pause) {
  if (const auto root = current_view_controller_) root->OnApplicationPauseInternal(pause);
}

void SceneWireframe::ShowOnWindow(IViewController& view_controller) {
  if (framework::View* view = view_controller.View()) view->AddAsSubview(view_.Get());
}

}  // namespace framework
