/*
 * Splits a tap between finishing the text and the owner's action. A reveal that ends by itself and
 * one cut short by a tap both lead to AnimateTapToContinue, so the marker appears either way. The
 * state queries ask the animator each time; the view keeps no copy of its progress.
 */
#include "ui/screens/onboarding/coach_overlay_view.h"

#include <utility>

#include "platform/ui/tween_shortcuts.h"

namespace onboarding {

void CoachOverlayView::Update() {
  if (OnUpdate) OnUpdate();
}

void CoachOverlayView::AnimateShowText(std::function<void()> onComplete) {
  front_end::TextAnimator* animator = _textAnimator.Get();
  // Without an animator the call ends here: the marker does not fade in and `onComplete` does not
  // run.
  if (!animator) return;
  animator->AnimateShow([this, onComplete = std::move(onComplete)] {
    AnimateTapToContinue();
    if (onComplete) onComplete();
  });
}

void CoachOverlayView::AnimateTapToContinue() {
  if (ui::CanvasGroup* marker = _tapToContinueButton.Get()) {
    ui::TweenAlpha(*marker, 1.0f, kTapToContinueFadeSeconds).SetEase(ui::Ease::kInOutSine);
  }
}

bool CoachOverlayView::CompleteTextOnTap() {
  // Both conditions are needed: text that has not started typing is not animating, yet it is not
  // fully shown either, and a tap must still complete it.
  if (!IsAnimatingText() && IsShowingAllText()) return false;
  ForceShowText();
  AnimateTapToContinue();
  return true;
}

void CoachOverlayView::HandleOverlayClick() {
  if (CompleteTextOnTap()) return;
  // A copy: the action may replace or clear itself.
  if (const std::function<void()> action = OnOverlayClick) action();
}

void CoachOverlayView::SetHideOverlay(bool hide) {
  if (engine::GameObject* overlay = _overlay.Get()) overlay->SetActive(!hide);
}

void CoachOverlayView::SetMessage(const std::string& message) {
  if (ui::Text* text = _message.Get()) text->SetText(message);
}

void CoachOverlayView::SetShowTapToContinueButton(bool show) {
  if (ui::CanvasGroup* marker = _tapToContinueButton.Get()) marker->GetGameObject().SetActive(show);
}

bool CoachOverlayView::IsAnimatingText() const {
  const front_end::TextAnimator* animator = _textAnimator.Get();
  return animator && animator->IsAnimatingText();
}

bool CoachOverlayView::IsShowingAllText() const {
  const front_end::TextAnimator* animator = _textAnimator.Get();
  return !animator || animator->IsShowingAllText();
}

void CoachOverlayView::ForceShowText() {
  if (front_end::TextAnimator* animator = _textAnimator.Get()) animator->ForceShowText();
}

}  // namespace onboarding
