/*
 * Stacks children from top to bottom and scales them all by one factor, the group's actual width
 * over its minimum width. That factor is read from the horizontal totals, so
 * CalculateLayoutInputHorizontal must have run before the other three layout methods. Widths are
 * divided by the factor and the drawn scale multiplies it back.
 */
#include "ui/framework/widgets/flex_vertical_layout_group.h"

#include <algorithm>

#include "platform/engine/mathf.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {

namespace {
constexpr int kAcross = 0;
constexpr int kAlong = 1;
}  // namespace

float FlexVerticalLayoutGroup::ScaleFactor() const {
  const float total_min = GetTotalMinSize(kAcross);
  // Undefined without a minimum: drawn unscaled.
  if (total_min <= 0.0f) return 1.0f;
  // A width of 150 against a minimum of 300 gives 0.5; a wider group gives more than 1.
  return Rect().Size().x / total_min;
}

FlexVerticalLayoutGroup::ChildSizes FlexVerticalLayoutGroup::SizesOf(ui::RectTransform& child, int axis) const {
  ChildSizes sizes;
  if (control_size_[axis]) {
    const ui::Axis a = axis == kAcross ? ui::Axis::kHorizontal : ui::Axis::kVertical;
    sizes.min = ui::layout_utility::GetMinSize(child, a);
    sizes.preferred = ui::layout_utility::GetPreferredSize(child, a);
    sizes.flexible = ui::layout_utility::GetFlexibleSize(child, a);
  } else {
    // An uncontrolled child has equal minimum and preferred sizes, so blending between them leaves
    // it unchanged.
    sizes.min = axis == kAcross ? child.SizeDelta().x : child.SizeDelta().y;
    sizes.preferred = sizes.min;
  }
  // Raises a flexible size below 1 to 1 so the child shares spare room; a larger one stays.
  if (force_expand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void FlexVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const float padding = Padding().Horizontal();
  float total_min = padding, total_preferred = padding, total_flexible = 0.0f;
  for (ui::RectTransform* child : RectChildren()) {
    const ChildSizes sizes = SizesOf(*child, kAcross);
    // Across the stack the widest child decides, while along it the sizes add up.
    total_min = std::max(sizes.min + padding, total_min);
    total_preferred = std::max(sizes.preferred + padding, total_preferred);
    total_flexible = std::max(sizes.flexible, total_flexible);
  }
  SetLayoutInputForAxis(total_min, std::max(total_min, total_preferred), total_flexible, kAcross);
}

void FlexVerticalLayoutGroup::CalculateLayoutInputVertical() {
  const float padding = Padding().Vertical();
  float total_min = padding, total_preferred = padding, total_flexible = 0.0f;
  for (ui::RectTransform* child : RectChildren()) {
    const ChildSizes sizes = SizesOf(*child, kAlong);
    total_min += sizes.min + spacing_;
    total_preferred += sizes.preferred + spacing_;
    total_flexible += sizes.flexible;
  }
  if (!RectChildren().empty()) {
    const float scale = ScaleFactor();
    // The loop adds one spacing too many, removed here. Without padding, two minimums of 40 with
    // spacing 5 at scale 0.5 give (90 - 5) * 0.5 = 42.5.
    total_min = (total_min - spacing_) * scale;
    total_preferred = (total_preferred - spacing_) * scale;
  }
  // Raising preferred to at least the minimum keeps the difference SetLayoutVertical divides by
  // from being negative.
  SetLayoutInputForAxis(total_min, std::max(total_min, total_preferred), total_flexible, kAlong);
}

void FlexVerticalLayoutGroup::SetLayoutHorizontal() {
  const float scale = ScaleFactor();
  const float width = Rect().Size().x;
  const float inner = width - Padding().Horizontal();
  const float alignment = GetAlignmentOnAxis(kAcross);
  for (ui::RectTransform* child : RectChildren()) {
    const ChildSizes sizes = SizesOf(*child, kAcross);
    // Drawn at scale s, the child then fills the required width on screen.
    const float required =
        engine::mathf::Clamp(inner, sizes.min, sizes.flexible > 0.0f ? width : sizes.preferred) / scale;
    const float start = GetStartOffset(kAcross, required);
    // An uncontrolled child keeps its width and is moved by its share of the slack: alignment 0.5,
    // required 300 and width 100 shift it by 100.
    if (control_size_[kAcross]) {
      SetChildAlongAxis(*child, kAcross, start, required);
    } else {
      SetChildAlongAxis(*child, kAcross, start + alignment * (required - child->SizeDelta().x));
    }
  }
}

void FlexVerticalLayoutGroup::SetLayoutVertical() {
  const float scale = ScaleFactor();
  const float height = Rect().Size().y;
  const float alignment = GetAlignmentOnAxis(kAlong);
  const float total_min = GetTotalMinSize(kAlong);
  const float total_preferred = GetTotalPreferredSize(kAlong);
  const float total_flexible = GetTotalFlexibleSize(kAlong);
  float position = Padding().top;
  // With nothing flexible to absorb spare height, the stack is aligned as a block.
  if (total_flexible == 0.0f && height > total_preferred) {
    position = GetStartOffset(kAlong, total_preferred - Padding().Vertical());
  }
  // Runs from 0 at the minimum height to 1 at the preferred: totals 100 and 200 at height 150 give
  // 0.5, so a child of 40 to 80 gets 60. Equal totals would divide by zero.
  const float blend = total_min == total_preferred
                          ? 0.0f
                          : engine::mathf::Clamp01((height - total_min) / (total_preferred - total_min));
  // Spare height per unit of flexible size: 260 against a preferred 200 with 3 units gives 20.
  const float extra =
      height > total_preferred && total_flexible > 0.0f ? (height - total_preferred) / total_flexible : 0.0f;
  for (ui::RectTransform* child : RectChildren()) {
    child->GetTransform().SetLocalScale({scale, scale, 1.0f});
    const ChildSizes sizes = SizesOf(*child, kAlong);
    const float size = engine::mathf::LerpUnclamped(sizes.min, sizes.preferred, blend) + sizes.flexible * extra;
    if (control_size_[kAlong]) {
      SetChildAlongAxis(*child, kAlong, position, size);
    } else {
      SetChildAlongAxis(*child, kAlong, position + scale * alignment * (size - child->SizeDelta().y));
    }
    // Size and spacing both advance as drawn: size 60 and spacing 10 at scale 0.5 move on by 35.
    position += scale * (size + spacing_);
  }
}

}  // namespace framework::widgets
