// Stamina: running and fixed expenses divided by the reduction, the low
// stamina handicap, the kick-off and gradual recoveries, and the clamps.

#include "match/simulation/stamina_management.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using engine::Vector3;

// A bare player whose movement the test sets, for IsMovingFast.
class StaminaTest : public ::testing::Test {
 protected:
  StaminaTest() : cheats(tuning::CheatsMenuOf(world)) {
    testing::LoadProductionTuning(world);
    player = world.CreateGameObject("Player")->AddComponent<Player>();
  }
  // A fresh manager, so that tuning changed by the test is read.
  StaminaManagement Make(float stamina, float reduction = 1.0f) {
    // Reset puts the kick-off value at 1, so a recovery in a test counts from a full bar. The
    // stamina is then written without a clamp, and a reduction of 1 leaves expenses undivided.
    StaminaManagement s(*player, cheats);
    s.Reset();
    s.SetStaminaValue(stamina);
    s.SetStaminaConsumptionReduction(reduction);
    return s;
  }
  // The two inertias lie on either side of the speed at which running starts to cost stamina.
  void Run(bool fast) { player->moveInertia = fast ? Vector3(0.1f, 0, 0) : Vector3(0.02f, 0, 0); }

  // Must stay declared before cheats: members are initialised in this order, and cheats is bound
  // from world.
  engine::World world;
  tuning::CheatsMenu& cheats;
  Player* player;
};

// Construction leaves both values at 0; a full bar needs the call to Reset.
TEST_F(StaminaTest, StartsEmptyAndResetsToFull) {
  StaminaManagement s(*player, cheats);
  EXPECT_EQ(s.Stamina(), 0.0f);
  EXPECT_FLOAT_EQ(s.StaminaConsumptionReduction(), 0.9f);
  s.Reset();
  EXPECT_EQ(s.Stamina(), 1.0f);
  EXPECT_EQ(s.RoundInitialStamina(), 1.0f);
}

// The decrement is 0.018 per second / 50 = 0.00036 per step. Over a reduction of 1.2 that is
// 0.0003, so two running steps leave 0.9994.
TEST_F(StaminaTest, RunningSpendsTheStepDecrementOverTheReduction) {
  StaminaManagement s = Make(1.0f, 1.2f);
  Run(false);  // slower than MinVelocityToSpendStamina
  s.Update(1.0f / 60.0f);
  EXPECT_EQ(s.Stamina(), 1.0f);
  Run(true);
  s.Update(1.0f / 60.0f);
  EXPECT_NEAR(s.Stamina(), 1.0f - 0.00036f / 1.2f, 1e-7f);
  s.Update(0.5f);  // the step length does not enter the expense
  EXPECT_NEAR(s.Stamina(), 1.0f - 2 * 0.00036f / 1.2f, 1e-7f);
}

// Less is left than one step costs, so the rule spends just the 0.0002. Divided by 0.9 this
// exceeds the rest, and only the clamp in Update keeps the result at 0.
TEST_F(StaminaTest, TheLastDropOfStaminaIsSpentWithoutGoingNegative) {
  StaminaManagement s = Make(0.0002f, 0.9f);
  Run(true);
  s.Update(1.0f / 60.0f);
  EXPECT_EQ(s.Stamina(), 0.0f);
}

TEST_F(StaminaTest, FixedExpensesAreDividedByTheReductionAndStopAtZero) {
  StaminaManagement s = Make(1.0f, 0.9f);
  s.ConsumeStamina(0.1f);
  EXPECT_NEAR(s.Stamina(), 1.0f - 0.1f / 0.9f, 1e-6f);
  s.ConsumeStamina(5.0f);
  EXPECT_EQ(s.Stamina(), 0.0f);
}

// At 0.2 under a threshold of 0.4 the penalty is 0.5, and a handicap of 0.2 gives the factor 1 -
// 0.2 x 0.5 = 0.9. The stamina can be compared exactly because fast movement also holds back the
// gradual recovery.
TEST_F(StaminaTest, SwitchedOffConsumptionSpendsNothingButStillHandicaps) {
  StaminaManagement s = Make(0.2f);
  s.DisableStaminaConsumption();
  Run(true);
  s.ConsumeStamina(0.1f);
  s.Update(1.0f / 60.0f);
  EXPECT_EQ(s.Stamina(), 0.2f);
  EXPECT_FLOAT_EQ(s.CalculateVelocity({1, 0, 0}).x, 0.9f);
  s.EnableStaminaConsumption();
  s.ConsumeStamina(0.1f);
  EXPECT_NEAR(s.Stamina(), 0.1f, 1e-6f);
}

