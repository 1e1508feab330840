#pragma once

// The transition overlay as a screen, built from "TransitionOverlayView".
// Its own Present and Dismiss do nothing; everything forwards to the view.
// Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/onboarding/transition_overlay_view.h"

namespace onboarding {

class TransitionOverlayViewController final : public framework::EmptyViewController<TransitionOverlayView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  TransitionOverlayViewController(engine::World& world, const std::string& view_template)
      : EmptyViewController(world, view_template) {}

  void AnimateFade(std::function<void()> onFadeOut, std::function<void()> onFadeIn) {
    if (auto* view = TView()) view->AnimateFade(std::move(onFadeOut), std::move(onFadeIn));
  }
  void AnimateFadeOut(std::function<void()> onAnimationOver) {
    if (auto* view = TView()) view->AnimateFadeOut(std::move(onAnimationOver));
  }
  void AnimateFadeIn(std::function<void()> onAnimationOver) {
    if (auto* view = TView()) view->AnimateFadeIn(std::move(onAnimationOver));
  }
};

}  // namespace onboarding
