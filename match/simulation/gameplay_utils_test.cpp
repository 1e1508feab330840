// The gameplay utilities over the world's current match: player ids, halves,
// kick-off positions, distances, effective speeds and the players' stats.

#include "match/simulation/gameplay_utils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using engine::Vector3;

// Only the bonus of 0.2 matters to these tests; the other members just complete the interface.
class FixedBonus final : public IQuickShotTrigger {
 public:
  void Update(float) override {}
  bool CanPerformAction(const Player&) override { return true; }
  float GetFillAmount() const override { return 1.0f; }
  float GetTimeShrinkBonus() const override { return 0.2f; }
};

class GameplayUtilsTest : public ::testing::Test {
 protected:
  // Start makes the match's manager current for its world; without it both players would count as
  // player 1.
  GameplayUtilsTest() { match.Start(); }
  testing::MatchFixture match;
};

TEST_F(GameplayUtilsTest, OnlyTheManagersPlayer0IsPlayer0) {
  EXPECT_EQ(GameplayUtils::GetPlayerIdWithPlayerObject(match.P0()), 0);
  EXPECT_EQ(GameplayUtils::GetPlayerIdWithPlayerObject(match.P1()), 1);
  // The stranger lives in the same world but is not the manager's player 0, so it gets id 1
  // without being part of the match.
  Player* stranger = match.world.CreateGameObject("Stranger")->AddComponent<Player>();
  EXPECT_EQ(GameplayUtils::GetPlayerIdWithPlayerObject(*stranger), 1);
  EXPECT_EQ(GameplayUtils::GetOpponentOfPlayer(match.P0()), &match.P1());
  EXPECT_EQ(GameplayUtils::GetOpponentOfPlayer(match.P1()), &match.P0());
  EXPECT_EQ(GameplayUtils::GetOpponentFieldDirection(match.P0()), Vector3(0, 0, 1));
  EXPECT_EQ(GameplayUtils::GetOpponentFieldDirection(match.P1()), Vector3(0, 0, -1));
}

// Each half is 19.8 deep, from 20.3 to 0.5 off the centre. Ratio 0 is the player's own end line,
// ratio 1 the inner edge at 0.5 and not the centre itself, and 0.2 lies 3.96 in from the end line.
TEST_F(GameplayUtilsTest, KickOffPositionsLieOnTheCentreLineOfEachHalf) {
  // clang-format off
  const struct { float ratio; float z0; float z1; } cases[] = {
      {0.2f, -16.34f, 16.34f}, {0.0f, -20.3f, 20.3f}, {1.0f, -0.5f, 0.5f},
  };
  // clang-format on
  for (const auto& c : cases) {
    const Vector3 p0 = GameplayUtils::GetPositionInFieldFromDepthRatio(match.P0(), c.ratio);
    const Vector3 p1 = GameplayUtils::GetPositionInFieldFromDepthRatio(match.P1(), c.ratio);
    EXPECT_NEAR(p0.z, c.z0, 1e-5f) << c.ratio;
    EXPECT_NEAR(p1.z, c.z1, 1e-5f) << c.ratio;
    EXPECT_EQ(p0.x, 0.0f);
    EXPECT_EQ(p0.y, 0.0f);
  }
  EXPECT_NEAR(GameplayUtils::GetPlayer0SpawnPointPosition(match.world).z, -16.34f, 1e-5f);
  EXPECT_NEAR(GameplayUtils::GetPlayer1SpawnPointPosition(match.world).z, 16.34f, 1e-5f);
  // Start has already put both players on these spots, so the entities and the helpers must agree.
  EXPECT_NEAR(match.P0().Position().z, -16.34f, 1e-5f);
  EXPECT_NEAR(match.P1().Position().z, 16.34f, 1e-5f);
}

TEST_F(GameplayUtilsTest, DistanceFromGoalIsToTheFarCornerOfTheOpponentsHalf) {
  // Player 0's target corner is (7, 0, 20.3), 7 across and 20.3 ahead of the centre. The ball's
  // height of 3 below must not add to the distance.
  const float from_centre = std::sqrt(7.0f * 7.0f + 20.3f * 20.3f);
  EXPECT_NEAR(GameplayUtils::FindDistanceFromGoal(match.P0(), {0, 3, 0}), from_centre, 1e-4f);
  EXPECT_NEAR(GameplayUtils::FindDistanceFromGoal(match.P0(), {-7, 0, 0}), std::sqrt(14.0f * 14 + 20.3f * 20.3f),
              1e-4f);
  // Player 1's corner is (-7, 0, -20.3), so the same ball lies straight in line with it and only
  // the 20.3 counts, where player 0 also had 14 across.
  EXPECT_NEAR(GameplayUtils::FindDistanceFromGoal(match.P1(), {-7, 0, 0}), 20.3f, 1e-4f);
  // The safe area ends 0.07 short of the end line at 20.3 and is as wide as the pitch.
  EXPECT_EQ(GameplayUtils::GetOpponentFieldFarthestBounds(match.P0()), Vector3(7, 0, 20.23f));
  EXPECT_EQ(GameplayUtils::GetOpponentFieldFarthestBounds(match.P1()), Vector3(-7, 0, -20.23f));
}

