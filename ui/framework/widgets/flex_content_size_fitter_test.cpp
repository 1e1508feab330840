/*
 * Checks the fitted size in two ways: by forcing a rebuild on the child directly, and by letting a
 * canvas do it during a frame. Both use one parent and child whose anchors span half the parent,
 * so expected sizes follow from the parent's size.
 */
#include "ui/framework/widgets/flex_content_size_fitter.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"

namespace framework::widgets {
namespace {

// A 400 x 400 parent and a child anchored over half of it on each axis,
// whose layout minimum is 100 and preferred size 300.
struct Fixture {
  engine::World world;
  // Members initialise in declaration order, and each object here needs the one above it.
  engine::GameObject* canvas = ui::CreateUiObject(world, "Canvas");
  engine::GameObject* parent = ui::CreateUiObject(world, "Parent", canvas);
  engine::GameObject* child = ui::CreateUiObject(world, "Child", parent);
  ui::RectTransform* rect = ui::RectTransform::Of(*child);
  FlexContentSizeFitter* fitter = nullptr;

  Fixture() {
    ui::RectTransform::Of(*parent)->SetSizeDelta({400, 400});
    rect->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
    auto* element = child->AddComponent<ui::LayoutElement>();
    element->SetMinWidth(100);
    element->SetPreferredWidth(300);
    element->SetMinHeight(100);
    element->SetPreferredHeight(300);
    fitter = child->AddComponent<FlexContentSizeFitter>();
  }
};

TEST(FlexContentSizeFitterTest, ClampsTheSpanThenTakesOffTheMargin) {
  Fixture f;
  f.fitter->_enableHorizontalFit = true;
  f.fitter->_horizontalPadding = 10;
  f.fitter->_verticalPadding = 60;  // ignored: the vertical fit is off
  ui::layout_rebuilder::ForceRebuildLayoutImmediate(*f.rect);
  // Half of 400 is 200, already between 100 and 300, less 2 * 10.
  EXPECT_FLOAT_EQ(f.rect->Size().x, 180);
  EXPECT_FLOAT_EQ(f.rect->Size().y, 300) << "anchor span 200 plus the default size delta";

  // The vertical margin leaves the size below the minimum of 100.
  f.fitter->_enableVerticalFit = true;
  ui::RectTransform::Of(*f.parent)->SetSizeDelta({400, 100});
  ui::layout_rebuilder::ForceRebuildLayoutImmediate(*f.rect);
  // Half of 100 is 50, raised to the minimum of 100 before 2 * 60 comes off.
  EXPECT_FLOAT_EQ(f.rect->Size().y, 100 - 120);
  ui::RectTransform::Of(*f.parent)->SetSizeDelta({400, 1000});
  ui::layout_rebuilder::ForceRebuildLayoutImmediate(*f.rect);
  // Half of 1000 is 500, cut to 300 before the margin.
  EXPECT_FLOAT_EQ(f.rect->Size().y, 300 - 120) << "clamped to the preferred size";
}

TEST(FlexContentSizeFitterTest, ResizeIsFittedInTheCanvasPass) {
  Fixture f;
  f.fitter->_enableHorizontalFit = true;
  // The canvas component lets RunFrame do the layout, so no rebuild is forced here. Resizing the
  // parent alone must refit the child, from 200 to half of 300.
  f.canvas->AddComponent<ui::Canvas>();
  f.world.RunFrame(0.016f);
  EXPECT_FLOAT_EQ(f.rect->Size().x, 200);
  ui::RectTransform::Of(*f.parent)->SetSizeDelta({300, 400});
  f.world.RunFrame(0.016f);
  EXPECT_FLOAT_EQ(f.rect->Size().x, 150);
}

}  // namespace
}  // namespace framework::widgets
