#pragma once

// The swipe helper: a hand that slides in from the side (its anchor moves
// from local x = kHiddenX to 0, out-cubic) and swipes, without text and
// without blocking taps. The swipe plays as the template's particles
// define it: the repetition counts and finish actions of the swipe
// operations have no effect and nothing reports the swipe's end. The
// running slide is killed, without completing, with the view. The view
// template sets every reference; a missing one skips its piece.
// Frame-loop only.

#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/tween.h"
#include "ui/framework/view.h"

namespace onboarding {

class SwipeHelperView final : public framework::RegularView {
 public:
  // Why 1.3 s: the particles start into their cycle, where the swipe begins.
  static constexpr float kSwipeHelperAnimationInitialDelay = 1.3f;
  // Local units: just past the screen's side.
  static constexpr float kHiddenX = 297.0f;
  static constexpr float kAnimateInDuration = 1.0f;
  static constexpr float kAnimateOutDuration = 1.0f;

  // Slides the anchor to x 0, then runs `onComplete` (may be empty).
  void AnimateIn(std::function<void()> onComplete);
  // Slides the anchor to x kHiddenX, then runs `onComplete` (may be empty).
  void AnimateOut(std::function<void()> onComplete);
  // The swipe particles restarted into their cycle; the slide in; then they play.
  void AnimateInAndSwipe(int repetitions, std::function<void()> onAnimationFinish);
  // The swipe particles restarted into their cycle and played, the anchor at (0, 0, 0) at once.
  void AnimateSwipe(int repetitions, std::function<void()> onAnimationFinish);

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _anchor;
  engine::Weak<ui::ParticleSystem> _swipeAnimation;

 protected:
  void OnDestroy() override { _animation.Kill(); }

 private:
  void Slide(float x, float seconds, std::function<void()> onComplete);

  ui::Tween _animation;
};

}  // namespace onboarding
