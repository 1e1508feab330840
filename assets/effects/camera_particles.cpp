#include "assets/effects/camera_particles.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace effects {

namespace {
// Why 1000: the field surrounds the camera wherever the shader puts it.
constexpr float kFieldSize = 1000.0f;
}  // namespace

void CameraParticles::Generate() {
  PrepareGeneration();
  ParticleGeometry::SetOnBlock(geometryType, *block);
}

void CameraParticles::LateUpdate() {
  if (!block || !material) return;
  const engine::Bounds box(GetTransform().Position(), {kFieldSize, kFieldSize, kFieldSize});
  Draw(box, VerticesFor(count), GetGameObject().Layer());
}

}  // namespace effects
