/*
 * Builds tab buttons and passes selection on to them by position. AddTab only appends, and nothing
 * here removes an entry, so a tab's index stays fixed. The selection calls share
 * GetItemViewAtIndex and skip a null result.
 */
#include "ui/screens/social/profile_menu_tab_bar_view.h"

#include <utility>

#include "platform/engine/world.h"

namespace social {

shared::ProfileMenuTabBarItemView* ProfileMenuTabBarView::AddTab(const std::string& name,
                                                                 std::function<void()> action) {
  engine::GameObject* parent = _rootPanel ? _rootPanel.Get() : &GetGameObject();
  engine::GameObject* root = GetWorld().Instantiate(_buttonTemplate, parent);
  auto* item = root ? root->GetComponentInChildren<shared::ProfileMenuTabBarItemView>(true) : nullptr;
  if (!item) {
    // The object already hangs under the parent, so it is destroyed rather than left there without
    // an index.
    if (root) GetWorld().Destroy(root);
    return nullptr;
  }
  _items.emplace_back(item);
  item->Setup(name, std::move(action));
  return item;
}

shared::ProfileMenuTabBarItemView* ProfileMenuTabBarView::GetItemViewAtIndex(int32_t index) const {
  // The negative test must precede the cast: -1 as size_t would be huge. With three tabs, 0 to 2
  // pass.
  if (index < 0 || index >= Count()) return nullptr;
  return _items[static_cast<size_t>(index)].Get();
}

void ProfileMenuTabBarView::SelectTab(int32_t index) {
  if (shared::ProfileMenuTabBarItemView* item = GetItemViewAtIndex(index)) item->Select();
}

void ProfileMenuTabBarView::SelectTabInitial(int32_t index) {
  if (shared::ProfileMenuTabBarItemView* item = GetItemViewAtIndex(index)) item->SelectInitial();
}

void ProfileMenuTabBarView::DeselectTab(int32_t index) {
  if (shared::ProfileMenuTabBarItemView* item = GetItemViewAtIndex(index)) item->Deselect();
}

}  // namespace social
