/*
 * Checks the scale of two children when their panel is enabled and, for one of them, again when
 * the panel is resized with proportions kept.
 */
#include "ui/framework/widgets/content_size_scaler.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

TEST(ContentSizeScalerTest, ChildrenFillTheRectangleOnEnableAndOnEveryResize) {
  engine::World world;
  engine::GameObject* panel = ui::CreateUiObject(world, "Panel");
  // Inactive until the children are in place, so that OnEnable finds them when the panel is
  // activated.
  panel->SetActive(false);
  ui::RectTransform::Of(*panel)->SetSizeDelta({200, 100});
  engine::GameObject* square = ui::CreateUiObject(world, "Square", panel);
  ui::RectTransform::Of(*square)->SetSizeDelta({100, 100});
  engine::GameObject* flat = ui::CreateUiObject(world, "Flat", panel);
  ui::RectTransform::Of(*flat)->SetSizeDelta({0, 50});
  flat->GetTransform().SetLocalScale({3, 3, 3});
  auto* scaler = panel->AddComponent<ContentSizeScaler>();
  panel->SetActive(true);
  // 200 / 100 and 100 / 100, with z set to 1.
  EXPECT_EQ(square->GetTransform().LocalScale(), (engine::Vector3{2, 1, 1}));
  EXPECT_EQ(flat->GetTransform().LocalScale(), (engine::Vector3{3, 3, 3})) << "zero width keeps its scale";

  scaler->_preserveAspectRatio = true;
  // Setting the flag rescales nothing by itself; the resize does, with the smaller of 3 and 1.5.
  ui::RectTransform::Of(*panel)->SetSizeDelta({300, 150});
  EXPECT_EQ(square->GetTransform().LocalScale(), (engine::Vector3{1.5f, 1.5f, 1}));
}

}  // namespace
}  // namespace framework::widgets
