#pragma once

// The hand-with-popup hint: a popup with a title, a subtitle and a hand
// that shows a swipe (or a serve swipe), closed by a tap once its
// tap-to-continue line has faded in. The line's text is the localized
// "tap_to_continue" (the key itself when the strings lack it). A swipe
// starts the hand and the line's sequence: 3.0 s, then a 0.5 s fade, on an
// in-out sine curve over the whole sequence, then the popup may be dismissed
// for good. Until then taps
// do nothing. The view template sets every reference; a missing one skips
// its piece. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/weak.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "ui/framework/view.h"
#include "ui/screens/onboarding/swipe_animation.h"

namespace onboarding {

class TutorialHandWithPopupView final : public framework::RegularView {
 public:
  static constexpr const char* kTapToContinueKey = "tap_to_continue";
  // Why 1.3 s: the hand's particles start into their cycle, where the swipe begins.
  static constexpr float kAnimationDelay = 1.3f;
  // The line waits until the player has watched a swipe or two, then fades in.
  static constexpr float kTapToContinueDelaySeconds = 3.0f;
  static constexpr float kTapToContinueFadeSeconds = 0.5f;

  void SetTitle(const std::string& title);
  void SetSubtitle(const std::string& subtitle);
  // Shows and plays the swipe hand (the serve hand hidden) and starts the
  // tap-to-continue sequence.
  void AnimateSwipe();
  // The same with the serve hand.
  void AnimateServeSwipe();
  // The tap-to-continue sequence, kept as the current tween; at its end
  // canDismiss is set and `onComplete` (may be empty) runs.
  void AnimateTapToContinue(std::function<void()> onComplete);
  // Completes the current tween, when there is one, without its end
  // callback: the line shows, canDismiss stays as it is.
  void CancelAnimation();
  // Bound to the popup's tap area: runs OnDismiss once canDismiss is set.
  void HandleDismiss();

  bool CanDismiss() const { return canDismiss; }

  // ---- Template fields ----
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Text> _subtitle;
  engine::Weak<ui::Text> _tapToContinue;
  engine::Weak<SwipeAnimation> _handAnimation;
  engine::Weak<SwipeAnimation> _handServeAnimation;

  std::function<void()> OnDismiss;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Animate(SwipeAnimation* shown, SwipeAnimation* hidden);

  ui::Sequence _currentTween;
  bool canDismiss = false;
};

}  // namespace onboarding
