#pragma once
// MeshSampler draws random points on a mesh's surface, uniform over its area
// (weighted by the vertex colours' red channel when the mesh has exactly one
// colour per vertex), in the mesh's local space. It copies the mesh's arrays
// once; a sample costs one bisection over the running triangle areas and
// allocates nothing. The draws of one sample are, in order: the area value,
// u, w, so a seeded source reproduces every point. A sampler without area
// (fewer than 3 indices, or an index outside
// the vertices) answers the origin and a zero normal. Frame-loop only.
#include <cstddef>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/vector.h"

namespace effects {

// The first running-sum entry not below `area`, searched from `pos` over
// `count` entries; the last index when every entry is below it.
// REQUIRES: areas is not empty.
size_t BinarySearchAreas(const std::vector<float>& areas, size_t pos, size_t count, float area);

class MeshSampler {
 public:
  explicit MeshSampler(const engine::Mesh& mesh);

  void samplePoint(engine::Random& random, engine::Vector3& point, engine::Vector3& normal) const;
  // The sampled point moved along its (not renormalised) normal by `normalOffset`.
  engine::Vector3 samplePoint(engine::Random& random, float normalOffset) const;

  const std::vector<float>& areas() const { return areas_; }
  float totalArea() const { return totalArea_; }

 private:
  void computeAreas();

  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Vector3> normals_;
  std::vector<int> triangles_;
  std::vector<engine::Color> colors_;
  std::vector<float> areas_;
  float totalArea_ = 0.0f;
};

}  // namespace effects
