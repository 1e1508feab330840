/*
 * Runs CameraChanger and CameraNearHachathon in a small engine world and checks which cameras are
 * active and where the side camera ends up. Rotations are sent through the world's game events
 * rather than by direct calls, so the subscription made in Start is tested as well.
 */
#include "match/front_end/camera/camera_changer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/front_end/camera/camera_near_hachathon.h"
#include "match/front_end/presentation/game_events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace front_end {
namespace {

class CameraChangerTest : public ::testing::Test {
 protected:
  CameraChangerTest() {
    for (const char* name : {"A0", "A1", "A2"}) a.push_back(world.CreateGameObject(name));
    for (const char* name : {"B0", "B1", "B2"}) b.push_back(world.CreateGameObject(name));
    changer = world.CreateGameObject("Changer")->AddComponent<CameraChanger>();
    changer->CameraList = a;
    changer->CameraListB_Temp = b;
    world.RunFrame(0.02f);  // Start: shows A0
  }

  // Joins the names of all active cameras, list A first, so comparing with a single name also
  // proves that the others are off.
  std::string Shown() const {
    std::string shown;
    for (const auto* list : {&a, &b}) {
      for (engine::GameObject* go : *list) {
        if (go->ActiveSelf()) shown += go->Name();
      }
    }
    return shown;
  }

  engine::World world;
  std::vector<engine::GameObject*> a;
  std::vector<engine::GameObject*> b;
  CameraChanger* changer = nullptr;
};

TEST_F(CameraChangerTest, CyclesAndRotatesToTheCounterpartOfTheLastShown) {
  EXPECT_EQ(Shown(), "A0");
  changer->ActivateNextCamera();
  changer->ActivateNextCamera();
  EXPECT_EQ(Shown(), "A2");
  // The third camera was the last in the list, so the next index has wrapped to 0; the rotation
  // below must step back from it to index 2.
  EXPECT_EQ(changer->_activeCamera, 0);
  GameEvents::current(world).RotateSceneCall(1);
  EXPECT_EQ(Shown(), "B2");
  // The rotation left the next index at 0, hence B0 follows B2.
  changer->ActivateNextCamera();
  EXPECT_EQ(Shown(), "B0");

  GameEvents::current(world).RotateSceneCall(7);
  EXPECT_EQ(Shown(), "");
  changer->ActivateNextCamera();
  EXPECT_EQ(Shown(), "");
}

TEST_F(CameraChangerTest, StopsFollowingRotationsWhenDestroyed) {
  world.DestroyImmediate(&changer->GetGameObject());
  // A live subscription would switch A0 off and B0 on here.
  GameEvents::current(world).RotateSceneCall(1);
  EXPECT_EQ(Shown(), "A0");
}

// The first step covers 5 * 0.1 = 0.5 of the way from 0 to 1.5, which is 0.75. In the second, half
// of 20 is cut to the range end 2 and 5 * 0.5 = 2.5 is cut to 1, so the camera lands on 2 without
// overshooting.
TEST(CameraNearHachathonTest, SlidesTowardsHalfTheBallXWithinItsRange) {
  engine::World world;
  engine::GameObject* ball = world.CreateGameObject("Ball");
  auto* side = world.CreateGameObject("Side")->AddComponent<CameraNearHachathon>();
  side->GetTransform().SetPosition({0, 3, -8});
  side->ballRef = ball;
  side->cameraRange = {-2, 2};
  side->maxFollowSpeed = 5.0f;

  ball->GetTransform().SetPosition({3, 0, 0});  // goal 1.5
  world.RunFrame(0.1f);                         // factor 0.5
  EXPECT_NEAR(side->GetTransform().Position().x, 0.75f, 1e-5f);
  ball->GetTransform().SetPosition({20, 0, 0});  // goal clamped to 2
  world.RunFrame(0.5f);                          // factor clamped to 1
  EXPECT_NEAR(side->GetTransform().Position().x, 2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(side->GetTransform().Position().y, 3.0f);
  EXPECT_FLOAT_EQ(side->GetTransform().Position().z, -8.0f);
}

}  // namespace
}  // namespace front_end
