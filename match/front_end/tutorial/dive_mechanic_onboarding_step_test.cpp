/*
 * Plays the dive step inside a whole simulated match and checks its timing, guide, score and
 * analytics. The fixture brings the match to step 6, then counts bot shots and logs announced
 * sides through its own subscriptions. Tests mix real frames with events raised by hand: the bot
 * really shoots, while dashes, catches and palms are mostly injected so that the outcome does not
 * hang on ball physics. Frame counts assume 60 frames a second and sit just before and just after
 * each deadline.
 */
#include "match/front_end/tutorial/dive_mechanic_onboarding_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/front_end/tutorial/onboarding_test_support.h"
#include "match/simulation/gameplay_events_exposer.h"
#include "match/simulation/gameplay_utils.h"
#include "platform/physics/rigidbody.h"

namespace front_end {
namespace {

using State = DiveMechanicOnboardingStep::State;
using testing::TutorialMatch;

// The match at step 6, past the match's own first kick-off 3 s after its
// start, recording the bot's shots and the sides it announces.
class DiveStepTest : public ::testing::Test {
 protected:
  void Start(bool reducedArena = false) {
    // One test calls Start twice in the same fixture, so the logs are cleared for each new match.
    botShots_ = 0;
    sideLog_.clear();
    match_ = std::make_unique<TutorialMatch>();
    match_->UpdateGameplay([reducedArena](core::GameplayRemoteConfiguration& gameplay) {
      core::OnboardingConfiguration onboarding = gameplay.Onboarding();
      onboarding.SetReducedArenaSize(reducedArena);
      gameplay.SetOnboarding(onboarding);
    });
    match_->Play();
    // 190 frames are about 3.17 s, just past the kick-off at 3 s.
    match_->Step(190);
    while (match_->StepIndex() < 6) match_->Driver().CurrentStep()->FinishStep();
    // Subscribed after the earlier steps are finished, so the count begins with this step's shots.
    shots_ = Events().PlayerShot.Subscribe([this](const PlayerShotCompleteEvent& shot) {
      if (shot.Source == Manager().player1) ++botShots_;
    });
    sides_ = Step().BotAI()->ShotDirectionChanged.Subscribe([this](float side) { sideLog_.push_back(side); });
  }
  TutorialMatch& Match() { return *match_; }
  simulation::KestrumManager& Manager() { return match_->Manager(); }
  simulation::GameplayEventsExposer& Events() { return *Manager().GetGameplayEventsExposer(); }
  DiveMechanicOnboardingStep& Step() {
    // A reference cast throws if the current step is of another type, so a test cannot go on
    // against the wrong step.
    return dynamic_cast<DiveMechanicOnboardingStep&>(*match_->Driver().CurrentStep());
  }
  DiveMechanicOnboardingStepView& View() { return match_->View<DiveMechanicOnboardingStepView>(); }

  // Past the view's 1.5 s, then the phone card's continue.
  void LeavePhoneCard() {
    match_->Step(TutorialMatch::kMessageFrames);
    View().ShowGameplayUI();
  }
  // Frames until the bot has shot `shots` times in all; false past `maxFrames`.
  bool StepUntilShots(int shots, int maxFrames = 400) {
    // The count runs from Start, not from this call: after one shot, asking for 2 waits for one
    // more. If the total is already reached, no frame is run.
    for (int i = 0; i < maxFrames && botShots_ < shots; ++i) match_->Step();
    return botShots_ >= shots;
  }
  // The first defence over without a real dive.
  void Dash() { Events().PlayerDashed.Raise(*Manager().player0); }
  int Count(const std::string& id) {
    int n = 0;
    for (const std::string& e : match_->Events()) n += e == id ? 1 : 0;
    return n;
  }

