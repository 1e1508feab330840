#pragma once
// TreeBranches grows a tree of tubes from a seeded random recipe (one TreeData
// per level) and draws it every frame with one procedural draw, its branch
// list in the GPU buffer "_Branches". Generation saves the world's random
// state, seeds it with `randomSeed` and restores it, so equal seeds and
// settings give equal trees and the game's other draws are unaffected. The
// list is depth-first: a branch's subtree follows it before its next sibling,
// and parents come before children. Each frame a distance-based detail
// factor cuts the tube sides from `baseSegments` down to 3. Without GPU
// buffers (shader level 44 or lower) or without branches nothing is drawn.
// Frame-loop only.
#include <vector>

#include "assets/effects/branch_sampler.h"
#include "assets/effects/procedural_component.h"
#include "platform/engine/camera.h"
#include "platform/engine/weak.h"

namespace effects {

struct TreeData {
  int branchCount = 1;     // branches spawned per parent
  float thickness = 1.0f;  // radius factor
  float spread = 1.0f;     // 0: only at the parent's tip, 1: anywhere along it
  float angle = 0.0f;      // tilt from the parent, degrees
  float randomAngle = 0.0f;
  float length = 1.0f;
  float randomLength = 0.0f;
  float layer1 = 0.0f;  // particle densities per layer
  float layer2 = 0.0f;
  float layer3 = 0.0f;
  float layer4 = 0.0f;
};

class TreeBranches : public ProceduralComponent {
 public:
  using Branch = TreeBranch;

  float baseRadius = 1.0f;
  int baseSegments = 4;
  std::vector<TreeData> data;
  int randomSeed = 0;
  bool randomizeOnStart = false;
  bool lodEnabled = true;
  float lodMinDist = 10.0f;
  float lodMaxDist = 50.0f;
  float lodMinParticles = 0.3f;
  std::vector<engine::Vector4> densities;
  float lodFactor = 1.0f;
  engine::Bounds bounds;
  std::vector<Branch> branches;
  engine::Weak<engine::Camera> mainCamera;

  void Generate();
  // Releases the buffer, regenerates when buffers exist, then regenerates the
  // tree particles of this object.
  void OnValidate() override;
  float CalculateLodFactor() const;
  // Tube sides at the current detail factor.
  int Segments() const;
  engine::Bounds GetBounds() const { return WorldBounds(bounds); }
  // vary(value, intensity): uniform in [clamp01(1 - intensity) x value, value].
  float ApplyRandomVariation(float value, float intensity);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void RecurseBranches(size_t level, const engine::Matrix4x4& m, float parentLen);
  Branch SpawnBranch(size_t level, const engine::Matrix4x4& m, float parentLen, engine::Matrix4x4& child);
};

}  // namespace effects
