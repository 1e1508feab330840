/*
 * Checks that SetPivot changes the pivot while the rectangle's world corners stay where they were.
 * The two moving tests record the corners, call SetPivot and compare; the fixture supplies a world
 * with a 1000 x 2000 screen and a canvas to hang the panels on.
 */
#include "ui/framework/rect_transform_extension.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"

namespace framework {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class SetPivotFixture : public ::testing::Test {
 protected:
  SetPivotFixture() {
    world.GetScreen().SetSize(1000, 2000);
    root = ui::CreateUiObject(world, "Canvas");
    root->AddComponent<ui::Canvas>();
  }
  ui::RectTransform& Child(GameObject* parent) {
    return *ui::RectTransform::Of(*ui::CreateUiObject(world, "Panel", parent));
  }
  // Compares x and y with a tolerance, since the corners come out of float arithmetic; z is left
  // out.
  static void ExpectSameCorners(const ui::RectTransform& rect, const std::array<Vector3, 4>& expected) {
    const auto corners = rect.GetWorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
      EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
      EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }
  }
  engine::World world;
  GameObject* root;
};

TEST_F(SetPivotFixture, MovesThePivotButNotTheRectangle) {
  ui::RectTransform& panel = Child(root);
  panel.SetSizeDelta({200, 100});
  panel.SetAnchoredPosition({30, 40});
  const auto before = panel.GetWorldCorners();
  const Vector3 local = panel.GetTransform().LocalPosition();

  SetPivot(&panel, {0, 1});

  EXPECT_EQ(panel.Pivot(), Vector2(0, 1));
  // offset = (old - new) * size = (100, -50), subtracted from the local position.
  EXPECT_EQ(panel.GetTransform().LocalPosition(), local - Vector3(100, -50, 0));
  ExpectSameCorners(panel, before);
}

TEST_F(SetPivotFixture, StretchedRectangleAndItsChildrenStayInPlace) {
  ui::RectTransform& panel = Child(root);
  panel.SetAnchors({0, 0}, {1, 0.5f});
  panel.SetOffsetMin({10, 20});
  panel.SetOffsetMax({-30, -40});
  ui::RectTransform& badge = Child(&panel.GetGameObject());
  // Anchored to the panel's top right corner, so it would move along if the panel did.
  badge.SetAnchors({1, 1}, {1, 1});
  badge.SetSizeDelta({50, 50});
  const auto panel_before = panel.GetWorldCorners();
  const auto badge_before = badge.GetWorldCorners();

  // Against a 1000 x 2000 parent the panel measures 960 x 940, so from a centred pivot the offset
  // is (0.25 * 960, -0.4 * 940) = (240, -376).
  SetPivot(&panel, {0.25f, 0.9f});

  ExpectSameCorners(panel, panel_before);
  ExpectSameCorners(badge, badge_before);
}

// Passes by returning without a crash.
TEST_F(SetPivotFixture, NullRectTransformIsIgnored) { SetPivot(nullptr, {0, 0}); }

}  // namespace
}  // namespace framework
