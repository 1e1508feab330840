/*
 * Drives the button through whole slides by running frames, and checks where it starts, where it
 * rests and when clicks count. The fixture supplies a bottom-edge button with both backgrounds, an
 * icon and a text, hidden at first. The tests then cover both edges and both backgrounds. The last
 * test exercises the flippable by itself on a single vertex.
 */
#include "ui/framework/widgets/generic_scroller_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/widgets/ui_flippable.h"

namespace framework::widgets {
namespace {

using Direction = GenericScrollerButton::Direction;

class GenericScrollerButtonTest : public ::testing::Test {
 protected:
  // The button, its fixed background and its dynamic one are 30, 60 and 80 high, so a height read
  // from the wrong rectangle shows up at once.
  GenericScrollerButtonTest() {
    engine::GameObject* list = ui::CreateUiObject(world, "List");
    ui::RectTransform::Of(*list)->SetSizeDelta({600, 1000});
    engine::GameObject* object = ui::CreateUiObject(world, "Button", list);
    rect = ui::RectTransform::Of(*object);
    // Anchors and pivot are set for the bottom edge by hand, since a new button already counts as
    // Bottom and would not apply them.
    rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({200, 30});
    button = object->AddComponent<GenericScrollerButton>();
    button->_fixedSizedBg = ui::CreateUiObject(world, "Fixed", object)->AddComponent<ui::Image>();
    ui::RectTransform::Of(button->_fixedSizedBg->GetGameObject())->SetSizeDelta({180, 60});
    engine::GameObject* dynamic = ui::CreateUiObject(world, "Dynamic", object);
    ui::RectTransform::Of(*dynamic)->SetSizeDelta({150, 80});
    button->_dynamicSizedBg = dynamic->AddComponent<ui::Image>();
    button->_dynamicFlippable = dynamic->AddComponent<UIFlippable>();
    button->_layoutElement = dynamic->AddComponent<ui::LayoutElement>();
    button->_icon = ui::CreateUiObject(world, "Icon", object)->AddComponent<ui::Image>();
    // A y scale other than 1 shows that flipping the icon changes the sign and keeps the size.
    button->_icon->GetGameObject().GetTransform().SetLocalScale({1, 2, 1});
    button->_text = ui::CreateUiObject(world, "Text", object)->AddComponent<ui::Text>();
    // The slide-out time is left out, so both slides take 0.5 s.
    button->SetBgWidth(180).SetOffset(20).SetSlideAnimationTime(0.5f);
    button->Hide(false);
  }
  // Runs frames of 0.02 s. The small tolerance keeps rounding in the running sum from adding a
  // frame: 0.52 gives 26 frames, one more than a 0.5 s slide lasts.
  void Seconds(float s) {
    for (float t = 0; t < s - 1e-4f; t += 0.02f) world.RunFrame(0.02f);
  }
  float Y() const { return rect->AnchoredPosition().y; }

