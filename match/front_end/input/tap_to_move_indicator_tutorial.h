#pragma once

// TapToMoveIndicatorTutorial plays the tutorial's tap-to-move indicator while
// its object is enabled: two endless 1.75 s loops, each eased in-out sine
// over its whole length: the circle fades in, then grows and fades out; the
// hand turns to its final angle and back. Enabling the object again, or
// Animate, restarts both loops from their beginning. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/vector.h"
#include "platform/ui/tween_sequence.h"

namespace ui {
class Image;
}

namespace front_end {

class TapToMoveIndicatorTutorial final : public engine::Component {
 public:
  void Animate();

  // Scene values.
  ui::Image* _outterCircle = nullptr;
  engine::GameObject* _handRotator = nullptr;
  float _finalScale = 1.25f;
  engine::Vector3 _finalHandRotationAngleInDegrees{0.0f, 0.0f, 21.64f};

 protected:
  void Awake() override;
  void OnEnable() override { Animate(); }
  void OnDestroy() override { Stop(); }

 private:
  void Stop();
  void ResetParts();

  engine::Vector3 _startingOutterCircleScale = engine::Vector3::One();
  ui::Sequence _outterCircleSequence;
  ui::Sequence _handRotatorSequence;
};

}  // namespace front_end
