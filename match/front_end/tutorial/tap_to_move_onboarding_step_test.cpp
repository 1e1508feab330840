/*
 * Plays a whole tutorial match up to its moving step and checks how that step advances, with taps
 * and with the joystick. Start builds the match, sets the input mode and finishes the earlier
 * steps; each test then moves the player or reports a move, runs frames, and reads the outcome
 * from the step's index, the view's marker and animation, and the match's events. Start has to
 * come first in a test, since the accessors all go through the match it creates.
 */
#include "match/front_end/tutorial/tap_to_move_onboarding_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/front_end/tutorial/onboarding_test_support.h"

namespace front_end {
namespace {

using testing::TutorialMatch;

constexpr auto& kPoints = TapToMoveOnboardingStep::kGoToPositions;

// The match at step 7, past the match's own first kick-off.
class TapToMoveStepTest : public ::testing::Test {
 protected:
  // The input mode is set before Play, so the match runs with it from the first frame. The loop at
  // the end runs no frames: it relies on FinishStep alone to move StepIndex on, and would never
  // end at a step that needed a frame for that.
  void Start(bool joystick) {
    match_ = std::make_unique<TutorialMatch>();
    match_->UpdateGameplay(
        [joystick](core::GameplayRemoteConfiguration& gameplay) { gameplay.SetUseJoystick(joystick); });
    match_->Play();
    match_->Step(190);
    while (match_->StepIndex() < 7) match_->Driver().CurrentStep()->FinishStep();
  }
  TutorialMatch& Match() { return *match_; }
  simulation::KestrumManager& Manager() { return match_->Manager(); }
  // Call it only while the moving step is current: once another type of step takes over, the
  // reference cast throws std::bad_cast.
  TapToMoveOnboardingStep& Step() { return dynamic_cast<TapToMoveOnboardingStep&>(*match_->Driver().CurrentStep()); }
  TapToMoveOnboardingStepView& View() { return match_->View<TapToMoveOnboardingStepView>(); }

