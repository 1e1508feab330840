#pragma once

// ColorGradeEffect copies a camera's picture through a colour look-up
// texture ("_LutTex") blended in by "_Intensity", both set on its own
// material at every render (image_effect_base.h has what every image effect
// shares). Frame-loop only.

#include <optional>

#include "platform/engine/texture.h"
#include "ui/framework/image_effects/image_effect_base.h"

namespace framework::image_effects {

class ColorGradeEffect : public ImageEffectBase {
 public:
  // ---- Template fields ----
  // None: an empty texture value.
  std::optional<engine::Texture> LUT;
  float intensity = 0.0f;
  // ---- Run-time ----
  engine::MaterialPtr material;

  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;

 protected:
  void Awake() override { FindShader("Hidden/ColorGrade"); }
};

}  // namespace framework::image_effects
