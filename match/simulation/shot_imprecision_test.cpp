// Shot imprecision: the disc's radius from speed, distance and curve with
// production and halved values, the spread point inside the disc across the
// shot, the interpolator moving the ball by exactly the offset, and kicks
// that leave it nothing to spread over.

#include "match/simulation/shot_imprecision.h"

#include <gtest/gtest.h>

#include <cmath>

#include "match/simulation/match_test_support.h"

namespace simulation {
namespace {

using engine::Vector3;
using testing::MatchFixture;

// Runs against a started match, so the spreader, interpolator and cue under test are the ones the
// match itself uses.
class ShotImprecisionTest : public ::testing::Test {
 protected:
  ShotImprecisionTest() : match(gameplay_data::Team::A, true) { match.Start(); }

  ShootPositionSpreader& Spreader() { return match.manager->LocalPlayerShootPositionSpreader(); }
  // Dereferenced without a check; the match is started in the constructor, before any test body
  // asks for it.
  ShootTrajectoryInterpolator& Interpolator() { return *match.GetBall().GetShootTrajectoryInterpolator(); }

  MatchFixture match;
};

TEST_F(ShotImprecisionTest, TheRadiusGrowsWithSpeedDistanceAndCurve) {
  struct Case {
    float speed, distance, curve, radius;
  };
  // clang-format off
  const Case cases[] = {
      {32.0f, 25.0f, 0.2f, 0.375f + 0.1f + 0.4f},
      {26.9f, 20.9f, 0.0f, 0.0f},   // slower than 27 from nearer than 21
      {27.0f, 21.0f, -0.5f, 1.0f},  // the curve's sign does not matter
  };
  // clang-format on
  for (const Case& c : cases) {
    // The first row is (32 - 27) x 0.15 / 2, (25 - 21) x 0.05 / 2 and 0.2 x 4 / 2. The last row
    // sits exactly on the speed and distance thresholds, which add nothing, so its 1.0 comes from
    // the curve alone.
    EXPECT_NEAR(Spreader().CalculateMaxSpreadDistance({0, 0, c.speed}, c.distance, c.curve), c.radius, 1e-5f)
        << c.speed << " " << c.distance << " " << c.curve;
  }
  // The precision power-up halves every value, thresholds included.
  match.cheats.ReduceImprecisionByPercentage(0.5f);
  // The threshold drops from 27 to 13.5 and the rate from 0.15 to 0.075, so the expected value is
  // 16.5 x 0.0375, about 0.619.
  EXPECT_NEAR(Spreader().CalculateSizeIncrementByVelocity({0, 0, 30.0f}), (30.0f - 13.5f) * 0.075f * 0.5f, 1e-5f);
  // Restores the production values, and the same speed gives 3 x 0.15 / 2 again.
  match.cheats.SetupImprecision();
  EXPECT_NEAR(Spreader().CalculateSizeIncrementByVelocity({0, 0, 30.0f}), 0.225f, 1e-5f);
}

TEST_F(ShotImprecisionTest, SpreadPointsOfAShotAlongThePitchLieInsideTheDiscOnTheGoalPlane) {
  match.context.TimeShrink = 1.5f;
  const Vector3 shot{0.0f, 0.0f, 30.0f};
  // The point is random, so the bound is checked over many draws. Speed and curve alone make the
  // radius at least 18 x 0.075 + 0.3 x 2 = 1.95, which leaves room for real offsets.
  for (int i = 0; i < 50; ++i) {
    const ShootPositionSpreader::ShootSpread spread = Spreader().SpreadShot(shot, 0.3f);
    EXPECT_LE(spread.SpreadPoint.Magnitude(), spread.Radius + 1e-5f);
    // A shot along z keeps its offset in the x-y plane.
    EXPECT_NEAR(spread.SpreadPoint.z, 0.0f, 1e-5f);
  }
  EXPECT_NEAR(Spreader().LastEffectiveHorizontalVelocity, 45.0f, 1e-3f) << "speed times the time shrink";
  EXPECT_NEAR(Spreader().LastHorizontalVelocity, 30.0f, 1e-3f);
}

TEST_F(ShotImprecisionTest, WithImprecisionOffKicksCarryNoSpreadAndTheBallIsNotMoved) {
  match.cheats.SetImprecisionEnabled(false);
  const ShootPositionSpreader::ShootSpread spread = Spreader().SpreadShot({0, 0, 32}, 0.5f);
  EXPECT_EQ(spread.Radius, 0.0f);
  EXPECT_EQ(spread.SpreadPoint, Vector3::Zero());
  // The ball gets a real displacement, so that the switch, not a standstill, is what keeps it in
  // place.
  match.GetBall().SetVelocity({0, 0, 0.5f});
  Interpolator().Setup(match.P0(), {1, 1, 0});
  const Vector3 before = match.GetBall().Position();
  // Setup does not look at the switch; Update does, and returns before moving anything.
  Interpolator().Update();
  EXPECT_EQ(match.GetBall().Position(), before);
}

TEST_F(ShotImprecisionTest, TheInterpolatorAppliesExactlyTheOffsetOverNineTenthsOfTheWay) {
  Ball& ball = match.GetBall();
  // The view position determines the distance, while the simulated position is what Update moves,
  // so both are set.
  ball.viewPosition = {0, 0, -10};
  ball.SetPosition({0, 0, -10});
  ball.SetVelocity({0, 0, 0.5f});
  // The z of 4 is there to show that it has no effect.
  const Vector3 spread{0.6f, -0.3f, 4.0f};
  Interpolator().Setup(match.P0(), spread);
  const float distance = GameplayUtils::FindDistanceFromGoal(match.P0(), ball.viewPosition);
  // The expected count is nine tenths of the distance in steps of 0.5; a distance of 30 would take
  // 54.
  const int steps = static_cast<int>(std::ceil(0.9f * distance / 0.5f));
  const Vector3 start = ball.Position();
  const float h = ball.h;
  int applied = 0;
  // The second condition ends the loop even if the remainder never reaches 0.
  while (Interpolator().RemainingInterpolation() > 0.0f && applied < 10 * steps) {
    Interpolator().Update();
    ++applied;
  }
  // One step of tolerance, because rounding can leave a tiny remainder that needs one more update.
  EXPECT_NEAR(applied, steps, 1);
  const Vector3 moved = ball.Position() - start;
  EXPECT_NEAR(moved.x, 0.6f, 1e-4f);
  EXPECT_NEAR(moved.y, -0.3f, 1e-4f);
  // Only the interpolator runs here, so the ball's own velocity does not advance it and z stays
  // put.
  EXPECT_FLOAT_EQ(moved.z, 0.0f) << "the spread's z is dropped";
  EXPECT_NEAR(ball.h - h, -0.3f, 1e-4f);
}

TEST_F(ShotImprecisionTest, ABallWithoutHorizontalMotionOrDistanceGetsNoOffset) {
  Ball& ball = match.GetBall();
  // The kicker's own client of a two-player match holds the kicked ball still.
  ball.SetVelocity(Vector3::Zero());
  // Zero displacement returns before the division by it.
  Interpolator().Setup(match.P0(), {1, 1, 0});
  EXPECT_EQ(Interpolator().RemainingInterpolation(), 0.0f);
  // At the far bound itself the distance is 0.
  ball.viewPosition = match.manager->Player1FieldMaxBounds();
  // The ball moves again, so only the zero distance can be the reason for the missing offset.
  ball.SetVelocity({0, 0, 0.5f});
  Interpolator().Setup(match.P0(), {1, 1, 0});
  EXPECT_EQ(Interpolator().RemainingInterpolation(), 0.0f);
  const Vector3 before = ball.Position();
  // With nothing remaining, an update must leave both the position and the height alone.
  Interpolator().Update();
  EXPECT_EQ(ball.Position(), before);
  EXPECT_TRUE(std::isfinite(ball.h));
}

TEST_F(ShotImprecisionTest, TheCueShowsAtTheGoalPlaneAfterAPreviewThatReachedTheGoalAndHidesAfterABounce) {
  KestrumManager& m = *match.manager;
  ShootImprecisionVisualCue& cue = m.ImprecisionVisualCue();
  // Set by hand so the ring's expected size is known; the kick below does not overwrite it.
  Spreader().LastSpread.Radius = 0.8f;
  // The preview event only caches the crossing. The ring appears at the kick, whose source has to
  // be the local player.
  m.OnTrajectoryPreviewReachedGoal({{1.5f, 1.0f, 20.0f}, {}, 0.0f});
  match.Kick(match.P0(), {0, 0, 20});
  ASSERT_TRUE(cue.Shown());
  EXPECT_FLOAT_EQ(cue.LastRadius, 0.8f + (match.cheats.EnableImprecisionVirtualRadius() ? Ball::Radius() : 0.0f));
  EXPECT_FLOAT_EQ(cue.ShownAt().x, 1.5f);
  EXPECT_FLOAT_EQ(cue.ShownAt().y, 1.0f + Ball::Radius());
  // The expected depth comes from the field's bounds, not from the event's z of 20.
  EXPECT_FLOAT_EQ(cue.ShownAt().z, m.Player1FieldSafeMaxBounds().z);
  ASSERT_NE(cue.Cue(), nullptr);
  EXPECT_TRUE(cue.Cue()->GetGameObject().ActiveSelf());
  // The scale is the diameter, twice the radius including any ball radius added to it.
  EXPECT_FLOAT_EQ(cue.Cue()->GetTransform().LocalScale().x, 2.0f * cue.LastRadius);
  EXPECT_EQ(cue.Cue()->GetTransform().Position(), cue.ShownAt());
  m.OnTrajectoryPreviewHidden();
  EXPECT_FALSE(cue.Shown());
  EXPECT_FALSE(cue.Cue()->GetGameObject().ActiveSelf());

  // This event replaces the cached goal crossing, so the following kick sees the bounce even
  // though the radius is unchanged.
  m.OnTrajectoryPreviewReachedGround({{0, 0, 5}, 1, {}, 0.0f});
  match.Kick(match.P0(), {0, 0, 20});
  EXPECT_FALSE(cue.Shown()) << "a bounce leaves an upward normal";
}

}  // namespace
}  // namespace simulation
