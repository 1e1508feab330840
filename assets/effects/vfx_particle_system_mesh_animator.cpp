/*
 * Start caches the two components, and LateUpdate turns the first particle's age into a mesh
 * index, touching the renderer only when that index changes.
 */
#include "assets/effects/vfx_particle_system_mesh_animator.h"

#include <cmath>

#include "platform/engine/game_object.h"

namespace effects {

float VFXParticleSystemMeshAnimator::GetProgress() const {
  return _PS && _PS->Duration() > 0.0f ? _PS->Time() / _PS->Duration() : 0.0f;
}

float VFXParticleSystemMeshAnimator::GetParticleProgress(const ui::Particle& particle) {
  // 1.5 s left of 2 s gives 1 - 0.75 = 0.25.
  return 1.0f - particle.remainingLifetime / particle.startLifetime;
}

void VFXParticleSystemMeshAnimator::Start() {
  _PS = GetComponent<ui::ParticleSystem>();
  _PSRenderer = GetComponent<ui::ParticleSystemRenderer>();
  // _LastFrame starts as _Frame, so a first result equal to it sets no mesh.
  _LastFrame = _Frame;
  if (_PSRenderer) _PSRenderer->SetRenderMode(ui::ParticleSystemRenderMode::kMesh);
}

void VFXParticleSystemMeshAnimator::LateUpdate() {
  if (!_PS || !_PSRenderer || _MeshFrames.empty() || _PS->ParticleCount() == 0) return;
  if (_Particles.empty()) _Particles.resize(static_cast<size_t>(_PS->MaxParticles()));
  if (_PS->GetParticles(_Particles) == 0) return;
  const float value =
      _FrameCurve.Evaluate(GetParticleProgress(_Particles.front()), static_cast<float>(_PS->RandomSeed()));
  const int last = static_cast<int>(_MeshFrames.size()) - 1;
  // With 5 meshes `last` is 4: a value of 0.6 gives floor(2.4) = 2, and the last mesh needs a full
  // 1.
  const float scaled = std::floor(value * static_cast<float>(last));
  // Written so that a value that is not a number picks the first mesh too.
  const int frame = scaled >= static_cast<float>(last) ? last : scaled > 0.0f ? static_cast<int>(scaled) : 0;
  if (frame == _LastFrame) return;
  _PSRenderer->SetMesh(_MeshFrames[static_cast<size_t>(frame)]);
  _LastFrame = frame;
}

}  // namespace effects
