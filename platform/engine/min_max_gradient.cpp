/*
 * Picks a colour from the sources that the mode names and leaves the other fields unread.
 */
#include "platform/engine/min_max_gradient.h"

namespace engine {

Color MinMaxGradient::Evaluate(float time, float lerp_factor) const {
  switch (mode) {
    case MinMaxGradientMode::kColor:
      return color_max;
    case MinMaxGradientMode::kGradient:
      return gradient_max.Evaluate(time);
    case MinMaxGradientMode::kTwoColors:
      return Color::Lerp(color_min, color_max, lerp_factor);
    case MinMaxGradientMode::kTwoGradients:
      return Color::Lerp(gradient_min.Evaluate(time), gradient_max.Evaluate(time), lerp_factor);
    case MinMaxGradientMode::kRandomColor:
      // The factor takes the place of the time, so the time has no effect in this mode.
      return gradient_max.Evaluate(lerp_factor);
  }
  return Color::Clear();
}

}  // namespace engine
