#pragma once

// Shows where to tap to move: a circle that pulses and a hand that taps, in
// two endless loops of 1.75 s each that stay in step. Every cycle the circle
// is reset (transparent, its starting scale), fades to 0.8, then grows to
// the final scale while it fades out; the hand tilts and comes back. Both
// loops run on the in-out sine curve. Animate restarts them from the start;
// the text faces the camera on either side of the pitch (its depth and turn
// mirrored where the indicator stands at negative world z). The circle's
// scale and the text's place are remembered when the indicator wakes (after
// its template is built). Destroying the
// indicator kills the loops without completing them. The template sets every
// reference; a missing one skips its piece. Frame-loop only.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/tween_sequence.h"

namespace front_end {

class GameplayTapToMoveIndicator final : public engine::Component {
 public:
  static constexpr float kCycleSeconds = 1.75f;

  // ---- Template fields ----
  engine::Weak<ui::Image> _outterCircle;
  engine::Weak<engine::GameObject> _handRotator;
  engine::Weak<engine::GameObject> _tapToMoveText;
  float _finalScale = 1.25f;
  engine::Vector3 _finalHandRotationAngleInDegrees{0.0f, 0.0f, 21.64f};

  // Starts, or restarts from their beginning, both loops.
  void Animate();
  // The circle transparent at its starting scale, the hand not tilted.
  void Reset();
  // Both loops stopped where they are.
  void StopSequences();

  bool IsAnimating() const { return _outterCircleSequence.IsActive() || _handRotatorSequence.IsActive(); }

 protected:
  void Awake() override;
  void OnDestroy() override { StopSequences(); }

 private:
  engine::Vector3 _startingOutterCircleScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 _startingTapToMoveTextPosition;
  ui::Sequence _outterCircleSequence;
  ui::Sequence _handRotatorSequence;
  // The circle's grow and fade of the current cycle, outside the loop's sequence.
  ui::Tween _pulseScale;
  ui::Tween _pulseFade;
};

}  // namespace front_end
