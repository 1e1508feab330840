#include "ui/framework/rect_transform_extension.h"

#include "platform/engine/transform.h"

namespace framework {

void SetPivot(ui::RectTransform* rect_transform, engine::Vector2 pivot) {
  if (rect_transform == nullptr) return;
  engine::Transform& transform = rect_transform->GetTransform();
  // Taken before the pivot changes: setting it keeps the anchored position,
  // which moves the local position of a stretched rectangle.
  const engine::Vector3 local = transform.LocalPosition();
  const engine::Vector2 offset = engine::Vector2::Scale(rect_transform->Pivot() - pivot, rect_transform->Size());
  rect_transform->SetPivot(pivot);
  transform.SetLocalPosition(local - engine::Vector3(offset.x, offset.y, 0.0f));
}

}  // namespace framework
