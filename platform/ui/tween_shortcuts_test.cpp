/*
 * Runs the shortcut tweens on real components in a world and compares the properties partway
 * through with hand-computed values. The fixture makes linear the world's default ease, so half
 * the time means half the way. Other cases check that a shortcut can be killed through its
 * component, ends with its object and takes the intended way round when rotating.
 */
#include "platform/ui/tween_shortcuts.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ui {
namespace {

class ShortcutTest : public ::testing::Test {
 protected:
  ShortcutTest() {
    // Set before any tween is made, since the shortcuts choose no easing of their own.
    TweenManager::Of(world_).SetDefaultEase(Ease::kLinear);
    object_ = CreateUiObject(world_, "badge");
  }

  engine::World world_;
  engine::GameObject* object_ = nullptr;
};

TEST_F(ShortcutTest, WidgetsFadeAndColour) {
  auto* image = object_->AddComponent<Image>();
  auto* label = CreateUiObject(world_, "label", object_)->AddComponent<Text>();
  auto* group = object_->AddComponent<CanvasGroup>();
  label->SetColor({1, 0, 0, 1});
  TweenAlpha(*image, 0.0f, 1.0f);
  TweenColor(*label, {0, 0, 1, 0.5f}, 1.0f);
  TweenAlpha(*group, 0.2f, 1.0f);
  // Half of the one second: image alpha goes from 1 to 0.5, the label mixes red and blue evenly
  // with alpha 0.75, and the group goes from 1 towards 0.2 and stands at 0.6.
  world_.RunFrame(0.5f);
  EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
  EXPECT_FLOAT_EQ(image->Color().r, 1.0f);
  EXPECT_EQ(label->Color(), (engine::Color{0.5f, 0, 0.5f, 0.75f}));
  EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);
}

TEST_F(ShortcutTest, RectanglesAndLayoutElementsMove) {
  auto* rect = RectTransform::Of(*object_);
  rect->SetAnchoredPosition({100, 0});
  auto* element = object_->AddComponent<LayoutElement>();
  element->SetPreferredWidth(10);
  element->SetPreferredHeight(20);
  TweenAnchoredPositionX(*rect, 0.0f, 1.0f);
  TweenPreferredSize(*element, {30, 40}, 1.0f);
  // A quarter of the way: 100 falls to 75, width goes from 10 towards 30 and reaches 15, height
  // from 20 towards 40 and reaches 25.
  world_.RunFrame(0.25f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 75.0f);
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 15.0f);
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 25.0f);
}

TEST_F(ShortcutTest, ShortcutsTargetTheirComponentAndDieWithIt) {
  auto* image = object_->AddComponent<Image>();
  TweenAlpha(*image, 0.0f, 1.0f);
  EXPECT_TRUE(TweenManager::Of(world_).IsTweening(image));
  // Kill returns how many tweens it stopped. It also clears the way for the count of 0 at the end.
  EXPECT_EQ(TweenManager::Of(world_).Kill(image), 1);

  TweenScale(object_->GetTransform(), 2.0f, 1.0f);
  world_.Destroy(object_);
  world_.RunFrame(0.1f);  // destroyed at this frame's end
  world_.RunFrame(0.1f);  // the tween notices and dies without writing
  EXPECT_EQ(TweenManager::Of(world_).ActiveCount(), 0);
}

TEST_F(ShortcutTest, RotationsTakeTheShortWayOrTurnBeyond360) {
  engine::Transform& t = object_->GetTransform();
  t.SetLocalEulerAngles({0, 0, 350});
  TweenLocalRotation(t, {0, 0, 10}, 1.0f);  // through 0, not back through 180
  world_.RunFrame(0.5f);
  // The end becomes 350 + 20 = 370, so halfway is 360, which reads as 0.
  EXPECT_NEAR(t.LocalEulerAngles().z, 0.0f, 1e-3f);

  engine::GameObject* ball = world_.CreateGameObject("ball");
  // Relative and incremental, each loop adds another -360 to where the last one ended. After 0.75
  // s the angle is -180 and after 2.25 s it is -540; both read as 180.
  TweenLocalRotation(ball->GetTransform(), {0, 0, -360}, 1.5f, RotateMode::kBeyond360)
      .SetRelative()
      .SetLoops(-1, LoopType::kIncremental);
  world_.RunFrame(0.75f);
  EXPECT_NEAR(ball->GetTransform().LocalEulerAngles().z, 180.0f, 1e-2f);
  world_.RunFrame(1.5f);
  EXPECT_NEAR(ball->GetTransform().LocalEulerAngles().z, 180.0f, 1e-2f);
}

TEST_F(ShortcutTest, PunchScaleReturnsToTheStartScale) {
  engine::Transform& t = object_->GetTransform();
  t.SetLocalScale({-1, 1, 1});
  // The punch has the sign of the mirrored scale, so the first swing goes below -1. The second
  // frame passes the 0.7 s end, where the start scale must be back exactly.
  PunchScale(t, {-1, 1, 1}, 0.7f, 2, 1.0f);
  world_.RunFrame(0.1f);
  EXPECT_LT(t.LocalScale().x, -1.0f);
  world_.RunFrame(0.7f);
  EXPECT_EQ(t.LocalScale(), (engine::Vector3{-1, 1, 1}));
}

TEST_F(ShortcutTest, MaterialFloats) {
  MaterialPtr shadow = Material::Create("shadow");
  shadow->SetFloat("_ShadowIntensity", 1.0f);
  TweenMaterialFloat(world_, shadow, "_ShadowIntensity", 0.0f, 0.6f);
  world_.RunFrame(0.3f);
  EXPECT_FLOAT_EQ(shadow->GetFloat("_ShadowIntensity"), 0.5f);
  // The tween is found by the raw material pointer, halfway through and still active.
  EXPECT_EQ(TweenManager::Of(world_).Kill(shadow.get()), 1);
}

}  // namespace
}  // namespace ui
