/*
 * Plays single tutorial steps in a scripted match and checks when they finish, what they count and
 * which analytics events they send. A test calls Play, jumps with SkipTo when its step is not the
 * first, then drives the step with taps, shots, goals and moves. Time passes only in Step, at 60
 * frames to the second, and several frame counts sit just below and just above a time limit, so a
 * changed limit breaks them. The bot match tests share a fixture that starts them at step 9.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "match/front_end/tutorial/onboarding_test_support.h"

namespace front_end {
namespace {

using testing::TutorialMatch;

// Finishes the running steps until `index` is current.
void SkipTo(TutorialMatch& match, int32_t index) {
  while (match.StepIndex() < index) match.Driver().CurrentStep()->FinishStep();
}

// Compares whole ids, so counting OnboardingBotMatchStatistics leaves out
// OnboardingBotMatchNotCompletedStatistics.
int Count(const std::vector<std::string>& events, const std::string& id) {
  return static_cast<int>(std::count(events.begin(), events.end(), id));
}

TEST(MessageStepTest, ATapBeforeTheTimerRanOutDoesNothingAndTheFirstAfterFinishes) {
  TutorialMatch match;
  match.Play();
  match.Step(80);
  match.View<WelcomeOnboardingStepView>().NextStep();
  EXPECT_EQ(match.StepIndex(), 0);
  // The first 80 frames are 1.33 s, short of the 1.5 s timer; 12 more make 92 frames, or 1.53 s.
  match.Step(12);
  match.View<WelcomeOnboardingStepView>().NextStep();
  EXPECT_EQ(match.StepIndex(), 1);
  EXPECT_FALSE(match.View<WelcomeOnboardingStepView>().GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(match.View<FirstOnboardingStepView>().TimerInSeconds(), 1.5f) << "a hidden view's timer does not run";
}

TEST(MessageStepTest, TwoTapsOnTheThirdViewFinishOnlyOneStep) {
  TutorialMatch match;
  match.Play();
  SkipTo(match, 4);
  match.Step(TutorialMatch::kMessageFrames);
  ThirdOnboardingStepView& third = match.View<ThirdOnboardingStepView>();
  third.NextStep();
  // This tap comes when step 4 is already done; if it counted, the index would pass 5 or the event
  // would be sent twice.
  third.NextStep();
  EXPECT_EQ(match.StepIndex(), 5);
  EXPECT_EQ(Count(match.Events(), "OnboardingKickExplanationPopup"), 1);
}

TEST(SwipeToShootTest, OnlyThePlayersShotsCountAndTwoQuickShotsShareOnePeriod) {
  TutorialMatch match;
  match.Play();
  SkipTo(match, 3);
  simulation::KestrumManager& manager = match.Manager();
  auto& step = dynamic_cast<SwipeToShootOnboardingStep&>(*match.Driver().CurrentStep());
  EXPECT_EQ(match.markers->Markers().size(), 3u);
  // Past the match's own first kick-off, 3 s after its start.
  match.Step(190);

  match.Shoot(manager.player1);
  // 100 frames are 1.67 s, longer than the 1.5 s period, so a shot counted late would show here
  // too.
  match.Step(100);
  EXPECT_EQ(step.ShotsDone(), 0) << "the second player's shot";

  int kickOffs = 0;
  // Subscribed after the opening kick-off, so that one is not in the count.
  core::Subscription resets = manager.AfterReset.Subscribe([&] { ++kickOffs; });
  match.Shoot();
  match.Step(30);
  match.Shoot();
  EXPECT_EQ(step.ShotsDone(), 2);
  EXPECT_EQ(match.markers->ScoredCount(), 2);
  // 30 + 62 = 92 frames put this 1.53 s after the first shot but only 1.03 s after the second; a
  // period restarted by the second shot would give no kick-off yet.
  match.Step(62);
  EXPECT_EQ(kickOffs, 1) << "one kick-off 1.5 s after the first shot";
  match.Shoot();
  match.Step(89);
  EXPECT_EQ(match.StepIndex(), 3) << "not before 1.5 s";
  match.Step(3);
  EXPECT_EQ(match.StepIndex(), 4) << "finished at the kick-off after the third shot";
  EXPECT_EQ(Count(match.Events(), "OnboardingLearnToKick"), 1);
}

// Starts each test at step 9 of a new match, with the earlier steps finished but not played. A
// failed assertion in SetUp keeps the test body from running, so the tests use the step pointer
// without a null check. The driver owns the step.
class BotMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    match.Play();
    SkipTo(match, 9);
    step = dynamic_cast<BotMatchOnboardingStep*>(match.Driver().CurrentStep());
    ASSERT_NE(step, nullptr);
  }
  BotMatchOnboardingStepView& View() { return match.View<BotMatchOnboardingStepView>(); }

  TutorialMatch match;
  BotMatchOnboardingStep* step = nullptr;
};

TEST_F(BotMatchTest, TheBotsScoreIsHeldAtTwoAndTheThirdPlayerGoalFinishes) {
  simulation::KestrumManager& manager = match.Manager();
  EXPECT_EQ(manager.score0, 0);
  for (int i = 0; i < 4; ++i) match.Goal(false);
  EXPECT_EQ(manager.score1, 2) << "held after its third goal and every later one";
  // The statistics keep the real number of goals, 4, while the score stays at 2.
  EXPECT_EQ(step->Stats().BotGoals, 4);
  match.Goal(true);
  match.Goal(true);
  EXPECT_FALSE(match.Driver().Finished());
  match.Goal(true);
  EXPECT_TRUE(match.Driver().Finished());
  EXPECT_EQ(step->Stats().PlayerGoals, 3);
  EXPECT_EQ(Count(match.Events(), "OnboardingBotMatchStatistics"), 1);
}

TEST_F(BotMatchTest, TheMarkerShowsAfterFiveSecondsWithoutAMoveAndGoesAtTheFirstMove) {
  match.Step(299);
  EXPECT_EQ(View().Marker(), nullptr);
  // 299 frames are 4.98 s and 301 are 5.02 s, either side of the five seconds.
  match.Step(2);
  ASSERT_NE(View().Marker(), nullptr);
  EXPECT_EQ(View().Marker()->GetTransform().Position(), engine::Vector3(0.0f, 0.0f, -8.3f));
  match.Manager().OnPlayerMoved(*match.Manager().player1);
  EXPECT_NE(View().Marker(), nullptr) << "only the local player's move counts";
  match.Manager().OnPlayerMoved(*match.Manager().player0);
  EXPECT_EQ(View().Marker(), nullptr);
}

TEST_F(BotMatchTest, AMoveWithinFiveSecondsMeansNoMarkerEver) {
  match.Step(60);
  match.Manager().OnPlayerMoved(*match.Manager().player0);
  // This runs 6.67 s past the move, so a five-second wait that merely started again at the move
  // would show the marker.
  match.Step(400);
  EXPECT_EQ(View().Marker(), nullptr);
}

TEST_F(BotMatchTest, SkippingBehindSendsTheNotCompletedStatisticsWithWholeSeconds) {
  match.Goal(true);
  match.Goal(false);
  match.Goal(false);
  match.Shoot(nullptr, engine::Vector3{4.0f, 0.0f, 0.0f});  // across the pitch, not at a goal
  // 42.9 s of game time into the step.
  match.Step(2574);
  View().OnClickSkipTutorial();
  EXPECT_TRUE(match.Driver().Finished());
  const auto stats = match.Parameters("OnboardingBotMatchNotCompletedStatistics");
  ASSERT_EQ(stats.size(), 4u);
  // Goal puts the ball in without a kick, so the only shot counted is the scripted one.
  EXPECT_EQ(stats[0].second, "1");
  EXPECT_EQ(stats[1].second, "1");
  // 2574 frames / 60 = 42.9 s, cut to 42 rather than rounded to 43.
  EXPECT_EQ(stats[3], std::make_pair(std::string("match_duration"), std::string("42")));
}

TEST_F(BotMatchTest, SkipAndThirdGoalInOneFrameFinishOnce) {
  match.Goal(true);
  match.Goal(true);
  // No Step runs between these calls, so they share one frame. The skip comes at two goals and
  // decides the outcome; the third goal and the second skip find the step finished.
  View().OnClickSkipTutorial();
  match.Goal(true);
  View().OnClickSkipTutorial();
  const std::vector<std::string> events = match.Events();
  EXPECT_EQ(Count(events, "OnboardingBotMatchNotCompletedStatistics"), 1);
  EXPECT_EQ(Count(events, "OnboardingBotMatchStatistics"), 0);
  EXPECT_EQ(Count(events, "OnboardingFinish"), 1);
}

TEST_F(BotMatchTest, QuittingTheAppSendsTheStatisticsOnceMore) {
  // Neither a skip nor a third goal has ended the step, so the one event counted comes from the
  // quit.
  match.Manager().GetWorld().Quit();
  EXPECT_EQ(Count(match.Events(), "OnboardingBotMatchNotCompletedStatistics"), 1);
}

}  // namespace
}  // namespace front_end
