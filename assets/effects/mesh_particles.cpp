/*
 * Samples the mesh surface into a point buffer when generating, and afterwards only draws from
 * that buffer each frame.
 */
#include "assets/effects/mesh_particles.h"

#include <vector>

#include "assets/effects/mesh_sampler.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/random.h"

namespace effects {

void MeshParticles::GeneratePoints() {
  PrepareGeneration();
  const engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  const engine::Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
  // Checked before the sampler is built; leaving here uploads no points, so LateUpdate has no
  // buffer to draw from.
  if (!mesh || mesh->vertices.empty() || mesh->triangles.empty() || mesh->normals.empty()) return;
  const MeshSampler sampler(*mesh);
  bounds = mesh->GetBounds();
  engine::Random& random = engine::Random::Of(GetWorld());
  std::vector<Point> points(static_cast<size_t>(count));
  for (Point& p : points) sampler.samplePoint(random, p.pos, p.normal);
  UploadBuffer(points, "_Points");
  ParticleGeometry::SetOnBlock(geometryType, *block);
}

void MeshParticles::LateUpdate() {
  if (!computebuffer() || !material || !block) return;
  // The points are in the mesh's local space, so refreshing the matrix each frame lets the object
  // move without new sampling.
  block->SetMatrix("_WorldMatrix", WorldMatrix());
  Draw(GetBounds(), VerticesFor(count), GetGameObject().Layer());
}

}  // namespace effects