// The row at 0.4 sits on the threshold itself, where the penalty formula already gives 0, so the
// speed has no jump there.
TEST_F(StaminaTest, LowStaminaSlowsTheDisplacement) {
  // clang-format off
  const struct { float stamina; float penalty; float factor; } cases[] = {
      {1.0f, 0.0f, 1.0f}, {0.4f, 0.0f, 1.0f}, {0.2f, 0.5f, 0.9f}, {0.0f, 1.0f, 0.8f},
  };
  // clang-format on
  for (const auto& c : cases) {
    StaminaManagement s = Make(c.stamina);
    EXPECT_FLOAT_EQ(s.GetPenalty(), c.penalty) << c.stamina;
    EXPECT_FLOAT_EQ(s.CalculateVelocity({0, 0, 2}).z, 2 * c.factor) << c.stamina;
  }
}

TEST_F(StaminaTest, AZeroThresholdNeverHandicaps) {
  // Set before Make, because the threshold is copied when the manager is built. With an empty bar,
  // 0 > 0 is false, so it is the check for a threshold of 0 that prevents 0 / 0.
  cheats.SetVolderStaminaThreshold(0.0f);
  StaminaManagement s = Make(0.0f);
  EXPECT_EQ(s.GetPenalty(), 0.0f);
  EXPECT_EQ(s.CalculateVelocity({1, 0, 0}), Vector3(1, 0, 0));
}

TEST_F(StaminaTest, KickOffRecoveryGivesBackTheShareSpentSinceTheLastKickOff) {
  StaminaManagement s = Make(0.5f);
  s.RecoverSpentStaminaInRound();
  EXPECT_FLOAT_EQ(s.Stamina(), 0.95f);
  EXPECT_FLOAT_EQ(s.RoundInitialStamina(), 0.95f);
  s.SetStaminaValue(0.55f);
  s.RecoverSpentStaminaInRound();
  EXPECT_FLOAT_EQ(s.Stamina(), 0.91f);
}

TEST_F(StaminaTest, WrittenAndRecoveredValuesStayWithinZeroAndOne) {
  StaminaManagement s = Make(0.5f);
  s.SetStamina(1.3f);
  EXPECT_EQ(s.Stamina(), 1.0f);
  s.SetStamina(-0.2f);
  EXPECT_EQ(s.Stamina(), 0.0f);
  s.SetRoundInitialStamina(7.0f);
  EXPECT_EQ(s.RoundInitialStamina(), 1.0f);
  s.SetStamina(0.95f);
  s.RecoverStamina(0.2f);
  EXPECT_EQ(s.Stamina(), 1.0f);
  s.SetStaminaEmpty();
  EXPECT_EQ(s.Stamina(), 0.0f);
  s.SetStaminaFull();
  EXPECT_EQ(s.Stamina(), 1.0f);
}

TEST_F(StaminaTest, GradualRecoveryWaitsForTheRestDelayAndStopsAtTheCap) {
  cheats.SetGradualStaminaRecover(6.0f);  // per second: 0.1 per step of 1/60 s
  cheats.SetDelayBeforeGradualStaminaRecover(3);
  StaminaManagement s = Make(0.1f);
  const float step = 1.0f / 60.0f;
  Run(true);
  s.Update(step);  // moving fast: the delay starts over
  EXPECT_FLOAT_EQ(s.Gradual().Cooldown(), 3.0f);
  Run(false);
  const float before = s.Stamina();
  // These two steps take the cooldown from 3 to 1 and add nothing; the next one brings it to 0 and
  // recovers at once.
  s.Update(step);
  s.Update(step);
  EXPECT_EQ(s.Stamina(), before);
  s.Update(step);
  EXPECT_NEAR(s.Stamina(), before + 0.1f, 1e-6f);
  // Three steps are enough to reach the cap of 0.4 from just under 0.2. The others show that the
  // value stays there.
  for (int i = 0; i < 10; ++i) s.Update(step);
  EXPECT_FLOAT_EQ(s.Stamina(), 0.4f);
}

TEST_F(StaminaTest, ProductionHasNoGradualRecovery) {
  StaminaManagement s = Make(0.1f);
  Run(false);
  // Five seconds of rest, compared exactly so that even a small gain per step would show.
  for (int i = 0; i < 300; ++i) s.Update(1.0f / 60.0f);
  EXPECT_EQ(s.Stamina(), 0.1f);
}

TEST(StaminaAlgorithms, TheFamilyComputesItsRules) {
  const LinearStaminaAlgorithm linear(0.3f, 0.5f);
  EXPECT_FLOAT_EQ(linear.GetPenalty(0.1f), 0.3f);
  EXPECT_FLOAT_EQ(linear.CalculateStamina(0.5f), 0.49f);
  EXPECT_FLOAT_EQ(linear.CalculateVelocity({2, 0, 0}, 0.6f).x, 1.2f);
  EXPECT_FLOAT_EQ(FlatStaminaRecoveryAlgorithm(0.25f).Recover(1.0f, 0.5f), 0.75f);
  EXPECT_EQ(FullStaminaRecoveryAlgorithm().Recover(0.2f, 0.1f), 1.0f);
  EXPECT_FLOAT_EQ(VolderStaminaAlgorithm(0.4f, 0.2f, 0.018f).CalculateStamina(1.0f), 1.0f - 0.00036f);
}

}  // namespace
}  // namespace simulation
