#pragma once

// BloomGaussian makes bright parts of a camera's picture glow: it extracts
// what should glow at a quarter of the source size, blurs it along x then y
// (blurPasses rounds) with Gaussian weights computed here, and composites it
// over the source (image_effect_base.h has what every image effect shares).
// The weights are recomputed only when blurSamples changes. Frame-loop only.

#include <vector>

#include "platform/engine/vector4.h"
#include "ui/framework/image_effects/bloom_dual.h"
#include "ui/framework/image_effects/blur_camera.h"

namespace framework::image_effects {

class BloomGaussian : public ImageEffectBase {
 public:
  // ---- Template fields ----
  PrefilterMode prefilterMode = PrefilterMode::kColor;
  float threshold = 1.0f;
  float softness = 0.2f;
  BlurPasses blurPasses = BlurPasses::kDouble;
  int blurSamples = 6;
  float bloomIntensity = 1.0f;
  // Show the bloom alone.
  bool debug = false;
  // ---- Run-time ----
  engine::MaterialPtr bloom;
  // The sample count `weights` was computed for.
  int gaussianSamples = 0;
  std::vector<engine::Vector4> weights;

  // numSamples entries of a kernel of 2 x numSamples - 1 taps over 0 to 2.25
  // standard deviations: entry 0 is (centre weight, 0, 0, 0), each further
  // entry two neighbouring taps merged into (weight, offset in texels, 0, 0),
  // so that the centre plus both sides sum to 1. One sample is (1, 0, 0, 0);
  // none or fewer, no entry.
  static std::vector<engine::Vector4> GaussianBlurWeights(int numSamples);

  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;

 protected:
  void Awake() override { FindShader("Hidden/BloomGaussian"); }
};

}  // namespace framework::image_effects
