#include <memory>
#include <string>

#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_copies.h"
#include "ui/screens/factory/view_templates.h"
#include "ui/screens/onboarding/view_templates.h"

namespace screens {
namespace {

constexpr const char* kTutorialDialogViewTemplate = "TutorialDialogView";
constexpr const char* kTutorialFeedbackViewTemplate = "TutorialFeedbackView";
constexpr const char* kTutorialGoalViewTemplate = "TutorialGoalView";
constexpr const char* kTutorialEndMatchViewTemplate = "TutorialEndMatchView";
constexpr const char* kTutorialCoachMatchViewTemplate = "TutorialCoachMatchView";

}  // namespace

std::shared_ptr<onboarding::StoryboardPresenterViewController>
ViewControllerFactory::CreateStoryboardPresenterViewController() {
  return std::make_shared<onboarding::StoryboardPresenterViewController>(
      _world, ViewTemplate(onboarding::kStoryboardPresenterViewTemplate));
}

std::shared_ptr<onboarding::CoachOverlayViewController> ViewControllerFactory::CreateCoachOverlayIntroViewController() {
  return std::make_shared<onboarding::CoachOverlayViewController>(
      _world, ViewTemplate(onboarding::kCoachOverlayIntroViewTemplate));
}

std::shared_ptr<onboarding::CoachOverlayViewController> ViewControllerFactory::CreateCoachOverlayViewController() {
  return std::make_shared<onboarding::CoachOverlayViewController>(_world,
                                                                  ViewTemplate(onboarding::kCoachOverlayViewTemplate));
}

std::shared_ptr<onboarding::TransitionOverlayViewController>
ViewControllerFactory::CreateTransitionOverlayViewController() {
  return std::make_shared<onboarding::TransitionOverlayViewController>(
      _world, ViewTemplate(onboarding::kTransitionOverlayViewTemplate));
}

std::shared_ptr<onboarding::SwipeHelperViewController> ViewControllerFactory::CreateSwipeHelperViewController() {
  return std::make_shared<onboarding::SwipeHelperViewController>(_world,
                                                                 ViewTemplate(onboarding::kSwipeHelperViewTemplate));
}

std::shared_ptr<onboarding::TutorialHandWithPopupViewController>
ViewControllerFactory::CreateTutorialHandPopupViewController() {
  return std::make_shared<onboarding::TutorialHandWithPopupViewController>(
      _world, ViewTemplate(onboarding::kTutorialHandPopupViewTemplate));
}

std::shared_ptr<onboarding::IntroStoryViewController> ViewControllerFactory::CreateIntroStoryViewController() {
  return std::make_shared<onboarding::IntroStoryViewController>(_world,
                                                                ViewTemplate(onboarding::kIntroStoryViewTemplate));
}

std::shared_ptr<onboarding::TutorialDialogViewController> ViewControllerFactory::CreateTutorialDialogViewController() {
  return std::make_shared<onboarding::TutorialDialogViewController>(_world, ViewTemplate(kTutorialDialogViewTemplate));
}

std::shared_ptr<onboarding::CharacterSelectTutorialViewController>
ViewControllerFactory::CreateCharacterSelectTutorialViewController() {
  const std::string viewTemplate = ViewTemplate(onboarding::kCharacterSelectTemplate);
  auto starters = std::make_shared<onboarding::ItemAssetsStarterCharacters>(
      Needed(_itemAssetsFactory, "CreateCharacterSelectTutorialViewController", "the item art"));
  return MakeHolding<onboarding::CharacterSelectTutorialViewController>(
      std::make_tuple(starters), _world, viewTemplate, *starters, _clientFactory->CreatePlayerClient(), *_texts);
}

std::shared_ptr<onboarding::ScoreTutorialViewController>
ViewControllerFactory::CreateScoreTutorialDialogViewController() {
  return std::make_shared<onboarding::ScoreTutorialViewController>(_world, ViewTemplate(kTutorialDialogViewTemplate));
}

std::shared_ptr<onboarding::TutorialFeedbackViewController>
ViewControllerFactory::CreateTutorialFeedbackViewController() {
  return std::make_shared<onboarding::TutorialFeedbackViewController>(_world,
                                                                      ViewTemplate(kTutorialFeedbackViewTemplate));
}

std::shared_ptr<onboarding::TutorialGoalViewController> ViewControllerFactory::CreateTutorialGoalViewController() {
  return std::make_shared<onboarding::TutorialGoalViewController>(_world, ViewTemplate(kTutorialGoalViewTemplate));
}

std::shared_ptr<onboarding::TutorialEndMatchViewController>
ViewControllerFactory::CreateTutorialEndMatchViewController() {
  return std::make_shared<onboarding::TutorialEndMatchViewController>(_world,
                                                                      ViewTemplate(kTutorialEndMatchViewTemplate));
}

std::shared_ptr<onboarding::TutorialCoachMatchViewController>
ViewControllerFactory::CreateTutorialCoachMatchViewController() {
  return std::make_shared<onboarding::TutorialCoachMatchViewController>(_world,
                                                                        ViewTemplate(kTutorialCoachMatchViewTemplate));
}

onboarding::TutorialHandOverlayView* ViewControllerFactory::CreateMetagameOverlayView() {
  return CopyOf<onboarding::TutorialHandOverlayView>(_world, ViewTemplate(kMetagameOverlayViewTemplate),
                                                     kMetagameOverlayViewTemplate);
}

}  // namespace screens
