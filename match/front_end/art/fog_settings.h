#pragma once

// FogSettings owns the render fog while enabled: enabling switches fog on
// and applies these settings each time the match's objects scene has loaded;
// disabling switches fog off and stops listening. PlanarShadowConfig sets
// the global planar shadow colour at start. ReflectionProbeBoxProjection
// keeps a box size for the probe on its object; nothing sets the global
// value while the app runs. Frame-loop only.

#include "core/event.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/vector.h"

namespace engine {
class ReflectionProbe;
}

namespace front_end {

class FogSettings final : public engine::Component {
 public:
  void UpdateFogSettings();

  engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
  engine::FogMode mode = engine::FogMode::kExponentialSquared;
  float density = 0.01f;
  float startDistance = 0.0f;
  float endDistance = 300.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  core::Subscription loaded_;
};

class PlanarShadowConfig final : public engine::Component {
 public:
  void UpdatePlanarShadowUniforms();

  engine::Color planarShadowColor{0.25f, 0.3f, 0.62f, 0.75f};

 protected:
  void Start() override { UpdatePlanarShadowUniforms(); }
};

class ReflectionProbeBoxProjection final : public engine::Component {
 public:
  engine::Vector3 boxSize{0.0f, 0.0f, 0.0f};
  engine::ReflectionProbe* reflectionProbe = nullptr;

 protected:
  void Awake() override;
};

}  // namespace front_end
