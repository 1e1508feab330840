/*
 * Both ways of combining build one Batch and append it to the log kept for that world, so batches
 * stay in call order. Batches returns that same log by reference.
 */
#include "platform/engine/static_batching.h"

#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace engine {
namespace {

struct BatchLog {
  std::vector<StaticBatching::Batch> batches;
};

// The child is tested before its own children, which puts parents first; one that fails the test
// is still descended into, so meshes under a plain grouping object are found.
void CollectMeshes(const Transform& parent, std::vector<GameObject*>& out) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    GameObject& child = parent.GetChild(i).GetGameObject();
    const auto* filter = child.GetComponent<MeshFilter>();
    if (filter && filter->SharedMesh() && child.GetComponent<MeshRenderer>()) out.push_back(&child);
    CollectMeshes(child.GetTransform(), out);
  }
}

}  // namespace

// An empty or all-null span still records a batch, and an object listed twice stays twice.
void StaticBatching::Combine(World& world, std::span<GameObject* const> objects, GameObject* root) {
  Batch batch{root, {}};
  for (GameObject* object : objects) {
    if (object != nullptr) batch.objects.push_back(object);
  }
  world.PerWorld<BatchLog>().batches.push_back(std::move(batch));
}

void StaticBatching::Combine(World& world, GameObject& root) {
  Batch batch{&root, {}};
  CollectMeshes(root.GetTransform(), batch.objects);
  world.PerWorld<BatchLog>().batches.push_back(std::move(batch));
}

const std::vector<StaticBatching::Batch>& StaticBatching::Batches(World& world) {
  return world.PerWorld<BatchLog>().batches;
}

}  // namespace engine
