/*
 * Compares the widths once, on waking, so later changes to either are not followed; a null pointer
 * skips the check.
 */
#include "ui/framework/widgets/free_bag_resize.h"

#include "platform/ui/rect_transform.h"

namespace framework::widgets {

void FreeBagResize::Awake() {
  if (_target == nullptr || _reference == nullptr) return;
  const float width = _reference->Size().x;
  if (_target->Size().x > width) _target->SetInsetAndSizeFromParentEdge(ui::Edge::kLeft, 0.0f, width);
}

}  // namespace framework::widgets
