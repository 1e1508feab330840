/*
 * Puts small scene components into a World of their own and checks what they leave in transforms,
 * cameras, materials and renderers. Components that work by frame are stepped with RunFrame, the
 * others are called directly. Several tests repeat a call or leave a target out, to pin that this
 * changes nothing.
 */
#include <gtest/gtest.h>

#include "assets/effects/scene_bindings.h"
#include "assets/effects/scene_motions.h"
#include "assets/effects/set_material_param.h"
#include "assets/effects/shadow_material_handler.h"
#include "assets/effects/update_behind_the_wall.h"
#include "assets/effects/viewport_rect_cropper.h"
#include "platform/engine/camera.h"
#include "platform/engine/renderer.h"
#include "platform/engine/world.h"
#include "platform/native/graphics_device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace effects {
namespace {

using engine::Vector3;

// Seconds per frame: at a speed of 90 degrees a second, one frame turns an object by 45.
constexpr float kFrame = 0.5f;

void ExpectNear(engine::Quaternion a, engine::Quaternion b) {
  // A quaternion and its negative are the same rotation, so a dot product of -1 counts as equal
  // too.
  EXPECT_NEAR(std::abs(engine::Quaternion::Dot(a, b)), 1.0f, 1e-5f);
}

TEST(ViewportRectCropper, TheCameraKeepsTheContainersShareOfTheWidth) {
  struct Case {
    float own, container, x, width;
  };
  // An own width of 0 keeps the full viewport instead of an undefined share.
  const Case cases[] = {{200, 100, 0.25f, 0.5f}, {200, 300, 0, 1}, {200, 200, 0, 1}, {0, 100, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own);
    engine::World world;
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    engine::GameObject* root = ui::CreateUiObject(world, "Root");
    root->GetComponent<ui::RectTransform>()->SetSizeDelta({c.own, 100});
    engine::GameObject* container = ui::CreateUiObject(world, "Container", root);
    container->GetComponent<ui::RectTransform>()->SetSizeDelta({c.container, 100});
    auto* cropper = root->AddComponent<ViewportRectCropper>();
    cropper->targetCamera = camera;
    cropper->containerRectTransform = container->GetComponent<ui::RectTransform>();
    cropper->UpdateViewportRect();
    // A container of 100 in a root of 200 has a share of 0.5, centred at x = (1 - 0.5) / 2 = 0.25.
    // A container wider than its root, 300 in 200, is held to the full viewport.
    EXPECT_EQ(camera->ViewportRect(), engine::Rect(c.x, 0, c.width, 1));
  }
}

TEST(VisibleDuringRenderSetter, TheTargetIsVisibleOnlyWhileItsCameraRenders) {
  engine::World world;
  auto* setter = world.CreateGameObject("Preview")->AddComponent<VisibleDuringRenderSetter>();
  std::vector<bool> calls;
  setter->OnPreCull();  // no callback yet: nothing
  setter->SetTargetVisibleCallback([&](bool visible) { calls.push_back(visible); });
  setter->OnPreCull();
  setter->OnPostRender();
  // The first false comes from setting the callback, the pair after it from the camera's two
  // callbacks. The OnPreCull made before that leaves no entry.
  EXPECT_EQ(calls, (std::vector<bool>{false, true, false}));
}

TEST(SimpleRotator, StartsOnceAndRestoresItsFirstPoseWhenStopped) {
  engine::World world;
  auto* rotator = world.CreateGameObject("Fan")->AddComponent<SimpleRotator>();
  rotator->_rotationSpeed = 90;
  const engine::Quaternion start = engine::Quaternion::Euler(0, 0, 10);
  rotator->GetTransform().SetLocalRotation(start);
  rotator->Stop();  // never started: untouched
  ExpectNear(rotator->GetTransform().LocalRotation(), start);
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  rotator->Begin();  // already running: keeps the first pose
  world.RunFrame(kFrame);
  // A lower bound is enough here: it proves that the object has turned, so the restored pose below
  // means something.
  EXPECT_GT(engine::Quaternion::Angle(rotator->GetTransform().LocalRotation(), start), 1.0f);
  rotator->Stop();
  // This is the pose from before the first frame. Had the second Begin stored its own, Stop would
  // return to the pose reached after two frames.
  ExpectNear(rotator->GetTransform().LocalRotation(), start);
  EXPECT_FALSE(rotator->Running());
}

TEST(SceneMotions, SpinAndFollowersMoveTheirObjectsAndIgnoreDestroyedTargets) {
  engine::World world;
  auto* spin = world.CreateGameObject("Spin")->AddComponent<SpinObject>();
  spin->Speed = 90;
  engine::GameObject* target = world.CreateGameObject("Target");
  target->GetTransform().SetPosition({1, 2, 3});
  auto* follow = world.CreateGameObject("Follow")->AddComponent<FollowPosition>();
  follow->_target = &target->GetTransform();
  follow->_offest = {0, 1, 0};
  auto* by_name = world.CreateGameObject("ByName")->AddComponent<FollowForTransfomByName>();
  by_name->SetTarget(&target->GetTransform());
  world.RunFrame(kFrame);
  // 90 degrees a second for 0.5 s is 45, and a positive Speed turns the object the negative way
  // about y.
  ExpectNear(spin->GetTransform().LocalRotation(), engine::Quaternion::Euler(0, -45, 0));
  // The target's (1, 2, 3) plus the offset (0, 1, 0).
  EXPECT_EQ(follow->GetTransform().Position(), Vector3(1, 3, 3));
  EXPECT_EQ(by_name->GetTransform().Position(), Vector3::Zero());  // not following yet
  // A target alone does not make this follower move; the flag does, and the next frame then takes
  // the target's position.
  by_name->_Follow = true;
  world.RunFrame(kFrame);
  EXPECT_EQ(by_name->GetTransform().Position(), Vector3(1, 2, 3));

  // The followers still refer to the target when it is destroyed. The frames after that must leave
  // them at their last place.
  world.Destroy(target);
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_EQ(follow->GetTransform().Position(), Vector3(1, 3, 3));
}

TEST(UpdateBehindTheWall, SwitchesShaderAndFenceHeightsIdempotently) {
  engine::World world;
  auto* wall = world.CreateGameObject("Wall")->AddComponent<UpdateBehindTheWall>();
  engine::GameObject* left = world.CreateGameObject("Left");
  left->GetTransform().SetLocalPosition({-5, 0, 7});
  left->GetTransform().SetLocalScale({2, 1, 3});
  wall->fenceLeft = &left->GetTransform();
  wall->backWallMaterial = engine::Material::Create("BackWall");
  wall->wallShader = "Wall";
  wall->collapseShader = "Collapse";
  // The first pair holds the fence's local y, the second its y scale, each with the value for
  // false before the one for true: 1 and 4, then 0.5 and 2. The x and z of both must stay as they
  // were set above.
  wall->settings = {{1, 4}, {0.5f, 2}};
  // The second pass makes the same call again. Heights are set and not added up, so y is 4 both
  // times.
  for (int i = 0; i < 2; ++i) {
    wall->UpdateState(true);
    EXPECT_TRUE(wall->Enabled());
    EXPECT_EQ(wall->backWallMaterial->Shader(), "Collapse");
    EXPECT_EQ(left->GetTransform().LocalPosition(), Vector3(-5, 4, 7));
    EXPECT_EQ(left->GetTransform().LocalScale(), Vector3(2, 2, 3));
  }
  // Going back uses the first value of each pair, not a remembered pose: the fence began at y = 0
  // and ends at 1.
  wall->UpdateState(false);
  EXPECT_EQ(wall->backWallMaterial->Shader(), "Wall");
  EXPECT_EQ(left->GetTransform().LocalPosition(), Vector3(-5, 1, 7));
  EXPECT_EQ(left->GetTransform().LocalScale(), Vector3(2, 0.5f, 3));
}

TEST(ShadowMaterialHandler, DropsAndRestoresTheShadowSlot) {
  engine::World world;
  auto* renderer = world.CreateGameObject("Body")->AddComponent<engine::MeshRenderer>();
  const engine::MaterialPtr body = engine::Material::Create("Body"), shadow = engine::Material::Create("Shadow");
  renderer->SetSharedMaterials({body, shadow});
  ShadowMaterialHandler handler(*renderer);
  // Turning the shadow off shortens the list by its last slot, so the renderer draws the body
  // alone.
  handler.ToggleMaterials(false);
  EXPECT_EQ(renderer->SharedMaterials(), std::vector<engine::MaterialPtr>{body});
  const engine::MaterialPtr skin = engine::Material::Create("Skin");
  handler.SetMeshMaterial(skin);
  EXPECT_EQ(renderer->SharedMaterial(), body);  // shown at the next toggle
  handler.ToggleMaterials(true);
  // The handler kept the shadow material while the renderer's list lacked it, and puts it back
  // behind the new skin.
  EXPECT_EQ(renderer->SharedMaterials(), (std::vector<engine::MaterialPtr>{skin, shadow}));

  auto* bare = world.CreateGameObject("Bare")->AddComponent<engine::MeshRenderer>();
  // A renderer without materials gives the handler nothing to keep, and neither call may add a
  // slot to it.
  ShadowMaterialHandler none(*bare);
  none.ToggleMaterials(true);
  none.SetMeshMaterial(skin);
  EXPECT_TRUE(bare->SharedMaterials().empty());
}

TEST(SetMaterialParam, WritesTheRenderersOwnCopyNeverTheSharedMaterial) {
  engine::World world;
  engine::GameObject* object = world.CreateGameObject("Sign");
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  const engine::MaterialPtr shared = engine::Material::Create("Sign");
  renderer->SetSharedMaterial(shared);
  auto* param = object->AddComponent<SetMaterialParam>();
  param->paramName = "_MainTex";
  param->SetFloat(2);
  param->SetOffset({0.5f, 0.25f});
  param->SetScale({2, 3});
  // The shared material shows no trace of the writes, so other renderers that use it keep their
  // look.
  EXPECT_FALSE(shared->HasProperty("_MainTex"));
  EXPECT_EQ(renderer->GetMaterial()->GetFloat("_MainTex"), 2.0f);
  // Scale and offset share one vector under the name with _ST added: scale in x and y, offset in z
  // and w. The scale is set last and must keep the offset already there.
  EXPECT_EQ(renderer->GetMaterial()->GetVector("_MainTex_ST"), engine::Vector4(2, 3, 0.5f, 0.25f));
}

TEST(HideWithoutInstancing, KeepsItsObjectOnlyWithInstancing) {
  for (bool instancing : {true, false}) {
    engine::World world;
    // Set before the frame runs, because the component asks for it in Start, which comes with the
    // first frame.
    native::GraphicsDevice::Of(world).SetSupportsInstancing(instancing);
    auto* hide = world.CreateGameObject("Grass")->AddComponent<HideWithoutInstancing>();
    world.RunFrame(kFrame);
    EXPECT_EQ(hide->GetGameObject().ActiveSelf(), instancing);
  }
}

}  // namespace
}  // namespace effects
