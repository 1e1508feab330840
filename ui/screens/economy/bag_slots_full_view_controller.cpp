/*
 * Runs the lists of actions behind a two-button popup and sends both its enter and exit
 * transitions to one effect. A click runs its list in order and skips empty entries; the
 * controller fills those lists and does nothing when the view is gone.
 */
#include "ui/screens/economy/bag_slots_full_view_controller.h"

#include <utility>

namespace economy {

namespace {

void RunAll(const std::vector<std::function<void()>>& actions) {
  // An action may dismiss and destroy the view.
  const std::vector<std::function<void()>> copy = actions;
  for (const auto& action : copy) {
    if (action) action();
  }
}

}  // namespace

void BagSlotsFullView::OnYesClicked() { RunAll(OnConfirm); }

void BagSlotsFullView::OnCloseClicked() { RunAll(OnCancel); }

void BagSlotsFullView::TransitionEnter(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, false, delay, std::move(completion));
}

void BagSlotsFullView::TransitionExit(double delay, Action completion) {
  framework::effects::PlayOrComplete(_transitionEnter, true, delay, std::move(completion));
}

void BagSlotsFullViewController::Setup(Action confirm, Action close) {
  if (BagSlotsFullView* view = TView()) {
    // Appended, not replaced: after two Setup calls one tap runs both confirm actions, the older
    // first.
    view->OnConfirm.push_back(std::move(confirm));
    view->OnCancel.push_back(std::move(close));
  }
}

void BagSlotsFullViewController::Present() {
  if (BagSlotsFullView* view = TView()) view->TransitionEnter(0.0, nullptr);
}

void BagSlotsFullViewController::Dismiss() {
  if (BagSlotsFullView* view = TView()) view->TransitionExit(0.0, nullptr);
}

}  // namespace economy
