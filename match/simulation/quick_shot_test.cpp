// The quick shot: which pick-ups earn a counter attack and for how long, the
// forward run of 1.75 s within 30 degrees, the counter attack's precedence,
// and the quick shooter's hold of 15 steps and fade over 120, untouched by a
// preview's save and restore.

#include "match/simulation/quick_shot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using engine::Vector3;
using testing::MatchFixture;

constexpr int kStepsPerSecond = 60;

class QuickShotTest : public ::testing::Test {
 protected:
  QuickShotTest() { match.Start(); }

  float Now() { return match.world.GetTime().GameTime(); }
  // Player 0 has just taken a flying ball cleanly.
  void PickUpCleanly() {
    // The trigger compares the flags exactly, so contacts from an earlier flight must not linger
    // when the pick-up is reported.
    match.GetBall().Reset();
    match.GetBall().NotifyPlayerPickedUpBall(true, false);
    // Set by hand because the trigger measures its time limit from this moment.
    match.P0().ballPossessionStartTime = Now();
  }
  IQuickShotTrigger* Active() {
    return match.manager->LocalPlayerQuickShotTriggerAggregator().GetActiveTrigger(match.P0());
  }
  // Player 0 holds the ball and runs `degrees` off straight at the other goal.
  void RunWithTheBall(float degrees, int steps) {
    Player& p = match.P0();
    p.SetHasBall(true);
    const float rad = degrees * 0.017453292f;
    for (int i = 0; i < steps; ++i) {
      // The target is set anew 10 units ahead of the current position before each step, so the
      // player never arrives and stops. At 29 degrees the offset is about (4.85, 0, 8.75).
      p.placement = p.Position() + Vector3(std::sin(rad), 0.0f, std::cos(rad)) * 10.0f;
      match.Step();
    }
  }

  MatchFixture match;
};

