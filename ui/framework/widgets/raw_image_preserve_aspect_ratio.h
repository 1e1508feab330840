#pragma once

// RawImagePreserveAspectRatio sets its raw image's texture-coordinate
// rectangle when enabled and after each resize: fit and envelope show the
// texture at one texel per unit, width-controls-height and
// height-controls-width keep the texture's aspect along one axis; each is
// magnified by the zoom factor, and the rectangle's origin stays. With no
// texture, or a zero size or zoom that would divide by zero, the rectangle is
// left as it is. Frame-loop only.

#include <cstdint>

#include "platform/ui/ui_behaviour.h"

namespace ui {
class RawImage;
}

namespace framework::widgets {

// The stored values of the toolkit's aspect modes.
enum class AspectMode : int32_t {
  kNone = 0,
  kWidthControlsHeight = 1,
  kHeightControlsWidth = 2,
  kFitInParent = 3,
  kEnvelopeParent = 4,
};

class RawImagePreserveAspectRatio final : public ui::UiBehaviour {
 public:
  void Apply();

  AspectMode _aspectMode = AspectMode::kNone;
  float _zoomFactor = 1.0f;
  ui::RawImage* _image = nullptr;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;
};

}  // namespace framework::widgets
