/*
 * Forwards the hub's tab calls to the tab bar, its transitions to effect players and its back
 * button to the owner's close callback. Template fields are weak and checked at each use: without
 * a tab bar, selecting does nothing and the item lookups return null.
 */
#include "ui/screens/social/inbox_hub_view.h"

#include <utility>

namespace social {

namespace {

void Play(const engine::Weak<framework::effects::FxActionPlayer>& transition, std::function<void()> callback) {
  if (framework::effects::FxActionPlayer* player = transition.Get()) {
    player->Play(0.0, std::move(callback));
  } else if (callback) {
    callback();
  }
}

}  // namespace

void InboxHubView::Setup(std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  if (ui::Button* button = backButton.Get()) {
    // Cleared first so that a second Setup does not make one press close twice.
    button->RemoveAllListeners();
    // The weak reference turns a press after the view is gone into nothing.
    button->AddListener([self = engine::Weak<InboxHubView>(this)] {
      if (InboxHubView* view = self.Get()) view->BackButtonClick();
    });
  }
}

void InboxHubView::BackButtonClick() {
  if (onClose_) onClose_();
}

void InboxHubView::SelectTab(int32_t index) {
  if (InboxMenuTabVarView* bar = tabBar.Get()) bar->SelectTab(index);
}

void InboxHubView::SelectTabInitial(int32_t index) {
  if (InboxMenuTabVarView* bar = tabBar.Get()) bar->SelectTabInitial(index);
}

void InboxHubView::DeselectTab(int32_t index) {
  if (InboxMenuTabVarView* bar = tabBar.Get()) bar->DeselectTab(index);
}

InboxMenuTabBarItemView* InboxHubView::GetItemViewAtIndex(int32_t index) const {
  InboxMenuTabVarView* bar = tabBar.Get();
  return bar ? bar->GetItemViewAtIndex(index) : nullptr;
}

InboxMenuTabBarItemView* InboxHubView::AddTab(std::string name, std::function<void()> callback) {
  InboxMenuTabVarView* bar = tabBar.Get();
  // Without a bar the name and callback are dropped, so callers must check for null.
  return bar ? bar->AddTab(std::move(name), std::move(callback)) : nullptr;
}

void InboxHubView::TransitionEnter(std::function<void()> callback) { Play(entryTransition, std::move(callback)); }

void InboxHubView::TransitionExit(std::function<void()> callback) { Play(exitTransition, std::move(callback)); }

void InboxHubView::SetTabBarActive(bool active) {
  // Switches the bar's whole object; the tab container stays as it is.
  if (InboxMenuTabVarView* bar = tabBar.Get()) bar->GetGameObject().SetActive(active);
}

}  // namespace social
