#pragma once

// FlexContentSizeFitter sizes its own rectangle, on each enabled axis, to
// its anchor span of the parent clamped between the layout's minimum and
// preferred sizes, less twice the axis's margin. The margin comes off after
// the clamp, so the size can fall below the minimum. It asks for a layout
// rebuild when enabled, disabled and resized. Frame-loop only.

#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_behaviour.h"

namespace framework::widgets {

class FlexContentSizeFitter final : public ui::UiBehaviour, public ui::ILayoutSelfController {
 public:
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  bool _enableHorizontalFit = false;
  float _horizontalPadding = 0.0f;
  bool _enableVerticalFit = false;
  float _verticalPadding = 0.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  ui::RectTransform* Rect();
  void Fit(ui::Axis axis, float margin);
  void MarkForRebuild();

  ui::RectTransform* _rectTransform = nullptr;
};

}  // namespace framework::widgets