  engine::World world;
  ui::RectTransform* rect = nullptr;
  GenericScrollerButton* button = nullptr;
};

TEST_F(GenericScrollerButtonTest, SlidesInFromBeyondItsEdgeAndOnlyThenTakesClicks) {
  int clicks = 0;
  // Adding 1 and 10 tells the listeners apart, so a total of 11 means that each ran once.
  button->SetClickCallback([&] { ++clicks; }).SetClickCallback([&] { clicks += 10; });
  EXPECT_EQ(button->Height(), 60.0f) << "the fixed background's";
  button->Show();
  EXPECT_FALSE(button->IsHidden());
  EXPECT_FLOAT_EQ(Y(), -60.0f);
  // The button is active but still sliding in, so this press must not reach the listeners.
  button->OnClick();
  EXPECT_EQ(clicks, 0);
  Seconds(0.52f);
  // From -60 the slide covers height plus offset, 60 + 20, and rests at 20.
  EXPECT_FLOAT_EQ(Y(), 20.0f);
  button->OnClick();
  EXPECT_EQ(clicks, 11) << "callbacks accumulate";

  // Out by height plus offset from wherever the slide-in stands; clicks off at once.
  button->Hide(false);
  button->Show();
  // 0.2 s of a 0.5 s slide leaves the button between its start and its rest.
  Seconds(0.2f);
  const float midway = Y();
  ASSERT_GT(midway, -60.0f);
  ASSERT_LT(midway, 20.0f);
  EXPECT_TRUE(button->IsInteractable()) << "a hide without animation left it set";
  button->Hide(true);
  EXPECT_FALSE(button->IsInteractable());
  Seconds(0.52f);
  // The slide-out measures its 80 from the interrupted position, not from the resting place.
  EXPECT_NEAR(Y(), midway - 80.0f, 1e-3f);
  EXPECT_TRUE(button->IsHidden());
}

TEST_F(GenericScrollerButtonTest, TheTopEdgeMirrorsAnchorsAndFlipsTheIcon) {
  button->SetIcon(true, std::nullopt);
  EXPECT_EQ(button->_icon->GetGameObject().GetTransform().LocalScale().y, 2.0f);
  button->SetDirection(Direction::Bottom);
  EXPECT_EQ(rect->Pivot().y, 0.0f) << "the same direction again does nothing";
  button->SetDirection(Direction::Top);
  EXPECT_EQ(rect->AnchorMin().y, 1.0f);
  EXPECT_EQ(rect->AnchorMax().y, 1.0f);
  EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.5f, 1.0f}));
  // Changing edge also reapplies the offset with the other sign, here 20 above the top edge.
  EXPECT_FLOAT_EQ(Y(), 20.0f);
  EXPECT_EQ(button->_fixedSizedBg->GetGameObject().GetTransform().LocalScale().y, -1.0f);
  EXPECT_TRUE(button->_dynamicFlippable->Vertical());
  EXPECT_EQ(button->_icon->GetGameObject().GetTransform().LocalScale().y, -2.0f);

  button->SetBgDynamicSize(120.0f).SetText("To the top");
  EXPECT_EQ(button->_layoutElement->MinWidth(), 120.0f);
  EXPECT_FALSE(button->_fixedSizedBg->GetGameObject().ActiveSelf());
  EXPECT_EQ(button->Height(), 80.0f) << "the dynamic background's";
  EXPECT_EQ(button->_text->GetText(), "To the top");
  button->Show();
  // The start now follows the dynamic background's height, 80, and lies above the edge.
  EXPECT_FLOAT_EQ(Y(), 80.0f);
  Seconds(0.52f);
  // 80 - (80 + 20) = -20, which is the offset inside the top edge.
  EXPECT_FLOAT_EQ(Y(), -20.0f);
}

// With its pivot at the corner, the 100 by 40 rectangle has its centre at (50, 20). A vertical
// flip takes y from 5 to 2 * 20 - 5 = 35, a horizontal one x from 10 to 90. The same mesh is
// passed on, so y is still 35 at the end.
TEST(UIFlippableTest, MirrorsVerticesAboutTheRectanglesCentre) {
  engine::World world;
  engine::GameObject* object = ui::CreateUiObject(world, "Image");
  auto* rect = ui::RectTransform::Of(*object);
  rect->SetSizeDelta({100, 40});
  rect->SetPivot({0, 0});
  auto* flippable = object->AddComponent<UIFlippable>();
  ui::VertexHelper mesh;
  mesh.AddVert({{10, 5, 0}, {}, {}});
  flippable->ModifyMesh(mesh);
  EXPECT_EQ(mesh.GetVertex(0).position, (engine::Vector3{10, 5, 0}));
  flippable->SetVertical(true);
  flippable->ModifyMesh(mesh);
  EXPECT_EQ(mesh.GetVertex(0).position, (engine::Vector3{10, 35, 0}));
  flippable->SetVertical(false);
  flippable->SetHorizontal(true);
  flippable->ModifyMesh(mesh);
  EXPECT_EQ(mesh.GetVertex(0).position, (engine::Vector3{90, 35, 0}));
}

}  // namespace
}  // namespace framework::widgets
