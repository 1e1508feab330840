#pragma once

// IBattlePassPopupViewController is what the hub's queue of automatic
// popups asks of the season popup, which the progression screens build:
// Presented is raised as soon as the popup is presented (the hub then marks
// the season's start or end as seen), and the close action runs once the
// popup has played its exit (the hub dismisses and destroys it there and
// lets its queue go on). Frame-loop only.

#include <functional>

#include "platform/engine/event.h"
#include "ui/framework/view_controller.h"

namespace main_hub {

class IBattlePassPopupViewController : public virtual framework::IViewController {
 public:
  virtual engine::Event<>& Presented() = 0;
  virtual void SetupCallback(std::function<void()> close_action) = 0;
};

}  // namespace main_hub
