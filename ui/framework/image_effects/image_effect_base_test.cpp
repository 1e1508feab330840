/*
 * Runs five effects in turn on the same source and checks the rules they share for intermediate
 * images: format, no depth buffer, discarding before the draw, and return to the pool.
 */
#include "ui/framework/image_effects/image_effect_base.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/framework/image_effects/bloom_dual.h"
#include "ui/framework/image_effects/bloom_gaussian.h"
#include "ui/framework/image_effects/dof.h"
#include "ui/framework/image_effects/image_effect_test_support.h"
#include "ui/framework/image_effects/outer_glow.h"
#include "ui/framework/image_effects/tilt_shift_blur.h"

namespace framework::image_effects {
namespace {

using Format = engine::RenderTextureFormat;
using ImageEffectBaseTest = ImageEffectTest;

TEST_F(ImageEffectBaseTest, IntermediatesTakeTheSourceFormatWithoutDepthAndGoBackToThePool) {
  const std::function<ImageEffectBase*()> effects[] = {
      [&] { return object->AddComponent<BloomDual>(); },
      [&] { return object->AddComponent<OuterGlow>(); },
      [&] { return object->AddComponent<BloomGaussian>(); },
      [&] { return object->AddComponent<TiltShiftBlur>(); },
      [&] {
        DOF* dof = object->AddComponent<DOF>();
        // Star takes the most temporaries of the blur modes tested for this effect.
        dof->blurMode = DOF::BlurMode::kStar;
        return dof;
      },
  };
  // A half-float format with a depth buffer differs from what the temporaries would have by
  // default, so a format not taken from the source shows up.
  const engine::RenderTexturePtr source =
      engine::RenderTexture::Make("hdr", {1920, 1080, 24, engine::FilterMode::kBilinear, Format::kARGBHalf});
  for (size_t i = 0; i < std::size(effects); ++i) {
    SCOPED_TRACE(i);
    ImageEffectBase* effect = effects[i]();
    engine::Rendering::Of(world).ClearDraws();
    // The effect is called directly, with a null destination standing for the screen, recorded as
    // texture 0.
    effect->OnRenderImage(source, nullptr);
    const auto draws = Draws();
    // Guarantees at least one intermediate draw to check once the last is left out.
    ASSERT_GE(draws.size(), 2u);
    // The last draw fills the destination rather than a temporary, so it is checked separately.
    for (const engine::RecordedDraw& d : draws.first(draws.size() - 1)) {
      const engine::RenderTexturePtr into = Pool().Find(d.destination.textureId);
      ASSERT_NE(into, nullptr);
      EXPECT_EQ(into->DepthBits(), 0);
      // Only the circle of confusion has a format of its own.
      if (into->Format() != Format::kR8) {
        EXPECT_EQ(into->Format(), Format::kARGBHalf);
      }
      EXPECT_TRUE(d.discarded);
    }
    EXPECT_EQ(draws.back().destination.textureId, 0u);
    EXPECT_EQ(Pool().InUseCount(), 0);
    effect->SetEnabled(false);
  }
}

}  // namespace
}  // namespace framework::image_effects
