/*
 * Plays a hand's swipe in a popup while a delayed line fades in, and holds back dismissal until
 * that sequence ends. Both swipe calls start the sequence and then swap which hand is active. The
 * sequence's last callback sets the flag that HandleDismiss checks. One tween is kept at a time,
 * so starting another replaces it.
 */
#include "ui/screens/onboarding/tutorial_hand_with_popup_view.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_shortcuts.h"
#include "services/localization_manager.h"

namespace onboarding {

void TutorialHandWithPopupView::Start() {
  ui::Text* line = _tapToContinue.Get();
  if (!line) return;
  services::LocalizationManager* strings = services::LocalizationManager::Instance(GetWorld());
  line->SetText(strings ? strings->GetLocalizedString(kTapToContinueKey) : std::string(kTapToContinueKey));
}

// The sequence's end callback captures this, so it must not outlive the view.
void TutorialHandWithPopupView::OnDestroy() { _currentTween.Kill(); }

void TutorialHandWithPopupView::SetTitle(const std::string& title) {
  if (ui::Text* text = _title.Get()) text->SetText(title);
}

void TutorialHandWithPopupView::SetSubtitle(const std::string& subtitle) {
  if (ui::Text* text = _subtitle.Get()) text->SetText(subtitle);
}

void TutorialHandWithPopupView::AnimateSwipe() { Animate(_handAnimation.Get(), _handServeAnimation.Get()); }

void TutorialHandWithPopupView::AnimateServeSwipe() { Animate(_handServeAnimation.Get(), _handAnimation.Get()); }

void TutorialHandWithPopupView::Animate(SwipeAnimation* shown, SwipeAnimation* hidden) {
  AnimateTapToContinue(nullptr);
  if (hidden) hidden->GetGameObject().SetActive(false);
  if (shown) {
    shown->GetGameObject().SetActive(true);
    shown->Play(kAnimationDelay);
  }
}

void TutorialHandWithPopupView::AnimateTapToContinue(std::function<void()> onComplete) {
  // A restart drops the earlier sequence along with its onComplete and begins the wait again.
  // canDismiss is not reset, so a popup that could already be dismissed still can.
  _currentTween.Kill();
  _currentTween = ui::NewSequence(GetWorld());
  _currentTween.AppendInterval(kTapToContinueDelaySeconds);
  if (ui::Text* line = _tapToContinue.Get()) {
    _currentTween.Append(ui::TweenAlpha(*line, 1.0f, kTapToContinueFadeSeconds));
  } else {
    // Without a line the fade's time is still spent, so the callback comes at 3.0 + 0.5 = 3.5 s
    // either way.
    _currentTween.AppendInterval(kTapToContinueFadeSeconds);
  }
  _currentTween.AppendCallback([this, onComplete = std::move(onComplete)] {
    canDismiss = true;
    if (onComplete) onComplete();
  });
  // The curve is the whole sequence's: the line starts fading before 3.0 s and is whole at 3.5 s.
  _currentTween.SetEase(ui::Ease::kInOutSine);
}

void TutorialHandWithPopupView::CancelAnimation() { _currentTween.Complete(false); }

void TutorialHandWithPopupView::HandleDismiss() {
  if (!canDismiss) return;
  // Runs a copy, so the callable stays alive even if the action replaces OnDismiss or destroys
  // this view. An empty OnDismiss is skipped.
  if (const std::function<void()> action = OnDismiss) action();
}

}  // namespace onboarding
