/*
 * Drives the hub from its first tab to its close action. Tabs are added before Present, which
 * shows the initial one by index. OnClose waits for the exit transition and Dismiss does not, but
 * both end in RunCloseCallback, where one flag lets the opener's action through a single time.
 */
#include "ui/screens/progression/league_hub_view_controller.h"

#include <cassert>
#include <utility>

namespace progression {

LeagueHubViewController::LeagueHubViewController(engine::World& world, const std::string& view_template,
                                                 main_hub::INotificationBannerHandler& banner_handler,
                                                 int32_t initial_tab)
    : main_hub::TabBarViewController<LeagueHubView>(world, view_template),
      _bannerHandler(banner_handler),
      _initialTab(initial_tab) {
  // The destructor takes it back, should the view outlive the hub.
  if (LeagueHubView* view = TView()) view->SetCloseCallback([this] { OnClose(); });
}

LeagueHubViewController::~LeagueHubViewController() {
  if (LeagueHubView* view = TView()) view->SetCloseCallback(nullptr);
}

void LeagueHubViewController::AddTab(std::shared_ptr<ILeagueMenuTabBarItemViewController> tab,
                                     std::function<void()> show_tab_action) {
  assert(tab);
  // Taken before the tab is added, so it equals the tab's position: 0 for the first, 1 for the
  // second. The button is looked up by the same number, so buttons and controllers must be added
  // in step.
  const auto index = static_cast<int32_t>(GetViewControllers().size());
  AddViewController(tab);
  LeagueHubView* view = TView();
  if (!view) return;
  const std::weak_ptr<framework::ViewController> self = shared_from_this();
  view->AddTab(tab->GetName(), [self, index, show_tab_action = std::move(show_tab_action)] {
    if (show_tab_action) show_tab_action();
    // Locked only after the action has run: if that released the hub, the lock fails and Show is
    // skipped. The weak pointer also stops the button's closure from keeping the hub alive.
    if (auto hub = std::static_pointer_cast<LeagueHubViewController>(self.lock())) hub->Show(index);
  });
  tab->SetupTabItemView(view->GetItemViewAtIndex(index));
}

void LeagueHubViewController::SetCloseCallback(std::function<void()> action) {
  _closeCallback = [this, action = std::move(action)] {
    if (!_shouldTriggerCloseCallback) return;
    // Cleared before the action, because the action dismisses the hub and so comes back here.
    // Nothing sets it to true again, even for a new callback. `this` is not touched once the
    // action has started, as the hub may be gone.
    _shouldTriggerCloseCallback = false;
    if (action) action();
  };
}

void LeagueHubViewController::Present() {
  _presented = true;
  _bannerHandler.SetNotificationClickBehaviour(std::make_shared<main_hub::NullNotificationClickBehaviour>());
  ShowInitial(_initialTab);
  if (LeagueHubView* view = TView()) view->TransitionEnter(nullptr);
}

void LeagueHubViewController::Dismiss() {
  // Once per presentation: the opener's action, run from here, dismisses the hub again.
  if (!_presented) return;
  _presented = false;
  main_hub::TabBarViewController<LeagueHubView>::Dismiss();
  // A fresh do-nothing behaviour, not the one before the hub: whoever shows next installs its own.
  _bannerHandler.SetNotificationClickBehaviour(std::make_shared<main_hub::NullNotificationClickBehaviour>());
  // Last, since the action may destroy the hub. After a close press the action has already run and
  // the flag stops it here; after an outside dismissal it runs now, and its nested Dismiss returns
  // at the `_presented` check.
  RunCloseCallback();
}

void LeagueHubViewController::OnApplicationBackKeyPressed() {
  if (const framework::ViewControllerPtr presented = PresentedViewController()) {
    presented->OnApplicationBackKeyPressed();
  } else {
    OnClose();
  }
}

void LeagueHubViewController::OnClose() {
  LeagueHubView* view = TView();
  if (!view) {
    RunCloseCallback();
    return;
  }
  // The transition may end frames later, after the hub has gone by another path; the lock then
  // fails and nothing runs.
  const std::weak_ptr<framework::ViewController> self = shared_from_this();
  view->TransitionExit([self] {
    if (auto hub = std::static_pointer_cast<LeagueHubViewController>(self.lock())) hub->RunCloseCallback();
  });
}

void LeagueHubViewController::DisableTabs() {
  if (LeagueHubView* view = TView()) view->DisableTabs();
}

void LeagueHubViewController::EnableTabs() {
  if (LeagueHubView* view = TView()) view->EnableTabs();
}

void LeagueHubViewController::RunCloseCallback() {
  // A copy: the opener's action destroys the hub.
  const std::function<void()> close = _closeCallback;
  if (close) close();
}

}  // namespace progression
