/*
 * Turns the display's densities and pixel size into physical measures and a UI scale, each
 * function building on GetScreenDpi.
 */
#include "assets/effects/screen_utils.h"

#include <cmath>

#include "platform/engine/world.h"
#include "platform/native/display_metrics.h"

namespace assets {

float ScreenUtils::GetScreenDpi(engine::World& world) {
  const native::DisplayMetrics& metrics = native::DisplayMetrics::Of(world);
  return (metrics.XDpi() + metrics.YDpi()) / 2.0f;
}

float ScreenUtils::GetScreenSize(engine::World& world) {
  const engine::Screen& screen = world.GetScreen();
  const float width = static_cast<float>(screen.Width()) / GetScreenDpi(world);
  const float height = static_cast<float>(screen.Height()) / GetScreenDpi(world);
  // For example, 900 x 1200 pixels at 300 dpi are 3 x 4 inches, so the diagonal is 5.
  return std::sqrt(width * width + height * height);
}

float ScreenUtils::GetNormalizationFromDpi(engine::World& world) {
  // Why these: the densities of the two reference devices the layouts were drawn on.
  const float reference = GetScreenSize(world) < 1.0f ? 326.0f : 191.7647f;
  // At 300 dpi and a 5 inch diagonal this is 191.7647 / 300, about 0.64; a diagonal of exactly one
  // inch takes that reference too.
  return reference / GetScreenDpi(world);
}

}  // namespace assets
