/*
 * Serves the screen requests of the tutorial hub and home tab, leaving the storyboard ones to the
 * base class. The dialog and the profile popup are made here and kept in dialogs and profiles,
 * while the name entry and both hubs are delegated to hooks. The lists share ownership with the
 * caller, so a test can drive the very object the caller was given.
 */
#include "testing/onboarding/recording_tutorial_hub_screens.h"

#include "platform/engine/game_object.h"
#include "ui/screens/onboarding/tutorial_change_player_name_view_controller.h"
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"
#include "ui/screens/shared/view_templates.h"

namespace testing_onboarding {
namespace {

constexpr const char* kTutorialDialogViewTemplate = "TutorialDialogView";

}  // namespace

RecordingProfilePopup::RecordingProfilePopup(engine::World& world)
    : EmptyViewController<framework::RegularView>(world, RegularViewTemplate(world, kPopupTemplate)) {}

RecordingTutorialHubScreens::RecordingTutorialHubScreens(engine::World& world, const assets::IAssetBundleWrapper& views,
                                                         Journal& journal)
    : TemplateStoryboardScreens(world, views),
      dialog_(shared::ViewBuilderOf(views, kTutorialDialogViewTemplate)),
      journal_(journal) {}

std::shared_ptr<onboarding::TutorialDialogViewController>
RecordingTutorialHubScreens::CreateTutorialDialogViewController() {
  journal_.push_back("make dialog");
  dialogs.push_back(std::make_shared<onboarding::TutorialDialogViewController>(World(), dialog_));
  return dialogs.back();
}

std::shared_ptr<main_hub::IClosableViewController> RecordingTutorialHubScreens::CreateProfilePopupHubViewController(
    framework::ViewController& /*hub*/, const std::string& playerId, int32_t tab) {
  // Player "p7" with tab 2 gives "make profile p7 2".
  journal_.push_back("make profile " + playerId + " " + std::to_string(tab));
  // The popup is told neither player nor tab, so the journal line is the only trace of them here.
  profiles.push_back(std::make_shared<RecordingProfilePopup>(World()));
  return profiles.back();
}

std::shared_ptr<onboarding::TutorialChangePlayerNameViewController>
RecordingTutorialHubScreens::CreateTutorialChangePlayerNameViewController(shared::IWalletViewController* wallet) {
  journal_.push_back("make name entry");
  // The wallet goes to the hook unchanged and is not recorded; without a hook the request is still
  // in the journal.
  return nameEntry ? nameEntry(wallet) : nullptr;
}

std::shared_ptr<onboarding::TutorialMainHubViewController>
RecordingTutorialHubScreens::CreateTutorialMainHubViewController() {
  journal_.push_back("make tutorial hub");
  return tutorialHub ? tutorialHub() : nullptr;
}

std::shared_ptr<main_hub::MainHubViewController> RecordingTutorialHubScreens::CreateMainHubViewController() {
  journal_.push_back("make main hub");
  return mainHub ? mainHub() : nullptr;
}

}  // namespace testing_onboarding
