#include "ui/screens/onboarding/transition_overlay_view.h"

#include <utility>

#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"

namespace onboarding {
namespace {

std::function<void()> Guarded(std::function<void()> action) {
  return [action = std::move(action)] {
    if (action) action();
  };
}

}  // namespace

ui::Sequence& TransitionOverlayView::NewFade() {
  _fade.Kill();
  _fade = ui::NewSequence(GetWorld());
  return _fade;
}

void TransitionOverlayView::AppendAlpha(ui::Sequence& sequence, float alpha, std::optional<ui::Ease> ease) {
  if (ui::Image* image = _overlayImage.Get()) {
    ui::Tween fade = ui::TweenAlpha(*image, alpha, kDefaultFadeDuration);
    if (ease) fade.SetEase(*ease);
    sequence.Append(fade);
  } else {
    sequence.AppendInterval(kDefaultFadeDuration);
  }
}

void TransitionOverlayView::AnimateFade(std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
  ui::Sequence& fade = NewFade();
  AppendAlpha(fade, 1.0f, std::nullopt);
  fade.AppendCallback(Guarded(std::move(onFadeOut)));
  fade.AppendInterval(kDefaultDelayBetweenFades);
  AppendAlpha(fade, 0.0f, std::nullopt);
  fade.AppendCallback(Guarded(std::move(onFadeIn)));
  // The curve is the whole sequence's, so the screen is black a little after kDefaultFadeDuration.
  fade.SetEase(ui::Ease::kInOutSine);
}

void TransitionOverlayView::AnimateFadeOut(std::function<void()> onAnimationOver) {
  ui::Sequence& fade = NewFade();
  AppendAlpha(fade, 1.0f, ui::Ease::kOutSine);
  fade.AppendCallback(Guarded(std::move(onAnimationOver)));
}

void TransitionOverlayView::AnimateFadeIn(std::function<void()> onAnimationOver) {
  if (ui::Image* image = _overlayImage.Get()) image->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
  ui::Sequence& fade = NewFade();
  AppendAlpha(fade, 0.0f, ui::Ease::kOutSine);
  fade.AppendCallback(Guarded(std::move(onAnimationOver)));
}

}  // namespace onboarding
