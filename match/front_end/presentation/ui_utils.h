#pragma once

// UIUtils is the match's canvas size (1125 x 2436 until SetCanvasDimension)
// and the mapping of positions held as fractions of the canvas into canvas
// units. One per world: the tuning store converts the stored button
// positions with the same instance (tuning::UIUtilsOf), so it lives there.

#include "match/tuning/ui_utils.h"
#include "match/tuning/world_tuning.h"

namespace front_end {

using UIUtils = tuning::UIUtils;
using tuning::UIUtilsOf;

}  // namespace front_end
