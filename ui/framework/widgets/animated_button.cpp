/*
 * Drives the press feedback from pointer events: each handler lets Button act first and then asks
 * IsInteractable, so a change made during the base call already counts. Shrink and return both
 * start from originalScale, taken in Awake, and go through PlayScaleAnimation, so one tween at a
 * time owns the scale.
 */
#include "ui/framework/widgets/animated_button.h"

#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"

namespace framework::widgets {

engine::Transform& AnimatedButton::TargetTransform() const {
  if (ui::RectTransform* target = targetTransformOverride.Get()) return target->GetTransform();
  return GetTransform();
}

void AnimatedButton::Awake() {
  Button::Awake();
  originalScale = TargetTransform().LocalScale();
}

void AnimatedButton::OnDestroy() {
  currentTween.Kill();
  Button::OnDestroy();
}

void AnimatedButton::PlayScaleAnimation(engine::Vector3 scale) {
  currentTween.Kill();
  currentTween = ui::TweenScale(TargetTransform(), scale, kScaleSeconds).SetUpdate(true);
}

void AnimatedButton::OnPointerDown(ui::PointerEventData& data) {
  Button::OnPointerDown(data);
  if (!IsInteractable()) return;
  isPointerDown = true;
  // Computed from the rest scale, not the current one, so quick repeated presses don't compound: a
  // rest of (2, 2, 1) at 0.95 with scaleAxisY off gives (1.9, 2, 1).
  PlayScaleAnimation({scaleAxisX ? originalScale.x * scaleFactor : originalScale.x,
                      scaleAxisY ? originalScale.y * scaleFactor : originalScale.y, originalScale.z});
}

void AnimatedButton::OnPointerUp(ui::PointerEventData& data) {
  Button::OnPointerUp(data);
  if (!IsInteractable()) return;
  isPointerDown = false;
  PlayScaleAnimation(originalScale);
}

void AnimatedButton::OnPointerExit(ui::PointerEventData& data) {
  Button::OnPointerExit(data);
  if (IsInteractable() && isPointerDown) PlayScaleAnimation(originalScale);
}

void AnimatedButton::OnPointerClick(ui::PointerEventData& data) {
  Button::OnPointerClick(data);
  if (IsInteractable()) assets::ButtonSoundPlayer::PlaySound(GetWorld(), soundType);
}

}  // namespace framework::widgets
