/*
 * Collects the step views from the children of the root and hides the one on show at a step
 * change; the views are kept as plain pointers, so the list must not outlive those children.
 */
#include "match/front_end/tutorial/onboarding_view.h"

namespace front_end {

void OnboardingView::InitializeSteps(Onboarding& onboarding) {
  engine::GameObject& root = _stepsRoot ? *_stepsRoot : GetGameObject();
  // Emptied first, so that a second call does not list the views twice.
  _stepsViews.clear();
  _stepsViews.reserve(root.Children().size());
  for (engine::GameObject* child : root.Children()) {
    OnboardingStepView* view = child->GetComponent<OnboardingStepView>();
    if (!view) continue;
    view->Initialize(onboarding);
    _stepsViews.push_back(view);
  }
}

void OnboardingView::HideAllSteps() {
  for (size_t i = 1; i < _stepsViews.size(); ++i) _stepsViews[i]->GetGameObject().SetActive(false);
}

void OnboardingView::Initialize(Onboarding& onboarding) {
  InitializeSteps(onboarding);
  HideAllSteps();
}

void OnboardingView::OnStepChange() {
  if (!CurrentStepView_) return;
  CurrentStepView_->GetGameObject().SetActive(false);
  CurrentStepView_ = nullptr;
}

}  // namespace front_end
