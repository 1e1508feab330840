/*
 * Generate stores the box in the block; LateUpdate adds the current matrix and draws on the
 * object's own layer.
 */
#include "assets/effects/volume_particles.h"

#include "platform/engine/game_object.h"

namespace effects {

void VolumeParticles::Generate() {
  PrepareGeneration();
  // Half extents: a size of 2 runs from -1 to 1.
  block->SetVector("_BoxMin", engine::Vector4(volumeBox * -0.5f, 0.0f));
  block->SetVector("_BoxMax", engine::Vector4(volumeBox * 0.5f, 0.0f));
  ParticleGeometry::SetOnBlock(geometryType, *block);
}

void VolumeParticles::LateUpdate() {
  if (!block || !material) return;
  block->SetMatrix("_WorldMatrix", WorldMatrix());
  Draw(GetBounds(), VerticesFor(count), GetGameObject().Layer());
}

}  // namespace effects
