/*
 * Chooses the match value once the base class has woken; the comparison is strict, so a screen
 * with exactly the reference ratio matches the width.
 */
#include "ui/framework/widgets/auto_canvas_scaler.h"

#include "platform/engine/world.h"

namespace framework::widgets {

void AutoCanvasScaler::Awake() {
  ui::CanvasScaler::Awake();
  const engine::Screen& screen = GetWorld().GetScreen();
  // The casts keep the fraction: 1080 by 1920 gives 0.5625.
  const float screen_ratio = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
  const engine::Vector2 reference = ReferenceResolution();
  SetMatchWidthOrHeight(screen_ratio > reference.x / reference.y ? 1.0f : 0.0f);
}

}  // namespace framework::widgets
