#pragma once

// The empty backdrop over which a storyboard of coach messages plays, built
// from "IntroStoryView" (a screen of the main canvas). It has no behaviour
// of its own: its owner presents it before the storyboard runs and
// dismisses it in its closing action. Frame-loop only.

#include <string>

#include "platform/engine/world.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"

namespace onboarding {

class IntroStoryView final : public framework::MainCanvasView {};

class IntroStoryViewController final : public framework::EmptyViewController<IntroStoryView> {
 public:
  // Throws std::invalid_argument for an unknown template or one without its view.
  IntroStoryViewController(engine::World& world, const std::string& view_template)
      : EmptyViewController(world, view_template) {}
};

}  // namespace onboarding
