#pragma once

// OuterGlow draws a coloured glow around bright parts of a camera's picture
// over the same kind of image chain as BloomDual (bloom_dual.h): down the
// chain and back up to level 1, composited from level 1 over the source.
// A chain under two levels copies the source unchanged with a log.
// Frame-loop only.

#include "platform/engine/color.h"
#include "ui/framework/image_effects/image_effect_base.h"

namespace framework::image_effects {

class OuterGlow : public ImageEffectBase {
 public:
  // ---- Template fields ----
  int blurLevels = 4;
  // "_GlowIntensity" = 1 + 3 x intensity.
  float intensity = 0.5f;
  engine::Color glowColor = engine::Color::White();
  bool skipHalfResolution = true;
  // ---- Run-time ----
  engine::MaterialPtr material;

  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;

 protected:
  void Awake() override { FindShader("Hidden/OuterGlow"); }
};

}  // namespace framework::image_effects
