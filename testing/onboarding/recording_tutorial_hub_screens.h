#pragma once

// RecordingTutorialHubScreens is the tutorial hub's and home tab's screen
// factory for tests: the storyboard's screens and the tutorial dialog from
// the view bundle's templates, a closable stand-in for the profile popup,
// and the name entry and both hubs from what the test supplies (null
// without it). Each build is noted in the journal: "make dialog", "make
// profile <player> <tab>", "make name entry", "make tutorial hub", "make
// main hub". Frame-loop only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "testing/onboarding/recording_tutorial_screens.h"
#include "testing/onboarding/template_storyboard_screens.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/onboarding/tutorial_hub_screens.h"

namespace testing_onboarding {

class RecordingProfilePopup final : public framework::EmptyViewController<framework::RegularView>,
                                    public main_hub::IClosableViewController {
 public:
  static constexpr const char* kPopupTemplate = "testing.RecordingProfilePopup";
  explicit RecordingProfilePopup(engine::World& world);
  void SetCloseCallback(std::function<void()> closeCallback) override { close = std::move(closeCallback); }
  std::function<void()> close;
};

class RecordingTutorialHubScreens final : public TemplateStoryboardScreens<onboarding::ITutorialHubScreens> {
 public:
  // REQUIRES: the world, the view bundle and the journal outlive this object.
  RecordingTutorialHubScreens(engine::World& world, const assets::IAssetBundleWrapper& views, Journal& journal);

  std::shared_ptr<onboarding::TutorialDialogViewController> CreateTutorialDialogViewController() override;
  std::shared_ptr<main_hub::IClosableViewController> CreateProfilePopupHubViewController(framework::ViewController& hub,
                                                                                         const std::string& playerId,
                                                                                         int32_t tab) override;
  std::shared_ptr<onboarding::TutorialChangePlayerNameViewController> CreateTutorialChangePlayerNameViewController(
      shared::IWalletViewController* wallet) override;
  std::shared_ptr<onboarding::TutorialMainHubViewController> CreateTutorialMainHubViewController() override;
  std::shared_ptr<main_hub::MainHubViewController> CreateMainHubViewController() override;

  // ---- Test hooks ----
  std::function<std::shared_ptr<onboarding::TutorialChangePlayerNameViewController>(shared::IWalletViewController*)>
      nameEntry;
  std::function<std::shared_ptr<onboarding::TutorialMainHubViewController>()> tutorialHub;
  std::function<std::shared_ptr<main_hub::MainHubViewController>()> mainHub;
  // What was built, last last.
  std::vector<std::shared_ptr<RecordingProfilePopup>> profiles;
  std::vector<std::shared_ptr<onboarding::TutorialDialogViewController>> dialogs;

 private:
  const std::string dialog_;
  Journal& journal_;
};

}  // namespace testing_onboarding
