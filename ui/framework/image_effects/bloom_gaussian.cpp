/*
 * Draws the glow by passing it between two quarter-size temporaries: the prefilter fills a, and
 * each blur round goes from a to b along x and back to a along y, so the result is in a after any
 * number of rounds, even none. The kernel comes from a function without state and is cached in
 * weights, which is uploaded at every render even when it was not recomputed.
 */
#include "ui/framework/image_effects/bloom_gaussian.h"

#include <cmath>

namespace framework::image_effects {

// Merging works because one linearly filtered fetch at the weighted mean offset returns both taps
// in the right proportion. For 2 samples the 3 taps lie at 0, 1.125 and 2.25 deviations and
// normalise to about 0.450, 0.239 and 0.036; the last two merge into weight 0.275 at offset (1 x
// 0.239 + 2 x 0.036) / 0.275, about 1.13.
std::vector<engine::Vector4> BloomGaussian::GaussianBlurWeights(int numSamples) {
  if (numSamples <= 0) return {};
  // The taps' spacing would be 0 / 0: one sample is the centre alone.
  if (numSamples == 1) return {engine::Vector4(1, 0, 0, 0)};
  const int taps = 2 * numSamples - 1;
  std::vector<float> w(static_cast<size_t>(taps));
  for (int i = 0; i < taps; ++i) {
    // The last tap, i = 2 x numSamples - 2, lands exactly on 2.25. The constant factor cancels in
    // the normalisation below.
    const double x = (i * 2.25) / (2 * numSamples - 2);
    w[static_cast<size_t>(i)] = static_cast<float>(std::exp(-0.5 * x * x) * 0.3989422804014327);
  }
  // The array holds one side of the kernel, so every tap but the centre counts twice.
  float total = w[0];
  for (int j = 1; j < taps; ++j) total += 2.0f * w[static_cast<size_t>(j)];
  const float scale = 1.0f / total;
  for (float& v : w) v *= scale;
  std::vector<engine::Vector4> out;
  out.reserve(static_cast<size_t>(numSamples));
  out.emplace_back(w[0], 0.0f, 0.0f, 0.0f);
  for (int k = 1; k < numSamples; ++k) {
    const float a = w[static_cast<size_t>(2 * k - 1)];
    const float b = w[static_cast<size_t>(2 * k)];
    const float sum = a + b;
    out.emplace_back(sum, (static_cast<float>(2 * k - 1) * a + static_cast<float>(2 * k) * b) / sum, 0.0f, 0.0f);
  }
  return out;
}

void BloomGaussian::OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) {
  // gaussianSamples is left alone here, so the comparison below still sees the count as changed
  // and replaces these ten-sample weights within the same render.
  if (!bloom && EnsureMaterial(bloom)) {
    weights = GaussianBlurWeights(10);
    bloom->SetVectorArray("_BlurWeights", weights);
  }
  if (!ReadyElseCopy(source && bloom, source, destination)) return;
  if (blurSamples != gaussianSamples) {
    gaussianSamples = blurSamples;
    weights = GaussianBlurWeights(blurSamples);
  }
  const engine::RenderTexturePtr a = TakeTemporary(source->Width() / 4, source->Height() / 4, source->Format());
  const engine::RenderTexturePtr b = TakeTemporary(source->Width() / 4, source->Height() / 4, source->Format());
  bloom->SetFloat("_BloomIntensity", bloomIntensity);
  bloom->SetFloat("_Threshold", threshold);
  bloom->SetFloat("_Softness", softness);
  bloom->SetInt("_BlurSamples", blurSamples);
  bloom->SetVectorArray("_BlurWeights", weights);
  DrawInto(source, a, bloom, prefilterMode == PrefilterMode::kColor ? 0 : 1);
  const int rounds = blurPasses == BlurPasses::kDouble ? 2 : blurPasses == BlurPasses::kSingle ? 1 : 0;
  for (int round = 0; round < rounds; ++round) {
    bloom->SetVector("_BlurDir", engine::Vector4(1, 0, 0, 0));
    DrawInto(a, b, bloom, 2);
    bloom->SetVector("_BlurDir", engine::Vector4(0, 1, 0, 0));
    DrawInto(b, a, bloom, 2);
  }
  if (debug) {
    Render().Blit(a, destination, bloom, 4);
  } else {
    bloom->SetTexture("_SourceTex", source->AsTexture());
    Render().Blit(a, destination, bloom, 3);
  }
  ReleaseTemporaries();
}

}  // namespace framework::image_effects
