/*
 * Writes fog, light direction and quality state into the world's shader globals, where the latest
 * call wins, and swaps a pair of character lights. The direction and the quality keywords are set
 * by separate calls, so either can change without the other.
 */
#include "match/front_end/art/color_corrector.h"

#include "platform/engine/light.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/shader_values.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector4.h"

namespace front_end {

void ColorCorrector::UpdateLightSettings() {
  engine::ShaderGlobals::Of(GetWorld()).SetFloat("_HeightFogFactor", heightFogFactor);
  // This overwrites a flipped direction, so a flipped arena needs
  // SetupAdjustedLightDirection(true) after each call of this method.
  SetupAdjustedLightDirection(false);
}

void ColorCorrector::SetupAdjustedLightDirection(bool flippedArena) {
  if (directionalLight == nullptr) return;
  const engine::Transform& light = directionalLight->GetTransform();
  const engine::Quaternion r = engine::Quaternion::Euler(rotationUpDown, rotationLeftRight, 0.0f);
  const engine::Quaternion lightRotation = light.Rotation();
  // The reversed forward is taken into the light's own frame so that the two angles turn it there,
  // then brought back to world space. With both angles 0 the result is the plain reversed forward:
  // a light shining along (0, -1, 0) gives (0, 1, 0).
  const engine::Vector3 d = engine::Quaternion::Inverse(lightRotation) * (light.Forward() * -1.0f);
  const engine::Vector3 w = lightRotation * (r * d);
  engine::ShaderGlobals::Of(GetWorld())
      .SetVector("_AdjustedLighDir", engine::Vector4{w.x, w.y, flippedArena ? -w.z : w.z, 0.0f});
}

void ColorCorrector::SetQualityHigh() {
  engine::ShaderGlobals& globals = engine::ShaderGlobals::Of(GetWorld());
  globals.EnableKeyword("QUALITY_HIGH");
  globals.DisableKeyword("QUALITY_MEDIUM");
}

void ColorCorrector::SetQualityMedium() {
  engine::ShaderGlobals& globals = engine::ShaderGlobals::Of(GetWorld());
  globals.EnableKeyword("QUALITY_MEDIUM");
  globals.DisableKeyword("QUALITY_HIGH");
}

// Low has no keyword of its own: it is the state with both others off.
void ColorCorrector::SetQualityLow() {
  engine::ShaderGlobals& globals = engine::ShaderGlobals::Of(GetWorld());
  globals.DisableKeyword("QUALITY_HIGH");
  globals.DisableKeyword("QUALITY_MEDIUM");
}

void CharacterLightToggle::ToggleToGameplayLight() {
  if (characterGameplayLight != nullptr) characterGameplayLight->SetEnabled(true);
  if (characterMenuLight != nullptr) characterMenuLight->SetEnabled(false);
}

void CharacterLightToggle::ToggleToMenuLight() {
  if (characterMenuLight != nullptr) characterMenuLight->SetEnabled(true);
  if (characterGameplayLight != nullptr) characterGameplayLight->SetEnabled(false);
}

}  // namespace front_end
