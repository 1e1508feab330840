#pragma once

// What a storyboard asks of the screen factory: its container and the
// overlays and helpers it lays over a screen, each a new controller from
// its view template. The screen factory implements it; TemplateStoryboard-
// ScreenFactory builds them straight from the view bundle's templates.
// Every builder throws std::invalid_argument, as the controllers do, for a
// template that is unknown or lacks its view: a build error. Frame-loop only.

#include <memory>
#include <string>

#include "assets/bundles/asset_bundle_wrapper.h"
#include "platform/engine/world.h"
#include "ui/screens/onboarding/coach_overlay_view_controller.h"
#include "ui/screens/onboarding/intro_story_view_controller.h"
#include "ui/screens/onboarding/storyboard_presenter_view_controller.h"
#include "ui/screens/onboarding/swipe_helper_view_controller.h"
#include "ui/screens/onboarding/transition_overlay_view_controller.h"
#include "ui/screens/onboarding/tutorial_hand_with_popup_view_controller.h"

namespace onboarding {

// The templates' names in the view bundle.
inline constexpr const char* kStoryboardPresenterViewTemplate = "StoryboardPresenterView";
inline constexpr const char* kCoachOverlayViewTemplate = "CoachOverlayView";
inline constexpr const char* kCoachOverlayIntroViewTemplate = "CoachOverlayIntroView";
inline constexpr const char* kTutorialHandPopupViewTemplate = "TutorialHandPopupView";
inline constexpr const char* kSwipeHelperViewTemplate = "SwipeHelperView";
inline constexpr const char* kTransitionOverlayViewTemplate = "TransitionOverlayView";
inline constexpr const char* kIntroStoryViewTemplate = "IntroStoryView";

class IStoryboardScreenFactory {
 public:
  virtual ~IStoryboardScreenFactory() = default;
  // The world the screens live in; a storyboard keeps its registry there.
  virtual engine::World& World() = 0;
  virtual std::shared_ptr<StoryboardPresenterViewController> CreateStoryboardPresenterViewController() = 0;
  virtual std::shared_ptr<CoachOverlayViewController> CreateCoachOverlayViewController() = 0;
  virtual std::shared_ptr<CoachOverlayViewController> CreateCoachOverlayIntroViewController() = 0;
  virtual std::shared_ptr<TutorialHandWithPopupViewController> CreateTutorialHandPopupViewController() = 0;
  virtual std::shared_ptr<SwipeHelperViewController> CreateSwipeHelperViewController() = 0;
  virtual std::shared_ptr<TransitionOverlayViewController> CreateTransitionOverlayViewController() = 0;
  virtual std::shared_ptr<IntroStoryViewController> CreateIntroStoryViewController() = 0;
};

class TemplateStoryboardScreenFactory final : public IStoryboardScreenFactory {
 public:
  // Reads the builders' names from `views` (throws std::logic_error as
  // shared::ViewBuilderOf for a template the bundle lacks). REQUIRES: the
  // world outlives this object.
  TemplateStoryboardScreenFactory(engine::World& world, const assets::IAssetBundleWrapper& views);

  engine::World& World() override { return world_; }
  std::shared_ptr<StoryboardPresenterViewController> CreateStoryboardPresenterViewController() override;
  std::shared_ptr<CoachOverlayViewController> CreateCoachOverlayViewController() override;
  std::shared_ptr<CoachOverlayViewController> CreateCoachOverlayIntroViewController() override;
  std::shared_ptr<TutorialHandWithPopupViewController> CreateTutorialHandPopupViewController() override;
  std::shared_ptr<SwipeHelperViewController> CreateSwipeHelperViewController() override;
  std::shared_ptr<TransitionOverlayViewController> CreateTransitionOverlayViewController() override;
  std::shared_ptr<IntroStoryViewController> CreateIntroStoryViewController() override;

 private:
  // Fixed after construction: the world and the builders' names.
  engine::World& world_;
  const std::string container_;
  const std::string coach_overlay_;
  const std::string coach_overlay_intro_;
  const std::string hand_popup_;
  const std::string swipe_helper_;
  const std::string transition_overlay_;
  const std::string intro_story_;
};

}  // namespace onboarding
