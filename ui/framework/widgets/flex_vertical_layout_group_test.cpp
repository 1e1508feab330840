// The flex column's scale and totals, laid out by the canvas pass, the
// scroll shadow's fade, and the attribute tooltip's sides.

#include "ui/framework/widgets/flex_vertical_layout_group.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/widgets/scroll_shadow.h"
#include "ui/framework/widgets/tooltip_attribute_view.h"

namespace framework::widgets {
namespace {

// Each test builds its column inside a canvas in its own world and lays it out on demand. The
// canvas comes first because the column is created as its child.
class FlexColumnTest : public ::testing::Test {
 protected:
  // Height expansion is off so that the children keep their preferred heights: the tests expect 80
  // for a child in a column 300 high, with room to spare.
  FlexColumnTest() {
    canvas_ = ui::CreateUiObject(world_, "Canvas");
    canvas_->AddComponent<ui::Canvas>();
    column_ = ui::CreateUiObject(world_, "Column", canvas_);
    group_ = column_->AddComponent<FlexVerticalLayoutGroup>();
    group_->SetChildForceExpandHeight(false);
  }
  // A child of minimum width `min_width` and preferred height `height`.
  ui::RectTransform* Child(float min_width, float height) {
    // Minimum and preferred height are given the same value, so the child's height does not depend
    // on how much room lies between the two. The minimum width is what feeds the group's scale.
    engine::GameObject* child = ui::CreateUiObject(world_, "Child", column_);
    auto* element = child->AddComponent<ui::LayoutElement>();
    element->SetMinWidth(min_width);
    element->SetMinHeight(height);
    element->SetPreferredHeight(height);
    return ui::RectTransform::Of(*child);
  }
  // Sets the size before the rebuild, since the scale is taken from the column's width. The
  // rebuild is immediate, so the expectations can follow without running a frame.
  void Layout(engine::Vector2 size) {
    ui::RectTransform::Of(*column_)->SetSizeDelta(size);
    ui::layout_rebuilder::ForceRebuildLayoutImmediate(*ui::RectTransform::Of(*column_));
  }

