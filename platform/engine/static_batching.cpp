#include "platform/engine/static_batching.h"

#include "platform/engine/world.h"

namespace engine {
namespace {

struct BatchLog {
  std::vector<StaticBatching::Batch> batches;
};

}  // namespace

void StaticBatching::Combine(World& world, std::span<GameObject* const> objects, GameObject* root) {
  Batch batch{root, {}};
  for (GameObject* object : objects) {
    if (object != nullptr) batch.objects.push_back(object);
  }
  world.PerWorld<BatchLog>().batches.push_back(std::move(batch));
}

const std::vector<StaticBatching::Batch>& StaticBatching::Batches(World& world) {
  return world.PerWorld<BatchLog>().batches;
}

}  // namespace engine
