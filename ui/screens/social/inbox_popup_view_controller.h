#pragma once

// InboxPopupViewController is the one-time inbox popup: it enters with its
// view's transition, and its button (Continue) or its close control and the
// back key (Close) play the transition backwards and then raise the event;
// its owner dismisses and destroys it. Dismissing runs the finished-
// presenting callback (the hub's popup pool moves on). Frame-loop only.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/social/inbox_popup_view.h"

namespace social {

class InboxPopupViewController : public framework::ViewControllerImplementation<InboxPopupView> {
 public:
  // Builds the view from `view_template` (a builder's name). Throws as the base does.
  InboxPopupViewController(engine::World& world, const std::string& view_template);

  void Setup(const std::string& title, const std::string& message, const std::string& button);
  // May be empty.
  void SetFinishedPresentingCallback(std::function<void()> callback) { _finishedPresenting = std::move(callback); }

  engine::Event<> Continue;
  engine::Event<> Close;

  void Present() override;
  void Dismiss() override;
  void Back() override { OnClose(); }

  void OnContinue();
  void OnClose();

 private:
  // Frame-loop state.
  std::function<void()> _finishedPresenting;
  std::vector<engine::Subscription> _viewSubscriptions;
};

}  // namespace social
