/*
 * Checks the two colour effects by their numbers and by what reaches the shader. The colour matrix
 * is applied to sample colours directly, without rendering. The frame tests then show the
 * difference in timing: ColorCorrectEffect publishes globals when it is enabled, while
 * ColorGradeEffect writes its material at each render.
 */
#include "ui/framework/image_effects/color_correct_effect.h"

#include <gtest/gtest.h>

#include "platform/engine/shader_values.h"
#include "ui/framework/image_effects/color_grade_effect.h"
#include "ui/framework/image_effects/image_effect_test_support.h"

namespace framework::image_effects {
namespace {

using engine::Vector3;

using ColorCorrectEffectTest = ImageEffectTest;

// Brightness 0.5 moves half a unit along the grey axis, which is 0.5 / sqrt(3) = 0.2887 per
// channel. Contrast 2 takes 0.75 to 0.5 + 2 * 0.25 = 1.
TEST_F(ColorCorrectEffectTest, TheMatrixMapsColoursAsTheFactorsSay) {
  // Worked out by hand from what each factor does to grey and colour.
  // clang-format off
  const struct { const char* what; float brightness, contrast, saturation, exposure, hue; Vector3 in, out; } cases[] = {
    {"defaults", 0, 1, 1, 1, 0, {0.2f, 0.5f, 0.9f}, {0.2f, 0.5f, 0.9f}},
    {"saturation 0: the mean", 0, 1, 0, 1, 0, {1, 0, 0}, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
    {"hue 120, red", 0, 1, 1, 1, 120, {1, 0, 0}, {0, 1, 0}},
    {"hue 120, green", 0, 1, 1, 1, 120, {0, 1, 0}, {0, 0, 1}},
    {"brightness 0.5", 0.5f, 1, 1, 1, 0, {0, 0, 0}, {0.28867513f, 0.28867513f, 0.28867513f}},
    {"contrast 2", 0, 2, 1, 1, 0, {0.75f, 0.75f, 0.75f}, {1, 1, 1}},
    {"exposure 2", 0, 1, 1, 2, 0, {0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f}},
    // Contrast about mid-grey leaves it; exposure then doubles it.
    {"contrast 3, exposure 2", 0, 3, 1, 2, 0, {0.5f, 0.5f, 0.5f}, {1, 1, 1}},
  };
  // clang-format on
  ColorCorrectEffect* effect = object->AddComponent<ColorCorrectEffect>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    effect->colorBrighness = c.brightness;
    effect->colorContrast = c.contrast;
    effect->colorSaturation = c.saturation;
    effect->colorExposure = c.exposure;
    effect->colorHue = c.hue;
    const engine::Matrix4x4 m = effect->ColorCorrectMatrix();
    const Vector3 out = m.MultiplyPoint3x4(c.in);
    EXPECT_NEAR(out.x, c.out.x, 1e-5f);
    EXPECT_NEAR(out.y, c.out.y, 1e-5f);
    EXPECT_NEAR(out.z, c.out.z, 1e-5f);
    // MultiplyPoint3x4 gives three components only, so the corner that keeps a colour's fourth
    // component at 1 is checked apart.
    EXPECT_NEAR(m(3, 3), 1.0f, 1e-6f);
  }
  effect->colorBrighness = 0;
  effect->colorContrast = effect->colorSaturation = effect->colorExposure = 1;
  effect->colorHue = 0;
  // With neutral settings the two rotations cancel, and so do the two mid-grey shifts, which
  // leaves the identity up to rounding.
  const engine::Matrix4x4 identity = effect->ColorCorrectMatrix();
  for (int r = 0; r < 4; ++r) {
    for (int col = 0; col < 4; ++col) EXPECT_NEAR(identity(r, col), r == col ? 1.0f : 0.0f, 1e-6f);
  }
}

TEST_F(ColorCorrectEffectTest, PublishesItsGlobalsOnlyWhenEnabled) {
  ColorCorrectEffect* effect = object->AddComponent<ColorCorrectEffect>();
  engine::ShaderGlobals& globals = engine::ShaderGlobals::Of(world);
  // Adding the component already enables it, so the default white tint with factor 0 is published
  // before any field is changed.
  EXPECT_EQ(globals.GetVector("_ColorTint"), engine::Vector4(1, 1, 1, 0));
  effect->colorTint = {0.5f, 0.25f, 1, 1};
  effect->colorTintFactor = 0.3f;
  effect->colorSaturation = 0;
  const auto draws = Frame();
  // Not refreshed by a render.
  EXPECT_EQ(globals.GetVector("_ColorTint"), engine::Vector4(1, 1, 1, 0));
  ASSERT_EQ(Tell(draws), (Story{"S > screen p-1"}));
  EXPECT_EQ(draws[0].material, effect->colorCorrect);
  EXPECT_EQ(effect->colorCorrect->GetHideFlags(), engine::HideFlags::kHideAndDontSave);

  effect->SetEnabled(false);
  EXPECT_EQ(FrameStory(), Story{});
  // Switching off and on is what publishes the changed fields; the frame rendered after the change
  // did not.
  effect->SetEnabled(true);
  EXPECT_EQ(globals.GetVector("_ColorTint"), engine::Vector4(0.5f, 0.25f, 1, 0.3f));
  EXPECT_EQ(globals.GetMatrix("_ColorCorrectMatrix"), effect->ColorCorrectMatrix());
  // Every draw sees the globals.
  EXPECT_EQ(Frame()[0].values.GetVector("_ColorTint"), engine::Vector4(0.5f, 0.25f, 1, 0.3f));
}

using ColorGradeEffectTest = ImageEffectTest;

// Both values are changed between two frames without disabling the effect, and the second draw
// must already show them.
TEST_F(ColorGradeEffectTest, SetsTheLookUpTextureAndIntensityAtEveryRender) {
  ColorGradeEffect* grade = object->AddComponent<ColorGradeEffect>();
  grade->LUT = engine::Texture{"Lut", 256, 16};
  grade->intensity = 0.6f;
  auto draws = Frame();
  ASSERT_EQ(Tell(draws), (Story{"S > screen p-1"}));
  EXPECT_EQ(draws[0].values.GetTexture("_LutTex")->name, "Lut");
  EXPECT_EQ(draws[0].values.GetFloat("_Intensity"), 0.6f);
  EXPECT_EQ(grade->material->GetHideFlags(), engine::HideFlags::kHideAndDontSave);
  // Removing the texture must replace "Lut" on the material by an empty one, not leave the old one
  // in use.
  grade->LUT.reset();
  grade->intensity = 0.1f;
  draws = Frame();
  EXPECT_EQ(draws[0].values.GetTexture("_LutTex")->name, "");
  EXPECT_EQ(draws[0].values.GetFloat("_Intensity"), 0.1f);
}

}  // namespace
}  // namespace framework::image_effects
