#pragma once

// AutoCanvasScaler is a canvas scaler that, once when it wakes, matches the
// height (match value 1) on screens wider than its reference resolution and
// the width (0) otherwise. Frame-loop only.

#include "platform/ui/canvas_scaler.h"

namespace framework::widgets {

class AutoCanvasScaler final : public ui::CanvasScaler {
 protected:
  void Awake() override;
};

}  // namespace framework::widgets