TEST_F(QuickShotTest, OnlyACleanPickUpOfAFlyingBallEarnsACounterAttack) {
  struct Case {
    int32_t flags;
    bool earns;
  };
  // clang-format off
  const Case cases[] = {
      {Ball::PlayerFetchOnGround, true},
      {Ball::Ground | Ball::PlayerFetchOnGround, true},
      {Ball::Wall | Ball::PlayerFetchOnGround, false},
      {Ball::PlayerFetchDiving, false},
      {Ball::PlayerFetchOnGround | Ball::PlayerFetchDiving, false},
      {Ball::Ground, false},
      {Ball::None, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Either helper may accept the flags; the table fixes only their combined answer.
    EXPECT_EQ(CounterAttackQuickShotTrigger::DidPlayerFetchBallInTheAir(c.flags) ||
                  CounterAttackQuickShotTrigger::DidPlayerFetchBallOnGround(c.flags),
              c.earns)
        << c.flags;
  }

  CounterAttackQuickShotTrigger trigger(match.GetBall());
  match.Step();
  PickUpCleanly();
  EXPECT_TRUE(trigger.CanPerformAction(match.P0()));
  // The time limit has not run out, so only the changed flags can turn the answer to false.
  match.GetBall().NotifyPlayerPalmedBall();
  EXPECT_FALSE(trigger.CanPerformAction(match.P0())) << "a palm spoils it";
}

TEST_F(QuickShotTest, TheCounterAttackLastsOneSecondWhileItsRingEmpties) {
  CounterAttackQuickShotTrigger trigger(match.GetBall());
  match.Step();
  PickUpCleanly();
  EXPECT_TRUE(trigger.CanPerformAction(match.P0()));
  EXPECT_FLOAT_EQ(trigger.GetFillAmount(), 1.0f);
  match.Step(kStepsPerSecond / 2);
  EXPECT_TRUE(trigger.CanPerformAction(match.P0()));
  // 30 steps are half of the one-second limit; the tolerance is a little more than one step, 1/60
  // or about 0.017.
  EXPECT_NEAR(trigger.GetFillAmount(), 0.5f, 0.02f);
  // 42 more steps make 72 in all, or 1.2 s. The elapsed share is clamped to 1, which leaves a fill
  // of exactly 0 and not -0.2.
  match.Step(static_cast<int>(0.7f * kStepsPerSecond));
  EXPECT_FALSE(trigger.CanPerformAction(match.P0())) << "1.2 s after the pick-up";
  EXPECT_FLOAT_EQ(trigger.GetFillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(trigger.GetTimeShrinkBonus(), 0.2f);
}

TEST_F(QuickShotTest, RunningTwentyNineDegreesOffStraightForOnePointSevenFiveSecondsEarnsTheBonus) {
  // 102 steps are 1.7 s, just short of the 1.75 s needed.
  RunWithTheBall(29.0f, static_cast<int>(1.7f * kStepsPerSecond));
  EXPECT_EQ(Active(), nullptr);
  // No step passes between the two calls, so the run continues: 6 more steps make 1.8 s.
  RunWithTheBall(29.0f, static_cast<int>(0.1f * kStepsPerSecond));
  ASSERT_NE(Active(), nullptr);
  EXPECT_FLOAT_EQ(Active()->GetTimeShrinkBonus(), 0.07f);

  // Both can act: the counter attack comes first.
  PickUpCleanly();
  ASSERT_NE(Active(), nullptr);
  EXPECT_FLOAT_EQ(Active()->GetTimeShrinkBonus(), 0.2f);

  // Losing the ball stops the run at once.
  match.P0().SetHasBall(false);
  // The pick-up above is less than a second old and the aggregator does not check who holds the
  // ball, so without this reset the counter attack would still answer.
  match.GetBall().Reset();
  // The forward run notices the lost ball only in its Update, so a step has to pass.
  match.Step();
  EXPECT_EQ(Active(), nullptr);
}

TEST_F(QuickShotTest, RunningThirtyOneDegreesOffStraightNeverEarnsIt) {
  for (int i = 0; i < 3 * kStepsPerSecond; ++i) {
    // One step per call still makes one unbroken run, and lets the answer be checked after each
    // step. The cosine of 31 degrees is about 0.857, below the 0.866 of 30 degrees.
    RunWithTheBall(31.0f, 1);
    ASSERT_EQ(Active(), nullptr) << "step " << i;
  }
}

// A shooter on its own context: base 1.0, bonus 0.2.
class QuickShooterTest : public ::testing::Test {
 protected:
  QuickShooterTest()
      : cheats(tuning::CheatsMenuOf(world)),
        context(cheats),
        twin_context_(cheats),
        shooter(context, cheats, nullptr, 1.0f / 60.0f),
        twin(twin_context_, cheats, nullptr, 1.0f / 60.0f) {
    // Loaded after the shooters are built, which works because they keep a reference to the menu
    // and read it when they start and update.
    testing::LoadProductionTuning(world);
    for (QuickShooter* s : {&shooter, &twin}) s->TimeShrinkBonus = 0.2f;
  }
  void Run(QuickShooter& s, int steps) {
    for (int i = 0; i < steps; ++i) s.Update();
  }

  // Members are built in this order: the menu comes from the world, the contexts take the menu,
  // and the shooters take both.
  engine::World world;
  tuning::CheatsMenu& cheats;
  MatchContext context;
  MatchContext twin_context_;
  QuickShooter shooter;
  QuickShooter twin;
};

TEST_F(QuickShooterTest, HoldsTheBonusForFifteenStepsThenFadesOverTwoSeconds) {
  shooter.Start(1.0f);
  EXPECT_FLOAT_EQ(context.TimeShrink, 1.2f);
  Run(shooter, 15);
  EXPECT_FLOAT_EQ(context.TimeShrink, 1.2f);
  Run(shooter, 60);
  // 60 of the 120 fading steps leave half the bonus: 1.0 + 0.5 * 0.2 = 1.1.
  EXPECT_NEAR(context.TimeShrink, 1.1f, 1e-3f);
  // 134 steps in all, 119 of them fading, so about 1/120 of the bonus is left and the shot still
  // runs.
  Run(shooter, 59);
  EXPECT_TRUE(shooter.IsQuickShooting());
  // The first of these should end the fade; the second allows for rounding in the repeated
  // subtraction.
  Run(shooter, 2);
  EXPECT_FALSE(shooter.IsQuickShooting());
  EXPECT_FLOAT_EQ(context.TimeShrink, 1.0f);
}

TEST_F(QuickShooterTest, APreviewBetweenSaveAndRestoreLeavesARunningQuickShotWhereItWas) {
  shooter.Start(1.0f);
  twin.Start(1.0f);
  // 15 steps of hold and 15 of fade, so the preview interrupts a shot in mid-fade, at a decay of
  // 0.875.
  Run(shooter, 30);
  Run(twin, 30);

  shooter.SaveState();
  // Bonus and base both differ from the running shot's, so a value that was not restored would
  // show up against the twin.
  shooter.TimeShrinkBonus = 0.07f;
  shooter.Start(1.3f);
  Run(shooter, 100);
  shooter.Reset();
  shooter.RestoreState();

  EXPECT_FLOAT_EQ(context.TimeShrink, twin_context_.TimeShrink);
  // 105 fading steps remain, so the comparison runs past the end and also covers the step on which
  // each shot completes.
  for (int i = 0; i < 120; ++i) {
    shooter.Update();
    twin.Update();
    ASSERT_FLOAT_EQ(context.TimeShrink, twin_context_.TimeShrink) << "step " << i;
  }
  EXPECT_FALSE(shooter.IsQuickShooting());
  EXPECT_FLOAT_EQ(context.TimeShrink, 1.0f);
}

}  // namespace
}  // namespace simulation
