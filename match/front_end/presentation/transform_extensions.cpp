/*
 * Walks the transform tree recursively for name search and child removal, and derives world edges
 * from position, size and pivot. Nothing is cached, so a result reflects the tree at the moment of
 * the call.
 */
#include "match/front_end/presentation/transform_extensions.h"

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace front_end {

engine::Transform* TransformExtensions::DeepFind(engine::Transform& transform, std::string_view name) {
  if (transform.GetGameObject().Name() == name) return &transform;
  for (int i = 0; i < transform.ChildCount(); ++i) {
    if (engine::Transform* found = DeepFind(transform.GetChild(i), name)) return found;
  }
  return nullptr;
}

// The count taken up front bounds the loop even if destroying a child adds new ones, and the
// second test stops it if the list empties early. Index 0 is reused because the children behind a
// destroyed one move up.
void TransformExtensions::DeleteAllChildren(engine::Transform& transform) {
  engine::World& world = transform.GetGameObject().GetWorld();
  for (int remaining = transform.ChildCount(); remaining > 0 && transform.ChildCount() > 0; --remaining) {
    world.DestroyImmediate(&transform.GetChild(0).GetGameObject());
  }
}

float RectTransformExtensions::Left(const ui::RectTransform& rect) {
  return rect.GetTransform().Position().x - rect.GetRect().width * rect.Pivot().x;
}

float RectTransformExtensions::Right(const ui::RectTransform& rect) {
  return rect.GetTransform().Position().x + rect.GetRect().width * (1.0f - rect.Pivot().x);
}

float RectTransformExtensions::Top(const ui::RectTransform& rect) {
  return rect.GetTransform().Position().y + rect.GetRect().height * (1.0f - rect.Pivot().y);
}

float RectTransformExtensions::Bottom(const ui::RectTransform& rect) {
  return rect.GetTransform().Position().y - rect.GetRect().height * rect.Pivot().y;
}

}  // namespace front_end
