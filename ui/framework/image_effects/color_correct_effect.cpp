/*
 * Folds the colour settings into one matrix, publishes it with the tint as global shader values,
 * and copies the camera's image through the effect's material. The copy sets no values itself, so
 * it draws with whatever the globals hold.
 */
#include "ui/framework/image_effects/color_correct_effect.h"

#include "platform/engine/quaternion.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/world.h"

namespace framework::image_effects {

namespace {
// The length of mid-grey (0.5, 0.5, 0.5) along the grey axis, as the shader contract writes it.
constexpr float kMidGrey = 0.8660254f;
}  // namespace

engine::Matrix4x4 ColorCorrectEffect::ColorCorrectMatrix() const {
  using engine::Matrix4x4;
  using engine::Quaternion;
  using engine::Vector3;
  // Turns the grey axis onto z, so a scale or shift along z changes grey alone and a turn about z
  // changes only the hue. Mid-grey lands on z = 0.866, which the first shift moves to 0; contrast
  // therefore leaves it in place.
  const Quaternion toGreyFrame = Quaternion::FromToRotation(Vector3(1, 1, 1).Normalized(), Vector3(0, 0, 1));
  const Quaternion hue = Quaternion::Euler(0, 0, colorHue);
  // The right-most factor acts first.
  return Matrix4x4::Rotate(Quaternion::Inverse(toGreyFrame)) * Matrix4x4::Scale({1, 1, colorExposure}) *
         Matrix4x4::Rotate(hue) * Matrix4x4::Translate({0, 0, colorBrighness + kMidGrey}) *
         Matrix4x4::Scale({colorSaturation, colorSaturation, colorContrast}) * Matrix4x4::Translate({0, 0, -kMidGrey}) *
         Matrix4x4::Rotate(toGreyFrame);
}

void ColorCorrectEffect::UpdateColorCorrectionUniforms() {
  engine::ShaderGlobals& globals = engine::ShaderGlobals::Of(GetWorld());
  globals.SetMatrix("_ColorCorrectMatrix", ColorCorrectMatrix());
  // The tint's own alpha is not published; the fourth component carries colorTintFactor instead.
  globals.SetVector("_ColorTint", engine::Vector4(colorTint.r, colorTint.g, colorTint.b, colorTintFactor));
}

void ColorCorrectEffect::OnRenderImage(const engine::RenderTexturePtr& source,
                                       const engine::RenderTexturePtr& destination) {
  if (!ReadyElseCopy(EnsureMaterial(colorCorrect), source, destination)) return;
  Render().Blit(source, destination, colorCorrect);
}

}  // namespace framework::image_effects
