#pragma once

// PopupCanvasScaler is the canvas scaler of every screen canvas: in the
// scale-with-screen-size mode it lays the canvas out as a portrait frame of
// aspect 9:16 whose width is the reference width. Match mode 0 (match width
// or height): on a screen wider than 9:16 the frame's height fits the screen
// height (factor = height / (reference width / 0.5625)), otherwise its width
// fits the screen width (factor = width / reference width); the match value
// is not used. Expand takes min(width / ref width, height / ref height),
// shrink the max. The sizes are the screen's, or those of the canvas's
// target display when that index is above 0 and below the number of
// connected displays. The other modes are the toolkit's. Frame-loop only.

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"

namespace framework {

class PopupCanvasScaler : public ui::CanvasScaler {
 public:
  // The 9:16 portrait limit.
  static constexpr float maxRatio = 0.5625f;

 protected:
  void HandleScaleWithScreenSize() override;
};

}  // namespace framework
