/*
 * Checks the resize on waking with a target wider than, narrower than and equal to its reference.
 */
#include "ui/framework/widgets/free_bag_resize.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

// A target of 300 is cut to 200 and starts at the parent's left edge, 0 - 500 / 2 = -250. One of
// 150 stays centred, from -75. An equal one is not moved either and stays at -100, since only a
// strictly greater width counts.
TEST(FreeBagResizeTest, OnlyAWiderTargetIsNarrowedAgainstTheLeftEdge) {
  struct Case {
    float target_width;
    float expected_width;
    float expected_left;
  };
  // The parent is 500 wide, centred at 0; the reference is 200 wide.
  for (const Case& c : {Case{300, 200, -250}, Case{150, 150, -75}, Case{200, 200, -100}}) {
    engine::World world;
    engine::GameObject* parent = ui::CreateUiObject(world, "Parent");
    ui::RectTransform::Of(*parent)->SetSizeDelta({500, 100});
    engine::GameObject* target = ui::CreateUiObject(world, "Target", parent);
    ui::RectTransform::Of(*target)->SetSizeDelta({c.target_width, 50});
    engine::GameObject* reference = ui::CreateUiObject(world, "Reference", parent);
    ui::RectTransform::Of(*reference)->SetSizeDelta({200, 50});
    engine::GameObject* owner = ui::CreateUiObject(world, "Owner");
    // The owner is inactive while the component is added, so that waking waits until both pointers
    // are set.
    owner->SetActive(false);
    auto* resize = owner->AddComponent<FreeBagResize>();
    resize->_target = ui::RectTransform::Of(*target);
    resize->_reference = ui::RectTransform::Of(*reference);
    owner->SetActive(true);
    EXPECT_FLOAT_EQ(resize->_target->Size().x, c.expected_width) << c.target_width;
    EXPECT_FLOAT_EQ(resize->_target->GetWorldCorners()[0].x, c.expected_left) << c.target_width;
  }
}

}  // namespace
}  // namespace framework::widgets
