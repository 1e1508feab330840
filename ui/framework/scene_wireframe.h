#pragma once

// The scene wireframe is the root of the client's interface: it owns the
// window (the top canvas view), holds the root screen controller, shows the
// loading view on behalf of any number of requesters and hides it when the
// last has released it, shows short messages, binds the back and menu keys
// and forwards focus and pause to the screen tree.
//
// The loading view: the requester ids are the tasks of one task barrier per
// loading phase, whose completions run only when told. When the last
// requester releases the view, its bar is filled (ForceCompletion); then the
// view goes away and every completion given with a release runs, in the
// order given. A requester that asks again while the bar fills keeps the
// view up and the earlier completions waiting for the next final release. A
// release from a requester the phase does not know runs its completion at
// once. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "core/event.h"
#include "core/load_progress.h"
#include "core/task_barrier.h"
#include "platform/engine/scene.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "ui/framework/key_input.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller.h"

namespace framework {

class ISceneWireframe {
 public:
  virtual ~ISceneWireframe() = default;
  // The loading controller while one is shown, else the root controller (or null).
  virtual ViewControllerPtr CurrentViewController() const = 0;
  // The root controller (or null), whether or not a loading view is shown.
  virtual ViewControllerPtr RootViewController() const = 0;
  // The progress map of the current loading phase, or null.
  virtual std::shared_ptr<core::LoadProgressMap> LoadProgressMap() const = 0;
  // The window view; null once destroyed.
  virtual framework::View* Window() const = 0;
  // Raised when the loading view is shown and when it goes away.
  virtual core::Event<>& PresentedLoading() = 0;
  virtual core::Event<>& DismissedLoading() = 0;
  // True while no root controller has been set.
  virtual bool IsStarting() const = 0;
  // Unsubscribes the current key input and subscribes this one with the back
  // and menu reactions. REQUIRES: input_handler is not null.
  virtual void SetAndroidInputHandler(std::shared_ptr<IAndroidKeyInput> input_handler) = 0;
  // Replaces the root controller: the old root's DismissImplementation, the
  // new one's PresentImplementation, the old one's Destroy, then
  // `completion` (if given). Placing the new root's view is the caller's.
  // REQUIRES: view_controller is not null.
  virtual void PresentViewController(std::shared_ptr<ViewController> view_controller,
                                     std::function<void()> completion) = 0;
  // Makes the scene active only if it is loaded.
  virtual void SetActiveScene(const std::string& scene_name) = 0;
  virtual void SetActiveScene(engine::Scene* scene) = 0;
  // Keeps the map as the phase's map and asks for the loading view as
  // "starting" and "metagame".
  virtual void Start(std::shared_ptr<core::LoadProgressMap> progress_map) = 0;
  // Tears everything down: root dismissed and destroyed, window destroyed,
  // loading view dismissed without running completions, keys unsubscribed.
  virtual void Destroy() = 0;
  virtual void ShowMessage(const std::string& message, std::function<void()> callback) = 0;
  virtual void PresentLoadingView(const std::string& requester_id) = 0;
  // The loading view's progress text; nothing without a loading view.
  virtual void ShowProgressMessage(const std::string& message) = 0;
  // Releases the requester's hold (see the paragraph on top). `completion`
  // runs once the phase has ended, or at once when there is no phase hold to
  // release; never twice.
  virtual void DismissLoading(const std::string& requester_id, std::function<void()> completion) = 0;
  // Adds (or replaces by name) a source of the phase's progress map and hands
  // the map to the loading view; dropped without a loading view.
  // REQUIRES: load_progress is not null.
  virtual void AddLoadProgress(core::LoadProgressPtr load_progress) = 0;
  // Forwarded to the root controller's OnApplicationFocusInternal /
  // OnApplicationPauseInternal.
  virtual void OnApplicationFocus(bool focus) = 0;
  virtual void OnApplicationPause(bool pause) = 0;
  // Makes the controller's view a subview of the window.
  virtual void ShowOnWindow(IViewController& view_controller) = 0;
};

// Does nothing and answers none; its two events are never raised. A base for
// stand-ins that need only a few of the operations.
class NullSceneWireframe : public ISceneWireframe {
 public:
  ViewControllerPtr CurrentViewController() const override { return nullptr; }
  ViewControllerPtr RootViewController() const override { return nullptr; }
  std::shared_ptr<core::LoadProgressMap> LoadProgressMap() const override { return nullptr; }
  framework::View* Window() const override { return nullptr; }
  core::Event<>& PresentedLoading() override { return presented_loading_; }
  core::Event<>& DismissedLoading() override { return dismissed_loading_; }
  bool IsStarting() const override { return false; }
  void SetAndroidInputHandler(std::shared_ptr<IAndroidKeyInput>) override {}
  void PresentViewController(std::shared_ptr<ViewController>, std::function<void()>) override {}
  void SetActiveScene(const std::string&) override {}
  void SetActiveScene(engine::Scene*) override {}
  void Start(std::shared_ptr<core::LoadProgressMap>) override {}
  void Destroy() override {}
  void ShowMessage(const std::string&, std::function<void()>) override {}
  void PresentLoadingView(const std::string&) override {}
  void ShowProgressMessage(const std::string&) override {}
  void DismissLoading(const std::string&, std::function<void()>) override {}
  void AddLoadProgress(core::LoadProgressPtr) override {}
  void OnApplicationFocus(bool) override {}
  void OnApplicationPause(bool) override {}
  void ShowOnWindow(IViewController&) override {}

