#pragma once

// HitDistortion bends a camera's picture around a point of the world for
// `duration` seconds of game time after TriggerDistortion, its on-screen
// size and strength following two curves over that time, and then switches
// itself off at the first render past the end (at once for no duration).
// Its shader is always the one named "Hidden/HitDistortion"
// (image_effect_base.h has what every image effect shares). Frame-loop only.

#include <optional>

#include "platform/engine/animation_curve.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector.h"
#include "ui/framework/image_effects/image_effect_base.h"

namespace framework::image_effects {

class HitDistortion : public ImageEffectBase {
 public:
  // ---- Template fields ----
  float duration = 1.0f;
  // World-space diameter.
  float size = 1.0f;
  // Factors over the normalised time 0..1.
  engine::AnimationCurve sizeAnim;
  float intensity = 0.5f;
  engine::AnimationCurve intensityAnim;
  // The normal map, "_NormalTex"; none: an empty texture value.
  std::optional<engine::Texture> distortionTex;
  // ---- Run-time ----
  engine::Vector3 position;
  // Game time of the trigger.
  float startTime = 0.0f;
  // Screen height / screen width, taken when the component is created.
  float aspect = 1.0f;
  engine::MaterialPtr material;

  // Restarts the distortion at `point` and enables the component.
  void TriggerDistortion(engine::Vector3 point);

  void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination) override;

 protected:
  void Awake() override;
};

}  // namespace framework::image_effects
