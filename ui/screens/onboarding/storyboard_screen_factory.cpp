#include "ui/screens/onboarding/storyboard_screen_factory.h"

#include "ui/screens/shared/view_templates.h"

namespace onboarding {

TemplateStoryboardScreenFactory::TemplateStoryboardScreenFactory(engine::World& world,
                                                                 const assets::IAssetBundleWrapper& views)
    : world_(world),
      container_(shared::ViewBuilderOf(views, kStoryboardPresenterViewTemplate)),
      coach_overlay_(shared::ViewBuilderOf(views, kCoachOverlayViewTemplate)),
      coach_overlay_intro_(shared::ViewBuilderOf(views, kCoachOverlayIntroViewTemplate)),
      hand_popup_(shared::ViewBuilderOf(views, kTutorialHandPopupViewTemplate)),
      swipe_helper_(shared::ViewBuilderOf(views, kSwipeHelperViewTemplate)),
      transition_overlay_(shared::ViewBuilderOf(views, kTransitionOverlayViewTemplate)),
      intro_story_(shared::ViewBuilderOf(views, kIntroStoryViewTemplate)) {}

std::shared_ptr<StoryboardPresenterViewController>
TemplateStoryboardScreenFactory::CreateStoryboardPresenterViewController() {
  return std::make_shared<StoryboardPresenterViewController>(world_, container_);
}

std::shared_ptr<CoachOverlayViewController> TemplateStoryboardScreenFactory::CreateCoachOverlayViewController() {
  return std::make_shared<CoachOverlayViewController>(world_, coach_overlay_);
}

std::shared_ptr<CoachOverlayViewController> TemplateStoryboardScreenFactory::CreateCoachOverlayIntroViewController() {
  return std::make_shared<CoachOverlayViewController>(world_, coach_overlay_intro_);
}

std::shared_ptr<TutorialHandWithPopupViewController>
TemplateStoryboardScreenFactory::CreateTutorialHandPopupViewController() {
  return std::make_shared<TutorialHandWithPopupViewController>(world_, hand_popup_);
}

std::shared_ptr<SwipeHelperViewController> TemplateStoryboardScreenFactory::CreateSwipeHelperViewController() {
  return std::make_shared<SwipeHelperViewController>(world_, swipe_helper_);
}

std::shared_ptr<TransitionOverlayViewController>
TemplateStoryboardScreenFactory::CreateTransitionOverlayViewController() {
  return std::make_shared<TransitionOverlayViewController>(world_, transition_overlay_);
}

std::shared_ptr<IntroStoryViewController> TemplateStoryboardScreenFactory::CreateIntroStoryViewController() {
  return std::make_shared<IntroStoryViewController>(world_, intro_story_);
}

}  // namespace onboarding
