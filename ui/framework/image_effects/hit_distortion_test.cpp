/*
 * Triggers the distortion under an orthographic camera and steps game time in quarters of its
 * duration, comparing the shader values with ones worked out by hand. Further tests cover a zero
 * duration and a point behind a perspective camera.
 */
#include "ui/framework/image_effects/hit_distortion.h"

#include <gtest/gtest.h>

#include "ui/framework/image_effects/image_effect_test_support.h"

namespace framework::image_effects {
namespace {

using engine::Vector4;

class HitDistortionTest : public ImageEffectTest {
 protected:
  HitDistortionTest() {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    hit = object->AddComponent<HitDistortion>();
    // Left enabled, it would count as triggered at game time 0, the default start time.
    hit->SetEnabled(false);
    hit->size = 2;
    hit->sizeAnim = engine::AnimationCurve::Linear(0, 2, 1, 2);
    hit->intensityAnim = engine::AnimationCurve::Linear(0, 1, 1, 0);
    hit->distortionTex = engine::Texture{"Ripple", 64, 64};
  }
  HitDistortion* hit = nullptr;
};

TEST_F(HitDistortionTest, BendsAroundTheTriggerPointForItsDurationThenSwitchesOff) {
  EXPECT_EQ(hit->shader, engine::ShaderLibrary::Of(world).Find("Hidden/HitDistortion"));
  EXPECT_FLOAT_EQ(hit->aspect, 1080.0f / 1920.0f);
  // Time passes before the trigger, so the start time is not simply zero.
  world.RunFrame(0.5f);
  hit->TriggerDistortion({0, 0, 10});
  EXPECT_TRUE(hit->Enabled());
  EXPECT_EQ(hit->startTime, world.GetTime().GameTime());
  // The view is 2 x 5 x 16 / 9 wide: a radius of 1 is 9 / 160 of the screen.
  const float d = 9.0f / 160.0f;
  for (float u : {0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(u);
    world.RunFrame(0.25f);
    const auto draws = Draws();
    ASSERT_EQ(Tell(draws), Story{"S > screen p-1"});
    const engine::ShaderValues& values = draws.back().values;
    EXPECT_EQ(values.GetVector("_ScreenPos"), Vector4(0.5f, 0.5f, 10, 0));
    // The size curve is constant at 2, so the value stays 0.226 at each step, while the intensity
    // falls from 0.375 to 0.125.
    EXPECT_NEAR(values.GetFloat("_Size"), 0.001f + 2 * (d + d), 1e-6f);
    EXPECT_NEAR(values.GetFloat("_Intensity"), (1 - u) * 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(values.GetFloat("_Aspect"), 0.5625f);
    EXPECT_EQ(values.GetTexture("_NormalTex")->name, "Ripple");
  }
  // The fourth quarter brings the elapsed time to exactly the duration, which already counts as
  // past the end.
  world.RunFrame(0.25f);
  EXPECT_EQ(Tell(Draws()), Story{"S > screen"});
  EXPECT_FALSE(hit->Enabled());
  EXPECT_EQ(hit->material->GetHideFlags(), engine::HideFlags::kHideAndDontSave);
}

TEST_F(HitDistortionTest, ANoDurationOnlyCopiesAndSwitchesOffAtTheFirstRender) {
  hit->duration = 0;
  hit->TriggerDistortion({0, 0, 10});
  world.RunFrame(kFrame);
  EXPECT_EQ(Tell(Draws()), Story{"S > screen"});
  EXPECT_FALSE(hit->Enabled());
}

TEST_F(HitDistortionTest, APointBehindTheCameraKeepsItsNegativeDepth) {
  camera->SetOrthographic(false);
  hit->TriggerDistortion({0, 0, -5});
  world.RunFrame(kFrame);
  // The depth goes to the shader with its sign, neither clamped nor made positive.
  EXPECT_EQ(Draws().back().values.GetVector("_ScreenPos").z, -5.0f);
}

}  // namespace
}  // namespace framework::image_effects
