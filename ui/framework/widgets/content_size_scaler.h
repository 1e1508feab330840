#pragma once

// ContentSizeScaler scales each direct child of its rectangle so that the
// child's rectangle fills it, on each axis or, keeping proportions, by the
// smaller factor; again whenever it is enabled or its rectangle changes
// size. A child of zero width or height keeps its scale. Frame-loop only.

#include "platform/ui/ui_behaviour.h"

namespace ui {
class RectTransform;
}

namespace framework::widgets {

class ContentSizeScaler final : public ui::UiBehaviour {
 public:
  void ScaleChildren();
  void ScaleRectTransform(ui::RectTransform& child);

  bool _preserveAspectRatio = false;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;
};

}  // namespace framework::widgets
