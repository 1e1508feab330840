#pragma once

// ColorCorrectEffect changes the colours of a camera's picture: brightness,
// contrast, saturation, exposure and hue folded into one 4 x 4 colour matrix
// (colours are columns (r, g, b, 1)), published with a tint as the global
// shader values "_ColorCorrectMatrix" and "_ColorTint" each time the
// component becomes enabled, and applied by its shader while copying the
// image (image_effect_base.h has what every image effect shares). Changed
// fields take effect at the next enable; the globals stay in force while it
// is disabled. Frame-loop only.

#include "platform/engine/color.h"
#include "platform/engine/matrix4x4.h"
#include "ui/framework/image_effects/image_effect_base.h"

namespace framework::image_effects {

class ColorCorrectEffect : public ImageEffectBase {
 public:
  // ---- Template fields ----
  engine::Color colorTint = engine::Color::White();
  float colorTintFactor = 0.0f;
  // Shift along the grey axis, in units of its length.
  float colorBrighness = 0.0f;
  // Scale of the grey component about mid-grey.
  float colorContrast = 1.0f;
  // Scale of the colour components around the grey axis.
  float colorSaturation = 1.0f;
  // Scale of the grey component from black.
  float colorExposure = 1.0f;
  // Turn about the grey axis, in degrees.
  float colorHue = 0.0f;
  // ---- Run-time ----
  engine::MaterialPtr colorCorrect;

  // The matrix of the fields above.
  engine::Matrix4x4 ColorCorrectMatrix() const;
  // Publishes the matrix and the tint as globals.
  void UpdateColorCorrectionUniforms();

  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;

 protected:
  void Awake() override { FindShader("Hidden/ColorCorrect"); }
  void OnEnable() override { UpdateColorCorrectionUniforms(); }
};

}  // namespace framework::image_effects
