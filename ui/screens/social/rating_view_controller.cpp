/*
 * Gives one close action to both the view and Back, so the buttons and the back key end in the
 * same call.
 */
#include "ui/screens/social/rating_view_controller.h"

#include <utility>

namespace social {

RatingViewController::RatingViewController(engine::World& world, const std::string& viewTemplate)
    : ViewControllerImplementation(world, viewTemplate) {}

void RatingViewController::Setup(Action close, Action fiveStarRated) {
  // Copied before the next line moves `close` away.
  closePopup = close;
  if (RatingView* view = TView()) view->Setup(std::move(close), std::move(fiveStarRated));
}

void RatingViewController::Back() {
  if (closePopup) closePopup();
}

}  // namespace social
