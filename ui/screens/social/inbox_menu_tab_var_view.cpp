/*
 * Builds one label per AddTab call and finds it again by position, which the hub uses as the tab's
 * index. Labels are held weakly, so a destroyed one keeps its slot and reads as null instead of
 * shifting those after it.
 */
#include "ui/screens/social/inbox_menu_tab_var_view.h"

#include <utility>

#include "platform/engine/world.h"

namespace social {

InboxMenuTabBarItemView* InboxMenuTabVarView::AddTab(std::string name, std::function<void()> callback) {
  // Without a root panel the labels are placed under the bar's own object.
  engine::GameObject* parent = rootPanel.Get() ? rootPanel.Get() : &GetGameObject();
  auto* item = GetWorld().Instantiate<InboxMenuTabBarItemView>(itemTemplate, parent);
  if (!item) return nullptr;
  items_.emplace_back(item);
  item->Setup(std::move(name), std::move(callback));
  return item;
}

InboxMenuTabBarItemView* InboxMenuTabVarView::GetItemViewAtIndex(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
  return items_[static_cast<size_t>(index)].Get();
}

void InboxMenuTabVarView::SelectTab(int32_t index) {
  if (InboxMenuTabBarItemView* item = GetItemViewAtIndex(index)) item->Select();
}

void InboxMenuTabVarView::SelectTabInitial(int32_t index) {
  if (InboxMenuTabBarItemView* item = GetItemViewAtIndex(index)) item->SelectInitial();
}

void InboxMenuTabVarView::DeselectTab(int32_t index) {
  if (InboxMenuTabBarItemView* item = GetItemViewAtIndex(index)) item->Deselect();
}

}  // namespace social
