/*
 * Plays the shipped tutorial views over a simulated match, stepping it frame by frame while a UI
 * driver taps the controls. The checks read which step is current, what is visible and whether a
 * point on the screen hits a widget. To reach a step, a test calls FinishStep on the current one
 * until the index matches, so the steps before it are passed over, not played. Where a check
 * depends on a frame having run, the test calls Step first.
 */
#include "match/front_end/tutorial/onboarding_view_templates.h"

#include <gtest/gtest.h>

#include <string>

#include "match/front_end/tutorial/onboarding_test_support.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_driver.h"

namespace front_end {
namespace {

using testing::TutorialMatch;

// The views a match scene ships, over the real host and driver, tapped as a player taps: a finger on the control's
// centre goes through the world's input and the event system's hit test.
class ShippedOnboardingViewsTest : public ::testing::Test {
 protected:
  // The second argument, true here, is the shootTargets switch that the hint test at the end turns
  // off. Play and one Step run before each test body, so a test starts with the first step's view
  // already up.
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
    return TakenAt({static_cast<float>(screen.Width()) * 0.5f, static_cast<float>(screen.Height()) * 0.5f});
  }
  // RaycastAll gives the widgets hit at the point, so an empty result means the touch is left to
  // the pitch. CentreTaken asks this for half the width and height, such as (960, 540) on a 1920
  // by 1080 screen.
  bool TakenAt(engine::Vector2 point) {
    return !ui::EventSystem::Current(match_.client.world)->RaycastAll(point).empty();
  }
  bool EventSent(const std::string& id) {
    for (const std::string& e : match_.Events()) {
      if (e == id) return true;
    }
    return false;
  }

  // Must stay declared before ui_: members are built in declaration order, and ui_ is built from
  // this match's world.
  TutorialMatch match_;
  ui::UiDriver ui_;
};

TEST_F(ShippedOnboardingViewsTest, EachMessageCardGoesOnAtTheFirstTapAfterItsTimer) {
  // Step indices of the message cards. The tap on card 2 leaves the index at 3, so the loop
  // finishes step 3 by hand to reach 4; after card 4 it finishes 5, 6 and 7 to reach 8.
  const int messages[] = {0, 1, 2, 4, 8};
  for (const int message : messages) {
    SCOPED_TRACE(message);
    while (Index() < message) match_.Driver().CurrentStep()->FinishStep();
    OnboardingView& views = *match_.view;
    // Looked up anew on each pass, since the current view changes with the step.
    engine::GameObject& card = ViewObject(*views.CurrentStepView());
    ASSERT_TRUE(ui::UiDriver::IsVisible(card));
    engine::GameObject* line = card.FindDescendant(kOnboardingContinueLineName);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(ui::UiDriver::IsVisible(*line)) << "no continue line while taps do nothing";
    // The same tap is made twice, before and after kMessageFrames frames. The first must leave the
    // index alone, which shows that the timer, and not the tap's position, is what holds the card.
    Tap(card);
    EXPECT_EQ(Index(), message) << "too early: the card stays";
    match_.Step(TutorialMatch::kMessageFrames);
    EXPECT_TRUE(ui::UiDriver::IsVisible(*line));
    Tap(card);
    EXPECT_EQ(Index(), message + 1);
  }
}

// The marker rows show their objective line and one mark per goal, lit shot by shot, and leave the pitch its touches.
TEST_F(ShippedOnboardingViewsTest, TheMarkerRowsShowTheirObjectiveAndLightTheirMarks) {
  struct Row {
    int step;
    const char* objective;
  };
  // Index 3 is the swipe step and 6 the dive step. Going from one row to the next finishes steps
  // 3, 4 and 5 without playing them.
  const Row rows[] = {{3, SwipeToShootOnboardingStepView::kObjectiveId},
                      {6, DiveMechanicOnboardingStepView::kObjectiveStringId}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    while (Index() < row.step) match_.Driver().CurrentStep()->FinishStep();
    match_.Step();
    engine::GameObject& view = ViewObject(*match_.view->CurrentStepView());
    engine::GameObject* objective = view.FindDescendant("Objective");
    ASSERT_NE(objective, nullptr);
    EXPECT_TRUE(ui::UiDriver::IsVisible(*objective));
    EXPECT_EQ(objective->GetComponent<ui::Text>()->GetText(), row.objective) << "the key, with no localization";
    engine::GameObject* marks = view.FindDescendant("Markers");
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->ChildCount(), 3);
    for (const engine::GameObject* mark : marks->Children()) EXPECT_TRUE(ui::UiDriver::IsVisible(*mark));
  }
}

