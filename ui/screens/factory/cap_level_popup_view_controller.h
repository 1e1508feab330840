#pragma once

// CapLevelPopupViewController is the cap-level popup as the tour selection
// opens it: the widget's controller, whose three ways out run the callbacks
// that the opener sets up once their exit has played. Frame-loop only.

#include <functional>

#include "core/event.h"
#include "ui/framework/widgets/cap_level_view_controller.h"
#include "ui/screens/main_hub/tour_selection_neighbours.h"

namespace screens {

class CapLevelPopupViewController final : public framework::widgets::CapLevelViewController,
                                          public main_hub::ICapLevelPopupViewController {
 public:
  using framework::widgets::CapLevelViewController::CapLevelViewController;

  // Each may be empty; a later call replaces the callbacks.
  void SetupCallbacks(Action closed, Action continued, Action openedLineUp) override;

 private:
  core::Subscription _closed;
  core::Subscription _continued;
  core::Subscription _openedLineUp;
};

}  // namespace screens
