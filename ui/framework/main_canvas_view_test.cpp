/*
 * Checks what MainCanvasView sets up on its object and the factors that PopupCanvasScaler gives a
 * canvas. The first test makes the view from a template in a fresh world, reads the camera, canvas
 * and scaler it left behind, then destroys the object. The scaler tests set a screen size, call
 * Handle() themselves and read the factor back from the canvas, so they need neither a frame nor a
 * view.
 */
#include "ui/framework/main_canvas_view.h"

#include <gtest/gtest.h>

#include "platform/engine/display.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/popup_canvas_scaler.h"

namespace framework {
namespace {

TEST(MainCanvasView, SetsItsObjectUpAsAScreenCanvasWithItsOwnCamera) {
  engine::World world;
  world.RegisterTemplate("Popup", [](engine::GameObject& root) {
    root.AddComponent<ui::Canvas>()->SetSortingOrder(7);  // a template's canvas is kept
    root.AddComponent<MainCanvasView>();
  });
  auto* view = world.Instantiate<MainCanvasView>("Popup");
  engine::GameObject& object = view->GetGameObject();
  engine::Camera* camera = view->Camera();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(&camera->GetGameObject(), &object);
  EXPECT_EQ(camera->ClearFlags(), engine::CameraClearFlags::kDepth);
  EXPECT_EQ(camera->CullingMask(), 32);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 1218.0f);
  EXPECT_EQ(camera->NearClipPlane(), -100.0f);
  EXPECT_EQ(camera->FarClipPlane(), 100.0f);
  EXPECT_EQ(view->GetDepth(), 3.0f);

  ui::Canvas* canvas = view->Canvas();
  // A second canvas would mean that the view added its own beside the template's; the order 7 then
  // tells that the one left is the template's.
  ASSERT_EQ(object.GetComponents<ui::Canvas>().size(), 1u);
  EXPECT_EQ(canvas->SortingOrder(), 7);
  EXPECT_EQ(canvas->GetRenderMode(), ui::RenderMode::kScreenSpaceCamera);
  EXPECT_EQ(canvas->WorldCamera(), camera);
  EXPECT_EQ(canvas->PlaneDistance(), 100.0f);
  auto* scaler = object.GetComponent<PopupCanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->UiScaleMode(), ui::ScaleMode::kScaleWithScreenSize);
  EXPECT_EQ(scaler->ReferenceResolution(), (engine::Vector2{1125, 2436}));
  EXPECT_EQ(scaler->GetScreenMatchMode(), ui::ScreenMatchMode::kMatchWidthOrHeight);
  // PopupCanvasScaler does not read this value: matching by height would give 1920 / 2436, about
  // 0.79, but the factor checked below is 1080 / 1125 = 0.96.
  EXPECT_EQ(scaler->MatchWidthOrHeight(), 1.0f);
  EXPECT_EQ(scaler->ReferencePixelsPerUnit(), 100.0f);
  EXPECT_NE(object.GetComponent<ui::GraphicRaycaster>(), nullptr);
  // The canvas lays the reset rectangle over the 1080 x 1920 screen, in canvas units.
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.96f);
  EXPECT_NEAR(ui::RectTransform::Of(object)->Size().x, 1125.0f, 1e-2);

  // The camera sits on another object, as checked above, so this also covers teardown beyond the
  // view's own object; the search comes after one frame has run.
  world.Destroy(&object);
  world.RunFrame(0.01f);
  EXPECT_TRUE(world.FindObjectsOfType<engine::Camera>(true).empty()) << "the camera goes with the view";
}

TEST(PopupCanvasScaler, KeepsAPortraitFrameOfTheReferenceWidth) {
  struct Case {
    int width, height;
    ui::ScreenMatchMode mode;
    float expected;
  } cases[] = {
      {1080, 1920, ui::ScreenMatchMode::kMatchWidthOrHeight, 0.96f},  // exactly 9:16: by width
      {1440, 1920, ui::ScreenMatchMode::kMatchWidthOrHeight, 0.96f},  // wider: by height, 1920 / 2000
      {1125, 2436, ui::ScreenMatchMode::kMatchWidthOrHeight, 1.0f},
      {1125, 1218, ui::ScreenMatchMode::kExpand, 0.5f},
      {1125, 1218, ui::ScreenMatchMode::kShrink, 1.0f},
  };
  // The last two cases share a screen of the full reference width but half the reference height:
  // the ratios are 1125 / 1125 = 1 and 1218 / 2436 = 0.5, of which Expand takes the smaller and
  // Shrink the larger.
  for (const Case& c : cases) {
    engine::World world;
    world.GetScreen().SetSize(c.width, c.height);
    engine::GameObject* root = ui::CreateUiObject(world, "Canvas");
    auto* canvas = root->AddComponent<ui::Canvas>();
    auto* scaler = root->AddComponent<PopupCanvasScaler>();
    scaler->SetUiScaleMode(ui::ScaleMode::kScaleWithScreenSize);
    scaler->SetReferenceResolution({1125, 2436});
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(0.3f);  // not used
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.expected) << c.width << "x" << c.height;
  }
}

TEST(PopupCanvasScaler, ScalesToItsTargetDisplayWhenThatIsConnected) {
  engine::World world;
  world.GetScreen().SetSize(1080, 1920);
  // Twice the reference in both directions, so its factor of 2.0 cannot be mistaken for the
  // screen's 0.96.
  const int second = engine::Displays::Of(world).Connect(2250, 4872);
  engine::GameObject* root = ui::CreateUiObject(world, "Canvas");
  auto* canvas = root->AddComponent<ui::Canvas>();
  auto* scaler = root->AddComponent<PopupCanvasScaler>();
  scaler->SetUiScaleMode(ui::ScaleMode::kScaleWithScreenSize);
  scaler->SetReferenceResolution({1125, 2436});
  // clang-format off
  const struct { int display; float expected; } cases[] = {
      {0, 0.96f},      // the main display is the screen
      {second, 2.0f},  // 2250 / 1125
      {5, 0.96f},      // not connected: the screen
      {-1, 0.96f},
  };
  // clang-format on
  for (const auto& c : cases) {
    // One canvas serves the whole table, so order matters: after the second display has set 2.0,
    // the unconnected index 5 must bring the factor back to 0.96.
    canvas->SetTargetDisplay(c.display);
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.expected) << c.display;
  }
}

}  // namespace
}  // namespace framework
