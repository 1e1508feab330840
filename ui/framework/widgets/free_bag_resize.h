#pragma once

// FreeBagResize, when it wakes, narrows a target wider than its reference to
// the reference's width, laid against the left edge of the target's parent.
// A narrower target is left alone. Frame-loop only.

#include "platform/engine/component.h"

namespace ui {
class RectTransform;
}

namespace framework::widgets {

class FreeBagResize final : public engine::Component {
 public:
  ui::RectTransform* _target = nullptr;
  ui::RectTransform* _reference = nullptr;

 protected:
  void Awake() override;
};

}  // namespace framework::widgets
