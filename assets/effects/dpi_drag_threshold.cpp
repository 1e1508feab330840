/*
 * Converts a drag distance to whole pixels at a given density and applies it to the event system
 * once, in Awake.
 */
#include "assets/effects/dpi_drag_threshold.h"

#include <cmath>

#include "assets/effects/screen_utils.h"

namespace assets {

int DPIDragThreshold::DragThresholdPixels(float millimetres, float dpi) {
  const float pixels = millimetres * static_cast<float>(_mmToInches) * dpi;
  // The default rounding mode rounds to nearest, halves to even.
  const float rounded = std::nearbyint(pixels);
  // Zero, negative and NaN products fail this comparison and give 1, so NaN never reaches the
  // integer cast.
  return rounded >= 2.0f ? static_cast<int>(rounded) : 1;
}

void DPIDragThreshold::Awake() {
  ui::EventSystem* event_system = _eventSystem.Get();
  if (event_system == nullptr) return;
  event_system->SetPixelDragThreshold(
      static_cast<float>(DragThresholdPixels(_mmDragTreshold, ScreenUtils::GetScreenDpi(GetWorld()))));
}

}  // namespace assets
