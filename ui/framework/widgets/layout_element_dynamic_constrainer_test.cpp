#include "ui/framework/widgets/layout_element_dynamic_constrainer.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

TEST(LayoutElementDynamicConstrainerTest, StartsAtTheSizeDeltaAndReturnsOnlyFromOutsideTheBand) {
  engine::World world;
  engine::GameObject* object = ui::CreateUiObject(world, "Element");
  object->SetActive(false);
  ui::RectTransform* rect = ui::RectTransform::Of(*object);
  rect->SetSizeDelta({200, 80});
  auto* element = object->AddComponent<ui::LayoutElement>();
  auto* constrainer = object->AddComponent<LayoutElementDynamicConstrainer>();
  constrainer->_widthTolerance = 10;
  constrainer->_heightTolerance = 4;
  object->SetActive(true);
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 200);
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 80);

  // Preferred width 200 is 5 below 205 (left alone), preferred height 80 is
  // 15 below 95 (beyond the tolerance of 4).
  rect->SetSizeDelta({205, 95});
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 200);
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 99);
  // Now 15 below: size delta plus the tolerance; shrinking below also resets.
  rect->SetSizeDelta({215, 60});
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 225);
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 64);
}

}  // namespace
}  // namespace framework::widgets
