#pragma once

// TemplateStoryboardScreens<Interface> answers a recording screen factory's
// storyboard part from the view bundle's templates, so that each fake
// writes only its own screens; RegularViewTemplate registers, once, a
// template of an empty regular view for a stand-in screen. Frame-loop only.

#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "ui/framework/view.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"

namespace testing_onboarding {

// The template `name`, registered with `world` when it is missing.
inline std::string RegularViewTemplate(engine::World& world, const std::string& name) {
  if (!world.HasTemplate(name)) {
    world.RegisterTemplate(name, [](engine::GameObject& root) { root.AddComponent<framework::RegularView>(); });
  }
  return name;
}

template <typename Interface>
class TemplateStoryboardScreens : public Interface {
 public:
  // REQUIRES: the world and the view bundle outlive this object.
  TemplateStoryboardScreens(engine::World& world, const assets::IAssetBundleWrapper& views)
      : storyboard_(world, views) {}

  engine::World& World() override { return storyboard_.World(); }
  std::shared_ptr<onboarding::StoryboardPresenterViewController> CreateStoryboardPresenterViewController() override {
    return storyboard_.CreateStoryboardPresenterViewController();
  }
  std::shared_ptr<onboarding::CoachOverlayViewController> CreateCoachOverlayViewController() override {
    return storyboard_.CreateCoachOverlayViewController();
  }
  std::shared_ptr<onboarding::CoachOverlayViewController> CreateCoachOverlayIntroViewController() override {
    return storyboard_.CreateCoachOverlayIntroViewController();
  }
  std::shared_ptr<onboarding::TutorialHandWithPopupViewController> CreateTutorialHandPopupViewController() override {
    return storyboard_.CreateTutorialHandPopupViewController();
  }
  std::shared_ptr<onboarding::SwipeHelperViewController> CreateSwipeHelperViewController() override {
    return storyboard_.CreateSwipeHelperViewController();
  }
  std::shared_ptr<onboarding::TransitionOverlayViewController> CreateTransitionOverlayViewController() override {
    return storyboard_.CreateTransitionOverlayViewController();
  }
  std::shared_ptr<onboarding::IntroStoryViewController> CreateIntroStoryViewController() override {
    return storyboard_.CreateIntroStoryViewController();
  }

 private:
  onboarding::TemplateStoryboardScreenFactory storyboard_;
};

}  // namespace testing_onboarding
