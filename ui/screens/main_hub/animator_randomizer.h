#pragma once

// AnimatorRandomizer desynchronizes the idle animations of the home
// scenery once, when it starts: each animator of its list gets a speed drawn
// between the minimum and the maximum and restarts its current state at a
// start time drawn between 0 and the length (seconds) of the controller's
// clip at the index of the layer, from the world's random source. An
// animator without such a clip restarts at 0. Frame-loop only.

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"

namespace main_hub {

class AnimatorRandomizer : public engine::Component {
 public:
  // ---- Template fields ----
  std::vector<engine::Weak<ui::Animator>> _animationList;
  int32_t _animationLayer = 0;
  float _minSpeed = 1.0f;
  float _maxSpeed = 1.0f;

 protected:
  void Start() override;
};

}  // namespace main_hub
