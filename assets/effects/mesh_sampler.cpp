/*
 * Builds running triangle areas once and answers each sample by searching them, then blending the
 * chosen triangle's corners. The constructor checks the indices before computeAreas, because that
 * and samplePoint use them unchecked. The branch sampler shares the search.
 */
#include "assets/effects/mesh_sampler.h"

#include <cmath>

namespace effects {

using engine::Vector3;

size_t BinarySearchAreas(const std::vector<float>& areas, size_t pos, size_t count, float area) {
  // The answer stays within pos to pos + count, both included. With areas {1, 3, 6} and area 2,
  // the middle entry 3 is not below 2, so count becomes 1 at pos 0; entry 1 is below 2, and the
  // last step returns index 1.
  while (count > 1) {
    const size_t half = count / 2;
    if (area > areas[pos + half]) {
      pos = pos + half + 1;
      count = count - half - 1;
    } else {
      count = half;
    }
  }
  const size_t last = areas.size() - 1;
  if (pos > last) return last;
  // Past the last entry only when the value exceeds the total; keep it inside.
  return areas[pos] < area ? (pos < last ? pos + 1 : last) : pos;
}

MeshSampler::MeshSampler(const engine::Mesh& mesh)
    : vertices_(mesh.vertices), normals_(mesh.normals), triangles_(mesh.triangles), colors_(mesh.colors) {
  // A mesh with an index outside its vertices is unusable: it samples nothing.
  for (const int index : triangles_) {
    if (index < 0 || size_t(index) >= vertices_.size()) {
      triangles_.clear();
      // Clearing invalidates the loop's iterators, so the loop must end here.
      break;
    }
  }
  computeAreas();
}

void MeshSampler::computeAreas() {
  const size_t count = triangles_.size() / 3;
  areas_.assign(count, 0.0f);
  totalArea_ = 0.0f;
  const bool weighted = !colors_.empty() && colors_.size() == vertices_.size();
  for (size_t t = 0; t < count; ++t) {
    const size_t a = size_t(triangles_[3 * t]), b = size_t(triangles_[3 * t + 1]), c = size_t(triangles_[3 * t + 2]);
    float area = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]).Magnitude() * 0.5f;
    // The triangle's weight is the mean red of its corners: reds 1, 0.5 and 0 halve its area, and
    // three zeros keep it from adding any.
    if (weighted) area *= (colors_[a].r + colors_[b].r + colors_[c].r) / 3.0f;
    areas_[t] = t > 0 ? area + areas_[t - 1] : area;
    totalArea_ += area;
  }
}

void MeshSampler::samplePoint(engine::Random& random, Vector3& point, Vector3& normal) const {
  if (areas_.empty()) {
    point = normal = Vector3::Zero();
    return;
  }
  const float r = random.Range(0.0f, totalArea_);
  const size_t t = BinarySearchAreas(areas_, 0, areas_.size(), r);
  const float u = random.Range(0.0f, 1.0f);
  const float w = random.Range(0.0f, 1.0f);
  // Without the root, points would crowd at corner a, since the area within reach of a grows with
  // the square of s. The three factors sum to 1: w = 0.25 and u = 0.5 give 0.5, 0.25 and 0.25.
  const float s = std::sqrt(w);
  const size_t a = size_t(triangles_[3 * t]), b = size_t(triangles_[3 * t + 1]), c = size_t(triangles_[3 * t + 2]);
  const float ka = 1.0f - s, kb = s * (1.0f - u), kc = s * u;
  point = vertices_[a] * ka + vertices_[b] * kb + vertices_[c] * kc;
  // Meshes without normals (or with fewer than vertices) give zero normals.
  const auto n = [&](size_t i) { return i < normals_.size() ? normals_[i] : Vector3::Zero(); };
  normal = n(a) * ka + n(b) * kb + n(c) * kc;
}

Vector3 MeshSampler::samplePoint(engine::Random& random, float normalOffset) const {
  Vector3 point, normal;
  samplePoint(random, point, normal);
  return point + normal * normalOffset;
}

}  // namespace effects
