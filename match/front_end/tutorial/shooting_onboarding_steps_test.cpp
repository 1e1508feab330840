/*
 * Plays the two scoring steps in a whole tutorial match and checks barriers, hints, markers,
 * statistics, kick-offs and the keeper. The fixture skips to step 5, after which a test either
 * lets the match score through TutorialMatch::Goal or raises the shot and goal events itself with
 * chosen swipe metrics. Raised events run the handlers but move no ball, so such tests set ball
 * possession by hand where it matters. Time passes only through Step, whose counts fit 60 steps a
 * second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/front_end/tutorial/bot_ai_onboarding_behaviour.h"
#include "match/front_end/tutorial/onboarding_test_support.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_utils.h"
#include "match/tuning/cheats_menu.h"

namespace front_end {
namespace {

using testing::TutorialMatch;

// The match at step 5 (the target step, or the fast-and-slow step with
// `targets` false), past the match's own first kick-off 3 s after its start.
class ShootingStepTest : public ::testing::Test {
 protected:
  void Start(bool targets) {
    match_ = std::make_unique<TutorialMatch>(core::Json::object(), targets);
    // Play comes first because CurrentStep is used right after it; the earlier steps are then
    // finished by force, without playing them.
    match_->Play();
    while (match_->StepIndex() < 5) match_->Driver().CurrentStep()->FinishStep();
    // At 60 steps a second 3 s are 180 steps, so 190 leave the opening kick-off behind and it
    // cannot disturb the counts a test makes.
    match_->Step(190);
  }
  TutorialMatch& Match() { return *match_; }
  simulation::KestrumManager& Manager() { return match_->Manager(); }
  simulation::GameplayEventsExposer& Events() { return *Manager().GetGameplayEventsExposer(); }
  // The cast is to a reference, so a current step of another type throws and fails the test
  // instead of giving a null to follow.
  ShootingOnboardingStep& Step() { return dynamic_cast<ShootingOnboardingStep&>(*match_->Driver().CurrentStep()); }

  // A shot or a goal of the player with these swipe metrics, as the match
  // reports them.
  void Shot(float length, float time) {
    Events().PlayerShot.Raise(PlayerShotCompleteEvent{Manager().player0, {}, 0.0f, Kick(length, time)});
  }
  // Raises the goal event alone. No shot is counted with it, so a test that needs one calls Shot
  // as well.
  void Goal(float length, float time) {
    Events().PlayerScored.Raise(PlayerScoredGoalEvent{Manager().player1, Kick(length, time)});
  }
  static KickInfo Kick(float length, float time) { return KickInfo{{0.0f, 0.0f, 1.0f}, length, time, 0.0f}; }

  int Count(const std::string& id) {
    int n = 0;
    for (const std::string& e : match_->Events()) n += e == id ? 1 : 0;
    return n;
  }

  std::unique_ptr<TutorialMatch> match_;
};

TEST_F(ShootingStepTest, TargetsShowSidesLeftRightLeftRightAndTheFifthGoalFinishes) {
  Start(true);
  TutorialMatch& match = Match();
  EXPECT_TRUE(match.barriersRoot->ActiveSelf()) << "the group shown by the settings";
  EXPECT_FALSE(Manager().player1->GetGameObject().ActiveSelf()) << "no bot";
  EXPECT_EQ(match.targetMarkers->Markers().size(), 5u);
  // Joins the names of all active barriers, so two shown at once would give a text such as
  // "leftright" and fail the comparison.
  auto shown = [&] {
    std::string s;
    if (match.leftBarrier->ActiveSelf()) s += "left";
    if (match.sidesBarrier->ActiveSelf()) s += "sides";
    if (match.rightBarrier->ActiveSelf()) s += "right";
    return s;
  };
  const std::vector<std::string> expected = {"sides", "left", "right", "left", "right"};
  for (size_t goal = 0; goal < expected.size(); ++goal) {
    EXPECT_EQ(shown(), expected[goal]) << "before goal " << goal;
    // Checked before each goal, the fifth included, so a step that finished after four goals would
    // fail here.
    EXPECT_EQ(match.StepIndex(), 5);
    match.Goal(true);
    match.Step();
  }
  EXPECT_EQ(shown(), "right") << "no change after the fifth goal";
  EXPECT_EQ(match.targetMarkers->ScoredCount(), 5);
  EXPECT_EQ(match.StepIndex(), 6);
  EXPECT_EQ(Count("OnboardingLearnToMakeGoals"), 1);
}

TEST_F(ShootingStepTest, AMissingBarrierIsSkippedWithALog) {
  match_ = std::make_unique<TutorialMatch>();
  // Start is not used because the group must lose its sides barrier before Play; sides is the one
  // the step asks for first.
  match_->barriers->Setup(match_->barriersRoot, match_->leftBarrier, nullptr, match_->rightBarrier);
  match_->Play();
  while (match_->StepIndex() < 5) match_->Driver().CurrentStep()->FinishStep();
  EXPECT_FALSE(match_->leftBarrier->ActiveSelf() || match_->rightBarrier->ActiveSelf());
  EXPECT_TRUE(match_->client.world.GetConsole().Contains(engine::LogType::kError, "'sides' is missing"));
  // The sequence goes on past the gap: the next goal brings the left barrier as usual.
  match_->Goal(true);
  match_->Step();
  EXPECT_TRUE(match_->leftBarrier->ActiveSelf());
}

TEST_F(ShootingStepTest, KickOffsPutThePlayerAtThreeQuartersDepth) {
  Start(true);
  simulation::Player& player = *Manager().player0;
  const engine::Vector3 spot = simulation::GameplayUtils::GetPositionInFieldFromDepthRatio(player, 0.75f);
  // The first pass checks the spot after the opening kick-offs, the second after the KickStart0
  // made at the end of the first.
  for (int kickOff = 0; kickOff < 2; ++kickOff) {
    EXPECT_EQ(player.Position(), spot);
    EXPECT_EQ(player.placement, spot);
    // The match's own kick-off (here with the bot on the ball) relocates too.
    Manager().KickStart0();
    Match().Step();
  }
}

TEST_F(ShootingStepTest, StatisticsFromTheSecondShotAndAKickOffWhenStuckOrFetched) {
  Start(true);
  TutorialMatch& match = Match();
  int kickOffs = 0;
  // Subscribed after Start, so the opening kick-offs are not counted. Being declared after the
  // counter, the subscription also goes away before it.
  core::Subscription resets = Manager().AfterReset.Subscribe([&] { ++kickOffs; });

  Shot(1.0f, 1.0f);
  match.Step();
  EXPECT_EQ(Count("OnboardingShotStatistics"), 0) << "the first shot";
  // The raised shot leaves the ball with the player, and a player with the ball is never judged
  // stuck, so possession is taken away by hand.
  Manager().player0->SetHasBall(false);
  // With the step above this makes 149 steps, just short of the 150 in 2.5 s; two more cross the
  // limit.
  match.Step(148);
  EXPECT_EQ(kickOffs, 0) << "not before 2.5 s";
  match.Step(2);
  EXPECT_EQ(kickOffs, 1) << "2.5 s after a shot without the ball";
  // 300 steps are twice the limit, so a watch left running would show up as a second kick-off.
  match.Step(300);
  EXPECT_EQ(kickOffs, 1) << "one kick-off per shot";

  // The goal is raised before the second shot because that shot's report reads the goal count: 1
  // shot, 1 goal.
  Goal(1.0f, 1.0f);
  Shot(1.0f, 1.0f);
  match.Step();
  const simulation::AnalyticsEventParameters stats = match.Parameters("OnboardingShotStatistics");
  ASSERT_EQ(stats.size(), 2u);
  EXPECT_EQ(stats[0], std::make_pair(std::string("player_shots"), std::string("1")));
  EXPECT_EQ(stats[1], std::make_pair(std::string("player_goals"), std::string("1")));

  const int before = kickOffs;
  Events().PlayerFetched.Raise(*Manager().player0);
  EXPECT_EQ(kickOffs, before) << "the player's own fetch";
  Events().PlayerFetched.Raise(*Manager().player1);
  EXPECT_EQ(kickOffs, before + 1);
}

TEST_F(ShootingStepTest, HorizontalVelocityAboveTwentyTwoIsFastAndExactlyTwentyTwoNeither) {
  Start(false);
  tuning::CheatsMenu& cheats = Manager().Cheats();
  // With these two values the horizontal speed is 22 * length / time. The shots below therefore
  // give 22 (neither), 11 (slow) and 44 (fast).
  cheats.SetModeD_KL(22.0f);
  cheats.SetModeD_KT(1.0f);
  cheats.SetBallGravity(0.0f);
  auto& step = dynamic_cast<FastSlowSwipeOnboardingStep&>(Step());
  Shot(1.0f, 1.0f);
  EXPECT_FALSE(step.FastShotDone() || step.SlowShotDone());
  Shot(0.5f, 1.0f);
  EXPECT_TRUE(step.SlowShotDone());
  EXPECT_FALSE(step.FastShotDone());
  Shot(2.0f, 1.0f);
  EXPECT_TRUE(step.FastShotDone());

  // With gravity the horizontal part is still range over flight time.
  cheats.SetBallGravity(-9.81f);
  // The expected value is 22 * 1.5 / 0.5 = 66, the same formula as without gravity.
  EXPECT_NEAR(FastSlowSwipeOnboardingStep::GetKickHorizontalVelocity(cheats, 1.5f, 0.5f), 22.0f * 1.5f / 0.5f, 1e-3f);
  EXPECT_EQ(FastSlowSwipeOnboardingStep::GetKickHorizontalVelocity(cheats, 1.0f, 0.0f), 0.0f) << "no duration";
}

TEST_F(ShootingStepTest, FiveGoalsWithSlowShotsAskForFasterUntilAFastShotScores) {
  Start(false);
  TutorialMatch& match = Match();
  tuning::CheatsMenu& cheats = Manager().Cheats();
  cheats.SetModeD_KL(22.0f);
  cheats.SetModeD_KT(1.0f);
  EXPECT_EQ(match.hintText->GetText(), "tutorial_fast_slow_shoot_title");
  EXPECT_TRUE(Manager().player1->GetGameObject().ActiveSelf()) << "the keeper";

  // The view's hint for the swipe of each goal.
  struct Case {
    float length, time;
    const char* hint;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {1.2f, 0.8f, "gameplay_hint_swipe_shorter"},     // no short swipe yet
      {0.4f, 0.8f, "gameplay_hint_swipe_time_faster"}, // both lengths seen; slow
      {0.4f, 0.3f, "gameplay_hint_swipe_time_faster"}, // nothing new: the line keeps the last hint
      {1.2f, 0.3f, "gameplay_hint_swipe_time_faster"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The shot always takes 2 s, so its speed is 22 * 1.2 / 2 = 13.2 or 22 * 0.4 / 2 = 4.4, both
    // slow. The hint follows the goal's own metrics, which is why a goal may carry a quick swipe
    // here without counting as a fast shot.
    Shot(c.length, 2.0f);
    Goal(c.length, c.time);
    EXPECT_EQ(match.hintText->GetText(), c.hint) << c.length << " " << c.time;
  }
  Shot(0.4f, 2.0f);
  Goal(0.4f, 0.3f);
  EXPECT_EQ(match.fastSlowMarkers->ScoredCount(), 5);
  EXPECT_EQ(match.StepIndex(), 5) << "five goals without a fast shot";
  EXPECT_EQ(match.hintText->GetText(), "tutorial_swipe_faster_hint");
  // The text is emptied so that the next check passes only if the goal writes the hint again, not
  // because the old one is still there.
  match.hintText->SetText("");
  Goal(0.4f, 0.3f);
  EXPECT_EQ(match.hintText->GetText(), "tutorial_swipe_faster_hint") << "again at every further goal";
  EXPECT_EQ(match.fastSlowMarkers->ScoredCount(), 5);

  // 22 * 2 / 0.5 = 88 is well above 22, so the missing fast shot is made and the goal after it may
  // finish the step.
  Shot(2.0f, 0.5f);
  Goal(2.0f, 0.5f);
  EXPECT_EQ(match.StepIndex(), 6);
  EXPECT_EQ(Count("OnboardingLearnToMakeGoals"), 1);
}

TEST_F(ShootingStepTest, KeeperGoesCentreRightLeftCentreAndStaysWithinItsTolerance) {
  Start(false);
  simulation::KestrumManager& manager = Manager();
  auto* keeper = dynamic_cast<BotAIOnboardingBehaviour*>(&manager.Bot());
  ASSERT_NE(keeper, nullptr);
  // The keeper's centre lies 4 units from the goal object along negative z; the side spots are 2
  // units off it along x.
  const engine::Vector3 centre = manager.Goal1()->GetGameObject().GetTransform().Position() + engine::Vector3(0, 0, -4);
  const std::vector<engine::Vector3> spots = {centre, centre + engine::Vector3(2, 0, 0),
                                              centre + engine::Vector3(-2, 0, 0), centre};
  for (size_t goal = 0; goal < spots.size(); ++goal) {
    EXPECT_EQ(keeper->CurrentPosition(), spots[goal]) << "after " << goal << " goals";
    // 31 steps are just over 0.5 s, enough for one order to the new spot. The goal comes after the
    // checks, so pass n sees the keeper after n goals.
    Match().Step(31);
    EXPECT_EQ(manager.player1->placement, spots[goal]) << "ordered within 0.5 s";
    Goal(1.0f, 1.0f);
  }
  EXPECT_EQ(keeper->GetDashSphereRadius(), 8.0f);

  manager.player1->ForcePosition(keeper->CurrentPosition() + engine::Vector3(0.1f, 0, 0));
  const engine::Vector3 held = manager.player1->placement;
  // About a second passes, long enough for an order to be given if 0.1 off the spot were too far.
  Match().Step(61);
  EXPECT_EQ(manager.player1->placement, held) << "within 0.2: no order";
}

TEST_F(ShootingStepTest, TheKeeperAndTheViewStopHearingGoalsWhenGone) {
  Start(false);
  // A second keeper is made and destroyed at once, so a subscription it left behind would be
  // called by the goal below.
  auto keeper = std::make_unique<BotAIOnboardingBehaviour>(Manager());
  keeper.reset();
  Step().FinishStep();
  Match().client.world.Destroy(&Match().View<FastSlowSwipesOnboardingStepView>().GetGameObject());
  Match().Step();
  Goal(1.0f, 1.0f);
  // There is nothing to compare: the test passes by getting here, after the goal was raised with
  // the listeners gone.
  SUCCEED();
}

}  // namespace
}  // namespace front_end
