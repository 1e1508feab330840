/*
 * Fits children to this rectangle by setting their local scale, leaving their sizes alone.
 * Enabling and size changes both run ScaleChildren, which hands each direct child that has a
 * RectTransform to ScaleRectTransform.
 */
#include "ui/framework/widgets/content_size_scaler.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {

void ContentSizeScaler::OnEnable() {
  ui::UiBehaviour::OnEnable();
  ScaleChildren();
}

void ContentSizeScaler::OnRectTransformDimensionsChange() { ScaleChildren(); }

void ContentSizeScaler::ScaleChildren() {
  engine::Transform& transform = GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (ui::RectTransform* child = ui::RectTransform::Of(transform.GetChild(i).GetGameObject())) {
      ScaleRectTransform(*child);
    }
  }
}

void ContentSizeScaler::ScaleRectTransform(ui::RectTransform& child) {
  const ui::RectTransform* own = ui::RectTransform::Of(GetGameObject());
  if (own == nullptr) return;
  const engine::Vector2 size = own->Size();
  const engine::Vector2 child_size = child.Size();
  // Keeps zero out of the divisions below.
  if (child_size.x == 0.0f || child_size.y == 0.0f) return;
  float sx = size.x / child_size.x;
  float sy = size.y / child_size.y;
  // For a 300 by 150 rectangle and a 100 by 100 child, the factors 3 and 1.5 both become 1.5, so
  // the child does not stick out.
  if (_preserveAspectRatio) sx = sy = std::min(sx, sy);
  child.GetGameObject().GetTransform().SetLocalScale({sx, sy, 1.0f});
}

}  // namespace framework::widgets
