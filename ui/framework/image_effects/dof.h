#pragma once

// DOF blurs what lies outside a focus band in depth, at a quarter of the
// source size: it reduces the picture and computes a circle of confusion
// (single-channel, linear) from the camera's depth texture, blurs the
// reduced picture in one of four shapes, and composites source and blurs by
// the circle of confusion (image_effect_base.h has what every image effect
// shares). Where the device draws into two targets at once the prefilter and
// the paired blurs do so; otherwise each target is drawn alone. Both forms
// leave the same images in A and C. Frame-loop only.

#include <cstdint>

#include "platform/engine/vector4.h"
#include "ui/framework/image_effects/image_effect_base.h"

namespace framework::image_effects {

class DOF : public ImageEffectBase {
 public:
  enum class BlurMode : int32_t { kBox = 0, kHexagon = 1, kOctagon = 2, kStar = 3 };

  // ---- Template fields ----
  float focusDistance = 10.0f;
  float focusSize = 3.0f;
  float focusFade = 3.0f;
  BlurMode blurMode = BlurMode::kBox;
  float blurRange = 0.5f;
  int blurSamples = 5;
  // Show the debug view (pass 6).
  bool debug = false;
  // ---- Run-time ----
  engine::MaterialPtr dof;

  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;

 protected:
  void Awake() override { FindShader("Hidden/DOF"); }
  // The shader reads the camera's depth texture.
  void Start() override;

 private:
  // Draws `source` with pass 8 into `first` (along "_BlurDir") and `second`
  // ("_BlurTexture" along "_BlurDir2") at once.
  void BlurTwo(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& first,
               const engine::RenderTexturePtr& second, engine::Vector4 dir, engine::Vector4 dir2,
               const engine::RenderTexturePtr& blurTexture);
  // Draws into two bound targets with A's depth buffer, restoring the target bound before.
  void DrawTwo(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& first,
               const engine::RenderTexturePtr& second, int pass);
  // Pass 2 along `dir`.
  void Blur(const engine::RenderTexturePtr& from, const engine::RenderTexturePtr& into, engine::Vector4 dir);

  // A during a render.
  engine::RenderTexturePtr firstTaken_;
};

}  // namespace framework::image_effects
