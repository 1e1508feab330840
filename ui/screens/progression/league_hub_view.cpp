/*
 * Passes tab calls on to the tab bar and plays one effect player forwards to enter and backwards
 * to exit. The bar and the player are weak handles looked up on each call: a tab call without a
 * bar does nothing, while a transition without a player still runs its completion action.
 */
#include "ui/screens/progression/league_hub_view.h"

#include <utility>

#include "ui/screens/shared/button_binding.h"

namespace progression {

void LeagueHubView::Awake() {
  framework::MainCanvasView::Awake();
  // The press reaches CloseCallback, which reads `_closeCallback` at that moment, so the callback
  // may be set or cleared after Awake.
  shared::BindPress(closeButton.Get(), this, &LeagueHubView::CloseCallback);
}

void LeagueHubView::SelectTab(int32_t index) {
  if (LeagueMenuTabBarView* bar = leagueTabBar.Get()) bar->SelectTab(index);
}

void LeagueHubView::SelectTabInitial(int32_t index) {
  if (LeagueMenuTabBarView* bar = leagueTabBar.Get()) bar->SelectTabInitial(index);
}

void LeagueHubView::DeselectTab(int32_t index) {
  if (LeagueMenuTabBarView* bar = leagueTabBar.Get()) bar->DeselectTab(index);
}

void LeagueHubView::AddTab(const std::string& label, std::function<void()> action) {
  if (LeagueMenuTabBarView* bar = leagueTabBar.Get()) bar->AddTab(label, std::move(action));
}

LeagueMenuTabBarItemView* LeagueHubView::GetItemViewAtIndex(int32_t index) const {
  LeagueMenuTabBarView* bar = leagueTabBar.Get();
  return bar ? bar->GetItemViewAtIndex(index) : nullptr;
}

void LeagueHubView::DisableTabs() {
  if (LeagueMenuTabBarView* bar = leagueTabBar.Get()) bar->DisableTabs();
}

void LeagueHubView::EnableTabs() {
  if (LeagueMenuTabBarView* bar = leagueTabBar.Get()) bar->EnableTabs();
}

void LeagueHubView::CloseCallback() {
  if (_closeCallback) _closeCallback();
}

void LeagueHubView::TransitionEnter(std::function<void()> action) {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->Play(0.0, std::move(action));
  } else if (action) {
    action();
  }
}

void LeagueHubView::TransitionExit(std::function<void()> action) {
  if (framework::effects::FxActionPlayer* player = _transitionEnter.Get()) {
    player->PlayReverse(0.0, std::move(action));
  } else if (action) {
    // Runs before TransitionExit returns, so the caller must be ready for its action inside the
    // call. An empty action is skipped because calling an empty std::function throws.
    action();
  }
}

}  // namespace progression
