#pragma once

// IMatchViewControllerFactory is what the match screen asks of the screen
// factory: new generic popups and the in-match overlay built from its view
// template. Each call builds a new controller, not presented. The screen
// factory implements it. Frame-loop only.

#include <memory>
#include <string>

#include "match/front_end/gameplay_view_controller.h"
#include "ui/framework/shared_screens.h"

namespace telemetry {
class IAnalytics;
}

namespace front_end {

class IMatchViewControllerFactory {
 public:
  virtual ~IMatchViewControllerFactory() = default;
  virtual std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() = 0;
  // The overlay over the view template named `viewTemplate`, with the
  // analytics service, no picture client and no arena scene collection.
  // `analytics` may be null. Throws std::invalid_argument for a template
  // without an overlay view.
  virtual std::shared_ptr<IGameplayViewController> CreateGameplayViewController(const std::string& viewTemplate,
                                                                                telemetry::IAnalytics* analytics) = 0;
};

}  // namespace front_end