  std::unique_ptr<TutorialMatch> match_;
};

TEST_F(TapToMoveStepTest, TapsWalkThePlayerToTheThreePointsInTheirOrder) {
  Start(false);
  TutorialMatch& match = Match();
  ASSERT_NE(View().Marker(), nullptr);
  EXPECT_EQ(View().Marker()->Name(), testing::kTapMarkerTemplate);
  EXPECT_FALSE(match.joystickAnimation->ActiveSelf());
  EXPECT_FALSE(View().JoystickAnimation().has_value()) << "no joystick, no push";
  EXPECT_FALSE(match.client.hud.onboarding.back().ShowMovementController());
  EXPECT_TRUE(Manager().player1->GetGameObject().ActiveSelf()) << "the bot stands on the pitch";
  EXPECT_TRUE(Manager().DisableShooting);
  EXPECT_FALSE(Manager().DisableMovement);

  // The third point first: nothing counts out of order.
  match.client.host->MovePlayer(kPoints[2]);
  match.Step(240);
  // Shows that the player really arrived within reach of the third point, so the index still being
  // 0 comes from the order and not from a walk cut short.
  EXPECT_LT(engine::Vector3::Distance(Manager().player0->Position(), kPoints[2]), 2.25f);
  EXPECT_EQ(Step().CurrentGoToIndex(), 0);

  for (size_t point = 0; point < kPoints.size(); ++point) {
    SCOPED_TRACE(point);
    ASSERT_EQ(match.StepIndex(), 7);
    EXPECT_EQ(Step().CurrentGoToIndex(), static_cast<int32_t>(point));
    match.client.host->MovePlayer(kPoints[point]);
    // StepIndex is tested before Step() is called, because reaching the last point ends the step
    // and Step()'s cast would then fail. The 240 frames bound the walk if the point is never
    // counted.
    for (int frame = 0; frame < 240 && match.StepIndex() == 7 && Step().CurrentGoToIndex() == int32_t(point); ++frame) {
      match.Step();
    }
    // The last point has no successor: reaching it moves the match to step 8, checked after the
    // loop.
    if (point + 1 < kPoints.size()) {
      EXPECT_EQ(Step().CurrentGoToIndex(), static_cast<int32_t>(point + 1));
      EXPECT_EQ(View().Marker()->GetTransform().Position(), kPoints[point + 1]) << "the marker moved on";
    }
  }
  EXPECT_EQ(match.StepIndex(), 8);
  // The view still holds its marker after the step has finished; it is switched off, not dropped.
  ASSERT_NE(View().Marker(), nullptr);
  EXPECT_FALSE(View().Marker()->ActiveSelf());
  int learned = 0;
  // Adds 1 for each matching event, so a step that reported once per point would give 3 here.
  for (const std::string& e : match.Events()) learned += e == "OnboardingLearnToMove";
  EXPECT_EQ(learned, 1);
}

TEST_F(TapToMoveStepTest, APointCountsOnlyCloserThanTwoAndAQuarter) {
  Start(false);
  struct Case {
    float offset;
    int32_t index;
  };
  // clang-format off
  const Case cases[] = {
      {3.0f,  0},
      {2.25f, 0},  // exactly the limit: not reached
      {2.2f,  1},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Places the player straight on the z axis from the first point, so the distance equals the
    // offset. The reaching case must stay last: after 2.2 the index is 1, and later offsets would
    // be measured from a point that no longer counts.
    Manager().player0->ForcePosition(kPoints[0] + engine::Vector3(0.0f, 0.0f, -c.offset));
    Match().Step();
    EXPECT_EQ(Step().CurrentGoToIndex(), c.index) << c.offset;
  }
}

TEST_F(TapToMoveStepTest, WithTheJoystickItsMarkerAndAnimationShowUntilTheFirstMove) {
  Start(true);
  ASSERT_NE(View().Marker(), nullptr);
  EXPECT_EQ(View().Marker()->Name(), testing::kJoystickMarkerTemplate);
  EXPECT_TRUE(Match().joystickAnimation->ActiveSelf());
  EXPECT_TRUE(Match().client.hud.onboarding.back().ShowMovementController());
  // Reports the move directly, so hiding the animation is tested without walking the player.
  Manager().OnPlayerMoved(*Manager().player0);
  EXPECT_FALSE(Match().joystickAnimation->ActiveSelf());
}

// The animation pushes the joystick out and back for as long as the step runs, hidden or not; the finish completes
// the push, the animation back at rest, and drops it.
TEST_F(TapToMoveStepTest, TheJoystickAnimationPushesUntilTheStepFinishesAndEndsAtRest) {
  Start(true);
  engine::Transform& thumb = Match().joystickAnimation->GetTransform();
  const engine::Vector3 rest = thumb.LocalPosition();
  ASSERT_TRUE(View().JoystickAnimation().has_value());
  Match().Step(18);  // halfway out
  const float out = thumb.LocalPosition().y - rest.y;
  EXPECT_GT(out, 0.0f);
  EXPECT_LT(out, TapToMoveOnboardingStepView::kJoystickPush.y);
  // One push takes 72 frames, 36 out and 36 back. With the 18 already run this makes 414 = 5 * 72
  // + 54, which is halfway through the way back.
  Match().Step(36 + 72 * 5);  // on its way back, five pushes later
  EXPECT_GT(thumb.LocalPosition().y, rest.y);
  EXPECT_LT(thumb.LocalPosition().y - rest.y, TapToMoveOnboardingStepView::kJoystickPush.y);
  Manager().OnPlayerMoved(*Manager().player0);
  EXPECT_TRUE(View().JoystickAnimation()->IsActive()) << "hiding leaves the push to the finish";

  Step().FinishStep();
  EXPECT_FALSE(View().JoystickAnimation().has_value());
  EXPECT_EQ(thumb.LocalPosition(), rest);
  // 30 frames is no multiple of the 72-frame push, so a push still running would show as an offset
  // from rest.
  Match().Step(30);
  EXPECT_EQ(thumb.LocalPosition(), rest) << "nothing pushes it any more";
}

}  // namespace
}  // namespace front_end
