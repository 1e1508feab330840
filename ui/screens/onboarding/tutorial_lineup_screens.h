#pragma once

// What the tutorial lineup tab asks of the screen factory, a later library,
// beyond the regular tab's screens: the tutorial variants of the slot
// screens, each built over `hub`'s wallet, camera and overlay and not yet
// set up or presented, or null when the factory cannot build it. The
// regular tab's screens (the skin screen among them) come from the team
// screen factory. Frame-loop only.

#include <memory>

#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/team/character_deck_view_controller.h"
#include "ui/screens/team/tutorial_main_hub.h"

namespace onboarding {

class TutorialEquipCardViewController;
class TutorialEquipConsumableViewController;

class ITutorialLineupScreens {
 public:
  virtual ~ITutorialLineupScreens() = default;
  // From "EquipCardView" and "EquipConsumableView". REQUIRES: `hub` outlives the screen.
  virtual std::shared_ptr<TutorialEquipCardViewController> CreateTutorialEquipCardViewController(
      main_hub::MainHubViewController* hub) = 0;
  virtual std::shared_ptr<TutorialEquipConsumableViewController> CreateTutorialEquipConsumableViewController(
      main_hub::MainHubViewController* hub) = 0;
  // From "CharacterDeckView", highlighting through `tutorialHub`. REQUIRES: both outlive the screen.
  virtual std::shared_ptr<team::TutorialCharacterDeckViewController> CreateTutorialEquipCharacterViewController(
      main_hub::MainHubViewController* hub, team::ITutorialMainHub& tutorialHub) = 0;
};

}  // namespace onboarding
