/*
 * Steps a target through fitting, sticking out and fitting again, one frame each, against bounds
 * that span x -60 to 140.
 */
#include "ui/framework/widgets/rect_transform_centralizer.h"

#include <gtest/gtest.h>

#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

TEST(RectTransformCentralizerTest, CentresFromTheFirstOverflowOnAndStaysCentred) {
  engine::World world;
  engine::GameObject* bounds = ui::CreateUiObject(world, "Bounds");
  ui::RectTransform* bounds_rect = ui::RectTransform::Of(*bounds);
  bounds_rect->SetSizeDelta({200, 100});
  bounds_rect->SetAnchoredPosition({40, 0});  // bounds span x 40 - 100 .. 40 + 100
  engine::GameObject* target = ui::CreateUiObject(world, "Target");
  ui::RectTransform* target_rect = ui::RectTransform::Of(*target);
  target_rect->SetSizeDelta({100, 50});
  target_rect->SetAnchoredPosition({80, 7});  // right edge 130: fits
  // The component sits on the target here, but it works through its two pointers and not through
  // its own object.
  auto* centralizer = target->AddComponent<RectTransformCentralizer>();
  centralizer->_bounds = bounds_rect;
  centralizer->_target = target_rect;

  world.RunFrame(0.016f);
  // At 80 with width 100 the target spans 30 to 130, inside both edges.
  EXPECT_FLOAT_EQ(target->GetTransform().Position().x, 80) << "fits: left alone";

  target_rect->SetAnchoredPosition({91, 7});  // right edge 141: one unit over
  world.RunFrame(0.016f);
  EXPECT_FLOAT_EQ(target->GetTransform().Position().x, 40);
  // Only x is replaced, so the anchored height of 7 survives the move.
  EXPECT_FLOAT_EQ(target->GetTransform().Position().y, 7);

  target_rect->SetSizeDelta({20, 50});
  // Now it spans 60 to 80, well inside, so only the remembered overflow can move it back to 40.
  target_rect->SetAnchoredPosition({70, 7});  // fits again
  world.RunFrame(0.016f);
  EXPECT_FLOAT_EQ(target->GetTransform().Position().x, 40) << "stays centred";
}

}  // namespace
}  // namespace framework::widgets
