/*
 * Runs the effect in whole frames on a 1920 x 1080 camera and checks what the renderer recorded:
 * the order of draws, their passes and targets, and the material values captured with them. One
 * test walks a table of sizes, pass counts and the mask mode; the other checks the values that
 * describe the band.
 */
#include "ui/framework/image_effects/tilt_shift_blur.h"

#include <gtest/gtest.h>

#include "ui/framework/image_effects/image_effect_test_support.h"

namespace framework::image_effects {
namespace {

using engine::Vector4;
using Passes = TiltShiftBlur::Passes;
using Resolutions = TiltShiftBlur::Resolutions;

using TiltShiftBlurTest = ImageEffectTest;

// One component serves every row, so a row also shows that the settings of the row before do not
// linger in its draws.
TEST_F(TiltShiftBlurTest, BlursAReducedCopyInRoundsOrDrawsOnlyTheMask) {
  // clang-format off
  const struct { Resolutions resolution; Passes passes; bool debug; Story story; std::string size; } cases[] = {
    {Resolutions::kQuarter, Passes::kSingle, false, {"S > t1", "t1 > t2 p1", "t2 > t1 p1", "t1 > screen p2"}, "480x270"},
    {Resolutions::kHalf, Passes::kDouble, false,
     {"S > t1", "t1 > t2 p1", "t2 > t1 p1", "t1 > t2 p1", "t2 > t1 p1", "t1 > screen p2"}, "960x540"},
    // No blur: an unblurred reduced copy is composited.
    {Resolutions::kEighth, Passes::kNone, false, {"S > t1", "t1 > screen p2"}, "240x135"},
    {Resolutions::kFull, Passes::kDouble, true, {"S > screen p0"}, ""},
    // A divisor of 0 from a template works at full size.
    {static_cast<Resolutions>(0), Passes::kNone, false, {"S > t1", "t1 > screen p2"}, "1920x1080"},
  };
  // clang-format on
  TiltShiftBlur* tilt = object->AddComponent<TiltShiftBlur>();
  // A value other than 1 shows that intensity scales the offsets: 3/480 in x and 3/270 in y at
  // quarter size.
  tilt->intensity = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.resolution));
    tilt->resolution = c.resolution;
    tilt->passes = c.passes;
    tilt->debug = c.debug;
    const auto draws = Frame();
    // Tell has to run before Sizes and Texture, which look up the labels it assigns.
    EXPECT_EQ(Tell(draws), c.story);
    // The mask row draws straight to the screen, so Sizes is empty there and front() would have
    // nothing to return.
    if (!c.size.empty()) {
      EXPECT_EQ(Sizes().front(), c.size);
    }
    ExpectTemporariesDiscardedAndReturned(draws);
    if (c.passes != Passes::kNone && !c.debug) {
      const float w = static_cast<float>(Texture("t1")->Width());
      const float h = static_cast<float>(Texture("t1")->Height());
      // draws[0] is the plain copy, so the first round's x and y blurs are at 1 and 2.
      EXPECT_EQ(draws[1].values.GetVector("_BlurOffsets"), Vector4(3 / w, 0, 0, 0));
      EXPECT_EQ(draws[2].values.GetVector("_BlurOffsets"), Vector4(0, 3 / h, 0, 0));
    }
    if (c.passes == Passes::kDouble && !c.debug) {
      const float w = static_cast<float>(Texture("t1")->Width());
      // The second round's x blur, with twice the step: 6/960 at half size.
      EXPECT_EQ(draws[3].values.GetVector("_BlurOffsets"), Vector4(2 * 3 / w, 0, 0, 0));
    }
    if (!c.debug) {
      EXPECT_EQ(draws.back().values.GetTexture("_SourceTex")->name, SceneName());
    }
  }
  EXPECT_EQ(tilt->material->GetHideFlags(), engine::HideFlags::kHideAndDontSave);
}

TEST_F(TiltShiftBlurTest, SetsTheBandFromAngleRangesAndSmoothstep) {
  TiltShiftBlur* tilt = object->AddComponent<TiltShiftBlur>();
  tilt->angle = 90;
  tilt->offset = 0.2f;
  tilt->start = 0.25f;
  tilt->range = 0.5f;
  tilt->smoothstep = true;
  auto draws = Frame();
  const Vector4 direction = draws.back().values.GetVector("_Direction");
  // The cosine of a float near 90 degrees is tiny but not exactly zero, hence the tolerance.
  EXPECT_NEAR(direction.x, 0.0f, 1e-6f);
  EXPECT_EQ(direction.y, 1.0f);
  EXPECT_EQ(draws.back().values.GetFloat("_Offset"), 0.2f);
  // 0.25 + 0.5 and 1 / 0.5 are exact in binary, so plain equality holds.
  EXPECT_EQ(draws.back().values.GetVector("_Ranges"), Vector4(0.25f, 0.75f, 2.0f, 0));
  EXPECT_TRUE(draws.back().values.IsKeywordEnabled("_SMOOTHSTEP_ON"));
  // Switched off on the same component, so the keyword must be actively cleared after the frame
  // that enabled it.
  tilt->smoothstep = false;
  tilt->angle = 30;
  draws = Frame();
  EXPECT_FALSE(draws.back().values.IsKeywordEnabled("_SMOOTHSTEP_ON"));
  const float a = 30 * 3.1415927f / 180;
  EXPECT_EQ(draws.back().values.GetVector("_Direction"), Vector4(std::cos(a), std::sin(a), 0, 0));
}

}  // namespace
}  // namespace framework::image_effects
