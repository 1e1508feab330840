#pragma once

// What the tutorial main hub and its home tab ask of the screen factory, a
// later library: the storyboard's screens (coach messages over a backdrop),
// the tutorial dialog, the profile popup, the tutorial name entry, a new
// tutorial hub and the regular hub. Each builder makes a new controller,
// unpresented, or null when it cannot. DismissAndDestroyAction is how their
// owners close them. Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/view_controller.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"
#include "ui/screens/onboarding/tutorial_dialog_view_controller.h"

namespace shared {
class IWalletViewController;
}

namespace onboarding {

class TutorialChangePlayerNameViewController;
class TutorialMainHubViewController;

// An action that dismisses and destroys `screen` if it still exists.
template <typename Screen>
std::function<void()> DismissAndDestroyAction(const std::shared_ptr<Screen>& screen) {
  return [weak = std::weak_ptr<Screen>(screen)] {
    if (const std::shared_ptr<Screen> shown = weak.lock()) {
      shown->DismissViewController();
      shown->Destroy();
    }
  };
}

class ITutorialHubScreens : public IStoryboardScreenFactory {
 public:
  // From the template "TutorialDialogView".
  virtual std::shared_ptr<TutorialDialogViewController> CreateTutorialDialogViewController() = 0;
  // The profile hub of that player on that tab (0: the profile), over `hub`.
  virtual std::shared_ptr<main_hub::IClosableViewController> CreateProfilePopupHubViewController(
      framework::ViewController& hub, const std::string& playerId, int32_t tab) = 0;
  // The name entry over the wallet bar (may be null).
  virtual std::shared_ptr<TutorialChangePlayerNameViewController> CreateTutorialChangePlayerNameViewController(
      shared::IWalletViewController* wallet) = 0;
  // A new tutorial main hub with its tabs.
  virtual std::shared_ptr<TutorialMainHubViewController> CreateTutorialMainHubViewController() = 0;
  // The regular main hub with its tabs.
  virtual std::shared_ptr<main_hub::MainHubViewController> CreateMainHubViewController() = 0;
};

}  // namespace onboarding
