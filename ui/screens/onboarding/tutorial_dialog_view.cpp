/*
 * Runs the coach card by setting its texts, firing animator triggers and passing a background tap
 * to a stored callback. That callback may be wrapped so that the leave effect plays first. The
 * delayed variant hides the card, keeps its text and callback aside, and lets two routines reveal
 * and unlock it. Template parts are looked up at each use, and a missing one is skipped.
 */
#include "ui/screens/onboarding/tutorial_dialog_view.h"

#include <utility>

#include "core/logging/logger.h"

namespace onboarding {

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void RunOwnersCallback(const std::function<void()>& callback, const char* missing) {
  if (!callback) {
    core::Logger::LogError(missing);
    return;
  }
  // A copy: the callback may replace itself or destroy its screen.
  const std::function<void()> run = callback;
  run();
}

void TutorialDialogView::Setup(const std::string& dialogTitle, std::function<void()> onDismissCallback) {
  if (ui::Text* title = _dialogTitle.Get()) title->SetText(dialogTitle);
  _onDismissCallback = std::move(onDismissCallback);
  // Set again on each Setup; nothing in this class turns it off.
  if (ui::Animator* attention = _callAttentionAnimator.Get()) attention->SetBool(kCallAttention, true);
}

void TutorialDialogView::OnDismiss() {
  RunOwnersCallback(_onDismissCallback, "A tutorial dialog was tapped before its dismiss callback was set");
}

void TutorialDialogView::SetDismissCallback(std::function<void()> onDismissCallback, bool playTransition) {
  if (!playTransition) {
    _onDismissCallback = std::move(onDismissCallback);
    return;
  }
  // The wrapper hands on a copy, so the stored callback stays usable if the card is tapped again.
  _onDismissCallback = [this, onDismissCallback = std::move(onDismissCallback)] {
    PlayLeaveTransition(onDismissCallback);
  };
}

void TutorialDialogView::SetNextText(const std::string& nextText) {
  _nextText = nextText;
  // Fired after the text is stored, since the closing clip leads to ChangeText, which reads it.
  if (ui::Animator* animator = _animator.Get()) animator->SetTrigger(kCloseTrigger);
}

void TutorialDialogView::ChangeText(const std::string& newText) {
  if (ui::Text* title = _dialogTitle.Get()) title->SetText(newText);
  if (ui::Animator* animator = _animator.Get()) animator->SetTrigger(kOpenTrigger);
}

void TutorialDialogView::PlayEnterTransition() {
  if (framework::effects::FxActionPlayer* enter = _enterTransition.Get()) enter->Play(0.0);
}

void TutorialDialogView::PlayLeaveTransition(std::function<void()> onComplete) {
  if (framework::effects::FxActionPlayer* leave = _leaveTransition.Get()) {
    leave->Play(0.0, std::move(onComplete));
  } else if (onComplete) {
    // Without a leave effect the completion runs at once, so a dismissal still finishes.
    onComplete();
  }
}

void TutorialDialogView::SetupHiddenView(const std::string& dialogText, std::function<void()> dismissCall,
                                         float timeToAppear, float timeToAcceptInput) {
  if (ui::Image* background = bgImage.Get()) {
    // Remembered before the alpha is cleared: a colour of (1, 1, 1, 0.5) is shown as (1, 1, 1, 0)
    // and restored by ShowAfter.
    _oldBgImageColor = background->Color();
    engine::Color transparent = _oldBgImageColor;
    transparent.a = 0.0f;
    background->SetColor(transparent);
  }
  if (ui::Button* button = bgButton.Get()) button->SetInteractable(false);
  SetActive(clickToExitText.Get(), false);
  SetActive(characterSpriteObject.Get(), false);
  _text = dialogText;
  _dismissAction = std::move(dismissCall);
  // Both waits start now and run side by side. With 1 and 3 seconds, the card shows at 1 and takes
  // taps at 3, two seconds after appearing.
  StartRoutine(ShowAfter(timeToAppear));
  StartRoutine(UnlockAfter(timeToAcceptInput));
}

engine::Routine TutorialDialogView::ShowAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  if (ui::Image* background = bgImage.Get(); background && _oldBgImageColor != engine::Color(0, 0, 0, 0)) {
    background->SetColor(_oldBgImageColor);
  }
  SetActive(characterSpriteObject.Get(), true);
  // The text and callback reach the card only now, so the call for attention starts when the
  // figure is visible.
  Setup(_text, _dismissAction);
}

engine::Routine TutorialDialogView::UnlockAfter(float seconds) {
  co_await engine::WaitSeconds{seconds};
  if (ui::Button* button = bgButton.Get()) button->SetInteractable(true);
  // The exit hint appears together with the unlocked button, so it doesn't invite a tap that would
  // be ignored.
  SetActive(clickToExitText.Get(), true);
}

}  // namespace onboarding
