#pragma once
// FPSEnforcer pins the frame rate and vertical sync every frame: sync count 1
// when `_enableVsync`, else 0, and the target frame rate `_framerate`.
// Frame-loop only.
#include "platform/engine/component.h"

namespace debug {

class FPSEnforcer : public engine::Component {
 public:
  bool _enableVsync = false;
  int _framerate = 60;

  // Drops the fraction.
  void SetFrameRate(float value) { _framerate = static_cast<int>(value); }

 protected:
  void Update() override;
};

}  // namespace debug
