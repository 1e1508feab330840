#pragma once

// The full-screen coach message: a backdrop that catches taps, the coach's
// text revealed letter by letter (TextAnimator) and a tap-to-continue
// marker that fades in once the text is complete. A tap while the text is
// still typing only completes it and fades the marker in; a tap on the
// complete text runs OnOverlayClick. OnUpdate runs every frame while the
// view is active. The view template sets every reference; a missing one
// skips its piece (without an animator the text counts as complete).
// Frame-loop only.

#include <functional>
#include <string>

#include "match/front_end/presentation/text_animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ui/framework/view.h"

namespace onboarding {

class CoachOverlayView final : public framework::RegularView {
 public:
  // Why 0.5 s: the marker follows the text without hurrying the player.
  static constexpr float kTapToContinueFadeSeconds = 0.5f;

  // Starts the reveal; when it ends by itself the marker fades in and
  // `onComplete` (may be empty) runs. Ignored while a reveal runs.
  void AnimateShowText(std::function<void()> onComplete);
  // Fades the marker to full opacity (in-out sine).
  void AnimateTapToContinue();
  // Bound to the backdrop's tap.
  void HandleOverlayClick();
  // While the text is typing or not yet all shown: completes it, fades the
  // marker in and answers true. Otherwise false: the tap goes on.
  bool CompleteTextOnTap();

  // True deactivates the backdrop, so taps reach the screen underneath;
  // false activates it again.
  void SetHideOverlay(bool hide);
  void SetMessage(const std::string& message);
  void SetShowTapToContinueButton(bool show);
  bool IsAnimatingText() const;
  bool IsShowingAllText() const;
  void ForceShowText();

  // ---- Template fields ----
  engine::Weak<engine::GameObject> _overlay;
  engine::Weak<ui::Text> _message;
  engine::Weak<ui::CanvasGroup> _tapToContinueButton;
  engine::Weak<front_end::TextAnimator> _textAnimator;

  // ---- Owner's actions ----
  std::function<void()> OnOverlayClick;
  std::function<void()> OnUpdate;

 protected:
  void Update() override;
};

}  // namespace onboarding
