// The procedural effects' generation cost: sampling 1,000,000 points on a
// 2,000-triangle mesh surface, and growing a five-level tree (1, 4, 3, 3, 2
// branches per parent: 125 branches).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "assets/effects/mesh_sampler.h"
#include "assets/effects/tree_branches.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace {

using engine::Vector3;

// A 32 x 32 height field: 1,922 triangles.
engine::Mesh Terrain() {
  constexpr int kSide = 32;
  engine::Mesh mesh;
  for (int z = 0; z < kSide; ++z) {
    for (int x = 0; x < kSide; ++x) {
      mesh.vertices.emplace_back(float(x), std::sin(float(x + z) * 0.3f), float(z));
      mesh.normals.emplace_back(0.0f, 1.0f, 0.0f);
    }
  }
  // Both loops stop one short of the side because a cell also uses the next row and column. The
  // last cell, x = z = 30, has i = 990 and reaches vertex 1023, the last one.
  for (int z = 0; z + 1 < kSide; ++z) {
    for (int x = 0; x + 1 < kSide; ++x) {
      const int i = z * kSide + x;
      // Vertices lie row by row, so i + 1 is the neighbour in x and i + kSide the one in z. For x
      // = 1, z = 2, i is 65 and the cell gives (65, 97, 66) and (66, 97, 98). Both wind the same
      // way, with edge cross products pointing up like the stored normals.
      mesh.triangles.insert(mesh.triangles.end(), {i, i + kSide, i + 1, i + 1, i + kSide, i + kSide + 1});
    }
  }
  return mesh;
}

void BM_SampleMillionMeshPoints(benchmark::State& state) {
  const engine::Mesh mesh = Terrain();
  const effects::MeshSampler sampler(mesh);
  engine::Random random;
  // The fixed seed gives every run the same sequence. It is set once, outside the loop, so later
  // iterations continue the sequence instead of repeating the first million points.
  random.InitState(1);
  std::vector<Vector3> points(1'000'000), normals(1'000'000);
  for (auto _ : state) {
    for (size_t i = 0; i < points.size(); ++i) sampler.samplePoint(random, points[i], normals[i]);
    benchmark::DoNotOptimize(points.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(points.size()));
}
BENCHMARK(BM_SampleMillionMeshPoints)->Unit(benchmark::kMillisecond);

void BM_GrowFiveLevelTree(benchmark::State& state) {
  engine::World world;
  auto* tree = world.CreateGameObject("Tree")->AddComponent<effects::TreeBranches>();
  for (int count : {1, 4, 3, 3, 2}) {
    effects::TreeData d;
    d.branchCount = count;
    d.angle = 35.0f;
    d.randomAngle = 0.4f;
    d.randomLength = 0.3f;
    // The level is not in the list yet, so size() + 1 is its number counted from 1: lengths run 2,
    // 1, 0.67, 0.5 and 0.4.
    d.length = 2.0f / float(tree->data.size() + 1);
    d.layer1 = 1.0f;
    tree->data.push_back(d);
  }
  for (auto _ : state) {
    tree->Generate();
    benchmark::DoNotOptimize(tree->branches.data());
  }
  // Read after the last Generate. Levels of 1, 4, 12, 36 and 72 branches add up to 125, so another
  // value means that the timed work has changed.
  state.counters["branches"] = double(tree->branches.size());
}
BENCHMARK(BM_GrowFiveLevelTree)->Unit(benchmark::kMicrosecond);

}  // namespace