  // Members are destroyed in reverse order, so the subscriptions end before the match that raises
  // their events.
  std::unique_ptr<TutorialMatch> match_;
  int botShots_ = 0;
  std::vector<float> sideLog_;
  core::Subscription shots_;
  core::Subscription sides_;
};

TEST_F(DiveStepTest, TheBotWaitsForThePhoneCardThenHoldsTwoAndAHalfSecondsAndAlternatesSides) {
  Start();
  TutorialMatch& match = Match();
  const DiveMechanicOnboardingStepView::SceneObjects& objects = match.diveObjects;
  EXPECT_TRUE(objects.phoneOverlay->GetGameObject().ActiveSelf());
  EXPECT_FALSE(objects.gameplayUI->ActiveSelf());
  EXPECT_EQ(match.diveMarkers->Markers().size(), 3u);
  EXPECT_TRUE(Manager().player1->hasBall()) << "the bot starts with the ball";
  EXPECT_TRUE(Manager().DisableDefense && Manager().DisableMovement && Manager().DisableShooting);
  EXPECT_FALSE(Manager().ball->CheckForGoals);
  EXPECT_EQ(Manager().player1->Position(),
            simulation::GameplayUtils::GetPositionInFieldFromDepthRatio(*Manager().player1, 0.75f));

  // Called with the 1.5 s still running, so the view must ignore it.
  View().ShowGameplayUI();
  EXPECT_TRUE(objects.phoneOverlay->GetGameObject().ActiveSelf()) << "not in the view's first 1.5 s";
  // 300 frames are 5 s, well past the view's delay: what holds the bot back now is the card that
  // has not been dismissed, not the timer.
  match.Step(300);
  EXPECT_EQ(botShots_, 0) << "no shot while the phone card shows";
  EXPECT_TRUE(sideLog_.empty());

  View().ShowGameplayUI();
  EXPECT_FALSE(objects.phoneOverlay->GetGameObject().ActiveSelf());
  EXPECT_TRUE(objects.gameplayUI->ActiveSelf());
  match.Step();
  ASSERT_EQ(sideLog_.size(), 1u) << "the side is told before the holding time";
  const float first = sideLog_[0];
  EXPECT_EQ(objects.gameplayLeftToRightSwipeAnimation->ActiveSelf(), first > 0);
  EXPECT_EQ(objects.guideDefenseRightToLeftSwipeAnimation->ActiveSelf(), first < 0);
  // With the frame above this makes 146, short of the 150 frames in 2.5 s; the shot must then come
  // within the next 10.
  match.Step(145);
  EXPECT_EQ(botShots_, 0) << "2.5 s holding";
  const DiveMechanicOnboardingBotAI& bot = *Step().BotAI();
  ASSERT_TRUE(StepUntilShots(1, 10));
  EXPECT_EQ(Step().CurrentState(), State::WaitingForPlayerDefense);
  const engine::Vector3 goal = Manager().Goal0()->GetGameObject().GetTransform().Position();
  // The aim point lies 1.75 to the announced side of the goal's centre, flattened to the ground.
  // Its direction from the origin is scaled to the default pitch's speed of 22.
  const engine::Vector3 aim = engine::Vector3(goal.x + first * 1.75f, 0.0f, goal.z).Normalized() * 22.0f;
  EXPECT_EQ(bot.ShotVelocity(first), aim);

  // A missed save: a new kick-off, and the bot shoots to the other side.
  Dash();
  // Without the dash the save window would stand still and no second shot would come. With it, 180
  // frames of window and 150 of holding fit into the 400 allowed.
  ASSERT_TRUE(StepUntilShots(2));
  ASSERT_EQ(sideLog_.size(), 2u);
  EXPECT_EQ(sideLog_[1], -first);
  EXPECT_EQ(Step().TimesDefendedCorrectly(), 0);
}

TEST_F(DiveStepTest, TheFirstShotWaitsInFrontOfTheGoalUntilTheDiveOnEitherPitch) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced);
    Start(reduced);
    const float trigger = reduced ? -6.0f : -10.0f;
    // The reduced pitch is checked to have the slower shot, 14 instead of 22, along with its
    // nearer trigger.
    EXPECT_NEAR(Step().BotAI()->ShotVelocity(1.0f).Magnitude(), reduced ? 14.0f : 22.0f, 1e-4f);
    LeavePhoneCard();
    ASSERT_TRUE(StepUntilShots(1));
    simulation::Ball& ball = *Manager().ball;
    simulation::KestrumAdapter& host = *Match().client.host;
    int dashes = 0;
    core::Subscription dashed = Events().PlayerDashed.Subscribe([&](simulation::Player&) { ++dashes; });
    DiveInfo dive{{1.0f, 0.0f}, 1.0f, 0.3f, ball.Position(), 1.0f};
    // A dive is tried before each frame while defence is disabled. The loop ends as soon as the
    // block is lifted, so a count above zero would mean that a dive got through too early.
    for (int frame = 0; frame < 200 && Manager().DisableDefense; ++frame) {
      host.DoDive(dive);
      Match().Step();
    }
    EXPECT_EQ(dashes, 0) << "no dive before the ball waits";
    ASSERT_FALSE(Manager().DisableDefense);
    // Stopped within a step or two of the line.
    EXPECT_LT(ball.Position().z, trigger);
    EXPECT_GT(ball.Position().z, trigger - 1.0f);
    EXPECT_TRUE(Match().diveObjects.guideDefenseUI->ActiveSelf());
    const float depth = ball.Position().z;
    // The shot's spread may still shift it sideways a little, then it rests.
    Match().Step(100);
    // Just the depth is compared here, because sideways drift is still allowed at this point.
    EXPECT_EQ(ball.Position().z, depth) << "frozen";
    const engine::Vector3 waiting = ball.Position();
    // Together with the 100 frames above this is over 6 s, twice the save window, so an unchanged
    // state shows that the timer is not running.
    Match().Step(300);
    EXPECT_EQ(ball.Position(), waiting);
    EXPECT_EQ(Step().CurrentState(), State::WaitingForPlayerDefense) << "the 3 s wait for the dive";

