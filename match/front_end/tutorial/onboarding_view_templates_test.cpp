#include "match/front_end/tutorial/onboarding_view_templates.h"

#include <gtest/gtest.h>

#include <string>

#include "match/front_end/tutorial/onboarding_test_support.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_driver.h"

namespace front_end {
namespace {

using testing::TutorialMatch;

// The views a match scene ships, over the real host and driver, tapped as a player taps: a finger on the control's
// centre goes through the world's input and the event system's hit test.
class ShippedOnboardingViewsTest : public ::testing::Test {
 protected:
  ShippedOnboardingViewsTest() : match_(core::Json::object(), true, /*shippedViews=*/true), ui_(match_.client.world) {
    match_.Play();
    match_.Step();
  }

  int32_t Index() { return match_.StepIndex(); }
  engine::GameObject& ViewObject(const OnboardingStepView& view) { return view.GetGameObject(); }
  engine::GameObject* Control(const OnboardingStepView& view, const char* name) {
    return view.GetGameObject().FindDescendant(name);
  }
  void Tap(const engine::GameObject& control) { ui_.Tap(control); }
  // Whether a touch at the screen's centre lands on a widget: the pitch's input ignores such touches.
  bool CentreTaken() {
    const engine::Screen& screen = match_.client.world.GetScreen();
    const engine::Vector2 centre{static_cast<float>(screen.Width()) * 0.5f, static_cast<float>(screen.Height()) * 0.5f};
    return !ui::EventSystem::Current(match_.client.world)->RaycastAll(centre).empty();
  }
  bool EventSent(const std::string& id) {
    for (const std::string& e : match_.Events()) {
      if (e == id) return true;
    }
    return false;
  }

  TutorialMatch match_;
  ui::UiDriver ui_;
};

TEST_F(ShippedOnboardingViewsTest, EachMessageCardGoesOnAtTheFirstTapAfterItsTimer) {
  const int messages[] = {0, 1, 2, 4, 8};
  for (const int message : messages) {
    SCOPED_TRACE(message);
    while (Index() < message) match_.Driver().CurrentStep()->FinishStep();
    OnboardingView& views = *match_.view;
    engine::GameObject& card = ViewObject(*views.CurrentStepView());
    ASSERT_TRUE(ui::UiDriver::IsVisible(card));
    Tap(card);
    EXPECT_EQ(Index(), message) << "too early: the card stays";
    match_.Step(TutorialMatch::kMessageFrames);
    Tap(card);
    EXPECT_EQ(Index(), message + 1);
  }
}

TEST_F(ShippedOnboardingViewsTest, ThePhoneCardsContinueStartsTheShooterOnceItTakesTaps) {
  while (Index() < 6) match_.Driver().CurrentStep()->FinishStep();
  auto& step = dynamic_cast<DiveMechanicOnboardingStep&>(*match_.Driver().CurrentStep());
  engine::GameObject* phoneContinue =
      Control(match_.View<DiveMechanicOnboardingStepView>(), kOnboardingPhoneContinueName);
  ASSERT_NE(phoneContinue, nullptr);
  ASSERT_TRUE(ui::UiDriver::IsVisible(*phoneContinue));
  EXPECT_TRUE(CentreTaken()) << "the card keeps touches off the pitch";

  Tap(*phoneContinue);
  EXPECT_TRUE(ui::UiDriver::IsVisible(*phoneContinue)) << "an early tap leaves the card up";
  EXPECT_FALSE(step.BotAI()->Enabled);
  match_.Step(TutorialMatch::kMessageFrames);
  Tap(*phoneContinue);
  EXPECT_FALSE(ui::UiDriver::IsVisible(*phoneContinue));
  EXPECT_TRUE(step.BotAI()->Enabled) << "the shooter starts";
  EXPECT_FALSE(CentreTaken()) << "the dives reach the pitch";
}

TEST_F(ShippedOnboardingViewsTest, TheBotMatchsSkipButtonEndsTheTutorialAndThePlayStepsLetThePitchTakeTouches) {
  const int plays[] = {3, 5, 7, 9};
  for (const int play : plays) {
    while (Index() < play) match_.Driver().CurrentStep()->FinishStep();
    EXPECT_FALSE(CentreTaken()) << "step " << play;
  }
  engine::GameObject* skip = Control(match_.View<BotMatchOnboardingStepView>(), kOnboardingSkipButtonName);
  ASSERT_NE(skip, nullptr);
  ASSERT_TRUE(ui::UiDriver::IsVisible(*skip));
  Tap(*skip);
  EXPECT_TRUE(match_.Driver().Finished());
  EXPECT_TRUE(EventSent("OnboardingBotMatchNotCompletedStatistics"));
  EXPECT_FALSE(ui::UiDriver::IsVisible(*skip)) << "the view goes with the tutorial";
}

}  // namespace
}  // namespace front_end
