// The entity base: the fixed step moves the body by the velocity through the
// physics step, catch-up simulation is bounded, and durations become steps
// in single precision.

#include "match/simulation/entity.h"

#include <gtest/gtest.h>

#include "match/simulation/match_context.h"
#include "match/tuning/world_tuning.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/rigidbody.h"

namespace simulation {
namespace {

using engine::Vector3;

// Counts its own steps and records the position each step saw.
class CountingEntity final : public Entity {
 public:
  int steps = 0;
  Vector3 seen;

 protected:
  void OnFixedUpdate() override {
    ++steps;
    // _position is what FixedUpdate has just read from the body, or what the previous Simulate
    // step left, before the velocity is added.
    seen = _position;
  }
};

class EntityTest : public ::testing::Test {
 protected:
  // Initialize is left to each test, so at this point the entity has no body pointer and
  // FixedUpdate returns early.
  EntityTest() {
    engine::GameObject* object = world.CreateGameObject("Entity");
    body = object->AddComponent<physics::Rigidbody>();
    entity = object->AddComponent<CountingEntity>();
  }
  void Frame() { world.RunFrame(world.GetTime().FixedDeltaTime()); }

  engine::World world;
  physics::Rigidbody* body;
  CountingEntity* entity;
};

TEST_F(EntityTest, TakesNoStepBeforeInitialize) {
  Frame();
  EXPECT_EQ(entity->steps, 0);
}

// The velocity is per step, so 1 + 0.1 + 0.1 = 1.2 must hold at both step lengths. Initialize
// teleports the body back to x = 1 at the start of each pass.
TEST_F(EntityTest, MovesByItsVelocityPerStepWhateverTheStepLength) {
  for (float step_seconds : {1.0f / 60.0f, 1.0f / 30.0f}) {
    world.GetTime().SetFixedDeltaTime(step_seconds);
    entity->Initialize({1, 0, 2}, {0.1f, 0, 0});
    Frame();
    Frame();
    EXPECT_NEAR(body->Position().x, 1.2f, 1e-5f) << step_seconds;
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
  }
}

TEST_F(EntityTest, PositionIsTheTeleportAtOnceAndTheMoveOnlyFromTheNextStep) {
  entity->Initialize({0, 0, 0}, {0.5f, 0, 0});
  entity->SetPosition({3, 0, 0});
  EXPECT_EQ(entity->Position(), Vector3(3, 0, 0));
  // This frame reads 3 from the body and only asks for a move to 3.5, so the cached position stays
  // 3 until the next frame reads the body again.
  Frame();
  EXPECT_EQ(entity->seen, Vector3(3, 0, 0));
  EXPECT_EQ(entity->Position(), Vector3(3, 0, 0));  // not yet 3.5
  Frame();
  EXPECT_EQ(entity->seen, Vector3(3.5f, 0, 0));
}

// The entity's own velocity is zero here, so the 5 set on the body is the only thing that could
// move it; FixedUpdate must clear it before physics applies it.
TEST_F(EntityTest, BodyMomentumIsDroppedEveryStep) {
  entity->Initialize({0, 0, 0});
  body->SetVelocity({5, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(body->Position(), Vector3::Zero());
}

TEST_F(EntityTest, SimulateRunsTheStepsAndMovesByTheirVelocities) {
  entity->Initialize({0, 0, 0}, {0.25f, 0, 0});
  body->SetVelocity({1, 0, 0});
  // No frame runs, so the body can only have moved by Simulate's teleports: 3 * 0.25 = 0.75, exact
  // in binary, which is why equality is compared.
  entity->Simulate(3);
  EXPECT_EQ(entity->steps, 3);
  EXPECT_EQ(entity->Position(), Vector3(0.75f, 0, 0));
  EXPECT_EQ(body->Position(), Vector3(0.75f, 0, 0));
  EXPECT_EQ(body->Velocity(), Vector3::Zero());
}

TEST_F(EntityTest, SimulateWithoutTicksOnlyZeroesTheBodyVelocity) {
  entity->Initialize({0, 0, 0}, {0.25f, 0, 0});
  for (int ticks : {0, -3}) {
    body->SetVelocity({1, 0, 0});
    entity->Simulate(ticks);
    EXPECT_EQ(entity->steps, 0);
    EXPECT_EQ(entity->Position(), Vector3::Zero());
    EXPECT_EQ(body->Velocity(), Vector3::Zero());
  }
}

TEST_F(EntityTest, SimulateIsCapped) {
  entity->Initialize({0, 0, 0});
  // 2047 is 32767 / 16 rounded down, passed straight in so that Simulate's own cap is tested
  // without the clamp in CatchUpTicks.
  entity->Simulate(2047);
  EXPECT_EQ(entity->steps, Entity::kMaxCatchUpTicks);
}

TEST(EntityCatchUp, LatencyBecomesStepsOf16Milliseconds) {
  // clang-format off
  const struct { int32_t latency_ms; int32_t ticks; } cases[] = {
      {15, 0}, {16, 1}, {48, 3}, {-40, 0}, {32767, Entity::kMaxCatchUpTicks},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(Entity::CatchUpTicks(c.latency_ms), c.ticks) << c.latency_ms;
}

// 0.7 s giving 42 fits 60 steps a second, at which 1.18 s is 70.8; the expected 70 shows the
// fraction is cut, not rounded.
TEST(StepsFromSeconds, TruncatesInSinglePrecision) {
  EXPECT_EQ(StepsFromSeconds(0.7f), 42);
  EXPECT_EQ(StepsFromSeconds(1.18f), 70);
  EXPECT_EQ(StepsFromSeconds(0.0f), 0);
}

TEST(MatchContext, InflatedStepIsTheStoredStepTimesTheTimeShrink) {
  engine::World world;
  tuning::CheatsMenu& cheats = tuning::CheatsMenuOf(world);
  cheats.EnforceProductionSettings();
  MatchContext context(cheats);
  EXPECT_FLOAT_EQ(context.NonInflatedStepDuration(), 0.01666f);
  context.TimeShrink = 1.5f;
  EXPECT_FLOAT_EQ(context.InflatedStepDuration(), 0.01666f * 1.5f);
  // The context was built before this change, so 0.02 * 1.5 = 0.03 holds only if the step is read
  // from the tuning at each call and not kept from construction.
  cheats.SetStepDurationConfig(0.02f);
  EXPECT_FLOAT_EQ(context.InflatedStepDuration(), 0.03f);
}

}  // namespace
}  // namespace simulation
