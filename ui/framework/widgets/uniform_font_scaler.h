#pragma once

// UniformFontScaler, once when it starts, gives all its texts the smallest
// font size that best fit chose for any of them, in canvas units (rounded
// up), and turns their best fit off. It needs a canvas above its object;
// without one, or with a canvas scaled by zero, it does nothing.
// Frame-loop only.

#include <vector>

#include "platform/engine/component.h"

namespace ui {
class Text;
}

namespace framework::widgets {

class UniformFontScaler final : public engine::Component {
 public:
  std::vector<ui::Text*> _targets;

 protected:
  void Start() override;
};

}  // namespace framework::widgets
