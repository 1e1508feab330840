// SimpleTween under the frame loop: curves written each frame, the last
// frame at t = 1 before an auto-destroyed object goes, Reset showing a
// fraction at once, and a target that is gone being skipped.

#include "match/front_end/presentation/simple_tween.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace front_end {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SimpleTweenTest : public ::testing::Test {
 protected:
  SimpleTweenTest() {
    target = ui::CreateUiObject(world, "Target");
    image = target->AddComponent<ui::Image>();
    tween = world.CreateGameObject("Tween")->AddComponent<SimpleTween>();
    tween->duration = 0.5f;
    // The curves run over the fraction 0 to 1, not over seconds: scale x goes from 1 to 3 and
    // alpha from 0 to 1, so fraction 0.5 gives 1 + 0.5 x 2 = 2 and 0.5.
    tween->curves.push_back(
        {target, SimpleTween::Curve::Type::LocalScaleX, engine::AnimationCurve::Linear(0, 1, 1, 3), {}});
    tween->curves.push_back(
        {target, SimpleTween::Curve::Type::ImageColorA, engine::AnimationCurve::Linear(0, 0, 1, 1), {}});
  }

  engine::World world;
  engine::GameObject* target = nullptr;
  ui::Image* image = nullptr;
  SimpleTween* tween = nullptr;
};

TEST_F(SimpleTweenTest, AnAutoDestroyedTweenWritesTheEndValuesInItsLastFrameThenGoes) {
  tween->autoPlay = true;
  tween->autoDestroy = true;
  engine::Weak<engine::GameObject> self = &tween->GetGameObject();
  // The 0.5 s last 30 frames of 1/60 s, but only a time past the duration ends the tween, so a
  // 31st may be needed. The weak handle empties on destruction and stops the loop; the raw tween
  // pointer must not be used after that.
  for (int i = 0; i < 31 && self; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(self) << "destroyed at the end of the frame it ended in";
  EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 3.0f);
  EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().y, 1.0f) << "other axes kept";
  EXPECT_FLOAT_EQ(image->Color().a, 1.0f);
}

TEST_F(SimpleTweenTest, ResetShowsTheFractionAtOnceAndLeavesTheTweenStopped) {
  tween->Play();
  tween->Reset(0.5f);
  EXPECT_FALSE(tween->playing);
  EXPECT_FLOAT_EQ(tween->time, 0.25f);
  EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(image->Color().a, 0.5f);
  world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(tween->time, 0.25f);
}

TEST_F(SimpleTweenTest, ASetterTakesTheValueAndAGoneTargetIsSkipped) {
  // The curve yields 1 to 3, so -1 can only mean that the setter was not called.
  float seen = -1.0f;
  tween->curves[0].updateValue = [&](float v) { seen = v; };
  world.DestroyImmediate(target);
  tween->Reset(1.0f);
  EXPECT_EQ(seen, -1.0f) << "the setter's target is gone too";
  // The tween's own object serves as a live target; with a setter present, the target only has to
  // exist and its scale is not written.
  tween->curves[0].target = &tween->GetGameObject();
  tween->Reset(1.0f);
  EXPECT_FLOAT_EQ(seen, 3.0f);
}

}  // namespace
}  // namespace front_end
