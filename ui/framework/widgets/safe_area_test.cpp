#include "ui/framework/widgets/safe_area.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

// A 1000 x 2000 screen whose safe area leaves 100 px at the top, 60 at the
// bottom, 20 on the left and 40 on the right, under a canvas scaled by 2.
struct Fixture {
  engine::World world;
  engine::GameObject* canvas_object = ui::CreateUiObject(world, "Canvas");
  ui::Canvas* canvas = canvas_object->AddComponent<ui::Canvas>();
  engine::GameObject* panel_object = ui::CreateUiObject(world, "Panel", canvas_object);
  ui::RectTransform* panel = ui::RectTransform::Of(*panel_object);

  Fixture() {
    world.GetScreen().SetSize(1000, 2000);
    world.GetScreen().SetSafeArea({20, 60, 940, 1840});
    canvas->SetScaleFactor(2);
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetOffsetMin({3, 4});
    panel->SetOffsetMax({-7, -8});
    panel_object->SetActive(false);
  }
};

TEST(SafeAreaTest, EnabledSidesTakeTheInsetsInCanvasUnitsWithLimitsAndReverse) {
  Fixture f;
  auto* area = f.panel_object->AddComponent<SafeArea>();
  area->top = {true, false, {SafeArea::Platform::Both, true, -30}};
  area->bottom = {true, false, {SafeArea::Platform::iOS, true, 5}};  // an iOS limit does not apply
  area->left = {true, true, {}};
  area->right = {false, false, {}};
  f.panel_object->SetActive(true);
  EXPECT_EQ(area->LastSafeArea, (engine::Rect{20, 60, 940, 1840}));
  EXPECT_EQ(f.panel->OffsetMax(), (engine::Vector2{-7, -30})) << "top max(-30, -50); right kept";
  EXPECT_EQ(f.panel->OffsetMin(), (engine::Vector2{-10, 30})) << "left reversed; bottom 60 px / 2";

  // A new safe area and a new scale factor are each applied on the next frame.
  f.world.GetScreen().SetSafeArea({0, 0, 1000, 1900});
  f.world.RunFrame(0.016f);
  EXPECT_EQ(f.panel->OffsetMax(), (engine::Vector2{-7, -30}));
  EXPECT_EQ(f.panel->OffsetMin(), (engine::Vector2{0, 0}));
  area->top.maxOffset.enabled = false;
  f.canvas->SetScaleFactor(4);
  f.world.RunFrame(0.016f);
  EXPECT_EQ(f.panel->OffsetMax(), (engine::Vector2{-7, -25}));
}

TEST(SafeAreaTest, UnchangedSafeAreaLeavesTheOffsetsAlone) {
  Fixture f;
  auto* area = f.panel_object->AddComponent<SafeArea>();
  area->bottom.enabled = true;
  f.panel_object->SetActive(true);
  EXPECT_EQ(f.panel->OffsetMin(), (engine::Vector2{3, 30}));
  f.panel->SetOffsetMin({3, 99});
  f.world.RunFrame(0.016f);
  EXPECT_EQ(f.panel->OffsetMin(), (engine::Vector2{3, 99}));
}

}  // namespace
}  // namespace framework::widgets
