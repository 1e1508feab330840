#pragma once

// BiasUpdateBehaviour sways a virtual camera's heading left and right behind
// the home scenery: every frame the heading bias b moves by the current
// direction (±0.5) x the frame's duration x curve(b / 12); past ±6° in the
// direction of travel it turns round and pauses for 0.8 s first, moving
// nothing meanwhile. The camera and the curve come from the template; a
// missing camera sways nothing. Frame-loop only.

#include "platform/engine/animation_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/weak.h"
#include "platform/ui/camera_mixer.h"

namespace main_hub {

class BiasUpdateBehaviour : public engine::Component {
 public:
  // Why 12: the curve reads b over twice the turning point.
  static constexpr float kCurveScaleDegrees = 12.0f;
  static constexpr float kIncrement = 0.5f;

  // ---- Template fields ----
  engine::Weak<ui::VirtualCamera> _virtualCamera;
  engine::AnimationCurve _curve;
  float _maxBias = 6.0f;    // degrees
  float _pauseTime = 0.8f;  // seconds
  float _lastIncr = kIncrement;

  bool Paused() const { return _pause; }

 protected:
  void Update() override;

 private:
  // Frame-loop state.
  bool _pause = false;
  float _pauseCount = 0.0f;
};

}  // namespace main_hub
