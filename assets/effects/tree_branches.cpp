/*
 * Builds a branch list recursively from per-level settings and draws it as tubes. Start and
 * OnValidate lead to Generate, which fills the branches, their densities and the bounds and
 * uploads the list; LateUpdate then only sets properties and issues the draw. The recursion hands
 * each child a matrix whose column 3 is the parent's tip and column 1 the parent's direction.
 */
#include "assets/effects/tree_branches.h"

#include <cmath>

#include "assets/effects/tree_particles.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"

namespace effects {

using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

namespace {
// Why 65535: seeds drawn at start are 0 ... 65,534.
constexpr int kSeedLimit = 65535;
// Why 0.1: a margin around the branches' axes for the tubes' radius.
constexpr float kBoundsMargin = 0.1f;
constexpr int kMinSegments = 3;
}  // namespace

void TreeBranches::Start() {
  // The seed has to be drawn before OnValidate, because Generate seeds the generator with it.
  if (randomizeOnStart) randomSeed = engine::Random::Of(GetWorld()).Range(0, kSeedLimit);
  mainCamera = engine::Camera::Main(GetWorld());
  OnValidate();
}

void TreeBranches::OnValidate() {
  // Released first, so that a tree without branches or a device without buffers leaves no old
  // buffer for LateUpdate to draw. The particles come last because they depend on the new
  // branches.
  ReleaseBuffer();
  if (BuffersAvailable()) Generate();
  for (TreeParticles* particles : GetGameObject().GetComponents<TreeParticles>()) particles->OnValidate();
}

void TreeBranches::Generate() {
  engine::Random& random = engine::Random::Of(GetWorld());
  const engine::SeededRandom saved = random.State();
  random.InitState(randomSeed);
  EnsureBlock();
  branches.clear();
  densities.clear();
  RecurseBranches(0, Matrix4x4::Identity(), 0.0f);
  // The box starts at the origin with no size, so the origin stays inside it whatever the branches
  // do.
  bounds = engine::Bounds();
  for (const Branch& b : branches) {
    bounds.Encapsulate(b.pos);
    bounds.Encapsulate(b.pos + b.dir);
  }
  // Expand spreads the margin over both sides: a branch from y 0 to 4 gives -0.05 to 4.05.
  bounds.Expand(kBoundsMargin);
  if (!branches.empty()) UploadBuffer(branches, "_Branches");
  random.SetState(saved);
}

void TreeBranches::RecurseBranches(size_t level, const Matrix4x4& m, float parentLen) {
  if (level >= data.size()) return;
  // The caller has just pushed the parent, so it is the last entry; at level 0 the list is empty
  // and this gives -1. It must be read before the loop adds siblings.
  const int parentIndex = static_cast<int>(branches.size()) - 1;
  const TreeData& d = data[level];
  for (int i = 0; i < d.branchCount; ++i) {
    Matrix4x4 child;
    // A parent length of 0 puts the first child exactly on the parent's tip, whatever the spread.
    Branch branch = SpawnBranch(level, m, i == 0 ? 0.0f : parentLen, child);
    branch.parent = parentIndex;
    branches.push_back(branch);
    densities.emplace_back(d.layer1, d.layer2, d.layer3, d.layer4);
    RecurseBranches(level + 1, child, branch.dir.Magnitude());
  }
}

float TreeBranches::ApplyRandomVariation(float value, float intensity) {
  return engine::Random::Of(GetWorld()).Range(engine::mathf::Clamp01(1.0f - intensity) * value, value);
}

// Draws length, tilt, twist and offset in that order, even when a range is empty; changing the
// order or skipping a draw would change the tree of every seed.
TreeBranches::Branch TreeBranches::SpawnBranch(size_t level, const Matrix4x4& m, float parentLen, Matrix4x4& child) {
  const TreeData& d = data[level];
  const float len = ApplyRandomVariation(d.length, d.randomLength);
  const float tilt = ApplyRandomVariation(d.angle, d.randomAngle);
  const Matrix4x4 a = Matrix4x4::Rotate(engine::Quaternion::AngleAxis(tilt, m.GetColumn(0).XYZ()));
  const float twist = engine::Random::Of(GetWorld()).Range(0.0f, 360.0f);
  const Matrix4x4 b = Matrix4x4::Rotate(engine::Quaternion::AngleAxis(twist, m.GetColumn(1).XYZ()));
  const float off = ApplyRandomVariation(parentLen, d.spread);
  // Steps back from the tip: with parentLen 4 and spread 0.25, off lies between 3 and 4, so the
  // start is at most 1 below the tip.
  const Vector3 start = m.GetColumn(3).XYZ() - m.GetColumn(1).XYZ() * (parentLen - off);
  Matrix4x4 frame = m;
  frame.SetColumn(3, {0.0f, 0.0f, 0.0f, 1.0f});
  // Applied from right to left: the tilt, the parent's orientation, then the twist about the
  // parent's direction.
  child = b * frame * a;
  const Vector3 dir = child.GetColumn(1).XYZ() * len;
  child.SetColumn(3, Vector4(start + dir, 1.0f));
  Branch branch;
  branch.pos = start;
  branch.dir = dir;
  branch.radius = baseRadius * d.thickness;
  return branch;
}

float TreeBranches::CalculateLodFactor() const {
  const engine::Camera* camera = mainCamera.Get();
  if (!lodEnabled || !camera) return 1.0f;
  const float dist = Vector3::Distance(camera->GetTransform().Position(), GetTransform().Position());
  // Full detail up to lodMinDist and 0 from lodMaxDist on: with 10 and 50, a distance of 30 gives
  // 0.5.
  return 1.0f - engine::mathf::Clamp01((dist - lodMinDist) / (lodMaxDist - lodMinDist));
}

int TreeBranches::Segments() const {
  return static_cast<int>(std::floor(lodFactor * static_cast<float>(baseSegments - kMinSegments))) + kMinSegments;
}

void TreeBranches::LateUpdate() {
  if (!computebuffer() || !material || !block) return;
  // Stored before Segments is called, which reads the field.
  lodFactor = CalculateLodFactor();
  block->SetMatrix("_WorldMatrix", WorldMatrix());
  const int segments = Segments();
  block->SetInt("_BaseSegments", segments);
  block->SetFloat("_BaseRadius", baseRadius);
  // Each tube side is two triangles, hence 6 vertices: 7 branches with 4 sides take 168.
  Draw(GetBounds(), static_cast<int>(branches.size()) * segments * 6, GetGameObject().Layer());
}

}  // namespace effects
