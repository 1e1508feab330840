#pragma once

// StaticBatching merges still geometry for drawing: Combine records one
// batch of the listed objects under a root, per world. Nothing is drawn by
// the headless engine; tests read the batches made (Batches). Frame-loop
// only.

#include <span>
#include <vector>

namespace engine {

class GameObject;
class World;

class StaticBatching {
 public:
  struct Batch {
    GameObject* root = nullptr;
    std::vector<GameObject*> objects;
  };

  // Merges `objects` (null entries skipped) into one batch rooted at `root`.
  static void Combine(World& world, std::span<GameObject* const> objects, GameObject* root);
  // Merges what `root` holds below it into one batch rooted at `root`: every
  // object under it, depth first, with a mesh renderer and a mesh filter
  // holding a mesh, each once; `root`'s own mesh is not merged.
  static void Combine(World& world, GameObject& root);
  static const std::vector<Batch>& Batches(World& world);
};

}  // namespace engine
