#pragma once

// WallTremble shakes a wall on request: a punch rotation of `trembleForce`
// degrees per axis about its start rotation (7 swings, decaying to rest over
// `trembleDuration`), then a 0.2 s turn back to the rotation it had at
// start, the shortest way. The tweens end with the wall. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/vector.h"

namespace front_end {

class WallTremble final : public engine::Component {
 public:
  static constexpr int kVibrato = 7;
  static constexpr float kReturnSeconds = 0.2f;

  void Tremble();

  engine::Vector3 originalRotation{0.0f, 0.0f, 0.0f};
  engine::Vector3 trembleForce{0.0f, 0.0f, 0.0f};
  float trembleDuration = 1.35f;

 protected:
  void Start() override;
};

}  // namespace front_end
