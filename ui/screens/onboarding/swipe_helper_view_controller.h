#pragma once

// The swipe helper as a screen, built from "SwipeHelperView". Its own
// Present and Dismiss do nothing; everything forwards to the view.
// Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/onboarding/swipe_helper_view.h"

namespace onboarding {

class SwipeHelperViewController final : public framework::EmptyViewController<SwipeHelperView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  SwipeHelperViewController(engine::World& world, const std::string& view_template)
      : EmptyViewController(world, view_template) {}

  void AnimateInAndSwipe(int repetitions, std::function<void()> onComplete) {
    if (auto* view = TView()) view->AnimateInAndSwipe(repetitions, std::move(onComplete));
  }
  void AnimateSwipe(int repetitions, std::function<void()> onComplete) {
    if (auto* view = TView()) view->AnimateSwipe(repetitions, std::move(onComplete));
  }
  void AnimateOut(std::function<void()> onComplete) {
    if (auto* view = TView()) view->AnimateOut(std::move(onComplete));
  }
};

}  // namespace onboarding
