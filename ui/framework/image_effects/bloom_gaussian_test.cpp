/*
 * Tests the kernel as a plain function first, against worked numbers and against its sum, and then
 * the component through the draws of rendered frames. The component tests follow the cached
 * weights through their life: ten samples when the material is made, blurSamples at the first real
 * render, and a new set when that count changes.
 */
#include "ui/framework/image_effects/bloom_gaussian.h"

#include <gtest/gtest.h>

#include "ui/framework/image_effects/image_effect_test_support.h"

namespace framework::image_effects {
namespace {

using engine::Vector4;

// The 2-sample row shows the invariant by hand: 0.45018458 + 2 x 0.27490768 is 1 within rounding.
TEST(GaussianBlurWeights, MatchesTheMergedNormalisedKernel) {
  // Worked out apart from the code, in the same single-precision steps.
  // clang-format off
  const struct { int samples; std::vector<Vector4> expected; } cases[] = {
    {2, {{0.45018458f, 0, 0, 0}, {0.27490768f, 1.1302854f, 0, 0}}},
    {6, {{0.09139887f, 0, 0, 0}, {0.17171219f, 1.4810246f, 0, 0}, {0.13373944f, 3.4558187f, 0, 0},
         {0.08528587f, 5.4308372f, 0, 0}, {0.04452885f, 7.4062023f, 0, 0}, {0.01903420f, 9.3820305f, 0, 0}}},
    // One sample would divide zero by zero: it is the centre alone.
    {1, {{1, 0, 0, 0}}},
    {0, {}},
    {-3, {}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.samples);
    const std::vector<Vector4> weights = BloomGaussian::GaussianBlurWeights(c.samples);
    ASSERT_EQ(weights.size(), c.expected.size());
    for (size_t i = 0; i < weights.size(); ++i) {
      EXPECT_NEAR(weights[i].x, c.expected[i].x, 1e-6f) << i;
      // Offsets grow to more than 9 texels, where single precision is coarser than for weights
      // below 1, hence the wider tolerance.
      EXPECT_NEAR(weights[i].y, c.expected[i].y, 1e-5f) << i;
      EXPECT_EQ(weights[i].z, 0.0f);
      EXPECT_EQ(weights[i].w, 0.0f);
    }
  }
  // Checks the sum for counts without a table row too, up to 31 samples or 61 taps. Entries after
  // the first stand for both sides of the centre and so count twice.
  for (int n : {2, 6, 10, 31}) {
    const std::vector<Vector4> weights = BloomGaussian::GaussianBlurWeights(n);
    double total = weights[0].x;
    for (size_t i = 1; i < weights.size(); ++i) total += 2.0 * weights[i].x;
    EXPECT_NEAR(total, 1.0, 1e-5) << n;
  }
}

using BloomGaussianTest = ImageEffectTest;

// Passes 0 and 1 prefilter, 2 blurs, 3 composites and 4 shows the bloom alone. A round is two
// draws, so two rounds make 6 draws with the prefilter and the final one, and no round leaves 2.
TEST_F(BloomGaussianTest, BlursTheQuarterSizePrefilterInRoundsOfTwoDirections) {
  // clang-format off
  const struct { BlurPasses passes; PrefilterMode prefilter; bool debug; Story story; } cases[] = {
    {BlurPasses::kDouble, PrefilterMode::kColor, false,
     {"S > t1 p0", "t1 > t2 p2", "t2 > t1 p2", "t1 > t2 p2", "t2 > t1 p2", "t1 > screen p3"}},
    {BlurPasses::kSingle, PrefilterMode::kAlpha, true, {"S > t1 p1", "t1 > t2 p2", "t2 > t1 p2", "t1 > screen p4"}},
    // No blur: the prefiltered image is composited as it is.
    {BlurPasses::kNone, PrefilterMode::kColor, false, {"S > t1 p0", "t1 > screen p3"}},
  };
  // clang-format on
  BloomGaussian* bloom = object->AddComponent<BloomGaussian>();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.passes));
    bloom->blurPasses = c.passes;
    bloom->prefilterMode = c.prefilter;
    bloom->debug = c.debug;
    const auto draws = Frame();
    EXPECT_EQ(Tell(draws), c.story);
    // B is taken whether or not a blur draws into it.
    const engine::RenderTexturePtr a = Texture("t1");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Width(), 480);
    EXPECT_EQ(a->Height(), 270);
    ExpectTemporariesDiscardedAndReturned(draws);
    // Leaves out the prefilter and the final draw. Blur draws at odd positions go along x and at
    // even ones along y; without a blur the loop body does not run. The direction is read from
    // each draw's recorded values, since one material serves them all and changes in between.
    for (size_t i = 1; i + 1 < draws.size(); ++i) {
      EXPECT_EQ(draws[i].values.GetVector("_BlurDir"), i % 2 == 1 ? Vector4(1, 0, 0, 0) : Vector4(0, 1, 0, 0));
    }
    // The debug pass shows the bloom alone, so the source is bound just for the composite.
    if (!c.debug) {
      EXPECT_EQ(draws.back().values.GetTexture("_SourceTex")->name, SceneName());
    }
  }
}

// The first frame passes through both sets: ten-sample weights with the new material, then those
// for 4 samples before anything is drawn.
TEST_F(BloomGaussianTest, ComputesTenWeightsAtTheFirstMaterialAndThenOnlyWhenTheSampleCountChanges) {
  BloomGaussian* bloom = object->AddComponent<BloomGaussian>();
  bloom->blurSamples = 4;
  bloom->threshold = 0.9f;
  world.RunFrame(kFrame);
  ASSERT_NE(bloom->bloom, nullptr);
  EXPECT_EQ(bloom->bloom->GetHideFlags(), engine::HideFlags::kHideAndDontSave);
  EXPECT_EQ(bloom->gaussianSamples, 4);
  EXPECT_EQ(bloom->weights, BloomGaussian::GaussianBlurWeights(4));
  auto draws = Frame();
  EXPECT_EQ(draws.front().values.GetVectorArray("_BlurWeights"), BloomGaussian::GaussianBlurWeights(4));
  EXPECT_EQ(draws.front().values.GetInt("_BlurSamples"), 4);
  EXPECT_EQ(draws.front().values.GetFloat("_Threshold"), 0.9f);

  // Weights changed by hand stay until the count changes.
  bloom->weights = {Vector4(1, 0, 0, 0)};
  // The count is still 4, so nothing is recomputed, yet the one-entry array reaches the shader
  // because the upload happens at every render.
  draws = Frame();
  EXPECT_EQ(draws.front().values.GetVectorArray("_BlurWeights").size(), 1u);
  bloom->blurSamples = 7;
  draws = Frame();
  EXPECT_EQ(draws.front().values.GetVectorArray("_BlurWeights"), BloomGaussian::GaussianBlurWeights(7));
}

// Calling the method directly with a null source stops it between making the material and
// computing the real weights, a state that a rendered frame would pass straight through.
TEST_F(BloomGaussianTest, TheFirstMaterialStartsWithTheTenSampleWeights) {
  BloomGaussian* bloom = object->AddComponent<BloomGaussian>();
  // No render source: the material is made, the weights of the real render are not.
  bloom->OnRenderImage(nullptr, nullptr);
  ASSERT_NE(bloom->bloom, nullptr);
  EXPECT_EQ(bloom->bloom->GetVectorArray("_BlurWeights"), BloomGaussian::GaussianBlurWeights(10));
  // Still 0, so the next render with a source computes the weights for blurSamples.
  EXPECT_EQ(bloom->gaussianSamples, 0);
}

}  // namespace
}  // namespace framework::image_effects
