#pragma once

// The controller half of every screen and the tree they form. A controller
// holds a screen's logic and its view; each has at most one presented child
// (a modal screen over it) and any number of attached children (sub-screens
// inside it). Placing a child makes its view a subview of the parent's,
// runs the child's PresentImplementation and links it to the parent;
// dismissing runs its DismissImplementation, unlinks it and detaches its
// view, but never destroys it: the owner does (Destroy, SelfDismiss, a
// modal queue, DettachViewController).
//
// IViewController is a virtual base, so the shared-screen interfaces
// (shared_screens.h) and a controller base combine into one controller.
// Controllers are shared objects: make them with std::make_shared, as the
// tree links children by shared pointer and parents by weak pointer (a
// parent that is gone reads as none). A derived class that overrides one
// DismissViewController overload adds `using ViewController::DismissViewController;`.
// Everything is a programming error that throws (std::logic_error with the
// messages below, std::bad_cast for a child that is not a ViewController)
// and changes nothing when it throws. Frame-loop only.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/event.h"
#include "ui/framework/view.h"

namespace framework {

class IViewController;
using ViewControllerPtr = std::shared_ptr<IViewController>;

class IViewController {
 public:
  virtual ~IViewController() = default;
  // Framework hook run when the controller is placed under a parent.
  virtual void PresentImplementation() = 0;
  // Framework hook run when the controller is taken away.
  virtual void DismissImplementation() = 0;
  // The screen's own hooks, run when it is shown and hidden.
  virtual void Present() = 0;
  virtual void Dismiss() = 0;
  // The screen's reaction to the back key.
  virtual void Back() = 0;
  // The controller's view, or null when it has none (or it was destroyed).
  virtual framework::View* View() = 0;
  // Destroys the controller's view objects.
  virtual void Destroy() = 0;
  virtual void PresentViewController(ViewControllerPtr view_controller) = 0;
  virtual void AttachViewController(ViewControllerPtr view_controller) = 0;
  virtual void DettachViewController(ViewControllerPtr view_controller) = 0;
  virtual void DismissViewController(ViewControllerPtr view_controller) = 0;
  // Asks the own parent to take this controller away.
  virtual void DismissViewController() = 0;
  virtual void OnApplicationFocus(bool focus) = 0;
  virtual void OnApplicationPause(bool pause) = 0;
  // Forwarding entries used by the scene wireframe.
  virtual void OnApplicationFocusInternal(bool focus) = 0;
  virtual void OnApplicationPauseInternal(bool pause) = 0;
  virtual void OnApplicationBackKeyPressed() = 0;
};

// The class name of the object's dynamic type without namespaces, as the
// error messages show it: "HubViewController".
std::string ClassNameOf(const IViewController& view_controller);

class ViewController : public virtual IViewController, public std::enable_shared_from_this<ViewController> {
 public:
  ViewController() = default;
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  const ViewControllerPtr& PresentedViewController() const { return presented_view_controller_; }
  // True while a parent is set.
  bool Presented() const { return !parent_view_controller_.expired(); }
  // True while a child is presented.
  bool Presenting() const { return presented_view_controller_ != nullptr; }
  // The parent, or null.
  std::shared_ptr<ViewController> ParentViewController() const { return parent_view_controller_.lock(); }
  const std::vector<ViewControllerPtr>& AttachedViewControllers() const { return attached_view_controllers_; }

  // Raised with the child presented, and with every child dismissed
  // (attached ones too).
  core::Event<ViewControllerPtr> ViewControllerPresented;
  core::Event<ViewControllerPtr> ViewControllerDismissed;

  // Makes `view_controller` the presented child, places it and raises
  // ViewControllerPresented. Throws std::logic_error "ViewController (<this>):
  // trying to present <new> without dismissing presented view controller:
  // <presented>" when a child is presented already.
  // REQUIRES: view_controller != nullptr; this controller is shared-owned.
  void PresentViewController(ViewControllerPtr view_controller) override;
  // Runs the child's DismissImplementation, unlinks it, detaches its view,
  // clears it as the presented child if it was, and raises
  // ViewControllerDismissed. The child is not destroyed.
  // REQUIRES: view_controller != nullptr.
  void DismissViewController(ViewControllerPtr view_controller) override;
  void OnApplicationFocus(bool /*focus*/) override {}
  void OnApplicationPause(bool /*pause*/) override {}
  // Back() of the top presented controller.
  void OnApplicationBackKeyPressed() override;
  void Back() override {}

  // Places the child (no check against other children) and appends it to
  // the attached list; no event. REQUIRES: view_controller != nullptr.
  void AttachViewController(ViewControllerPtr view_controller) final;
  // When attached: removes it, dismisses it and destroys it; otherwise
  // nothing.
  void DettachViewController(ViewControllerPtr view_controller) final;
  // The parent's DismissViewController(this); nothing without a parent.
  void DismissViewController() final;
  // This controller's OnApplicationFocus, then the presented child's, then
  // each attached child's in order; children below those are not told.
  void OnApplicationFocusInternal(bool focus) final;
  // The same with OnApplicationPause.
  void OnApplicationPauseInternal(bool pause) final;
  // The end of the chain of presented children (this when none).
  ViewControllerPtr TopPresentedViewController();
  // Dismisses the deepest presented controller first, up to this one's
  // presented child; nothing is destroyed.
  void DismissPresentedViewController();
  // Detaches (dismisses and destroys) every attached child in list order.
  void DismissAttachedControllers();
  // The controller's DismissViewController(), then its Destroy().
  static void DismissViewControllerInternal(const ViewControllerPtr& view_controller);

 protected:
  // Sets the parent link alone (null clears it): nothing is placed, run or
  // raised. A tab inside a tab bar counts as presented this way, and its own
  // DismissViewController() reaches the bar.
  void SetParentViewController(const std::shared_ptr<ViewController>& parent) { parent_view_controller_ = parent; }

 private:
  // Throws std::bad_cast when the controller is not a ViewController.
  static ViewController& AsViewController(IViewController& view_controller);
  void PlaceChild(ViewController& child);

  std::vector<ViewControllerPtr> attached_view_controllers_;
  std::weak_ptr<ViewController> parent_view_controller_;
  ViewControllerPtr presented_view_controller_;
};

}  // namespace framework
