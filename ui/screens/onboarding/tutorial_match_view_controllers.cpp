/*
 * Updates the coach match score and runs the end screen's animations, chaining each follow-up to
 * the end of the one before.
 */
#include "ui/screens/onboarding/tutorial_match_view_controllers.h"

#include <string>
#include <utility>

#include "ui/screens/onboarding/tutorial_dialog_view.h"

namespace onboarding {

void TutorialCoachMatchView::UpdatePlayerScore(int32_t curScore) {
  if (ui::Text* score = _playerScore.Get()) score->SetText(std::to_string(curScore));
}

void TutorialEndMatchView::Open() {
  framework::effects::FxActionPlayer* entrance = _animPlayer.Get();
  auto button = [this] {
    // The button's animation is looked up when the entrance ends, not when it starts.
    if (framework::effects::FxActionPlayer* appearance = _animButton.Get()) appearance->Play(0.0);
  };
  if (entrance) {
    entrance->Play(0.0, button);
  } else {
    // Without an entrance the button still appears, at once.
    button();
  }
}

void TutorialEndMatchView::ButtonContinueClick() {
  if (framework::effects::FxActionPlayer* exit = _animDismiss.Get()) {
    exit->Play(0.0, [this] { Continue(); });
  } else {
    // A missing exit animation must not block the player, so the action runs directly.
    Continue();
  }
}

void TutorialEndMatchView::Continue() {
  RunOwnersCallback(_continueClick, "The tutorial end screen's continue was pressed before its action was set");
}

void TutorialEndMatchViewController::Open() {
  if (TutorialEndMatchView* view = TView()) {
    // Activated first, so the entrance plays on a visible object.
    view->GetGameObject().SetActive(true);
    view->Open();
  }
}

}  // namespace onboarding