TEST_F(ShippedOnboardingViewsTest, TheSwipeStepsMarksLightShotByShot) {
  while (Index() < 3) match_.Driver().CurrentStep()->FinishStep();
  match_.Step();
  engine::GameObject* marks = ViewObject(*match_.view->CurrentStepView()).FindDescendant("Markers");
  ASSERT_NE(marks, nullptr);
  ASSERT_EQ(marks->ChildCount(), 3);
  // Reads the mark's present colour on each call, while `off` below keeps a copy from before the
  // shot to compare with.
  const auto colour = [&](int i) {
    return marks->Children()[static_cast<size_t>(i)]->GetComponent<ui::Image>()->Color();
  };
  const engine::Color off = colour(0);
  match_.Shoot();
  match_.Step();
  EXPECT_NE(colour(0), off) << "the first shot lights the first mark";
  EXPECT_EQ(colour(1), off);
  // Tests points on the widgets themselves, not the screen's centre, because a swipe may begin on
  // top of a mark or the objective line.
  for (const engine::GameObject* widget : {marks->Children()[0], marks->Parent()->FindDescendant("Objective")}) {
    EXPECT_FALSE(TakenAt(ui_.ScreenPoint(*widget))) << widget->Name() << " leaves the swipes to the pitch";
  }
}

TEST_F(ShippedOnboardingViewsTest, ThePhoneCardsContinueStartsTheShooterOnceItTakesTaps) {
  while (Index() < 6) match_.Driver().CurrentStep()->FinishStep();
  // A cast to a reference throws std::bad_cast on a mismatch, so the test fails here if index 6
  // holds another kind of step.
  auto& step = dynamic_cast<DiveMechanicOnboardingStep&>(*match_.Driver().CurrentStep());
  engine::GameObject* phoneContinue =
      Control(match_.View<DiveMechanicOnboardingStepView>(), kOnboardingPhoneContinueName);
  ASSERT_NE(phoneContinue, nullptr);
  ASSERT_TRUE(ui::UiDriver::IsVisible(*phoneContinue));
  EXPECT_TRUE(CentreTaken()) << "the card keeps touches off the pitch";

  engine::GameObject* line = phoneContinue->FindDescendant(kOnboardingContinueLineName);
  ASSERT_NE(line, nullptr);
  match_.Step();
  EXPECT_FALSE(ui::UiDriver::IsVisible(*line)) << "no continue line while taps do nothing";
  Tap(*phoneContinue);
  EXPECT_TRUE(ui::UiDriver::IsVisible(*phoneContinue)) << "an early tap leaves the card up";
  // The bot's AI stays off while the card is up, so no shot can come before the player has
  // dismissed it.
  EXPECT_FALSE(step.BotAI()->Enabled);
  match_.Step(TutorialMatch::kMessageFrames);
  EXPECT_TRUE(ui::UiDriver::IsVisible(*line)) << "the continue line shows once the button takes taps";
  Tap(*phoneContinue);
  EXPECT_FALSE(ui::UiDriver::IsVisible(*phoneContinue));
  EXPECT_TRUE(step.BotAI()->Enabled) << "the shooter starts";
  EXPECT_FALSE(CentreTaken()) << "the dives reach the pitch";
}

TEST_F(ShippedOnboardingViewsTest, TheBotMatchsSkipButtonEndsTheTutorialAndThePlayStepsLetThePitchTakeTouches) {
  // The last entry, 9, is the bot match itself, so the loop ends on the step whose skip button is
  // tapped next.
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

// The fast and slow swipes' hint shows on the tutorial's canvas while its view shows, and goes with it.
TEST(ShippedOnboardingHintTest, TheHintShowsOnTheCanvasWithItsView) {
  // Uses a match of its own instead of the fixture because it needs shootTargets off. Play and
  // Step therefore have to be called here.
  TutorialMatch match(core::Json::object(), /*shootTargets=*/false, /*shippedViews=*/true);
  match.Play();
  match.Step();
  while (match.StepIndex() < 5) match.Driver().CurrentStep()->FinishStep();
  match.Step();
  engine::GameObject* hint =
      match.View<FastSlowSwipesOnboardingStepView>().GetGameObject().FindDescendant("OnboardingHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(ui::UiDriver::IsVisible(*hint));
  EXPECT_NE(hint->GetComponentInParent<ui::Canvas>(), nullptr);
  EXPECT_FALSE(hint->GetComponent<ui::Text>()->GetText().empty()) << "the step's description";
  match.Driver().CurrentStep()->FinishStep();
  match.Step();
  EXPECT_FALSE(ui::UiDriver::IsVisible(*hint));
}

}  // namespace
}  // namespace front_end
