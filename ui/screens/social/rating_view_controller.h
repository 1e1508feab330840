#pragma once

// RatingViewController shows the game's own rating prompt for the rating
// service: five stars run its five-star action, the close button, the back
// key and the end of the comment path its close action. It neither counts
// nor dismisses anything itself. Frame-loop only.

#include <functional>
#include <string>

#include "platform/engine/world.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/social/rating_view.h"

namespace social {

class RatingViewController final : public framework::ViewControllerImplementation<RatingView> {
 public:
  using Action = std::function<void()>;

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  RatingViewController(engine::World& world, const std::string& viewTemplate);

  void Setup(Action closePopup, Action fiveStarRated);
  void Present() override {}
  void Dismiss() override {}
  void Back() override;

 private:
  Action closePopup;
};

}  // namespace social
