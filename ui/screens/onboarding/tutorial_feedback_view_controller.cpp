/*
 * Fills the goal card and passes its tap to the owner, and hangs an animated image on a reference
 * object; a missing template reference skips only its own piece.
 */
#include "ui/screens/onboarding/tutorial_feedback_view_controller.h"

#include <utility>

#include "ui/screens/onboarding/tutorial_dialog_view.h"

namespace onboarding {

void TutorialGoalView::Setup(const std::string& goal, std::function<void()> onDismissCallback) {
  if (ui::Text* text = _goal.Get()) text->SetText(goal);
  if (framework::effects::FxActionPlayer* anim = _anim.Get()) anim->Play(0.0);
  // Stored even when the text and the effect are both missing, so a tap still reaches the owner.
  _onDismissCallback = std::move(onDismissCallback);
}

void TutorialGoalView::OnDismiss() {
  RunOwnersCallback(_onDismissCallback, "A tutorial goal card was tapped before its dismiss callback was set");
}

void AnimatedImageView::SetAnimatedImage(engine::GameObject& animatedImage) {
  if (engine::GameObject* reference = _referenceTransform.Get()) {
    animatedImage.GetTransform().SetParent(&reference->GetTransform(), false);
  }
}

}  // namespace onboarding
