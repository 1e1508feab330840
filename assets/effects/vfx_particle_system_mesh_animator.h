#pragma once
// VFXParticleSystemMeshAnimator is a flipbook of meshes for a mesh-particle
// system: at start it finds the system and its renderer on its object and
// switches the renderer to meshes; after every frame with live particles it
// reads the first particle's age a (1 - remaining / start lifetime),
// evaluates `_FrameCurve` at a with the system's random seed as the blend
// factor and shows mesh floor(value x (meshes - 1)) of `_MeshFrames`, the
// first or last one for a value outside [0, 1]. Every particle shows that
// mesh. Frame-loop only.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/mesh.h"
#include "platform/engine/min_max_curve.h"
#include "platform/ui/animation_player.h"

namespace effects {

class VFXParticleSystemMeshAnimator : public engine::Component {
 public:
  engine::MinMaxCurve _FrameCurve;
  std::vector<engine::MeshPtr> _MeshFrames;
  int _Frame = 0;

  // The system's time over its duration (0 without a system or duration).
  float GetProgress() const;
  static float GetParticleProgress(const ui::Particle& particle);
  int LastFrame() const { return _LastFrame; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  ui::ParticleSystem* _PS = nullptr;
  ui::ParticleSystemRenderer* _PSRenderer = nullptr;
  int _LastFrame = 0;
  // Sized once, on the first frame with live particles.
  std::vector<ui::Particle> _Particles;
};

}  // namespace effects