    Dash();
    EXPECT_FALSE(Step().IsFirstDefense());
    EXPECT_FALSE(Match().diveObjects.guideDefenseUI->ActiveSelf());
    EXPECT_TRUE(Match().diveObjects.gameplayUIHorizontalSwipeAnim->ActiveSelf());
    EXPECT_FALSE(physics::HasAll(ball.Body()->Constraints(), physics::RigidbodyConstraints::kFreezePositionX));
    // 175 frames are 2.92 s and the 10 that follow make 3.08 s, either side of the window's end.
    Match().Step(175);
    EXPECT_EQ(Step().CurrentState(), State::WaitingForPlayerDefense);
    Match().Step(10);
    EXPECT_EQ(Step().CurrentState(), State::WaitingForBotShot) << "3 s after the dive";
    EXPECT_TRUE(Manager().player1->hasBall());
    EXPECT_FALSE(Manager().DisableDefense) << "defence stays allowed";
  }
}

TEST_F(DiveStepTest, OnlyTheLocalPlayersCatchOrPalmWhileASaveIsAwaitedCountsAndThreeFinish) {
  Start();
  TutorialMatch& match = Match();
  simulation::Player& player = *Manager().player0;
  simulation::Player& bot = *Manager().player1;
  LeavePhoneCard();
  // This catch comes before any shot, so it must neither score nor end the guided first defence.
  Events().PlayerFetched.Raise(player);
  EXPECT_EQ(Step().CurrentState(), State::WaitingForBotShot) << "no shot to save yet";
  ASSERT_TRUE(StepUntilShots(1));
  Dash();
  // Raised while a save is awaited, so the player's identity is the one thing that can reject it.
  Events().PlayerFetched.Raise(bot);
  match.Step();
  EXPECT_EQ(Step().TimesDefendedCorrectly(), 0) << "the bot's own catch";

  int kickOffs = 0;
  core::Subscription resets = Manager().AfterReset.Subscribe([&] { ++kickOffs; });
  for (int save = 1; save <= 3; ++save) {
    SCOPED_TRACE(save);
    if (save > 1) {
      ASSERT_TRUE(StepUntilShots(save));
    }
    // The second save is a palm and the others are catches, which covers both events with one
    // expected result.
    save == 2 ? Events().PlayerPalmed.Raise(player) : Events().PlayerFetched.Raise(player);
    match.Step();
    EXPECT_EQ(Step().TimesDefendedCorrectly(), save);
    EXPECT_EQ(match.diveMarkers->ScoredCount(), save);
    // The step is already waiting for its reset, so this repeat must change nothing.
    Events().PlayerFetched.Raise(player);
    match.Step();
    EXPECT_EQ(Step().TimesDefendedCorrectly(), save) << "one save per shot";
    if (save < 3) {
      // The timer was set one frame before the last Step, so 87 more make 88 counted frames, about
      // 1.47 s. The next 3 bring it to 91, about 1.52 s.
      match.Step(87);
      EXPECT_EQ(kickOffs, save - 1);
      match.Step(3);
      EXPECT_EQ(kickOffs, save) << "a kick-off 1.5 s after the save";
      EXPECT_EQ(Step().CurrentState(), State::WaitingForBotShot);
    }
  }
  EXPECT_EQ(Step().CurrentState(), State::CompletedStep);
  // The same count as in the loop, now for the delay before the next step.
  match.Step(87);
  EXPECT_EQ(match.StepIndex(), 6);
  match.Step(3);
  EXPECT_EQ(match.StepIndex(), 7) << "1.5 s after the third save";
  EXPECT_EQ(kickOffs, 3) << "no kick-off after the third save but the next step's";

  EXPECT_EQ(Count("OnboardingDiveStatistics"), 2) << "from the second shot on";
  const simulation::AnalyticsEventParameters stats = match.Parameters("OnboardingDiveStatistics");
  ASSERT_EQ(stats.size(), 2u);
  // These are the third shot's figures, sent before that shot is counted: two shots taken and two
  // defended.
  EXPECT_EQ(stats[0], std::make_pair(std::string("bot_shots"), std::string("2")));
  EXPECT_EQ(stats[1], std::make_pair(std::string("player_valid_defense"), std::string("2")));
  EXPECT_EQ(Count("OnboardingLearnToDefend"), 1);
}

TEST_F(DiveStepTest, ACatchBeforeAnyDiveEndsTheGuidedDefenceAndTheTurnGoesOn) {
  Start();
  LeavePhoneCard();
  ASSERT_TRUE(StepUntilShots(1));
  Events().PlayerFetched.Raise(*Manager().player0);
  // No dash was raised, so the 1.5 s pause, 90 frames, can pass only if the catch itself started
  // the timer. The bot's 2.5 s of holding keeps it from shooting again before the check.
  Match().Step(95);
  EXPECT_EQ(Step().TimesDefendedCorrectly(), 1);
  EXPECT_FALSE(Step().IsFirstDefense());
  EXPECT_EQ(Step().CurrentState(), State::WaitingForBotShot) << "the next turn 1.5 s later";
  EXPECT_TRUE(Manager().player1->hasBall());
}

}  // namespace
}  // namespace front_end
