/*
 * Compares the horizontal edges of target and bounds in world space, so the two need not share a
 * parent.
 */
#include "ui/framework/widgets/rect_transform_centralizer.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {

void RectTransformCentralizer::Centralize() {
  if (_bounds == nullptr || _target == nullptr) return;
  // One buffer serves both rectangles, so the target's edges are copied out before the bounds
  // overwrite it.
  _aux = _target->GetWorldCorners();
  const float target_left = _aux[BOTTOM_LEFT].x;
  const float target_right = _aux[BOTTOM_RIGHT].x;
  _aux = _bounds->GetWorldCorners();
  // Edges that just touch still count as fitting.
  if (target_left < _aux[BOTTOM_LEFT].x || target_right > _aux[BOTTOM_RIGHT].x || _overflew) {
    engine::Transform& target = _target->GetTransform();
    engine::Vector3 position = target.Position();
    position.x = _bounds->GetTransform().Position().x;
    target.SetPosition(position);
    _overflew = true;
  }
}

}  // namespace framework::widgets
