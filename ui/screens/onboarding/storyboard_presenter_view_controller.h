#pragma once

// The container a storyboard lays over the screen it explains, built from
// "StoryboardPresenterView": it holds at most one presented overlay and any
// number of attached helpers, and takes them away with itself. Its own
// Present and Dismiss do nothing. Frame-loop only.

#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller_implementation.h"

namespace onboarding {

class StoryboardPresenterViewController final : public framework::EmptyViewController<framework::RegularView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  StoryboardPresenterViewController(engine::World& world, const std::string& view_template)
      : EmptyViewController(world, view_template) {}
};

}  // namespace onboarding
