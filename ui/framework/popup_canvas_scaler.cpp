/*
 * Works out one scale factor from the reference resolution and the pixel size of the screen or
 * target display, then passes it on through the base class's setters.
 */
#include "ui/framework/popup_canvas_scaler.h"

#include <algorithm>

#include "platform/engine/display.h"
#include "platform/engine/world.h"

namespace framework {

void PopupCanvasScaler::HandleScaleWithScreenSize() {
  const engine::Screen& screen = GetWorld().GetScreen();
  float w = static_cast<float>(screen.Width());
  float h = static_cast<float>(screen.Height());
  const engine::Displays& displays = engine::Displays::Of(GetWorld());
  const ui::Canvas* canvas = GetCanvas();
  // Without a canvas the index is 0, which keeps the screen's size.
  const int display = canvas ? canvas->TargetDisplay() : 0;
  if (display > 0 && display < displays.Count()) {
    w = static_cast<float>(displays.RenderingSize(display).width);
    h = static_cast<float>(displays.RenderingSize(display).height);
  }
  const float ref_w = ReferenceResolution().x;
  const float ref_h = ReferenceResolution().y;
  float factor = 1.0f;
  switch (GetScreenMatchMode()) {
    case ui::ScreenMatchMode::kMatchWidthOrHeight:
      // At exactly 9:16 both branches give the same factor, so it does not jump when a resize
      // crosses the limit.
      factor = w / h > maxRatio ? h / (ref_w / maxRatio) : w / ref_w;
      break;
    case ui::ScreenMatchMode::kExpand:
      factor = std::min(w / ref_w, h / ref_h);
      break;
    case ui::ScreenMatchMode::kShrink:
      factor = std::max(w / ref_w, h / ref_h);
      break;
  }
  SetCanvasScaleFactor(factor);
  SetCanvasReferencePixelsPerUnit(ReferencePixelsPerUnit());
}

}  // namespace framework
