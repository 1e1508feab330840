#pragma once

// What the team screens build through the screen factory: each call makes a
// new controller on its own view template, not yet set up or presented.
// Frame-loop only.

#include <memory>

#include "ui/screens/team/change_deck_name_view_controller.h"

namespace team {

class ITeamViewControllerFactory {
 public:
  virtual ~ITeamViewControllerFactory() = default;
  // The deck rename popup ("ChangeDeckNameView"), with a new player client.
  virtual std::shared_ptr<ChangeDeckNameViewController> CreateChangeDeckNameViewController() = 0;
};

}  // namespace team
