/*
 * Turns a close press, tab calls and transitions into calls on the template's parts, which are
 * reached through weak references that may be empty. With no tab bar the tab calls do nothing, or
 * return null or false. Awake binds the close button, and canClose is read at the press, so it can
 * be changed at any time before.
 */
#include "ui/screens/social/profile_hub_view.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace social {

void ProfileHubView::Awake() {
  framework::MainCanvasView::Awake();
  shared::BindPress(_closeButton.Get(), this, &ProfileHubView::CloseCallback);
}

void ProfileHubView::CloseCallback() {
  if (canClose && _closeAction) _closeAction();
}

shared::ProfileMenuTabBarItemView* ProfileHubView::AddTab(const std::string& name, Action action) {
  ProfileMenuTabBarView* bar = _tabBar.Get();
  return bar ? bar->AddTab(name, std::move(action)) : nullptr;
}

shared::ProfileMenuTabBarItemView* ProfileHubView::GetItemViewAtIndex(int32_t index) const {
  const ProfileMenuTabBarView* bar = _tabBar.Get();
  return bar ? bar->GetItemViewAtIndex(index) : nullptr;
}

void ProfileHubView::SetTabBarActive(bool active) {
  if (ProfileMenuTabBarView* bar = _tabBar.Get()) bar->GetGameObject().SetActive(active);
}

bool ProfileHubView::TabBarActive() const {
  const ProfileMenuTabBarView* bar = _tabBar.Get();
  return bar && bar->GetGameObject().ActiveSelf();
}

void ProfileHubView::TransitionEnter(Action onComplete) {
  // The flag asks for backwards play: false here, true in TransitionExit, which uses the same
  // clip.
  framework::effects::PlayOrComplete(_transitionEnter, false, 0.0, std::move(onComplete));
}

void ProfileHubView::TransitionExit(Action onComplete) {
  framework::effects::PlayOrComplete(_transitionEnter, true, 0.0, std::move(onComplete));
}

void ProfileHubView::SelectTab(int32_t index) {
  if (ProfileMenuTabBarView* bar = _tabBar.Get()) bar->SelectTab(index);
}

void ProfileHubView::SelectTabInitial(int32_t index) {
  if (ProfileMenuTabBarView* bar = _tabBar.Get()) bar->SelectTabInitial(index);
}

void ProfileHubView::DeselectTab(int32_t index) {
  if (ProfileMenuTabBarView* bar = _tabBar.Get()) bar->DeselectTab(index);
}

}  // namespace social
