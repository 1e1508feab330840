/*
 * Setting a flag only asks for a rebuild; ModifyMesh then reflects the freshly built vertices, so
 * flips do not pile up from one rebuild to the next.
 */
#include "ui/framework/widgets/ui_flippable.h"

#include "platform/ui/rect_transform.h"

namespace framework::widgets {

void UIFlippable::SetHorizontal(bool on) {
  _horizontal = on;
  MarkDirty();
}

void UIFlippable::SetVertical(bool on) {
  _vertical = on;
  MarkDirty();
}

void UIFlippable::MarkDirty() {
  if (auto* graphic = GetComponent<ui::Graphic>()) graphic->SetVerticesDirty();
}

void UIFlippable::ModifyMesh(ui::VertexHelper& mesh) {
  if (!_horizontal && !_vertical) return;
  const ui::RectTransform* rect = ui::RectTransform::Of(GetGameObject());
  // Without a rectangle the mirror lines run through the origin.
  const engine::Vector2 centre = rect ? rect->GetRect().Center() : engine::Vector2{};
  for (ui::UiVertex& v : mesh.Vertices()) {
    // With the centre at 10, a vertex at 30 goes to 20 - 30 = -10, equally far on the other side.
    if (_horizontal) v.position.x = 2.0f * centre.x - v.position.x;
    if (_vertical) v.position.y = 2.0f * centre.y - v.position.y;
  }
}

}  // namespace framework::widgets
