/*
 * Checks four presentation components, each test in an engine world of its own. Behaviour that
 * unfolds over frames is driven by RunFrame with a fixed step, while Initialize, SetTrailColor and
 * StopRotation are called directly and checked at once. The circle tests share a fixture that puts
 * a wall between camera and player. Results are read back from the materials, transforms and
 * console the components write to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "match/front_end/presentation/ball_visual.h"
#include "match/front_end/presentation/mesh_transparency_controller.h"
#include "match/front_end/presentation/transparency_circle_sync.h"
#include "match/front_end/presentation/wall_tremble.h"
#include "platform/engine/camera.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/trail_renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace front_end {
namespace {

constexpr float kFrame = 0.02f;
constexpr int kWallLayer = 10;

engine::MaterialPtr NamedMaterial(const std::string& name) { return engine::Material::Create(name); }

TEST(MeshTransparencyControllerTest, SwapsToTheTransparentMaterialAndSkipsObjectsWithoutRenderer) {
  engine::World world;
  const auto opaque = NamedMaterial("Opaque");
  const auto transparent = NamedMaterial("Transparent");

  engine::GameObject* plain = world.CreateGameObject("Plain");
  plain->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(opaque);
  engine::GameObject* skinned = world.CreateGameObject("Skinned");
  skinned->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(opaque);
  engine::GameObject* bare = world.CreateGameObject("Bare");
  // The bare object goes last, so its error is the newest console entry when the message is
  // checked below.
  for (engine::GameObject* go : {plain, skinned, bare}) {
    auto* controller = go->AddComponent<MeshTransparencyController>();
    controller->_materialTransparent = transparent;
    controller->Initialize();
    if (go == bare) {
      EXPECT_EQ(controller->_renderer, nullptr);
      EXPECT_EQ(controller->_materialOpaque, nullptr);
    } else {
      EXPECT_EQ(controller->_materialOpaque, opaque);
      EXPECT_EQ(controller->_renderer->SharedMaterial(), transparent);
    }
  }
  ASSERT_FALSE(world.GetConsole().Entries().empty());
  EXPECT_NE(world.GetConsole().Entries().back().message.find("Bare"), std::string::npos);
}

// Compares addresses, not names; while local is null no object matches, since a reference's
// address is never null.
struct LocalCheck final : ILocalPlayerCheck {
  bool IsLocalPlayer(const engine::GameObject& object) const override { return &object == local; }
  const engine::GameObject* local = nullptr;
};

class TransparencyCircleSyncTest : public ::testing::Test {
 protected:
  // The wall at z -5 stands halfway between the camera at z -10 and a player left at the origin,
  // so the view is blocked from the start. The player is on the camera's axis, which gives the
  // viewport centre (0.5, 0.5) and a depth of 0 - (-10) = 10.
  TransparencyCircleSyncTest() {
    world.GetScreen().SetSize(1080, 1920);
    engine::GameObject* cam = world.CreateGameObject("Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    cam->GetTransform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    engine::GameObject* wallGo = world.CreateGameObject("Wall");
    wallGo->SetLayer(kWallLayer);
    wallGo->GetTransform().SetPosition({0, 0, -5});
    wall = wallGo->AddComponent<physics::BoxCollider>();
    wall->SetSize({4, 4, 0.5f});
    TransparencyCircleSync::SetLocalPlayerCheck(world, &check);
  }

  // Keeps the player inactive until the materials, the mask and the local-player answer are set,
  // so the circle does not become active with empty settings.
  TransparencyCircleSync* AddCircle(const char* name, bool local) {
    engine::GameObject* player = world.CreateGameObject(name);
    if (local) check.local = player;
    player->SetActive(false);
    auto* circle = player->AddComponent<TransparencyCircleSync>();
    circle->transparentMaterials = {material};
    circle->collisionLayerMask = physics::LayerMask::Of(kWallLayer);
    player->SetActive(true);
    return circle;
  }

  engine::World world;
  LocalCheck check;
  engine::Camera* camera = nullptr;
  physics::BoxCollider* wall = nullptr;
  // The fixture holds this too, so it can still be read after a circle's object is destroyed.
  engine::MaterialPtr material = NamedMaterial("SeeThrough");
};

// With 0.2 of the gap closed per frame, 30 frames leave 0.8 to the power 30, about 0.001 of it,
// inside the 0.01 tolerance. The first free frame then takes the radius from about 1 to 1 x 0.8 =
// 0.8.
TEST_F(TransparencyCircleSyncTest, OpensWhileBlockedClosesWhenFreeAndWritesTheViewportPoint) {
  TransparencyCircleSync* circle = AddCircle("Local", true);
  for (int i = 0; i < 30; ++i) world.RunFrame(kFrame);  // factor 0.2 per frame
  EXPECT_NEAR(material->GetFloat("_CircleRadius"), 1.0f, 1e-2f);
  const engine::Vector4 at = material->GetVector("_CirclePosition");
  EXPECT_NEAR(at.x, 0.5f, 1e-4f);
  EXPECT_NEAR(at.y, 0.5f, 1e-4f);
  EXPECT_NEAR(at.z, 10.0f, 1e-3f);
  EXPECT_FLOAT_EQ(at.w, 0.0f);

  world.RunFrame(kFrame);
  wall->GetGameObject().SetActive(false);
  world.RunFrame(kFrame);
  EXPECT_NEAR(circle->radiusCurrent, 0.8f, 1e-2f);
  for (int i = 0; i < 30; ++i) world.RunFrame(kFrame);
  EXPECT_NEAR(material->GetFloat("_CircleRadius"), 0.0f, 1e-2f);

  // Destruction puts the radius back to 1 although it had closed to 0, while the last viewport
  // point stays in the material.
  world.DestroyImmediate(&circle->GetGameObject());
  EXPECT_FLOAT_EQ(material->GetFloat("_CircleRadius"), 1.0f);
  EXPECT_EQ(material->GetVector("_CirclePosition").x, 0.5f);
}

TEST_F(TransparencyCircleSyncTest, OnTheOpponentItDisablesItselfAndNeverTouchesTheMaterials) {
  AddCircle("Local", true);
  TransparencyCircleSync* opponent = AddCircle("Opponent", false);
  // The opponent needs a material of its own here, because the local circle writes the fixture's
  // one in the same frame.
  opponent->transparentMaterials = {NamedMaterial("Other")};
  const engine::MaterialPtr other = opponent->transparentMaterials[0];
  world.RunFrame(kFrame);
  EXPECT_FALSE(opponent->Enabled());
  EXPECT_EQ(other->GetFloat("_CircleRadius", -1.0f), -1.0f);

  TransparencyCircleSync::SetLocalPlayerCheck(world, nullptr);  // no check: nobody is local
  TransparencyCircleSync* unchecked = AddCircle("Unchecked", false);
  world.RunFrame(kFrame);
  EXPECT_FALSE(unchecked->Enabled());
}

TEST(BallVisualTest, ShadowFollowsOnTheGroundTrailColourClampsAndRotationResets) {
  engine::World world;
  engine::GameObject* ball = world.CreateGameObject("Ball");
  engine::GameObject* mesh = world.CreateGameObject("Mesh", ball);
  engine::GameObject* shadow = world.CreateGameObject("Shadow");
  shadow->GetTransform().SetLocalPosition({0, 0.02f, 0});
  engine::GameObject* trailGo = world.CreateGameObject("Trail", ball);
  auto* trail = trailGo->AddComponent<engine::TrailRenderer>();
  auto* visual = ball->AddComponent<BallVisual>();
  visual->_ballVisualObject = mesh;
  visual->_trailObject = trailGo;
  visual->blobShadow = &shadow->GetTransform();
  // Black to white makes the red channel equal to the ramp position, so reading r shows where a
  // speed landed.
  visual->velocityColorRamp.SetKeys({{engine::Color::Black(), 0.0f}, {engine::Color::White(), 1.0f}},
                                    {{1.0f, 0.0f}, {1.0f, 1.0f}});

  ball->GetTransform().SetPosition({3, 2, 5});
  world.RunFrame(kFrame);
  const engine::Vector3 s = shadow->GetTransform().Position();
  EXPECT_FLOAT_EQ(s.x, 3.0f);
  EXPECT_FLOAT_EQ(s.y, 0.02f);
  EXPECT_FLOAT_EQ(s.z, 5.0f);

  struct Case {
    float speed;
    float grey;
  };
  // The ramp spans speeds 8 to 30: 19 gives (19 - 8) / (30 - 8) = 0.5, while 0 and 90 clamp to the
  // ends.
  for (Case c : {Case{0.0f, 0.0f}, Case{8.0f, 0.0f}, Case{19.0f, 0.5f}, Case{30.0f, 1.0f}, Case{90.0f, 1.0f}}) {
    SCOPED_TRACE(c.speed);
    visual->SetTrailColor(c.speed);
    EXPECT_NEAR(trail->StartColor().r, c.grey, 1e-4f);
  }

  ball->GetTransform().SetLocalEulerAngles({10, 20, 30});
  mesh->GetTransform().SetLocalEulerAngles({5, 5, 5});
  visual->StopRotation(true);
  EXPECT_TRUE(visual->stopRotation);
  EXPECT_EQ(ball->GetTransform().LocalRotation(), engine::Quaternion::Identity());
  EXPECT_EQ(mesh->GetTransform().LocalRotation(), engine::Quaternion::Identity());
}

TEST(WallTrembleTest, ShakesThenReturnsToItsStartRotation) {
  engine::World world;
  engine::GameObject* go = world.CreateGameObject("Wall");
  // A start turn other than zero tells a return to the captured rotation from a plain reset to
  // identity.
  go->GetTransform().SetLocalEulerAngles({0, 30, 0});
  auto* wall = go->AddComponent<WallTremble>();
  wall->trembleForce = {0, 0, 6};
  world.RunFrame(kFrame);  // Start captures the rotation
  wall->Tremble();
  float largest = 0.0f;
  // Keeps the peak over 40 frames (0.8 s), because a single frame could catch the swinging wall
  // near its start angle. The 60 frames after it give the wall another 1.2 s to settle.
  for (int i = 0; i < 40; ++i) {
    world.RunFrame(kFrame);
    largest = std::max(
        largest, engine::Quaternion::Angle(go->GetTransform().LocalRotation(), engine::Quaternion::Euler(0, 30, 0)));
  }
  EXPECT_GT(largest, 2.0f);
  for (int i = 0; i < 60; ++i) world.RunFrame(kFrame);
  EXPECT_LT(engine::Quaternion::Angle(go->GetTransform().LocalRotation(), engine::Quaternion::Euler(0, 30, 0)), 0.05f);
  world.DestroyImmediate(go);
  world.RunFrame(kFrame);  // the linked tweens end with the wall
}

}  // namespace
}  // namespace front_end
