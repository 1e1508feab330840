#pragma once

// RecordingTutorialLineupScreens is the tutorial lineup's screen factory in
// tests: each call is recorded by a short name ("TutorialEquipCard",
// "TutorialEquipConsumable", "TutorialEquipCharacter") with the hub it was
// given, and answers what the test's maker for it builds (none without a
// maker). Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/onboarding/tutorial_equip_card_view_controller.h"
#include "ui/screens/onboarding/tutorial_equip_consumable_view_controller.h"
#include "ui/screens/onboarding/tutorial_lineup_screens.h"

namespace testing_onboarding {

class RecordingTutorialLineupScreens final : public onboarding::ITutorialLineupScreens {
 public:
  using Hub = main_hub::MainHubViewController;

  std::shared_ptr<onboarding::TutorialEquipCardViewController> CreateTutorialEquipCardViewController(
      Hub* hub) override {
    Note("TutorialEquipCard", hub);
    return equipCardMaker ? equipCardMaker(hub) : nullptr;
  }
  std::shared_ptr<onboarding::TutorialEquipConsumableViewController> CreateTutorialEquipConsumableViewController(
      Hub* hub) override {
    Note("TutorialEquipConsumable", hub);
    return equipConsumableMaker ? equipConsumableMaker(hub) : nullptr;
  }
  std::shared_ptr<team::TutorialCharacterDeckViewController> CreateTutorialEquipCharacterViewController(
      Hub* hub, team::ITutorialMainHub& tutorialHub) override {
    Note("TutorialEquipCharacter", hub);
    return equipCharacterMaker ? equipCharacterMaker(hub, tutorialHub) : nullptr;
  }

  std::function<std::shared_ptr<onboarding::TutorialEquipCardViewController>(Hub*)> equipCardMaker;
  std::function<std::shared_ptr<onboarding::TutorialEquipConsumableViewController>(Hub*)> equipConsumableMaker;
  std::function<std::shared_ptr<team::TutorialCharacterDeckViewController>(Hub*, team::ITutorialMainHub&)>
      equipCharacterMaker;

  // The screens asked for, in order, and the hub of the last.
  std::vector<std::string> built;
  Hub* lastHub = nullptr;

 private:
  void Note(const char* name, Hub* hub) {
    built.emplace_back(name);
    lastHub = hub;
  }
};

}  // namespace testing_onboarding
