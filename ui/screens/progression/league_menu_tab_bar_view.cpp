/*
 * Creates the league hub's tab buttons from a template and switches their look by index. A button
 * hands each selection change to its look object together with the parts gathered at that moment,
 * and the look keeps the selected state. The bar holds weak references, so a call for an index off
 * the list or for a destroyed button does nothing.
 */
#include "ui/screens/progression/league_menu_tab_bar_view.h"

#include <utility>

#include "platform/engine/world.h"

namespace progression {

void LeagueMenuTabBarItemView::Select() { _look.Select(Parts()); }

void LeagueMenuTabBarItemView::SelectInitial() { _look.SelectInitial(Parts()); }

void LeagueMenuTabBarItemView::Deselect() { _look.Deselect(Parts()); }

void LeagueMenuTabBarItemView::SetActive(bool value, bool skip_animation) {
  _look.SetActive(Parts(), value, skip_animation);
}

void LeagueMenuTabBarItemView::SetEnable(bool enabled) {
  if (ui::Button* button = buttonClick.Get()) button->SetInteractable(enabled);
  if (engine::GameObject* marker = _disabledButton.Get()) marker->SetActive(!enabled);
}

framework::widgets::TabButtonLook::Parts LeagueMenuTabBarItemView::Parts() {
  return {GetWorld(), _rectTransform.Get(), _image.Get(), labelName.Get(), _animationTime};
}

LeagueMenuTabBarItemView* LeagueMenuTabBarView::AddTab(const std::string& label, std::function<void()> action) {
  // Without a panel the buttons go directly under the bar's own object.
  engine::GameObject* parent = rootPanel ? &rootPanel->GetGameObject() : &GetGameObject();
  engine::GameObject* root = GetWorld().Instantiate(tabTemplate, parent);
  auto* tab = root ? root->GetComponentInChildren<LeagueMenuTabBarItemView>(true) : nullptr;
  if (!tab) {
    // An object without a button component is removed again, so a failed build leaves nothing
    // under the panel.
    if (root) GetWorld().Destroy(root);
    return nullptr;
  }
  // Entries are never removed, so a button destroyed later leaves an empty slot and the other
  // indexes hold.
  _tabViews.emplace_back(tab);
  tab->Setup(label, std::move(action));
  return tab;
}

LeagueMenuTabBarItemView* LeagueMenuTabBarView::GetItemViewAtIndex(int32_t index) const {
  if (index < 0 || index >= TabCount()) return nullptr;
  return _tabViews[static_cast<size_t>(index)].Get();
}

void LeagueMenuTabBarView::SelectTab(int32_t index) {
  if (LeagueMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->Select();
}

void LeagueMenuTabBarView::SelectTabInitial(int32_t index) {
  if (LeagueMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->SelectInitial();
}

void LeagueMenuTabBarView::DeselectTab(int32_t index) {
  if (LeagueMenuTabBarItemView* tab = GetItemViewAtIndex(index)) tab->Deselect();
}

void LeagueMenuTabBarView::SetEnableAll(bool enabled) {
  for (const auto& tab : _tabViews) {
    if (LeagueMenuTabBarItemView* view = tab.Get()) view->SetEnable(enabled);
  }
}

}  // namespace progression
