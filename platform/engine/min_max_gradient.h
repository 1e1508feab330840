#pragma once

// MinMaxGradient is the engine's colour source with a mode, two colours and
// two gradients, evaluated with a time and a blend factor (blends clamp the
// factor to [0, 1]):
//   kColor          the second colour;
//   kGradient       the second gradient at the time;
//   kTwoColors      the two colours blended by the factor;
//   kTwoGradients   the two gradients, each at the time, blended by the factor;
//   kRandomColor    the second gradient at the factor.
// A new one is in kColor mode with both colours transparent black. Value type.

#include <cstdint>

#include "platform/engine/color.h"
#include "platform/engine/gradient.h"

namespace engine {

// The numbers are the stored values of templates.
enum class MinMaxGradientMode : int32_t {
  kColor = 0,
  kGradient = 1,
  kTwoColors = 2,
  kTwoGradients = 3,
  kRandomColor = 4,
};

struct MinMaxGradient {
  MinMaxGradientMode mode = MinMaxGradientMode::kColor;
  Color color_min = Color::Clear();
  Color color_max = Color::Clear();
  Gradient gradient_min;
  Gradient gradient_max;

  // An unknown mode reads transparent black.
  Color Evaluate(float time, float lerp_factor) const;
};

}  // namespace engine
