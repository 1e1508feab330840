#pragma once

// Transform helpers of the match: a depth-first search by name or component
// type (the object itself first, then its children in child order), removing
// every child at once, and the world-space edges of a rectangle transform
// from its position, its own rectangle's size and its pivot. Frame-loop only.

#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace ui {
class RectTransform;
}

namespace front_end {

struct TransformExtensions {
  // `transform` when its object is named `name`, else the first match below
  // it; null when none.
  static engine::Transform* DeepFind(engine::Transform& transform, std::string_view name);
  // The first T on the object, then depth first through the children.
  template <typename T>
  static T* DeepFind(engine::Transform& transform) {
    if (T* own = transform.GetGameObject().GetComponent<T>()) return own;
    for (int i = 0; i < transform.ChildCount(); ++i) {
      if (T* found = DeepFind<T>(transform.GetChild(i))) return found;
    }
    return nullptr;
  }
  // Destroys every child now.
  static void DeleteAllChildren(engine::Transform& transform);
};

struct RectTransformExtensions {
  static float Left(const ui::RectTransform& rect);
  static float Right(const ui::RectTransform& rect);
  static float Top(const ui::RectTransform& rect);
  static float Bottom(const ui::RectTransform& rect);
};

}  // namespace front_end
