#pragma once

// The controller bases the screens derive from. ViewControllerImplementation
// pairs a controller with a view of type ViewT built from a view template
// and moved into the root scene (framework.h): placing it activates the view
// and runs Present(); dismissing deactivates it, detaches and destroys the
// attached children and runs Dismiss(); Destroy() destroys its view object
// and, first, that of its presented child. A view object the engine already
// destroyed is skipped. EmptyViewController is the controller of a screen
// that has only a view. ModalViewController shows a queue of controllers one
// at a time inside its own view and takes itself away when the queue runs
// out. Frame-loop only.

#include <cassert>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "ui/framework/framework.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller.h"

namespace framework {

template <typename ViewT>
class ViewControllerImplementation : public ViewController {
  static_assert(std::is_base_of_v<framework::View, ViewT>);

 public:
  // The view, or null when it has none or its object was destroyed.
  ViewT* TView() const { return view_.Get(); }
  framework::View* View() override { return view_.Get(); }

  // Activates the view's object, then Present().
  void PresentImplementation() override {
    if (ViewT* view = view_.Get()) view->GetGameObject().SetActive(true);
    Present();
  }
  // The presented child's DismissImplementation (it stays linked), the view
  // deactivated, the attached children detached, then Dismiss().
  void DismissImplementation() override {
    if (const ViewControllerPtr& presented = PresentedViewController()) presented->DismissImplementation();
    if (ViewT* view = view_.Get()) view->GetGameObject().SetActive(false);
    DismissAttachedControllers();
    Dismiss();
  }
  // The presented child's Destroy(), then the view's object.
  void Destroy() override {
    if (const ViewControllerPtr presented = PresentedViewController()) presented->Destroy();
    if (ViewT* view = view_.Get()) view->GetWorld().Destroy(&view->GetGameObject());
  }
  // Asks the parent to dismiss this controller, then destroys it.
  void SelfDismiss() {
    const auto keep = shared_from_this();
    DismissViewController();
    Destroy();
  }

 protected:
  // Leaves the view unset: for controllers that adopt an existing view (SetView).
  ViewControllerImplementation() = default;
  // Builds a new instance of the template and moves it into the root scene.
  // Throws std::invalid_argument (building nothing) for an unknown template
  // or one without a ViewT.
  ViewControllerImplementation(engine::World& world, const std::string& view_template) {
    if (!world.HasTemplate(view_template)) throw std::invalid_argument("Unknown view template: " + view_template);
    engine::GameObject* root = world.Instantiate(view_template);
    ViewT* view = root ? root->GetComponentInChildren<ViewT>(true) : nullptr;
    if (!view) {
      world.Destroy(root);
      throw std::invalid_argument("View template without its view: " + view_template);
    }
    view_ = view;
    MoveToRootScene(*root);
  }
  void SetView(ViewT* view) { view_ = view; }

 private:
  engine::Weak<ViewT> view_;
};

template <typename ViewT>
class EmptyViewController : public ViewControllerImplementation<ViewT> {
 public:
  EmptyViewController(engine::World& world, const std::string& view_template)
      : ViewControllerImplementation<ViewT>(world, view_template) {}
  void Present() override {}
  void Dismiss() override {}
};

template <typename ViewT>
class ModalViewController : public ViewControllerImplementation<ViewT> {
 public:
  using Callback = std::function<void()>;

  // Makes vc's view a subview of this view, deactivates it, records the
  // callback for vc (replacing an earlier one) and queues vc; nothing is
  // shown yet. REQUIRES: vc != nullptr.
  void EnqueueViewController(std::shared_ptr<ViewController> vc, Callback callback) {
    assert(vc);
    if (framework::View* view = vc->View()) {
      view->AddAsSubview(this->View());
      view->GetGameObject().SetActive(false);
    }
    callbacks_[vc.get()] = std::move(callback);
    views_.push_back(std::move(vc));
  }
  // The controller on display: the next one is shown. Otherwise vc leaves
  // the queue and is destroyed without ever being presented.
  void DequeueViewController(std::shared_ptr<ViewController> vc) {
    if (vc && vc == current_vc_) {
      DisplayNext();
      return;
    }
    std::erase(views_, vc);
    if (vc) vc->Destroy();
  }
  // Dismisses and destroys the controller on display, then presents the head
  // of the queue after running its callback. With the queue empty: asks the
  // parent to dismiss this controller, destroys it, then FinishedDisplaying().
  void DisplayNext() {
    const auto keep = this->shared_from_this();
    if (views_.empty()) {
      this->DismissViewController();
      this->Destroy();
      FinishedDisplaying();
      return;
    }
    if (const std::shared_ptr<ViewController> current = current_vc_) {
      this->DismissViewController(current);
      current->Destroy();
    }
    const std::shared_ptr<ViewController> next = views_.front();
    views_.pop_front();
    current_vc_ = next;
    DeactivateOthers();
    if (auto it = callbacks_.find(next.get()); it != callbacks_.end() && it->second) {
      const Callback callback = it->second;
      callback();
    }
    this->PresentViewController(next);
  }
  // For subclasses: called once the queue has run out.
  virtual void FinishedDisplaying() {}

  // The controller on display (the last one shown after the queue ran out), or null.
  const std::shared_ptr<ViewController>& CurrentViewController() const { return current_vc_; }
  size_t QueuedCount() const { return views_.size(); }

 protected:
  ModalViewController(engine::World& world, const std::string& view_template)
      : ViewControllerImplementation<ViewT>(world, view_template) {}

 private:
  void DeactivateOthers() {
    for (const auto& queued : views_) {
      if (framework::View* view = queued->View()) view->GetGameObject().SetActive(false);
    }
  }

  // Keys are identities only; a key is replaced before it is read again.
  std::map<const ViewController*, Callback> callbacks_;
  std::deque<std::shared_ptr<ViewController>> views_;
  std::shared_ptr<ViewController> current_vc_;
};

}  // namespace framework
