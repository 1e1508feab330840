#pragma once

// The transition overlay: a full-screen image whose alpha fades to black,
// from black, or out and back in. The fades change only the image's alpha,
// except the fade from black, which first makes it opaque black. One fade
// runs at a time: a new one kills the running one, and the view's end kills
// it without its callbacks. Without the image the callbacks run at their
// times all the same. Frame-loop only.

#include <functional>
#include <optional>

#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/tween_sequence.h"
#include "ui/framework/view.h"

namespace onboarding {

class TransitionOverlayView final : public framework::RegularView {
 public:
  static constexpr float kDefaultFadeDuration = 0.75f;
  static constexpr float kDefaultDelayBetweenFades = 0.5f;

  // To opaque in kDefaultFadeDuration, `onFadeOut`, a pause of
  // kDefaultDelayBetweenFades, to transparent in kDefaultFadeDuration,
  // `onFadeIn` (each may be empty): 2.0 s in all, on an in-out sine curve
  // over the whole sequence.
  void AnimateFade(std::function<void()> onFadeOut, std::function<void()> onFadeIn);
  // Out-sine from the current alpha to opaque, then `onAnimationOver`.
  void AnimateFadeOut(std::function<void()> onAnimationOver);
  // Opaque black at once, then out-sine to transparent, then `onAnimationOver`.
  void AnimateFadeIn(std::function<void()> onAnimationOver);

  // ---- Template fields ----
  engine::Weak<ui::Image> _overlayImage;

 protected:
  void OnDestroy() override { _fade.Kill(); }

 private:
  // Appends the image's alpha going to `alpha` on `ease` (the tweens' default without one), a pause without the
  // image.
  void AppendAlpha(ui::Sequence& sequence, float alpha, std::optional<ui::Ease> ease);
  // Kills the running fade and starts a new sequence.
  ui::Sequence& NewFade();

  ui::Sequence _fade;
};

}  // namespace onboarding
