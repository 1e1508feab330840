/*
 * Sizes a rectangle from its parent and its layout limits. The enable, disable and resize events
 * just mark it for rebuild; the sizing happens when the layout pass calls the two SetLayout
 * methods, which share Fit.
 */
#include "ui/framework/widgets/flex_content_size_fitter.h"

#include "platform/engine/game_object.h"

namespace framework::widgets {

// A found rectangle is kept; a null result is looked up again on the next call.
ui::RectTransform* FlexContentSizeFitter::Rect() {
  if (_rectTransform == nullptr) _rectTransform = ui::RectTransform::Of(GetGameObject());
  return _rectTransform;
}

void FlexContentSizeFitter::MarkForRebuild() {
  if (ui::RectTransform* rect = Rect()) ui::layout_rebuilder::MarkLayoutForRebuild(*rect);
}

void FlexContentSizeFitter::OnEnable() {
  if (IsActiveAndEnabled()) MarkForRebuild();
}

void FlexContentSizeFitter::OnDisable() { MarkForRebuild(); }

void FlexContentSizeFitter::OnRectTransformDimensionsChange() { MarkForRebuild(); }

void FlexContentSizeFitter::SetLayoutHorizontal() {
  if (_enableHorizontalFit) Fit(ui::Axis::kHorizontal, _horizontalPadding);
}

void FlexContentSizeFitter::SetLayoutVertical() {
  if (_enableVerticalFit) Fit(ui::Axis::kVertical, _verticalPadding);
}

void FlexContentSizeFitter::Fit(ui::Axis axis, float margin) {
  ui::RectTransform* rect = Rect();
  if (rect == nullptr) return;
  const bool x = axis == ui::Axis::kHorizontal;
  const ui::RectTransform* parent = rect->ParentRect();
  const float parent_size = parent == nullptr ? 0.0f : (x ? parent->Size().x : parent->Size().y);
  const float span = x ? rect->AnchorMax().x - rect->AnchorMin().x : rect->AnchorMax().y - rect->AnchorMin().y;
  const float min = ui::layout_utility::GetMinSize(*rect, axis);
  const float preferred = ui::layout_utility::GetPreferredSize(*rect, axis);
  float size = span * parent_size;
  // The preferred clamp comes last, so it wins if the minimum is larger: minimum 300 and preferred
  // 200 give 200. With no parent the span counts as 0 and the minimum applies.
  if (size < min) size = min;
  if (size > preferred) size = preferred;
  rect->SetSizeWithCurrentAnchors(axis, size - 2.0f * margin);
}

}  // namespace framework::widgets
