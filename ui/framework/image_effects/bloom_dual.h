#pragma once

// BloomDual makes bright parts of a camera's picture glow: it extracts what
// should glow into a chain of ever smaller images, blurs it down the chain
// and back up, and composites the glow over the source (image_effect_base.h
// has what every image effect shares). Level 0 is the source size shifted
// right by 1 bit, or 2 when skipHalfResolution; the chain has blurLevels
// levels, one more without the skip. A chain under one level copies the
// source unchanged with a log. Frame-loop only.

#include <cstdint>

#include "ui/framework/image_effects/image_effect_base.h"

namespace framework::image_effects {

// Which signal the prefilter extracts: shader pass 0 or 1.
enum class PrefilterMode : int32_t { kColor = 0, kAlpha = 1 };

class BloomDual : public ImageEffectBase {
 public:
  // ---- Template fields ----
  PrefilterMode prefilterMode = PrefilterMode::kColor;
  float threshold = 1.0f;
  float softness = 0.2f;
  int blurLevels = 6;
  bool skipHalfResolution = true;
  float bloomIntensity = 1.0f;
  // Show the bloom alone.
  bool debug = false;
  // ---- Run-time ----
  engine::MaterialPtr bloom;

  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;

 protected:
  void Awake() override { FindShader("Hidden/BloomDual"); }
};

}  // namespace framework::image_effects
