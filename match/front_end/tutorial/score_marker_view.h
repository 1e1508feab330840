#pragma once

// One marker of the goal row: an unlit image, and a lit state (a group whose
// transparency and scale animate) holding the ball with its two-colour
// gradient and two glows. Lighting it fully drops the ball in from 1.25 to
// 0.8 while it fades in (0.5 s, in-out sine), then settles it at 1 while the
// small glow stretches and both glows fade out (0.5 s, in-quart), the whole
// sequence on the out-back curve; the partial lighting leaves the glows off.
// A new lighting replaces a running one. The template sets every reference;
// a missing one skips its piece. Frame-loop only.

#include <functional>

#include "match/front_end/presentation/custom_gradient.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/tween_sequence.h"

namespace front_end {

enum class AnimationStyle : int32_t { None = 0, Full = 1, Partial = 2 };

class ScoreMarkerView final : public engine::Component {
 public:
  static constexpr engine::Vector3 kInitialBallScale{1.25f, 1.25f, 1.25f};
  static constexpr engine::Vector3 kBallMinScale{0.8f, 0.8f, 0.8f};
  static constexpr engine::Vector3 kFinalSmallGlowScale{6.0f, 1.0f, 1.0f};
  // Each half of the lighting.
  static constexpr float kLightingHalfSeconds = 0.5f;

  // ---- Template fields ----
  engine::Weak<ui::CanvasGroup> _on;
  engine::Weak<ui::Image> _off;
  engine::Weak<ui::Image> _ball;
  engine::Weak<ui::Image> _smallGlow;
  engine::Weak<ui::Image> _bigGlow;
  engine::Weak<CustomGradient> _ballGradient;

  ui::Image* Ball() const { return _ball.Get(); }
  CustomGradient* BallGradient() const { return _ballGradient.Get(); }

  // The lit state inactive, the unlit image active; a running lighting stops.
  void SetOff();
  // None: SetOnNoAnimation (no callback); Full and Partial: the lightings.
  void SetOn(AnimationStyle style, std::function<void()> onComplete);
  // Lit at once: the lit state active, the unlit image and both glows inactive.
  void SetOnNoAnimation();
  // `onComplete` (may be empty) runs when the lighting's sequence ends.
  void AnimateOnFull(std::function<void()> onComplete);
  void AnimateOnPartial(std::function<void()> onComplete);
  void ResetTimeline() { _timeline = 0.0f; }

  // Progress of the current half of the lighting.
  float Timeline() const { return _timeline; }
  bool IsAnimating() const { return _sequence.IsActive(); }

 private:
  void AnimateOn(bool glows, std::function<void()> onComplete);
  void SetOnAlphaAndScale(float alpha, engine::Vector3 scale);

  float _timeline = 0.0f;
  ui::Sequence _sequence;
};

}  // namespace front_end
