// The special power: a charge of 90 s of frame time (30 s while the opponent
// holds the ball) declared at a 1 s notification; the manual button (nothing
// uncharged, at once with the ball, else at the next fetch) and the automatic
// activation at a swipe; the end at the next fetch, goal or out; the goals
// counted as scored with the power; and the disabled variant's values.

#include "match/simulation/special_power_shot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using testing::MatchFixture;

constexpr int kFramesPerSecond = 60;

class SpecialPowerTest : public ::testing::Test {
 protected:
  explicit SpecialPowerTest(bool botMatch = false) : match(gameplay_data::Team::A, botMatch) { match.Start(); }

  template <class Shot>
  Shot& Use() {
    KestrumManager& m = *match.manager;
    auto shot = std::make_unique<Shot>(m, *m.GetGameplayEventsExposer(), Local(), Opponent());
    Shot& raw = *shot;
    raw.OnSpecialPowerActivated([this] { ++activations; });
    raw.OnSpecialPowerDeactivated([this] { ++deactivations; });
    raw.OnLocalCooldownProgressChanged([this](float p) { progress.push_back(p); });
    m.SetSpecialPowerShot(std::move(shot));
    return raw;
  }
  // One frame, then the host's per-frame advance of the charge.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      match.Step();
      match.manager->GetSpecialPowerShot().UpdateCooldown();
    }
  }
  SpecialPowerStatus& Local() { return match.P0().GetSpecialPowerStatus(); }
  SpecialPowerStatus& Opponent() { return match.P1().GetSpecialPowerStatus(); }
  // A goal in goal 1 (player 0 scored), a goal in goal 0, or an out, as
  // applied from the relay with the defender as sender.
  void Apply(const netcode::SyncGoal& message, uint8_t sender) { message.Apply(match.target, sender, 0); }

  MatchFixture match;
  int activations = 0;
  int deactivations = 0;
  std::vector<float> progress;
};

