// The trajectory preview on the shooter's client: the curve clamp, the
// sample limit, the drawn polylines without any listener, a running quick
// shot left untouched, and nothing drawn without the ball.

#include "match/simulation/trajectory_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "match/simulation/match_test_support.h"
#include "platform/engine/line_renderer.h"

namespace simulation {
namespace {

using engine::Vector3;
using testing::MatchFixture;

// A started match in which player 0 holds the ball, since Show refuses without it. The debug line
// stays null, which the preview accepts.
class TrajectoryPreviewTest : public ::testing::Test {
 protected:
  TrajectoryPreviewTest() {
    match.Start();
    match.P0().SetHasBall(true);
    engine::GameObject* lines = match.world.CreateGameObject("Lines");
    best = lines->AddComponent<engine::LineRenderer>();
    shadow = lines->AddComponent<engine::LineRenderer>();
    preview.SetLines({best, shadow, nullptr});
  }

  float Attack() { return match.P0().Stats().Attack(); }

  MatchFixture match;
  TrajectoryPreview preview;
  engine::LineRenderer* best = nullptr;
  engine::LineRenderer* shadow = nullptr;
};

// 30 degrees are about 0.524 radians, above the maximum of 0.25. The event carries the curve at
// the start of the shot, after the clamp, and the kick is fast enough to cross the goal line and
// raise it.
TEST_F(TrajectoryPreviewTest, ACurveOfThirtyDegreesIsClampedToTheMaximumCurvature) {
  std::vector<float> curves;
  const core::Subscription s = match.manager->TrajectoryPreviewIntersectedGoal.Subscribe(
      [&curves](const TrajectoryPreviewIntersectedGoalEvent& e) { curves.push_back(e.Curve); });
  ASSERT_TRUE(preview.Show(*match.manager, {0, 3, 32}, 30.0f, match.P0().Position()));
  ASSERT_EQ(curves.size(), 1u);
  EXPECT_FLOAT_EQ(curves[0], 0.25f);
}

TEST_F(TrajectoryPreviewTest, AForwardStepOfPointTwoIsSampledOneHundredFiftyTimesWithoutAGoalEvent) {
  int goals = 0;
  const core::Subscription s = match.manager->TrajectoryPreviewIntersectedGoal.Subscribe(
      [&goals](const TrajectoryPreviewIntersectedGoalEvent&) { ++goals; });
  // The displacement per sample is kick x step x shrink squared, and the shrink here equals the
  // attack. Dividing 0.2 by this factor therefore gives a kick that moves 0.2 per sample, or 30
  // units in 150 samples.
  const float perSample = 0.01666f * Attack() * Attack();
  ASSERT_TRUE(preview.Show(*match.manager, {0, 2, 0.2f / perSample}, 0.0f, match.P0().Position()));
  EXPECT_EQ(preview.Path().size(), static_cast<size_t>(TrajectoryPreview::kMaxSamples));
  // No crossing was reported, so it was the sample limit that ended the path.
  EXPECT_EQ(goals, 0);
  EXPECT_EQ(best->Positions(), preview.Path());
  ASSERT_EQ(shadow->PositionCount(), TrajectoryPreview::kMaxSamples);
  EXPECT_EQ(shadow->GetPosition(10).y, 0.0f);
  EXPECT_NEAR(preview.Path()[10].z - preview.Path()[9].z, 0.2f, 1e-4f);
}

TEST_F(TrajectoryPreviewTest, ARunningQuickShotIsExactlyWhereItWasAfterThePreview) {
  QuickShooter& shooter = *match.GetBall().GetQuickShooter();
  shooter.TimeShrinkBonus = 0.2f;
  shooter.Start(1.0f);
  // Brings the shooter into the middle of its run, so that a preview that merely reset it would
  // not pass the checks below.
  for (int i = 0; i < 40; ++i) shooter.Update();
  const float shrink = match.context.TimeShrink;
  const float decay = shooter.VelocityDecay();
  ASSERT_TRUE(preview.Show(*match.manager, {0, 3, 32}, 0.0f, match.P0().Position()));
  EXPECT_FLOAT_EQ(match.context.TimeShrink, shrink);
  EXPECT_FLOAT_EQ(shooter.VelocityDecay(), decay);
  EXPECT_TRUE(shooter.IsQuickShooting());
  // Show overwrites the bonus for its own run, so this value survives only through the saved
  // state.
  EXPECT_FLOAT_EQ(shooter.TimeShrinkBonus, 0.2f);
}

TEST_F(TrajectoryPreviewTest, NothingIsDrawnWithoutTheBallOrWithThePreviewOff) {
  match.P0().SetHasBall(false);
  EXPECT_FALSE(preview.Show(*match.manager, {0, 3, 32}, 0.0f, match.P0().Position()));
  // Gives the ball back, so that the switch alone can cause the second refusal.
  match.P0().SetHasBall(true);
  match.cheats.SetTrajectoryPreview(false);
  EXPECT_FALSE(preview.Show(*match.manager, {0, 3, 32}, 0.0f, match.P0().Position()));
  // Holds because no preview succeeded before; a refused Show does not empty an existing path.
  EXPECT_TRUE(preview.Path().empty());
}

}  // namespace
}  // namespace simulation