TEST_F(GameplayUtilsTest, ConstrainsToThePitchAndItsSafeArea) {
  // The height of 2 becomes 0 because the bounds are flat, so a position in the air is brought
  // down to the ground.
  EXPECT_EQ(GameplayUtils::ConstrainPositionWithinField(match.world, {9, 2, -30}), Vector3(7, 0, -20.3f));
  EXPECT_EQ(GameplayUtils::ConstrainPositionWithinFieldSafeArea(match.world, {-9, 0, 30}), Vector3(-7, 0, 20.23f));
}

TEST_F(GameplayUtilsTest, EffectiveVelocityAddsTheQuickShotBonusToTheTimeShrink) {
  const Vector3 v(1, 0, 2);
  // A null trigger adds 0 and the shrink is 1 at the start of a match, so the velocity comes back
  // unchanged.
  EXPECT_EQ(GameplayUtils::GetEffectiveVelocity(v, match.context, nullptr), v);
  const FixedBonus bonus;
  match.context.TimeShrink = 1.3f;
  // The bonus is added to the shrink, not multiplied by it: 0.2 + 1.3 = 1.5. The sum is written in
  // the method's own order, so the floats match exactly.
  EXPECT_EQ(GameplayUtils::GetEffectiveVelocity(v, match.context, &bonus), v * (0.2f + 1.3f));
  EXPECT_EQ(GameplayUtils::GetEffectiveVelocity(v, 2.0f), v * 2.0f);
}

TEST_F(GameplayUtilsTest, IsJumpIncludesTheRoundingBound) {
  EXPECT_TRUE(GameplayUtils::IsJump(match.cheats, 0.1f));
  EXPECT_TRUE(GameplayUtils::IsJump(match.cheats, 0.0f));
  EXPECT_FALSE(GameplayUtils::IsJump(match.cheats, 0.11f));
  // Any comparison with NaN is false, so an invalid ratio counts as a dash and not as a jump.
  EXPECT_FALSE(GameplayUtils::IsJump(match.cheats, std::nanf("")));
}

TEST_F(GameplayUtilsTest, StatsAreCopiesOfTheSidesProfile) {
  SoccerGameplayStats stats = GameplayUtils::GetGameplayStatsForPlayer(*match.wrapper, match.P1());
  EXPECT_EQ(stats, match.wrapper->MatchData().Player2().Stats());
  const float before = match.wrapper->MatchData().Player2().Stats().Agility();
  // Overwrites only the local copy; if the lookup returned a reference, the profile's agility
  // would change with it.
  stats = SoccerGameplayStats(1, 1, 1, 1, 1, 1);
  EXPECT_EQ(match.wrapper->MatchData().Player2().Stats().Agility(), before);
  // The fixture's default local player is player 0, whose stats are kept under Player1.
  EXPECT_EQ(GameplayUtils::GetGameplayStatsForLocalPlayer(match.world, *match.wrapper),
            match.wrapper->MatchData().Player1().Stats());
}

// Team::B makes player 1 the local player. The overrides are set before Start, which applies them,
// and player 0 keeps an attack of 1.04428 instead of the 1.15 set here.
TEST(GameplayUtilsOverride, OnlyTheLocalPlayerTakesTheOverrideStats) {
  testing::MatchFixture match(gameplay_data::Team::B);
  match.cheats.SetOverrideGameplayStats(true);
  match.cheats.SetStaminaStatOverride(1.1f);
  match.cheats.SetCurveStatOverride(0.24f);
  match.cheats.SetAgilityStatOverride(0.2f);
  match.cheats.SetAttackStatOverride(1.15f);
  match.cheats.SetDefenseStatOverride(1.0f);
  match.cheats.SetDiveStatOverride(0.95f);
  match.Start();
  const SoccerGameplayStats overridden(1.1f, 0.24f, 0.2f, 1.15f, 1.0f, 0.95f);
  EXPECT_EQ(match.P1().Stats(), overridden);
  EXPECT_EQ(GameplayUtils::GetGameplayStatsForPlayer(*match.wrapper, match.P1()), overridden);
  EXPECT_NEAR(GameplayUtils::GetGameplayStatsForPlayer(*match.wrapper, match.P0()).Attack(), 1.04428f, 1e-5f);
}

TEST(GameplayUtilsWithoutMatch, ADestroyedManagerIsNoLongerCurrent) {
  testing::MatchFixture match;
  match.Start();
  EXPECT_EQ(GameplayUtils::Manager(match.world), match.manager);
  // The world outlives its manager here, so the lookup must turn null rather than return the
  // destroyed object.
  match.world.DestroyImmediate(&match.manager->GetGameObject());
  EXPECT_EQ(GameplayUtils::Manager(match.world), nullptr);
}

}  // namespace
}  // namespace simulation
