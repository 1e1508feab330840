#pragma once

// GradientUtils blends two colour gradients key by key into a third: key i
// of the result takes g1's time and the colour (and alpha) of g1's key i
// moved towards g2's key i by t. The result keeps the destination's key
// count, or g1's when that is larger; a list shorter than the result (g1's
// or g2's) is read at its last key, and a key with nothing to read from keeps
// the destination's value. Pure.

#include "platform/engine/gradient.h"

namespace front_end {

struct GradientUtils {
  static void Lerp(engine::Gradient& destination, const engine::Gradient& g1, const engine::Gradient& g2, float t);
};

}  // namespace front_end
