#pragma once

// TiltShiftBlur blurs a camera's picture outside a band across the screen at
// an adjustable angle (a miniature look): it copies the picture at a reduced
// size, blurs it along x then y in `passes` rounds, and composites it with
// the source by the band (image_effect_base.h has what every image effect
// shares). A divisor under 1 works at full size; the working size is at
// least one pixel a side. Frame-loop only.

#include <cstdint>

#include "ui/framework/image_effects/image_effect_base.h"

namespace framework::image_effects {

class TiltShiftBlur : public ImageEffectBase {
 public:
  // Divisor of the working size.
  enum class Resolutions : int32_t { kFull = 1, kHalf = 2, kQuarter = 4, kEighth = 8 };
  enum class Passes : int32_t { kNone = 0, kSingle = 1, kDouble = 2 };

  // ---- Template fields ----
  Resolutions resolution = Resolutions::kQuarter;
  Passes passes = Passes::kSingle;
  // Blur step in texels of the working image.
  float intensity = 1.0f;
  // Direction of the band, in degrees.
  float angle = 0.0f;
  float offset = 0.0f;
  // Where the transition begins, and its length.
  float start = 0.1f;
  float range = 0.8f;
  // Switches the shader keyword "_SMOOTHSTEP_ON".
  bool smoothstep = false;
  // Show the mask (pass 0) instead of the effect.
  bool debug = false;
  // ---- Run-time ----
  engine::MaterialPtr material;

  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;

 protected:
  void Awake() override { FindShader("Hidden/TiltShiftBlur"); }
};

}  // namespace framework::image_effects
