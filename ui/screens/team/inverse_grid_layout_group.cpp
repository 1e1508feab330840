/*
 * Walks the grid object's children from last to first and appends the rectangles that take part,
 * so the base grid sees them in reverse order.
 */
#include "ui/screens/team/inverse_grid_layout_group.h"

#include "platform/engine/game_object.h"

namespace team {

namespace {

// True when the object has live layout ignorers and each asks to be ignored.
bool EveryIgnorerIgnores(const engine::GameObject& object) {
  // Without this flag a child with no live ignorer would fall through the loop as ignored, and
  // ordinary children would drop out of the grid.
  bool any = false;
  for (const auto& component : object.Components()) {
    const auto* ignorer = dynamic_cast<const ui::ILayoutIgnorer*>(component.get());
    if (!ignorer || !component->IsActiveAndEnabled()) continue;
    if (!ignorer->IgnoreLayout()) return false;
    any = true;
  }
  return any;
}

}  // namespace

void InverseGridLayoutGroup::CollectRectChildren(std::vector<ui::RectTransform*>& children) const {
  const auto& objects = GetGameObject().Children();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    engine::GameObject* child = *it;
    ui::RectTransform* rect = ui::RectTransform::Of(*child);
    if (rect && child->ActiveInHierarchy() && !EveryIgnorerIgnores(*child)) children.push_back(rect);
  }
}

}  // namespace team
