#pragma once

// What the champion-badge tutorial step asks of the screen factory: the
// storyboard's screens, a fresh regular main hub, its own tutorial overlay,
// and the one thing it needs of the champion-badge popup (a library before
// this one builds it; the factory answers for it): telling it apart among
// the screens the hub presents, and its wallet bar. Each builder makes a new
// controller, unpresented. Frame-loop only.

#include <memory>

#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"
#include "ui/screens/onboarding/tutorial_overlay_view_controller.h"

namespace onboarding {

class IChampionBadgeTutorialScreens : public IStoryboardScreenFactory {
 public:
  // The regular main hub, set up with its tabs; null when it cannot be built.
  virtual std::shared_ptr<main_hub::MainHubViewController> CreateMainHubViewController() = 0;
  // From the template "TutorialOverlayView".
  virtual std::shared_ptr<TutorialOverlayViewController> CreateTutorialOverlayViewController() = 0;
  // Whether `screen` is the champion-badge popup.
  virtual bool IsChampionBadgePopup(const framework::IViewController& screen) = 0;
  // Shows or hides the popup's wallet bar; nothing for another screen.
  virtual void SetChampionBadgePopupWalletVisibility(framework::IViewController& screen, bool visible) = 0;
};

}  // namespace onboarding
