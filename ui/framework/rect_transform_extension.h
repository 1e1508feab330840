#pragma once

// Layout helpers over ui::RectTransform. Frame-loop only.

#include "platform/engine/vector.h"
#include "platform/ui/rect_transform.h"

namespace framework {

// Moves the pivot of `rect_transform` to `pivot` without moving the rectangle
// (nor anything below it) on screen: the local position shifts by
// (pivot - old pivot) * size. Nothing for a null rect_transform.
void SetPivot(ui::RectTransform* rect_transform, engine::Vector2 pivot);

}  // namespace framework
