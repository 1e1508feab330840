#pragma once

// Automatic layout. Layout elements report minimum, preferred and flexible
// sizes (negative: none); layout controllers set sizes and positions from
// them: the groups place their children in a row, a column or a grid, and
// the content size fitter sizes its own rectangle. A rebuild runs, for the
// horizontal axis and then the vertical one, every element's input
// calculation children first and then every controller parents first (self
// controllers before groups on one object), descending only through objects
// that take part in layout. ForceRebuildLayoutImmediate does it at once; a
// change marks the topmost enclosing group for a rebuild that root canvases
// run in their late update. Inactive objects and elements that ignore
// layout are left out. Frame-loop only.

#include <cstdint>
#include <vector>

#include "platform/engine/vector.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  // A higher priority's sizes hide a lower one's on the same object.
  virtual int LayoutPriority() const = 0;
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
// Controls its own rectangle (run before the groups of its object).
class ILayoutSelfController : public ILayoutController {};
// Controls its children's rectangles.
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

// Positions 0..8: upper left, centre, right; middle ...; lower ... (the stored values).
enum class TextAnchor : uint8_t {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight
};

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

namespace layout_utility {
// The object's layout sizes along an axis (0 when no element reports one).
// The preferred size is at least the minimum.
float GetMinSize(const RectTransform& rect, Axis axis);
float GetPreferredSize(const RectTransform& rect, Axis axis);
float GetFlexibleSize(const RectTransform& rect, Axis axis);
bool IgnoresLayout(const engine::GameObject& object);
}  // namespace layout_utility

namespace layout_rebuilder {
// Recomputes the layout under `root` now.
void ForceRebuildLayoutImmediate(RectTransform& root);
// Marks the layout that `rect` belongs to for the next canvas pass; ignored
// while a rebuild runs.
void MarkLayoutForRebuild(RectTransform& rect);
// Runs the marked rebuilds (root canvases call it in their late update).
void RebuildPending(engine::World& world);
}  // namespace layout_rebuilder

// Overrides the sizes of its object for layout, or takes it out of layout.
class LayoutElement : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool IgnoreLayout() const override { return ignore_layout_; }
  void SetIgnoreLayout(bool v);
  float MinWidth() const override { return min_.x; }
  float PreferredWidth() const override { return preferred_.x; }
  float FlexibleWidth() const override { return flexible_.x; }
  float MinHeight() const override { return min_.y; }
  float PreferredHeight() const override { return preferred_.y; }
  float FlexibleHeight() const override { return flexible_.y; }
  int LayoutPriority() const override { return priority_; }
  void SetMinWidth(float v);
  void SetMinHeight(float v);
  void SetPreferredWidth(float v);
  void SetPreferredHeight(float v);
  void SetFlexibleWidth(float v);
  void SetFlexibleHeight(float v);
  void SetLayoutPriority(int v);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetDirty();
  template <typename T>
  void Change(T& field, T value) {
    field = value;
    SetDirty();
  }
  engine::Vector2 min_{-1.0f, -1.0f};
  engine::Vector2 preferred_{-1.0f, -1.0f};
  engine::Vector2 flexible_{-1.0f, -1.0f};
  int priority_ = 1;
  bool ignore_layout_ = false;
};

// Base of the groups: padding, child alignment, the children taking part
// and the group's own sizes computed from them.
class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset Padding() const { return padding_; }
  void SetPadding(RectOffset padding);
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor alignment);

  void CalculateLayoutInputHorizontal() override;
  float MinWidth() const override { return total_min_[0]; }
  float PreferredWidth() const override { return total_preferred_[0]; }
  float FlexibleWidth() const override { return total_flexible_[0]; }
  float MinHeight() const override { return total_min_[1]; }
  float PreferredHeight() const override { return total_preferred_[1]; }
  float FlexibleHeight() const override { return total_flexible_[1]; }
  int LayoutPriority() const override { return 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void SetDirty();
  template <typename T>
  void Change(T& field, T value) {
    field = value;
    SetDirty();
  }
  RectTransform& Rect() const;
  const std::vector<RectTransform*>& RectChildren() const { return rect_children_; }
  // Appends the children taking part, in the order the layout places them:
  // every active child rectangle not ignoring layout, first to last.
  virtual void CollectRectChildren(std::vector<RectTransform*>& children) const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetTotalMinSize(int axis) const { return total_min_[axis]; }
  float GetTotalPreferredSize(int axis) const { return total_preferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return total_flexible_[axis]; }
  // Start of content of `required` size (padding excluded) along an axis.
  float GetStartOffset(int axis, float required_without_padding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Anchors the child to the group's top left and places it `pos` from that
  // corner along the axis (x rightwards, y downwards), with or without a size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

 private:
  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::kUpperLeft;
  std::vector<RectTransform*> rect_children_;
  float total_min_[2] = {0, 0};
  float total_preferred_[2] = {0, 0};
  float total_flexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool ChildForceExpandWidth() const { return force_expand_[0]; }
  void SetChildForceExpandWidth(bool v);
  bool ChildForceExpandHeight() const { return force_expand_[1]; }
  void SetChildForceExpandHeight(bool v);
  bool ChildControlWidth() const { return control_size_[0]; }
  void SetChildControlWidth(bool v);
  bool ChildControlHeight() const { return control_size_[1]; }
  void SetChildControlHeight(bool v);

 protected:
  void CalcAlongAxis(int axis, bool is_vertical);
  void SetChildrenAlongAxis(int axis, bool is_vertical);

 private:
  void GetChildSizes(RectTransform& child, int axis, float* min, float* preferred, float* flexible) const;
  float spacing_ = 0.0f;
  bool force_expand_[2] = {true, true};
  bool control_size_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { kUpperLeft, kUpperRight, kLowerLeft, kLowerRight };
  enum class StartAxis { kHorizontal, kVertical };
  enum class Constraint { kFlexible, kFixedColumnCount, kFixedRowCount };

  Corner StartCorner() const { return start_corner_; }
  void SetStartCorner(Corner c);
  StartAxis GetStartAxis() const { return start_axis_; }
  void SetStartAxis(StartAxis a);
  engine::Vector2 CellSize() const { return cell_size_; }
  void SetCellSize(engine::Vector2 size);
  engine::Vector2 Spacing() const { return spacing_; }
  void SetSpacing(engine::Vector2 spacing);
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c);
  int ConstraintCount() const { return constraint_count_; }
  // Clamped to at least 1.
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);
  Corner start_corner_ = Corner::kUpperLeft;
  StartAxis start_axis_ = StartAxis::kHorizontal;
  engine::Vector2 cell_size_{100.0f, 100.0f};
  engine::Vector2 spacing_{0.0f, 0.0f};
  Constraint constraint_ = Constraint::kFlexible;
  int constraint_count_ = 2;
};

// Sizes its own rectangle to its layout's minimum or preferred size.
class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { kUnconstrained, kMinSize, kPreferredSize };
  FitMode HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode);
  FitMode VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode);
  void SetLayoutHorizontal() override { Fit(Axis::kHorizontal); }
  void SetLayoutVertical() override { Fit(Axis::kVertical); }

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Fit(Axis axis);
  void SetDirty();
  template <typename T>
  void Change(T& field, T value) {
    field = value;
    SetDirty();
  }
  FitMode fit_[2] = {FitMode::kUnconstrained, FitMode::kUnconstrained};
};

}  // namespace ui
