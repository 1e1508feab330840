#pragma once
// TreeBranch is one branch of a procedural tree and one element of the GPU
// buffer "_Branches" (32 bytes, fields in this order; do not change: the
// tree shaders read this layout). BranchSampler draws random points in the
// volume around a tree's branches, weighted by each branch's length times its
// density for the selected particle layer. It keeps references to the lists
// it was given (they must outlive it) and allocates nothing per sample. The
// draws of one sample are, in order: the weight value, v, x, y. Sample it only
// when HasData(). Frame-loop only.
#include <cstdint>
#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/vector.h"
#include "platform/engine/vector4.h"

namespace effects {

struct TreeBranch {
  engine::Vector3 pos;  // start point, in the tree's local space
  float radius = 0.0f;  // radius at the end; the start's is the parent's
  engine::Vector3 dir;  // start to end: its length is the branch's length
  int32_t parent = -1;  // index in the same list, -1 without parent
};
static_assert(sizeof(TreeBranch) == 32, "the shaders' _Branches layout");

class BranchSampler {
 public:
  BranchSampler(const std::vector<TreeBranch>& branches, const std::vector<engine::Vector4>& densities,
                engine::Vector4 layers, float baseRadius);

  bool HasData() const;
  void samplePoint(engine::Random& random, engine::Vector3& point, engine::Vector3& normal) const;
  engine::Vector3 samplePoint(engine::Random& random, float normalOffset) const;

  const std::vector<float>& areas() const { return areas_; }
  float totalArea() const { return totalArea_; }

 private:
  const std::vector<TreeBranch>& branches_;
  const std::vector<engine::Vector4>& densities_;
  engine::Vector4 layers_;
  float baseRadius_;
  std::vector<float> areas_;
  float totalArea_ = 0.0f;
};

}  // namespace effects