  engine::World world_;
  engine::GameObject* canvas_;
  engine::GameObject* column_;
  FlexVerticalLayoutGroup* group_;
};

// The wider child sets the total minimum of 200, which equals the column's width, so the scale is
// 200 / 200 = 1.
TEST_F(FlexColumnTest, AtItsMinimumWidthTheColumnIsAPlainVerticalLayout) {
  ui::RectTransform* a = Child(200.0f, 50.0f);
  ui::RectTransform* b = Child(150.0f, 80.0f);
  group_->SetSpacing(10.0f);
  Layout({200.0f, 300.0f});
  EXPECT_FLOAT_EQ(group_->ScaleFactor(), 1.0f);
  EXPECT_EQ(a->GetTransform().LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(a->OffsetMax().y, 0.0f);
  // The second child's top lies below the first child's height and one spacing: -(50 + 10) = -60.
  EXPECT_FLOAT_EQ(b->OffsetMax().y, -60.0f);
  EXPECT_FLOAT_EQ(b->Size().y, 80.0f);
  // 50 + 10 + 80 = 140; spacing counts between the children, not after the last one.
  EXPECT_FLOAT_EQ(group_->PreferredHeight(), 140.0f);
}

// The widest minimum is 100 in a column 200 wide, giving scale 2. The narrower children are drawn
// at the same scale instead of one of their own.
TEST_F(FlexColumnTest, AWiderColumnScalesItsChildrenAndItsSpacedTotals) {
  Child(100.0f, 50.0f);
  Child(80.0f, 50.0f);
  ui::RectTransform* c = Child(50.0f, 50.0f);
  group_->SetSpacing(10.0f);
  Layout({200.0f, 400.0f});
  EXPECT_FLOAT_EQ(group_->ScaleFactor(), 2.0f);
  EXPECT_EQ(c->GetTransform().LocalScale(), (engine::Vector3{2.0f, 2.0f, 1.0f}));
  // Three heights and two spacings, scaled.
  EXPECT_FLOAT_EQ(group_->PreferredHeight(), 2.0f * (150.0f + 20.0f));
  // Two heights and two spacings precede the third child, 50 + 10 + 50 + 10 = 120 unscaled. Its
  // offset is in the column's units, so it is doubled to -240.
  EXPECT_FLOAT_EQ(c->OffsetMax().y, -2.0f * 120.0f);
  // Drawn at twice its size, each child fills the width.
  EXPECT_FLOAT_EQ(c->Size().x, 100.0f);
}

// With a total minimum of 0 the quotient has no usable value, so the scale stays 1 and the child
// takes the full 200.
TEST_F(FlexColumnTest, NoMinimumWidthLaysOutUnscaled) {
  ui::RectTransform* a = Child(0.0f, 50.0f);
  Layout({200.0f, 100.0f});
  EXPECT_FLOAT_EQ(group_->ScaleFactor(), 1.0f);
  EXPECT_EQ(a->GetTransform().LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(a->Size().x, 200.0f);
}

// The opacity follows the distance from the top, where the position is 1: at 0.25 it is (1 - 0.25)
// * 0.8 = 0.6. Overscrolling to -0.5 does not push it beyond the maximum of 0.8.
TEST(ScrollShadowTest, TheShadowFadesInAsTheListLeavesTheTop) {
  engine::World world;
  world.RegisterTemplate("Shadowed", [](engine::GameObject& root) {
    engine::GameObject* view = ui::CreateUiObject(root.GetWorld(), "List", &root);
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    auto* shadow = root.AddComponent<ScrollShadow>();
    shadow->_scrollRect = scroll;
    shadow->_shadowImage = ui::CreateUiObject(root.GetWorld(), "Shadow", &root)->AddComponent<ui::Image>();
    shadow->_shadowImage->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    shadow->_maxOpacity = 0.8f;
  });
  auto* shadow = world.Instantiate<ScrollShadow>("Shadowed");
  ASSERT_NE(shadow, nullptr);
  // The template gave the image alpha 1, so the shadow has already cleared it here, before the
  // scroll listener is set up.
  EXPECT_FLOAT_EQ(shadow->_shadowImage->Color().a, 0.0f);
  shadow->SetupScrollListener();
  for (auto [position, alpha] : {std::pair{1.0f, 0.0f}, {0.25f, 0.6f}, {0.0f, 0.8f}, {-0.5f, 0.8f}}) {
    // The event is raised by hand, so the list needs no content or real scrolling.
    shadow->_scrollRect->OnValueChanged.Raise({0.0f, position});
    EXPECT_FLOAT_EQ(shadow->_shadowImage->Color().a, alpha) << position;
  }
  // Fading replaces the alpha alone; the template's colour channels survive.
  EXPECT_FLOAT_EQ(shadow->_shadowImage->Color().b, 0.3f);
}

TEST(TooltipAttributeViewTest, SideAnchorsMirrorTheBodyAndPointerAndTopKeepsThem) {
  engine::World world;
  engine::GameObject* root = ui::CreateUiObject(world, "Tooltip");
  auto* tooltip = root->AddComponent<TooltipAttributeView>();
  tooltip->_tooltipBody = ui::RectTransform::Of(*ui::CreateUiObject(world, "Body", root));
  tooltip->_tooltipTriangle = ui::RectTransform::Of(*ui::CreateUiObject(world, "Pointer", root));
  // Distinct, non-zero positions make it visible whether Top leaves both parts where they were or
  // resets them.
  tooltip->_tooltipBody->SetAnchoredPosition({5.0f, 7.0f});
  tooltip->_tooltipTriangle->SetAnchoredPosition({1.0f, -9.0f});
  tooltip->Setup(std::nullopt, "SERVE", "Faster serves", TooltipAttributeView::Anchor::Top);
  EXPECT_EQ(tooltip->_tooltipBody->AnchoredPosition(), (engine::Vector2{5.0f, 7.0f}));
  EXPECT_EQ(tooltip->_tooltipTriangle->AnchoredPosition(), (engine::Vector2{1.0f, -9.0f}));
  // A side anchor sets both coordinates, so the earlier heights of 7 and -9 become 0 while body
  // and pointer move 180 in opposite directions.
  tooltip->Setup(std::nullopt, "SERVE", "Faster serves", TooltipAttributeView::Anchor::Left);
  EXPECT_EQ(tooltip->_tooltipBody->AnchoredPosition(), (engine::Vector2{180.0f, 0.0f}));
  EXPECT_EQ(tooltip->_tooltipTriangle->AnchoredPosition(), (engine::Vector2{-180.0f, 0.0f}));
  // Going straight from Left to Right gives plain mirrored values, so the shifts do not add up
  // over repeated setups.
  tooltip->Setup(std::nullopt, "SERVE", "Faster serves", TooltipAttributeView::Anchor::Right);
  EXPECT_EQ(tooltip->_tooltipBody->AnchoredPosition(), (engine::Vector2{-180.0f, 0.0f}));
  EXPECT_EQ(tooltip->_tooltipTriangle->AnchoredPosition(), (engine::Vector2{180.0f, 0.0f}));
}

}  // namespace
}  // namespace framework::widgets
