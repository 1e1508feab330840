/*
 * Generation and drawing are separate: GeneratePoints samples the tree into a buffer and fills the
 * property block, and LateUpdate then only renews the matrix and draws as many of those points as
 * DrawnCount allows. A tree changed afterwards gets new points only when GeneratePoints runs
 * again.
 */
#include "assets/effects/tree_particles.h"

#include <cmath>
#include <vector>

#include "assets/effects/branch_sampler.h"
#include "assets/effects/tree_branches.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"

namespace effects {

namespace {
// One-hot choice of a density channel: Layer3 gives (0, 0, 1, 0).
engine::Vector4 LayerVector(TreeParticles::ParticleLayer layer) {
  switch (layer) {
    case TreeParticles::ParticleLayer::Layer1:
      return {1, 0, 0, 0};
    case TreeParticles::ParticleLayer::Layer2:
      return {0, 1, 0, 0};
    case TreeParticles::ParticleLayer::Layer3:
      return {0, 0, 1, 0};
    case TreeParticles::ParticleLayer::Layer4:
      return {0, 0, 0, 1};
  }
  return {};
}
}  // namespace

void TreeParticles::GeneratePoints() {
  PrepareGeneration();
  const TreeBranches* tree = GetComponent<TreeBranches>();
  if (!tree || tree->branches.empty()) return;
  const BranchSampler sampler(tree->branches, tree->densities, LayerVector(particleLayer), tree->baseRadius);
  if (!sampler.HasData()) return;
  engine::Random& random = engine::Random::Of(GetWorld());
  std::vector<Point> points(static_cast<size_t>(count));
  for (Point& p : points) sampler.samplePoint(random, p.pos, p.normal);
  UploadBuffer(points, "_Points");
  block->SetVector("_BoxMin", engine::Vector4(tree->bounds.Min(), 0.0f));
  block->SetVector("_BoxMax", engine::Vector4(tree->bounds.Max(), 0.0f));
  ParticleGeometry::SetOnBlock(geometryType, *block);
}

engine::Bounds TreeParticles::GetBounds() const {
  const TreeBranches* tree = GetComponent<TreeBranches>();
  return WorldBounds(tree ? tree->bounds : engine::Bounds());
}

int TreeParticles::DrawnCount() const {
  const TreeBranches* tree = GetComponent<TreeBranches>();
  if (!tree || !tree->lodEnabled) return count;
  // Factor 0 gives the minimum share, factor 1 the full count: a minimum of 0.25 at factor 0.5
  // gives 0.25 + 0.75 x 0.5 = 0.625, so 625 of 1000.
  const float share = tree->lodMinParticles + (1.0f - tree->lodMinParticles) * tree->lodFactor;
  return static_cast<int>(std::floor(share * static_cast<float>(count)));
}

void TreeParticles::LateUpdate() {
  // GeneratePoints can return before its upload, so the buffer is checked on every call.
  if (!computebuffer() || !material || !block) return;
  block->SetMatrix("_WorldMatrix", WorldMatrix());
  Draw(GetBounds(), VerticesFor(DrawnCount()), 0);
}

}  // namespace effects
