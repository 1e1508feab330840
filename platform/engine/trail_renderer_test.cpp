#include "platform/engine/trail_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Moves its object in LateUpdate, as displays that follow the simulation do.
struct LateMover : Component {
  Vector3 step{1, 0, 0};
  void LateUpdate() override { GetTransform().SetPosition(GetTransform().Position() + step); }
};

struct TrailFixture : ::testing::Test {
  World world;
  GameObject* ball = world.CreateGameObject("Ball");
  LateMover* mover = ball->AddComponent<LateMover>();
  TrailRenderer* trail = ball->AddComponent<TrailRenderer>();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
  }
};

TEST_F(TrailFixture, RecordsWhereItsObjectIsAtTheEndOfEachFrame) {
  Frames(3);
  EXPECT_EQ(trail->Positions(), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
  // Closer than the minimum distance to the newest point: nothing added.
  mover->step = {0.05f, 0, 0};
  Frames(1);
  EXPECT_EQ(trail->PositionCount(), 3);
}

TEST_F(TrailFixture, PointsAgeOutAfterItsTimeAndStopComingWhileNotEmitting) {
  trail->SetTime(0.06f);  // points live three frames and a bit
  Frames(6);
  EXPECT_EQ(trail->PositionCount(), 4);
  EXPECT_EQ(trail->GetPosition(0), Vector3(3, 0, 0));
  trail->SetEmitting(false);
  Frames(1);
  EXPECT_EQ(trail->PositionCount(), 3);
  Frames(3);
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(TrailFixture, ClearDropsEverythingAndADisabledTrailRecordsNothing) {
  Frames(3);
  ball->GetTransform().SetPosition({0, 0, -20});  // a teleport
  trail->Clear();
  mover->step = {};
  Frames(1);
  EXPECT_EQ(trail->Positions(), (std::vector<Vector3>{{0, 0, -20}}));

  trail->SetEnabled(false);
  mover->step = {1, 0, 0};
  Frames(2);
  EXPECT_EQ(trail->PositionCount(), 1);
  trail->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(trail->PositionCount(), 2);
}

}  // namespace
}  // namespace engine
