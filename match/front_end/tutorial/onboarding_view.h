#pragma once

// OnboardingView is the tutorial's part of the match overlay: one child of
// its steps root per step view, each holding an OnboardingStepView. The
// driver initialises every step view, hides all but the first, and shows
// one at a time as the steps run (the previous one hidden at each step
// change). OnboardingStepView is the base of the step views: it keeps the
// driver. Frame-loop only.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace front_end {

class Onboarding;

class OnboardingStepView : public engine::Component {
 public:
  virtual void Initialize(Onboarding& onboarding) { _onboarding = &onboarding; }
  Onboarding* Driver() const { return _onboarding; }

 protected:
  Onboarding* _onboarding = nullptr;
};

class OnboardingView final : public engine::Component {
 public:
  // The parent of the step views (not owned); null: this view's object.
  void SetStepsRoot(engine::GameObject* root) { _stepsRoot = root; }

  // Collects the step view of each child of the root, in child order, and
  // initialises it with the driver; a child without one is skipped.
  void InitializeSteps(Onboarding& onboarding);
  // Hides the views from the second on; the first keeps its state.
  void HideAllSteps();
  // InitializeSteps, then HideAllSteps.
  void Initialize(Onboarding& onboarding);
  // The first view that is a T, or null.
  template <class T>
  T* GetViewByType() const {
    for (OnboardingStepView* view : _stepsViews) {
      if (T* found = dynamic_cast<T*>(view)) return found;
    }
    return nullptr;
  }
  // Shows the first view that is a T and makes it current; nothing when
  // there is none.
  template <class T>
  void DisplayViewByType() {
    if (T* view = GetViewByType<T>()) {
      view->GetGameObject().SetActive(true);
      CurrentStepView_ = view;
    }
  }
  // Hides and forgets the current view, if any.
  void OnStepChange();

  OnboardingStepView* CurrentStepView() const { return CurrentStepView_; }
  const std::vector<OnboardingStepView*>& StepsViews() const { return _stepsViews; }

 private:
  engine::GameObject* _stepsRoot = nullptr;
  std::vector<OnboardingStepView*> _stepsViews;
  OnboardingStepView* CurrentStepView_ = nullptr;
};

}  // namespace front_end
