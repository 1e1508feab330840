/*
 * Plays the piggy-bank fill as one tween sequence: AnimateFill dresses the bar, then queues the
 * slide in, a callback that starts the counting routine, an interval, the slide out and the
 * completion. The count runs beside the sequence rather than inside it, so nothing but the
 * interval's length keeps the bar on screen until the count ends. Start has to run before the
 * first AnimateFill, because it records the x that the slide out returns to.
 */
#include "ui/screens/shop/piggy_bank_slider_view.h"

#include <utility>

#include "platform/ui/easing.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"

namespace shop {

void PiggyBankSliderView::Start() {
  if (const ui::RectTransform* rect = ui::RectTransform::Of(GetGameObject()))
    _outPositionX = rect->AnchoredPosition().x;
}

void PiggyBankSliderView::AnimateFill(metagame::PiggyBankState stateBefore, metagame::PiggyBankState,
                                      int32_t fromPercentage, int32_t toPercentage,
                                      std::function<void()> onAnimationComplete) {
  if (fromPercentage == toPercentage || _isAnimating) return;
  _isAnimating = true;
  if (IPiggyBankProgressBar* bar = ProgressBarOf(_progressBar)) {
    const size_t state = static_cast<size_t>(stateBefore);
    // A state outside the table leaves the bar's gradients as they were; the starting percentage
    // is still set.
    if (state < _assets.size()) {
      const PiggyBankStateGradients& look = _assets[state];
      bar->SetFillGradient(look.ProgressBarFill);
      bar->SetOutGradient(look.ProgressBarOuterFill);
      bar->SetOutermostGradient(look.ProgressBarOutermostFill);
    }
    bar->SetPercentage(fromPercentage);
  }
  // Without a rect both slides drop out, but the count, the interval and the completion still run.
  ui::RectTransform* rect = ui::RectTransform::Of(GetGameObject());
  ui::Sequence sequence = ui::NewSequence(GetWorld());
  if (rect) sequence.Append(ui::TweenAnchoredPositionX(*rect, 0.0f, _inDuration));
  const engine::Weak<PiggyBankSliderView> self(this);
  sequence.AppendCallback([self, fromPercentage, toPercentage] {
    if (PiggyBankSliderView* live = self.Get()) live->PlayFillAnimation(fromPercentage, toPercentage);
  });
  sequence.AppendInterval(_animationDuration);
  if (rect) sequence.Append(ui::TweenAnchoredPositionX(*rect, _outPositionX, _outDuration));
  sequence.AppendCallback([self, complete = std::move(onAnimationComplete)] {
    // The completion runs while _isAnimating is still true, so an AnimateFill called from inside
    // it is ignored. The view is looked up again afterwards because the completion may have
    // destroyed it.
    if (complete) complete();
    if (PiggyBankSliderView* live = self.Get()) live->_isAnimating = false;
  });
  // The ease bends the whole timeline, not each slide. With 0.3 + 1.5 + 0.3 s, the slide in ends
  // at about 0.52 s and the slide out starts at about 1.58 s, so the hold lasts about 1.06 s,
  // barely more than the one-second count. Check this when changing a duration.
  sequence.SetEase(ui::Ease::kInOutSine);
  sequence.SetLink(GetGameObject());
}

void PiggyBankSliderView::PlayFillAnimation(int32_t from, int32_t to) { StartRoutine(FillRoutine(from, to)); }

engine::Routine PiggyBankSliderView::FillRoutine(int32_t from, int32_t to) {
  const int32_t steps = _incrementSteps;
  // Zero or negative steps skip the division and the waits, and jump straight to the final value.
  if (steps > 0) {
    const float step = static_cast<float>(to - from) / static_cast<float>(steps);
    const float wait = 1.0f / static_cast<float>(steps);
    float value = static_cast<float>(from);
    for (int32_t i = 0; i < steps; ++i) {
      co_await engine::WaitSeconds{wait};
      value += step;
      ShowPercentage(static_cast<int32_t>(value));
    }
  }
  ShowPercentage(to);
}

void PiggyBankSliderView::ShowPercentage(int32_t percentage) {
  if (IPiggyBankProgressBar* bar = ProgressBarOf(_progressBar)) bar->SetPercentage(percentage);
}

}  // namespace shop
