#pragma once

// RecordingChampionBadgeTutorialScreens is the champion-badge step's screen
// factory for tests: the storyboard's screens and the overlay from the view
// bundle's templates, the hubs a test supplies, and the champion-badge popup
// told apart as a main_hub::IChampionBadgePopupViewController, whose wallet
// bar it notes in the journal ("popup wallet hidden", "popup wallet shown").
// "make main hub" and "make overlay" note the builds. RecordingChampion-
// BadgePopup stands in for the popup; its view is an empty screen view.
// Frame-loop only.

#include <functional>
#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "testing/onboarding/template_storyboard_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/main_menu_neighbours.h"
#include "ui/screens/onboarding/champion_badge_tutorial_screens.h"

namespace testing_onboarding {

class RecordingChampionBadgePopup final : public framework::EmptyViewController<framework::RegularView>,
                                          public main_hub::IChampionBadgePopupViewController {
 public:
  // Its view from the template "<kPopupTemplate>", registered when missing.
  static constexpr const char* kPopupTemplate = "testing.RecordingChampionBadgePopup";
  explicit RecordingChampionBadgePopup(engine::World& world);

  void Setup(std::function<void()> closeAction, const std::string& where) override {
    close = std::move(closeAction);
    location = where;
  }

  std::function<void()> close;
  std::string location;
};

class RecordingChampionBadgeTutorialScreens final
    : public TemplateStoryboardScreens<onboarding::IChampionBadgeTutorialScreens> {
 public:
  // REQUIRES: the world, the view bundle and the journal outlive this object.
  RecordingChampionBadgeTutorialScreens(engine::World& world, const assets::IAssetBundleWrapper& views,
                                        Journal& journal);

  // What mainHub makes (null without it).
  std::shared_ptr<main_hub::MainHubViewController> CreateMainHubViewController() override;
  std::shared_ptr<onboarding::TutorialOverlayViewController> CreateTutorialOverlayViewController() override;
  bool IsChampionBadgePopup(const framework::IViewController& screen) override;
  void SetChampionBadgePopupWalletVisibility(framework::IViewController& screen, bool visible) override;

  // ---- Test hooks ----
  std::function<std::shared_ptr<main_hub::MainHubViewController>()> mainHub;

 private:
  const std::string overlay_;
  Journal& journal_;
};

}  // namespace testing_onboarding
