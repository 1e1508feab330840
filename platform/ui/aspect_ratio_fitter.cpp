/*
 * Resizes the object's own rectangle to the stored ratio. Both setters store their value and end
 * in Fit, which reads the current rectangle, picks a case by mode and writes the size back;
 * fitting_ turns away a nested call raised by those writes.
 */
#include "platform/ui/aspect_ratio_fitter.h"

#include <algorithm>

#include "platform/ui/rect_transform.h"

namespace ui {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  mode_ = mode;
  Fit();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  ratio_ = std::max(ratio, kMinAspectRatio);
  Fit();
}

void AspectRatioFitter::Fit() {
  RectTransform* rect = RectTransform::Of(GetGameObject());
  if (fitting_ || !rect || !IsActiveAndEnabled() || mode_ == AspectMode::kNone) return;
  fitting_ = true;
  const engine::Rect own = rect->GetRect();
  switch (mode_) {
    case AspectMode::kWidthControlsHeight:
      rect->SetSizeWithCurrentAnchors(Axis::kVertical, own.width / ratio_);
      break;
    case AspectMode::kHeightControlsWidth:
      rect->SetSizeWithCurrentAnchors(Axis::kHorizontal, own.height * ratio_);
      break;
    case AspectMode::kFitInParent:
    case AspectMode::kEnvelopeParent: {
      const RectTransform* parent = rect->ParentRect();
      if (!parent) break;
      const engine::Rect outer = parent->GetRect();
      // The width that matches the parent's height, against the parent's width.
      const bool widthBound = (outer.height * ratio_ > outer.width) == (mode_ == AspectMode::kFitInParent);
      // At ratio 2 in a 600 x 600 parent, the parent's height asks for a width of 1200: fitting
      // takes 600 x 300, enveloping 1200 x 600.
      const engine::Vector2 size = widthBound ? engine::Vector2{outer.width, outer.width / ratio_}
                                              : engine::Vector2{outer.height * ratio_, outer.height};
      rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
      rect->SetAnchoredPosition({0.0f, 0.0f});
      // With the anchors stretched, the delta is the difference from the parent: 600 x 300 in 600
      // x 600 gives (0, -300).
      rect->SetSizeDelta({size.x - outer.width, size.y - outer.height});
      break;
    }
    case AspectMode::kNone:
      break;
  }
  fitting_ = false;
}

}  // namespace ui
