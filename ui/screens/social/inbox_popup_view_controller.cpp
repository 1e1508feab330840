/*
 * Passes the view's button and close events on to the owner, each only once the exit transition
 * has ended. The constructor subscribes to the view, Present plays the entry, and OnContinue and
 * OnClose play the exit and raise the controller's own event from its completion callback. Dismiss
 * plays nothing and leaves the view alone.
 */
#include "ui/screens/social/inbox_popup_view_controller.h"

#include <memory>
#include <utility>

namespace social {

InboxPopupViewController::InboxPopupViewController(engine::World& world, const std::string& view_template)
    : ViewControllerImplementation<InboxPopupView>(world, view_template) {
  if (InboxPopupView* view = TView()) {
    _viewSubscriptions.push_back(view->Continue.Subscribe([this] { OnContinue(); }));
    _viewSubscriptions.push_back(view->Close.Subscribe([this] { OnClose(); }));
  }
}

void InboxPopupViewController::Setup(const std::string& title, const std::string& message, const std::string& button) {
  if (InboxPopupView* view = TView()) view->Setup(title, message, button);
}

void InboxPopupViewController::Present() {
  if (InboxPopupView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void InboxPopupViewController::Dismiss() {
  // Calling an empty std::function throws, and the callback is optional.
  if (_finishedPresenting) _finishedPresenting();
}

void InboxPopupViewController::OnContinue() {
  InboxPopupView* view = TView();
  if (!view) return;
  // Weak: the popup may be destroyed before its transition ends.
  view->TransitionExit(0.0, [self = std::weak_ptr<ViewController>(weak_from_this())] {
    // The lock fails once the controller is gone, so a late end of the transition raises nothing.
    if (const auto live = std::static_pointer_cast<InboxPopupViewController>(self.lock())) live->Continue.Raise();
  });
}

void InboxPopupViewController::OnClose() {
  InboxPopupView* view = TView();
  if (!view) return;
  view->TransitionExit(0.0, [self = std::weak_ptr<ViewController>(weak_from_this())] {
    if (const auto live = std::static_pointer_cast<InboxPopupViewController>(self.lock())) live->Close.Raise();
  });
}

}  // namespace social
