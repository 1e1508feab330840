/*
 * Applies fog, planar shadow and probe settings held in component fields to the world's render
 * state. Fog is switched by enabling and disabling, while its colour, mode and distances wait for
 * the scene-loaded event.
 */
#include "match/front_end/art/fog_settings.h"

#include "match/front_end/presentation/game_events.h"
#include "platform/engine/game_object.h"
#include "platform/engine/reflection_probe.h"
#include "platform/engine/shader_values.h"

namespace front_end {

void FogSettings::OnEnable() {
  engine::RenderSettings::Of(GetWorld()).SetFog(true);
  // The callback holds a bare `this`, so the subscription must not outlive the component's enabled
  // time; OnDisable resets it.
  loaded_ =
      GameEvents::current(GetWorld()).onLegacyGameplayObjectsSceneLoaded.Subscribe([this] { UpdateFogSettings(); });
}

void FogSettings::OnDisable() {
  engine::RenderSettings::Of(GetWorld()).SetFog(false);
  loaded_.Reset();
}

void FogSettings::UpdateFogSettings() {
  engine::RenderSettings& settings = engine::RenderSettings::Of(GetWorld());
  // Set again here so that a direct call also works while fog is off.
  settings.SetFog(true);
  settings.SetFogColor(color);
  settings.SetFogMode(mode);
  settings.SetFogDensity(density);
  settings.SetFogStartDistance(startDistance);
  settings.SetFogEndDistance(endDistance);
}

void PlanarShadowConfig::UpdatePlanarShadowUniforms() {
  engine::ShaderGlobals::Of(GetWorld()).SetColor("_PlanarShadowColor", planarShadowColor);
}

void ReflectionProbeBoxProjection::Awake() { reflectionProbe = GetComponent<engine::ReflectionProbe>(); }

}  // namespace front_end