 private:
  core::Event<> presented_loading_;
  core::Event<> dismissed_loading_;
};

class SceneWireframe : public ISceneWireframe, public IOverlayMessageDisplayer {
 public:
  // Requester ids the wireframe itself uses.
  static constexpr const char* kStartingRequester = "starting";
  static constexpr const char* kMetagameRequester = "metagame";

  // Keeps both factories and creates the window with CreateWindow().
  // REQUIRES: both factories are not null.
  SceneWireframe(engine::World& world, std::shared_ptr<IBasicViewControllerFactory> basic_view_controller_factory,
                 std::shared_ptr<core::ITaskBarrierFactory> barrier_factory);
  // Unbinds the keys; nothing else (Destroy() tears down).
  ~SceneWireframe() override;
  SceneWireframe(const SceneWireframe&) = delete;
  SceneWireframe& operator=(const SceneWireframe&) = delete;

  ViewControllerPtr CurrentViewController() const override;
  ViewControllerPtr RootViewController() const override { return current_view_controller_; }
  std::shared_ptr<core::LoadProgressMap> LoadProgressMap() const override { return load_progress_map_; }
  void SetLoadProgressMap(std::shared_ptr<core::LoadProgressMap> map) { load_progress_map_ = std::move(map); }
  framework::View* Window() const override { return view_.Get(); }
  core::Event<>& PresentedLoading() override { return presented_loading_; }
  core::Event<>& DismissedLoading() override { return dismissed_loading_; }
  bool IsStarting() const override { return current_view_controller_ == nullptr; }
  void SetAndroidInputHandler(std::shared_ptr<IAndroidKeyInput> input_handler) override;
  void PresentViewController(std::shared_ptr<ViewController> view_controller,
                             std::function<void()> completion) override;
  void SetActiveScene(const std::string& scene_name) override;
  void SetActiveScene(engine::Scene* scene) override;
  void Start(std::shared_ptr<core::LoadProgressMap> progress_map) override;
  void Destroy() override;
  void ShowMessage(const std::string& message, std::function<void()> callback) override;
  void PresentLoadingView(const std::string& requester_id) override;
  void ShowProgressMessage(const std::string& message) override;
  void DismissLoading(const std::string& requester_id, std::function<void()> completion) override;
  void AddLoadProgress(core::LoadProgressPtr load_progress) override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool pause) override;
  void ShowOnWindow(IViewController& view_controller) override;

  // ---- Test hooks ----
  const std::shared_ptr<core::ITaskBarrier>& LoadingBarrier() const { return task_barrier_; }

 private:
  // Run by the loading controller once its bar is full.
  void FinishLoading(const ILoadingViewController* loading);
  void CompleteLoading();
  void DismissLoadingView();
  void OnBackKeyPressed();

  // Fixed after construction.
  engine::World& world_;
  const std::shared_ptr<IBasicViewControllerFactory> basic_view_controller_factory_;
  const std::shared_ptr<core::ITaskBarrierFactory> barrier_factory_;
  // Cleared by the destructor, so callbacks held elsewhere do nothing after it.
  const std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Frame-loop state.
  std::shared_ptr<ViewController> current_view_controller_;
  std::shared_ptr<IAndroidKeyInput> input_handler_ = std::make_shared<NullAndroidKeyInput>();
  std::shared_ptr<ILoadingViewController> loading_view_controller_;
  std::shared_ptr<core::ITaskBarrier> task_barrier_;
  engine::Weak<CanvasView> view_;
  std::shared_ptr<core::LoadProgressMap> load_progress_map_;
  core::Event<> presented_loading_;
  core::Event<> dismissed_loading_;
};

}  // namespace framework
