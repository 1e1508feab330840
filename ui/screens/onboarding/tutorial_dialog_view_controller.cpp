/*
 * Passes each call on to the dialog's view and does nothing when TView() gives null, so no method
 * here needs the view to be present.
 */
#include "ui/screens/onboarding/tutorial_dialog_view_controller.h"

#include <utility>

namespace onboarding {

void TutorialDialogViewController::Present() {
  if (TutorialDialogView* view = TView()) view->PlayEnterTransition();
}

void TutorialDialogViewController::Setup(const std::string& title, std::function<void()> onDismiss) {
  if (TutorialDialogView* view = TView()) view->Setup(title, std::move(onDismiss));
}

void TutorialDialogViewController::SetNextText(const std::string& text) {
  if (TutorialDialogView* view = TView()) view->SetNextText(text);
}

void TutorialDialogViewController::SetDismissCallback(std::function<void()> callback, bool playTransition) {
  if (TutorialDialogView* view = TView()) view->SetDismissCallback(std::move(callback), playTransition);
}

// Hides the base Setup instead of overriding it, as neither is virtual: called through a
// TutorialDialogViewController reference, Setup runs the base version, with no delay before the
// card shows or unlocks.
void ScoreTutorialViewController::Setup(const std::string& dialogText, std::function<void()> dismissAction) {
  if (TutorialDialogView* view = TView()) {
    view->SetupHiddenView(dialogText, std::move(dismissAction), TimeToShowView, TimeToUnlockInput);
  }
}

void ScoreTutorialViewController::ChangeCurrentText(const std::string& newText) {
  if (TutorialDialogView* view = TView()) view->ChangeText(newText);
}

}  // namespace onboarding
