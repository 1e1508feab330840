/*
 * Builds tab buttons from a template and routes their clicks. AddTab gives a button a handler that
 * holds its index, and Clicked restyles the buttons through the index methods before it runs the
 * action. AddTab selects nothing, so the owner picks the starting tab itself, as with
 * SelectTabInitial.
 */
#include "ui/screens/tournaments/tournament_tab_bar_view.h"

#include <utility>

#include "platform/engine/world.h"

namespace tournaments {

engine::GameObject* TournamentTabBarView::AddTab(const std::string& name, std::function<void()> callback) {
  engine::GameObject* parent = rootPanel ? &rootPanel->GetGameObject() : &GetGameObject();
  engine::GameObject* root = GetWorld().Instantiate(tabTemplate, parent);
  auto* tab = root ? root->GetComponentInChildren<TournamentTabBarItemView>(true) : nullptr;
  if (!tab) {
    if (root) GetWorld().Destroy(root);
    return nullptr;
  }
  // Taken before the append, so the first tab gets 0. Entries are not removed from the list, so
  // the index in the handler keeps meaning the same button.
  const int32_t index = TabCount();
  _tabViews.emplace_back(tab);
  // The handler may outlive the bar; the weak reference then makes a click do nothing.
  const engine::Weak<TournamentTabBarView> self(this);
  tab->Setup(name, [self, index, callback = std::move(callback)] {
    if (TournamentTabBarView* bar = self.Get()) bar->Clicked(index, callback);
  });
  return root;
}

void TournamentTabBarView::Clicked(int32_t index, const std::function<void()>& callback) {
  // The clicked button is not deselected first, so that clicking the
  // selected tab again starts no animation.
  for (int32_t i = 0; i < TabCount(); ++i) {
    if (i != index) DeselectTab(i);
  }
  SelectTab(index);
  if (callback) callback();
}

void TournamentTabBarView::SelectTab(int32_t index) {
  if (TournamentTabBarItemView* tab = GetItemViewAtIndex(index)) tab->Select();
}

void TournamentTabBarView::SelectTabInitial(int32_t index) {
  if (TournamentTabBarItemView* tab = GetItemViewAtIndex(index)) tab->SelectInitial();
}

void TournamentTabBarView::DeselectTab(int32_t index) {
  if (TournamentTabBarItemView* tab = GetItemViewAtIndex(index)) tab->Deselect();
}

TournamentTabBarItemView* TournamentTabBarView::GetItemViewAtIndex(int32_t index) const {
  if (index < 0 || index >= TabCount()) return nullptr;
  return _tabViews[static_cast<size_t>(index)].Get();
}

}  // namespace tournaments
