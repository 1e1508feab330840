#pragma once

// RectTransformCentralizer, every frame, centres its target on the world x of
// its bounds' position once the target sticks out of the bounds on the left
// or the right, and keeps it centred from then on, even after it fits again.
// Its y and z stay. Frame-loop only.

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace ui {
class RectTransform;
}

namespace framework::widgets {

class RectTransformCentralizer final : public engine::Component {
 public:
  static constexpr int BOTTOM_LEFT = 0;
  static constexpr int BOTTOM_RIGHT = 3;

  void Centralize();

  ui::RectTransform* _bounds = nullptr;
  ui::RectTransform* _target = nullptr;

 protected:
  void Update() override { Centralize(); }

 private:
  std::array<engine::Vector3, 4> _aux{};
  bool _overflew = false;
};

}  // namespace framework::widgets
