/*
 * Serves the champion-badge step's screen requests. The base class answers the storyboard calls,
 * the overlay is built from a template name resolved once in the constructor, and the main hub is
 * left to the mainHub hook. Hub and overlay builds and popup wallet changes go into the one
 * journal the test passed in, so their relative order can be checked.
 */
#include "testing/onboarding/recording_champion_badge_tutorial_screens.h"

#include "platform/engine/game_object.h"
#include "ui/screens/shared/view_templates.h"

namespace testing_onboarding {

// RegularViewTemplate is evaluated before the base constructor runs, so the template is registered
// by the time the base receives its name.
RecordingChampionBadgePopup::RecordingChampionBadgePopup(engine::World& world)
    : EmptyViewController<framework::RegularView>(world, RegularViewTemplate(world, kPopupTemplate)) {}

RecordingChampionBadgeTutorialScreens::RecordingChampionBadgeTutorialScreens(engine::World& world,
                                                                             const assets::IAssetBundleWrapper& views,
                                                                             Journal& journal)
    : TemplateStoryboardScreens(world, views),
      overlay_(shared::ViewBuilderOf(views, onboarding::kTutorialOverlayViewTemplate)),
      journal_(journal) {}

std::shared_ptr<main_hub::MainHubViewController> RecordingChampionBadgeTutorialScreens::CreateMainHubViewController() {
  // Noted before the hook is tried, so a request that yields null still shows.
  journal_.push_back("make main hub");
  return mainHub ? mainHub() : nullptr;
}

std::shared_ptr<onboarding::TutorialOverlayViewController>
RecordingChampionBadgeTutorialScreens::CreateTutorialOverlayViewController() {
  journal_.push_back("make overlay");
  return std::make_shared<onboarding::TutorialOverlayViewController>(World(), overlay_);
}

bool RecordingChampionBadgeTutorialScreens::IsChampionBadgePopup(const framework::IViewController& screen) {
  // The pointer form of the cast gives null for other screens, where a reference cast would throw.
  return dynamic_cast<const main_hub::IChampionBadgePopupViewController*>(&screen) != nullptr;
}

void RecordingChampionBadgeTutorialScreens::SetChampionBadgePopupWalletVisibility(framework::IViewController& screen,
                                                                                  bool visible) {
  if (IsChampionBadgePopup(screen)) journal_.push_back(visible ? "popup wallet shown" : "popup wallet hidden");
}

}  // namespace testing_onboarding
