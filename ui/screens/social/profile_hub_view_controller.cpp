/*
 * Hosts tabs over a hub view and sees to it that the opener's close action runs once whichever way
 * the hub goes. Tab buttons lead to Show by index; the close button and the back key lead to
 * OnClose, which plays the exit and then calls the wrapped action, while Dismiss calls the same
 * wrapper directly. Two flags guard this: _closing stops a second exit effect, _shouldTrigger a
 * second run of the action.
 */
#include "ui/screens/social/profile_hub_view_controller.h"

#include <cassert>
#include <utility>

namespace social {

ProfileHubViewController::ProfileHubViewController(engine::World& world, const std::string& viewTemplate,
                                                   main_hub::MainHubViewController* mainHub, int32_t initialIndex)
    : Base(world, viewTemplate), _mainHubVc(mainHub), _initialIndex(initialIndex) {
  // A raw this, as shared_from_this does not work inside a constructor; the destructor takes the
  // action back.
  if (ProfileHubView* view = TView()) view->SetCloseAction([this] { OnClose(); });
}

ProfileHubViewController::~ProfileHubViewController() {
  // The view may outlive the hub.
  if (ProfileHubView* view = TView()) view->SetCloseAction(nullptr);
}

void ProfileHubViewController::AddTab(std::shared_ptr<IProfileMenuTabBarItemViewController> tab,
                                      std::function<void()> showTabAction) {
  assert(tab);
  // Taken before the tab is added, so it is the new tab's own position: the third tab gets 2.
  const auto index = static_cast<int32_t>(GetViewControllers().size());
  AddViewController(tab);
  shared::ProfileMenuTabBarItemView* button = nullptr;
  if (ProfileHubView* view = TView()) {
    const std::weak_ptr<framework::ViewController> self = shared_from_this();
    button = view->AddTab(tab->GetName(), [self, index, showTabAction = std::move(showTabAction)] {
      if (showTabAction) showTabAction();
      if (auto hub = std::static_pointer_cast<ProfileHubViewController>(self.lock())) hub->Show(index);
    });
  }
  tab->SetupTabItemView(button);
}

void ProfileHubViewController::SetTabBarActive(bool active) {
  if (ProfileHubView* view = TView()) view->SetTabBarActive(active);
}

void ProfileHubViewController::SetCloseCallback(std::function<void()> callback) {
  _closeCallback = [this, callback = std::move(callback)] {
    if (!_shouldTrigger) return;
    // Cleared before the call, because the action may dismiss the hub and so come back here
    // through Dismiss.
    _shouldTrigger = false;
    if (callback) callback();
  };
}

void ProfileHubViewController::Present() {
  ShowInitial(_initialIndex);
  if (ProfileHubView* view = TView()) view->TransitionEnter(nullptr);
}

void ProfileHubViewController::Dismiss() {
  Base::Dismiss();
  // A copy: the opener's action destroys the hub's parts.
  if (std::function<void()> close = _closeCallback) close();
}

void ProfileHubViewController::OnApplicationBackKeyPressed() {
  if (const framework::ViewControllerPtr presented = PresentedViewController()) {
    presented->OnApplicationBackKeyPressed();
  } else {
    OnClose();
  }
}

void ProfileHubViewController::OnClose() {
  if (_closing) return;
  _closing = true;
  const std::weak_ptr<framework::ViewController> weak = shared_from_this();
  auto finish = [weak] {
    // Locking keeps the hub alive while the action runs; with the hub already gone, nothing is
    // called.
    auto hub = std::static_pointer_cast<ProfileHubViewController>(weak.lock());
    if (!hub) return;
    if (std::function<void()> close = hub->_closeCallback) close();
  };
  if (ProfileHubView* view = TView()) {
    view->TransitionExit(std::move(finish));
  } else {
    finish();
  }
}

void ProfileHubViewController::PresentOverHub(framework::ViewControllerPtr screen) {
  if (!screen) return;
  TopPresentedViewController()->PresentViewController(std::move(screen));
}

}  // namespace social
