/*
 * Checks the drawn swipe line and the ground raycast in a small world built by hand. The tests
 * write the recognizer's shared readouts directly, run a frame so that the debugger picks them up,
 * and then read the points back from the line. No touch or recognizer is needed for this.
 */
#include "match/front_end/input/swipe_input_debugger.h"

#include <gtest/gtest.h>

#include "match/front_end/input/soccer_input_module.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace front_end {
namespace {

// A player at (2, 0, 3) and the debugger drawing on a line of its own object.
struct Rig {
  engine::GameObject* player;
  engine::LineRenderer* line;
  SwipeInputDebugger* debugger;
};

Rig AddPlayerAndDebugger(engine::World& world) {
  engine::GameObject* player = world.CreateGameObject("Player");
  player->GetTransform().SetPosition({2, 0, 3});
  // The line sits on the debugger's object, not the player's, so it is still there to be read
  // after the player is destroyed.
  engine::GameObject* go = world.CreateGameObject("Debugger");
  auto* line = go->AddComponent<engine::LineRenderer>();
  auto* debugger = go->AddComponent<SwipeInputDebugger>();
  debugger->_lineRenderer = line;
  return {player, line, debugger};
}

TEST(SwipeInputDebuggerTest, DrawsAUnitLineTowardsTheLastSwipeAndFindsTheGround) {
  engine::World world;
  world.GetScreen().SetSize(1080, 1920);
  engine::GameObject* cam = world.CreateGameObject("Camera");
  cam->SetTag(engine::Camera::kMainCameraTag);
  cam->GetTransform().SetPosition({0, 10, -10});
  cam->GetTransform().LookAt({0, 0, 0});
  cam->AddComponent<engine::Camera>();
  engine::GameObject* ground = world.CreateGameObject("Ground");
  ground->SetLayer(8);
  // The box is one unit high and centred at -0.5, which puts its top face at y 0, the height
  // expected of the hit.
  ground->GetTransform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<physics::BoxCollider>()->SetSize({40, 1, 40});

  auto [player, line, debugger] = AddPlayerAndDebugger(world);
  debugger->_groundTouchLayer = physics::LayerMask::Of(8);

  world.RunFrame(0.02f);
  // Without a player Update returns before it sets the point count, so the line is still empty.
  EXPECT_EQ(line->PositionCount(), 0);  // no player yet
  debugger->Initialize(&player->GetTransform());

  SoccerInputModule::Readouts& readouts = SoccerInputModule::DebugReadouts(world);
  struct Case {
    engine::Vector2 swipe;
    engine::Vector3 direction;
  };
  // The swipes are 300, 200 and 50 pixels long, yet each must give a line of length one. Up the
  // screen becomes forward, and left becomes negative x.
  for (Case c : {Case{{0, 300}, {0, 0, 1}}, Case{{200, 0}, {1, 0, 0}}, Case{{-50, 0}, {-1, 0, 0}}}) {
    readouts._initialScreenPosition = {500, 400};
    readouts._lastScreenPosition = readouts._initialScreenPosition + c.swipe;
    world.RunFrame(0.02f);
    ASSERT_EQ(line->PositionCount(), 2);
    const engine::Vector3 to = line->GetPosition(1) - line->GetPosition(0);
    EXPECT_NEAR(to.x, c.direction.x, 1e-4f);
    EXPECT_NEAR(to.y, c.direction.y, 1e-4f);
    EXPECT_NEAR(to.z, c.direction.z, 1e-4f);
  }

  // This pixel is the middle of the 1080 by 1920 screen, so its ray runs along the camera's view
  // to the origin, about 14 units away and within the 50-unit reach.
  const auto hit = debugger->GroundRaycast({540, 960});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->y, 0.0f, 1e-3f);
  // The same ray finds nothing once the mask holds no layer, so the hit above depended on layer 8.
  debugger->_groundTouchLayer = physics::LayerMask::None();
  EXPECT_FALSE(debugger->GroundRaycast({540, 960}).has_value());
}

TEST(SwipeInputDebuggerTest, TheLineStaysWhereItWasOnceThePlayersObjectIsGone) {
  engine::World world;
  auto [player, line, debugger] = AddPlayerAndDebugger(world);
  debugger->Initialize(&player->GetTransform());
  world.RunFrame(0.02f);
  ASSERT_EQ(line->PositionCount(), 2);
  // Point 0 is the player's own position, so it can be compared without setting any swipe.
  const engine::Vector3 drawn = line->GetPosition(0);

  // The match's end takes the player with it; the debugger stays with the scene.
  world.Destroy(player);
  world.RunFrame(0.02f);
  world.RunFrame(0.02f);
  EXPECT_EQ(line->GetPosition(0).x, drawn.x);
  EXPECT_EQ(line->GetPosition(0).z, drawn.z);
}

}  // namespace
}  // namespace front_end
