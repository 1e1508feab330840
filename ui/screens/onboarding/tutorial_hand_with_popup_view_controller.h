#pragma once

// The hand-with-popup hint as a screen, built from "TutorialHandPopupView".
// Its own Present and Dismiss do nothing (the base shows and hides the
// view); everything forwards to the view. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/onboarding/tutorial_hand_with_popup_view.h"

namespace onboarding {

class TutorialHandWithPopupViewController final : public framework::EmptyViewController<TutorialHandWithPopupView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  TutorialHandWithPopupViewController(engine::World& world, const std::string& view_template)
      : EmptyViewController(world, view_template) {}

  void SetupTitle(const std::string& title) {
    if (auto* view = TView()) view->SetTitle(title);
  }
  void SetupSubtitle(const std::string& subtitle) {
    if (auto* view = TView()) view->SetSubtitle(subtitle);
  }
  void AnimateSwipe() {
    if (auto* view = TView()) view->AnimateSwipe();
  }
  void AnimateServeSwipe() {
    if (auto* view = TView()) view->AnimateServeSwipe();
  }
  // Sets the view's OnDismiss.
  void SetupDismissCallback(std::function<void()> callback) {
    if (auto* view = TView()) view->OnDismiss = std::move(callback);
  }
  void CancelAnimation() {
    if (auto* view = TView()) view->CancelAnimation();
  }
};

}  // namespace onboarding
