#pragma once

// FlexVerticalLayoutGroup is a vertical layout group that draws its
// children at one uniform scale s = width / total minimum width, so the
// widest child's minimum always fits the group's width. Children are laid
// out in unscaled units and drawn at (s, s, 1); the vertical totals the
// group reports are scaled. A total minimum width of 0 (no children, or
// none with a minimum) lays out at scale 1. Frame-loop only.

#include "platform/ui/layout.h"

namespace framework::widgets {

class FlexVerticalLayoutGroup : public ui::LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { SetIfChanged(spacing_, spacing); }
  bool ChildForceExpandWidth() const { return force_expand_[0]; }
  void SetChildForceExpandWidth(bool v) { SetIfChanged(force_expand_[0], v); }
  bool ChildForceExpandHeight() const { return force_expand_[1]; }
  void SetChildForceExpandHeight(bool v) { SetIfChanged(force_expand_[1], v); }
  bool ChildControlWidth() const { return control_size_[0]; }
  void SetChildControlWidth(bool v) { SetIfChanged(control_size_[0], v); }
  bool ChildControlHeight() const { return control_size_[1]; }
  void SetChildControlHeight(bool v) { SetIfChanged(control_size_[1], v); }

  // The scale the children are drawn at, from the last horizontal input.
  float ScaleFactor() const;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  struct ChildSizes {
    float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
  };
  template <typename T>
  void SetIfChanged(T& field, T value) {
    if (field != value) Change(field, value);
  }
  ChildSizes SizesOf(ui::RectTransform& child, int axis) const;

  float spacing_ = 0.0f;
  bool force_expand_[2] = {true, true};
  bool control_size_[2] = {true, true};
};

}  // namespace framework::widgets
