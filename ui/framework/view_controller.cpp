/*
 * Builds and takes apart the controller tree, keeping in step the parent's strong pointer to a
 * child, the child's weak pointer back and the nesting of their views. Presenting and attaching
 * share PlaceChild. A child that dismisses itself goes through its weak parent link to the
 * parent's DismissViewController(child), and detaching takes that same route before destroying the
 * child.
 */
#include "ui/framework/view_controller.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <stdexcept>

namespace framework {

std::string ClassNameOf(const IViewController& view_controller) {
  const char* mangled = typeid(view_controller).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // A failed demangling yields a nonzero status, and the raw type name is used instead.
  std::string name = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates with malloc; freeing null is harmless.
  std::free(demangled);
  // The last "::" outside template arguments ends the namespaces.
  size_t start = 0;
  // For "a::B<c::D>" the first "::" sets start to 3, the second sits at depth 1 and is skipped,
  // giving "B<c::D>".
  int depth = 0;
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

ViewController& ViewController::AsViewController(IViewController& view_controller) {
  // The virtual base rules out static_cast; the reference form throws instead of returning null.
  return dynamic_cast<ViewController&>(view_controller);
}

void ViewController::PlaceChild(ViewController& child) {
  assert(!weak_from_this().expired());
  if (framework::View* child_view = child.View()) child_view->AddAsSubview(View());
  child.PresentImplementation();
  // Linked after the hook, so a child without an earlier parent still reads as not presented
  // inside its Present().
  child.parent_view_controller_ = weak_from_this();
}

void ViewController::PresentViewController(ViewControllerPtr view_controller) {
  assert(view_controller);
  if (presented_view_controller_) {
    throw std::logic_error(
        "ViewController (" + ClassNameOf(*this) + "): trying to present " + ClassNameOf(*view_controller) +
        " without dismissing presented view controller: " + ClassNameOf(*presented_view_controller_));
  }
  // Cast before the first change, so that a bad_cast leaves the tree as it was.
  ViewController& child = AsViewController(*view_controller);
  presented_view_controller_ = view_controller;
  PlaceChild(child);
  ViewControllerPresented.Raise(view_controller);
}

void ViewController::AttachViewController(ViewControllerPtr view_controller) {
  assert(view_controller);
  ViewController& child = AsViewController(*view_controller);
  PlaceChild(child);
  attached_view_controllers_.push_back(std::move(view_controller));
}

void ViewController::DettachViewController(ViewControllerPtr view_controller) {
  auto it = std::find(attached_view_controllers_.begin(), attached_view_controllers_.end(), view_controller);
  if (it == attached_view_controllers_.end()) return;
  attached_view_controllers_.erase(it);
  DismissViewControllerInternal(view_controller);
}

// Taken by value: the reset below may drop the tree's last pointer while the event still needs the
// child.
void ViewController::DismissViewController(ViewControllerPtr view_controller) {
  assert(view_controller);
  ViewController& child = AsViewController(*view_controller);
  child.DismissImplementation();
  // Cleared after the hook, which can therefore still reach the parent.
  child.parent_view_controller_.reset();
  if (framework::View* child_view = child.View()) child_view->AddAsSubview(nullptr);
  if (presented_view_controller_ == view_controller) presented_view_controller_.reset();
  ViewControllerDismissed.Raise(view_controller);
}

void ViewController::DismissViewController() {
  if (auto parent = parent_view_controller_.lock()) parent->DismissViewController(shared_from_this());
}

void ViewController::DismissViewControllerInternal(const ViewControllerPtr& view_controller) {
  // The argument may refer to a member that the dismissal resets, so a copy keeps the controller
  // alive for Destroy().
  const ViewControllerPtr keep = view_controller;
  keep->DismissViewController();
  keep->Destroy();
}

void ViewController::OnApplicationFocusInternal(bool focus) {
  OnApplicationFocus(focus);
  if (const ViewControllerPtr presented = presented_view_controller_) presented->OnApplicationFocus(focus);
  // Iterates over a copy because a handler may attach or detach children.
  const std::vector<ViewControllerPtr> attached = attached_view_controllers_;
  for (const ViewControllerPtr& child : attached) child->OnApplicationFocus(focus);
}

void ViewController::OnApplicationPauseInternal(bool pause) {
  OnApplicationPause(pause);
  if (const ViewControllerPtr presented = presented_view_controller_) presented->OnApplicationPause(pause);
  const std::vector<ViewControllerPtr> attached = attached_view_controllers_;
  for (const ViewControllerPtr& child : attached) child->OnApplicationPause(pause);
}

void ViewController::OnApplicationBackKeyPressed() { TopPresentedViewController()->Back(); }

ViewControllerPtr ViewController::TopPresentedViewController() {
  ViewControllerPtr top = shared_from_this();
  // IViewController does not expose a presented child, so walking down needs the cast.
  while (auto* controller = dynamic_cast<ViewController*>(top.get())) {
    if (!controller->presented_view_controller_) break;
    top = controller->presented_view_controller_;
  }
  return top;
}

void ViewController::DismissPresentedViewController() {
  const ViewControllerPtr presented = presented_view_controller_;
  if (!presented) return;
  // With A over B over C, B dismisses C here before A dismisses B.
  AsViewController(*presented).DismissPresentedViewController();
  DismissViewController(presented);
}

void ViewController::DismissAttachedControllers() {
  // Copied because detaching erases from the member list.
  const std::vector<ViewControllerPtr> attached = attached_view_controllers_;
  for (const ViewControllerPtr& child : attached) DettachViewController(child);
}

}  // namespace framework
