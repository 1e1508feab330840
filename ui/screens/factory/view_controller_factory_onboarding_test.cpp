// The onboarding screens the screen factory builds over the built-in
// content: each a new controller of its type over the template its operation
// names (the two coach messages one type over two templates, the tutorial
// and the score dialogs two types over one), the starter-character choice
// over the item art, the hand overlay a bare copy, and the storyboard's
// screens through the factory's storyboard face.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "testing/factory/factory_fixture.h"
#include "ui/screens/factory/item_art_test_support.h"
#include "ui/screens/factory/screen_table_test_support.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_templates.h"
#include "ui/screens/onboarding/view_templates.h"

namespace screens {
namespace {

class FactoryOnboardingTest : public ::testing::Test {
 protected:
  FactoryOnboardingTest() {
    onboarding::RegisterViewBuilders(fixture.Bench().World());
    RegisterViewBuilders(fixture.Bench().World());
    ViewControllerFactoryDependencies deps = fixture.Dependencies();
    itemArt.Apply(deps);
    factory = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), std::move(deps));
  }

  testing_factory::FactoryFixture fixture;
  testing::ItemArt itemArt{fixture};
  std::shared_ptr<ViewControllerFactory> factory;
};

TEST_F(FactoryOnboardingTest, EachScreenIsANewControllerOfItsTypeOverItsTemplate) {
  onboarding::IStoryboardScreenFactory& storyboard = *factory;
  testing::ExpectNewControllersOverTheirTemplates({
      {"CreateStoryboardPresenterViewController", [&] { return storyboard.CreateStoryboardPresenterViewController(); },
       onboarding::kStoryboardPresenterViewBuilder, &typeid(onboarding::StoryboardPresenterViewController)},
      {"CreateCoachOverlayIntroViewController", [&] { return storyboard.CreateCoachOverlayIntroViewController(); },
       onboarding::kCoachOverlayIntroViewBuilder, &typeid(onboarding::CoachOverlayViewController)},
      {"CreateCoachOverlayViewController", [&] { return storyboard.CreateCoachOverlayViewController(); },
       onboarding::kCoachOverlayViewBuilder, &typeid(onboarding::CoachOverlayViewController)},
      {"CreateTransitionOverlayViewController", [&] { return storyboard.CreateTransitionOverlayViewController(); },
       onboarding::kTransitionOverlayViewBuilder, &typeid(onboarding::TransitionOverlayViewController)},
      {"CreateSwipeHelperViewController", [&] { return storyboard.CreateSwipeHelperViewController(); },
       onboarding::kSwipeHelperViewBuilder, &typeid(onboarding::SwipeHelperViewController)},
      {"CreateTutorialHandPopupViewController", [&] { return storyboard.CreateTutorialHandPopupViewController(); },
       onboarding::kTutorialHandPopupViewBuilder, &typeid(onboarding::TutorialHandWithPopupViewController)},
      {"CreateIntroStoryViewController", [&] { return storyboard.CreateIntroStoryViewController(); },
       onboarding::kIntroStoryViewBuilder, &typeid(onboarding::IntroStoryViewController)},
      {"CreateTutorialDialogViewController", [&] { return factory->CreateTutorialDialogViewController(); },
       onboarding::kTutorialDialogViewBuilder, &typeid(onboarding::TutorialDialogViewController)},
      {"CreateScoreTutorialDialogViewController", [&] { return factory->CreateScoreTutorialDialogViewController(); },
       onboarding::kTutorialDialogViewBuilder, &typeid(onboarding::ScoreTutorialViewController)},
      {"CreateCharacterSelectTutorialViewController",
       [&] { return factory->CreateCharacterSelectTutorialViewController(); }, onboarding::kCharacterSelectBuilder,
       &typeid(onboarding::CharacterSelectTutorialViewController)},
      {"CreateTutorialFeedbackViewController", [&] { return factory->CreateTutorialFeedbackViewController(); },
       onboarding::kTutorialFeedbackViewBuilder, &typeid(onboarding::TutorialFeedbackViewController)},
      {"CreateTutorialGoalViewController", [&] { return factory->CreateTutorialGoalViewController(); },
       onboarding::kTutorialGoalViewBuilder, &typeid(onboarding::TutorialGoalViewController)},
      {"CreateTutorialEndMatchViewController", [&] { return factory->CreateTutorialEndMatchViewController(); },
       onboarding::kTutorialEndMatchViewBuilder, &typeid(onboarding::TutorialEndMatchViewController)},
      {"CreateTutorialCoachMatchViewController", [&] { return factory->CreateTutorialCoachMatchViewController(); },
       onboarding::kTutorialCoachMatchViewBuilder, &typeid(onboarding::TutorialCoachMatchViewController)},
  });
  EXPECT_EQ(&storyboard.World(), &fixture.Bench().World());
}

TEST_F(FactoryOnboardingTest, TheHandOverlayIsABareCopyInTheActiveScene) {
  onboarding::TutorialHandOverlayView* first = factory->CreateMetagameOverlayView();
  onboarding::TutorialHandOverlayView* second = factory->CreateMetagameOverlayView();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetGameObject().Name(), kMetagameOverlayViewBuilder);
}

TEST_F(FactoryOnboardingTest, TheStarterCharacterChoiceIsRefusedWithoutTheItemArt) {
  const auto bare = std::make_shared<ViewControllerFactory>(fixture.Bench().World(), fixture.Dependencies());
  try {
    bare->CreateCharacterSelectTutorialViewController();
    ADD_FAILURE() << "built without the item art";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "CreateCharacterSelectTutorialViewController needs the item art: none given");
  }
}

}  // namespace
}  // namespace screens
