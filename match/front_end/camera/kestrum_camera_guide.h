#pragma once

// KestrumCameraGuide places its guide object each frame from the tuning
// store's camera values, so a change in the debug panel shows on the next
// frame: an anchor on the object takes the camera position height and
// offset, else a target takes the camera target ones, of the attack or the
// defence set by `isAttack`; the object's local position becomes
// (0, height, offset × d), d = −1 when `invertZ`. Frame-loop only.

#include "match/front_end/camera/cameraman_guide.h"
#include "platform/engine/weak.h"

namespace front_end {

class KestrumCameraGuide final : public engine::Component {
 public:
  engine::Weak<CameramanAnchor> anchor;
  engine::Weak<CameramanTarget> target;
  bool invertZ = false;
  bool isAttack = false;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace front_end