TEST_F(SpecialPowerTest, ChargesInNinetySecondsDeclaredAtAOneSecondNotification) {
  Use<ManualSpecialPowerShot>();
  Local().Cooldown().ResetCooldown(true);
  const float start = match.world.GetTime().GameTime();
  while (!Local().IsCharged) {
    Frames(1);
    ASSERT_LT(match.world.GetTime().GameTime() - start, 95.0f);
  }
  const float charged = match.world.GetTime().GameTime() - start;
  EXPECT_GE(charged, 90.0f - 1e-2f);
  EXPECT_LE(charged, 91.0f + 1e-2f);
  // One notification a second with the progress, the last at 1.
  EXPECT_GE(progress.size(), 90u);
  EXPECT_LE(progress.size(), 93u);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(SpecialPowerTest, ChargesThreeTimesFasterWhileTheOpponentHoldsTheBall) {
  Use<ManualSpecialPowerShot>();
  match.P1().SetHasBall(true);
  Local().Cooldown().ResetCooldown(true);
  const float start = match.world.GetTime().GameTime();
  while (!Local().IsCharged) Frames(1);
  const float charged = match.world.GetTime().GameTime() - start;
  EXPECT_GE(charged, 30.0f - 1e-2f);
  EXPECT_LE(charged, 31.0f + 1e-2f);
}

TEST_F(SpecialPowerTest, ManualButtonDoesNothingUnchargedActivatesAtOnceWithTheBallAndRestartsTheCharge) {
  ManualSpecialPowerShot& shot = Use<ManualSpecialPowerShot>();
  shot.RequestActivateSpecialPower();
  EXPECT_FALSE(Local().IsQueued);
  EXPECT_FALSE(shot.IsActivated());

  match.P0().SetHasBall(true);
  Local().IsCharged = true;
  Frames(30);
  shot.RequestActivateSpecialPower();
  EXPECT_TRUE(shot.IsActivatedForLocalPlayer());
  EXPECT_FALSE(Local().IsCharged);
  EXPECT_EQ(activations, 1);
  EXPECT_FLOAT_EQ(Local().Cooldown().ElapsedTime(), 0.0f);
  EXPECT_TRUE(Local().Cooldown().Enabled()) << "charging runs again at once";
  EXPECT_FLOAT_EQ(shot.GetTimeShrink(), 1.2f);
  EXPECT_FLOAT_EQ(shot.GetMaxCurvature(), 0.66f);
  EXPECT_FLOAT_EQ(shot.GetCurveMultiplier(), 1.1f);
  EXPECT_FLOAT_EQ(shot.GetWallReflectionBoost(), 2.5f);
}

TEST_F(SpecialPowerTest, ManualPressWithoutTheBallQueuesUntilTheNextFetch) {
  ManualSpecialPowerShot& shot = Use<ManualSpecialPowerShot>();
  Local().IsCharged = true;
  shot.RequestActivateSpecialPower();
  EXPECT_TRUE(Local().IsQueued);
  EXPECT_FALSE(shot.IsActivated());
  match.P1().NotifySyncFetched();
  EXPECT_FALSE(shot.IsActivated()) << "the opponent's fetch does not start it";
  match.P0().NotifySyncFetched();
  EXPECT_TRUE(shot.IsActivatedForLocalPlayer());
  EXPECT_FALSE(Local().IsQueued);
  // The next fetch by anyone ends it.
  match.P1().NotifySyncFetched();
  EXPECT_FALSE(shot.IsActivated());
  EXPECT_EQ(deactivations, 1);
  EXPECT_FALSE(match.GetBall().IsSpecialPowerShot());
}

TEST_F(SpecialPowerTest, AutomaticPowerStartsAtTheSwipeHoldsItsChargeAndRestartsAtTheFetch) {
  AutoSpecialPowerShot& shot = Use<AutoSpecialPowerShot>();
  shot.NotifyPlayerShooting();
  EXPECT_FALSE(shot.IsActivated()) << "not charged";
  Local().IsCharged = true;
  shot.NotifyPlayerShooting();
  EXPECT_TRUE(shot.IsActivatedForLocalPlayer());
  EXPECT_EQ(shot.Statistics().PlayerActivations, 1);
  progress.clear();
  Frames(3 * kFramesPerSecond);
  EXPECT_TRUE(progress.empty()) << "the bar stays at 0 while active";
  match.P1().NotifySyncFetched();
  EXPECT_FALSE(shot.IsActivated());
  EXPECT_TRUE(Local().Cooldown().Enabled());
  EXPECT_FLOAT_EQ(Local().Cooldown().ElapsedTime(), 0.0f);
  Frames(kFramesPerSecond + 1);
  ASSERT_FALSE(progress.empty());
  EXPECT_GT(progress.back(), 0.0f);
}

TEST_F(SpecialPowerTest, OnlyGoalsTheLocalPlayerScoresWithThePowerActiveCount) {
  AutoSpecialPowerShot& shot = Use<AutoSpecialPowerShot>();
  struct Case {
    netcode::SyncGoal message;
    uint8_t sender;
    int32_t counted;
  };
  // clang-format off
  const Case cases[] = {
      {netcode::SyncGoal(1, true), 1, 1},   // player 1 concedes: the local player scored
      {netcode::SyncGoal(0, true), 0, 0},   // the local player concedes
      {netcode::SyncGoal(1, false), 1, 0},  // an out
      {netcode::SyncGoal(0, true), 1, 0},   // a peer's claim of a goal at the other end
  };
  // clang-format on
  int32_t expected = 0;
  for (const Case& c : cases) {
    Local().IsCharged = true;
    shot.NotifyPlayerShooting();
    ASSERT_TRUE(shot.IsActivated());
    Apply(c.message, c.sender);
    expected += c.counted;
    EXPECT_EQ(shot.Statistics().GoalsScoredWithPowerShot, expected) << int(c.message.playerId) << c.message.score;
    EXPECT_FALSE(shot.IsActivated()) << "every applied goal or out ends the power";
  }
  // Without the power nothing counts.
  Apply(netcode::SyncGoal(1, true), 1);
  EXPECT_EQ(shot.Statistics().GoalsScoredWithPowerShot, expected);
}

TEST_F(SpecialPowerTest, TheDisabledVariantUsesTheOrdinaryValues) {
  const DisabledSpecialPowerShot shot(match.cheats);
  EXPECT_FALSE(shot.IsActivated());
  EXPECT_FLOAT_EQ(shot.GetTimeShrink(), 1.0f);
  EXPECT_FLOAT_EQ(shot.GetMaxCurvature(), 0.25f);
  EXPECT_FLOAT_EQ(shot.GetCurveMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(shot.GetWallReflectionBoost(), 1.0f);
  const netcode::SpecialPowerShotState state = shot.KickState();
  EXPECT_FALSE(state.activated);
}

class BotMatchSpecialPowerTest : public SpecialPowerTest {
 protected:
  BotMatchSpecialPowerTest() : SpecialPowerTest(true) {}
};

TEST_F(BotMatchSpecialPowerTest, TheBotsChargedPowerStartsAtItsKickAndEndsAtTheNextFetch) {
  AutoSpecialPowerShot& shot = Use<AutoSpecialPowerShot>();
  Opponent().Cooldown().FullRestorePowerShot();
  Frames(kFramesPerSecond + 1);
  EXPECT_TRUE(Opponent().IsCharged);
  shot.NotifyOpponentShooting();
  EXPECT_TRUE(shot.IsActivated());
  EXPECT_FALSE(shot.IsActivatedForLocalPlayer());
  EXPECT_FLOAT_EQ(shot.GetLocalPlayerTimeShrink(), 1.0f) << "the local preview stays ordinary";
  match.P0().NotifySyncFetched();
  EXPECT_FALSE(shot.IsActivated());
}

}  // namespace
}  // namespace simulation
