/*
 * Turns the branch list into running weight sums once, in the constructor, then draws points by
 * picking a branch from those sums with the mesh sampler's BinarySearchAreas. Sampling still reads
 * the referenced branch list for positions and radii, so the list must keep its size and order
 * after construction.
 */
#include "assets/effects/branch_sampler.h"

#include "assets/effects/mesh_sampler.h"

namespace effects {

using engine::Vector3;
using engine::Vector4;

namespace {
float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
}  // namespace

BranchSampler::BranchSampler(const std::vector<TreeBranch>& branches, const std::vector<Vector4>& densities,
                             Vector4 layers, float baseRadius)
    : branches_(branches), densities_(densities), layers_(layers), baseRadius_(baseRadius) {
  // Without one density per branch the sampler has no data; the weights
  // would read past the densities.
  if (densities_.size() != branches_.size()) return;
  areas_.assign(branches_.size(), 0.0f);
  for (size_t i = 0; i < branches_.size(); ++i) {
    // The weight is the length times the densities picked out by layers_: length 2 with densities
    // (0.5, 1, 0, 0) and layers (0, 1, 0, 0) weighs 2 * 1 = 2.
    const float area = branches_[i].dir.Magnitude() * Dot(densities_[i], layers_);
    areas_[i] = i > 0 ? area + areas_[i - 1] : area;
    totalArea_ += area;
  }
}

bool BranchSampler::HasData() const {
  return totalArea_ > 0.0f && !areas_.empty() && densities_.size() == branches_.size();
}

void BranchSampler::samplePoint(engine::Random& random, Vector3& point, Vector3& normal) const {
  if (areas_.empty()) {
    point = normal = Vector3::Zero();
    return;
  }
  const float r = random.Range(0.0f, totalArea_);
  const TreeBranch& b = branches_[BinarySearchAreas(areas_, 0, areas_.size(), r)];
  // A parent index outside the list counts as no parent, and the branch then starts at
  // baseRadius_.
  const bool has_parent = b.parent >= 0 && size_t(b.parent) < branches_.size();
  const float r0 = has_parent ? branches_[size_t(b.parent)].radius : baseRadius_;
  const float v = random.Range(0.0f, 1.0f);
  const Vector3 axis_point = b.pos + b.dir * v;
  const Vector3 right = Vector3::Cross(b.dir, Vector3::Up()).Normalized();
  const Vector3 forward = Vector3::Cross(right, b.dir).Normalized();
  const float x = random.Range(-1.0f, 1.0f);
  const float y = random.Range(-1.0f, 1.0f);
  const Vector3 n = right * x + forward * y;
  // The radius runs linearly from r0 to the branch's own: r0 = 2, radius = 1 and v = 0.5 give 1.5.
  // n keeps its drawn length, so points also fall inside the branch.
  point = axis_point + n * (r0 + (b.radius - r0) * v);
  normal = n;
}

Vector3 BranchSampler::samplePoint(engine::Random& random, float normalOffset) const {
  Vector3 point, normal;
  samplePoint(random, point, normal);
  return point + normal * normalOffset;
}

}  // namespace effects
