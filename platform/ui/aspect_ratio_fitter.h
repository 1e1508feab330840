#pragma once

// AspectRatioFitter keeps its rectangle at a width-to-height ratio: one side
// follows the other, or the rectangle fits inside its parent or covers it
// (centred, anchors stretched over the parent). It refits when enabled, when
// its own or its parent's size changes, and when its mode or ratio is set;
// disabled it leaves the rectangle as it is. Frame-loop only.

#include "platform/ui/layout.h"
#include "platform/ui/ui_behaviour.h"

namespace ui {

class AspectRatioFitter : public UiBehaviour, public ILayoutSelfController {
 public:
  enum class AspectMode { kNone, kWidthControlsHeight, kHeightControlsWidth, kFitInParent, kEnvelopeParent };
  // Why 0.001: a ratio of 0 would make a side infinite.
  static constexpr float kMinAspectRatio = 0.001f;

  AspectMode Mode() const { return mode_; }
  void SetAspectMode(AspectMode mode);
  // Width over height; clamped to at least kMinAspectRatio.
  float AspectRatio() const { return ratio_; }
  void SetAspectRatio(float ratio);

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}
  // Refits now (nothing while disabled or inactive).
  void Fit();

 protected:
  void OnEnable() override { Fit(); }
  void OnRectTransformDimensionsChange() override { Fit(); }

 private:
  AspectMode mode_ = AspectMode::kNone;
  float ratio_ = 1.0f;
  // Setting the size raises a dimensions change: no second fit inside the first.
  bool fitting_ = false;
};

}  // namespace ui
