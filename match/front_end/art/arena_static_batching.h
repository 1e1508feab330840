#pragma once

// ArenaStaticBatching merges the arena's listed objects into static batches
// once, at start (a second Bake, or one with nothing listed, merges nothing
// but still marks the arena baked), then writes the world positions of the
// quads below it into their mesh channel. SetFlip mirrors the arena for the
// second player: a half turn about the vertical axis, or none. LocalSpaceToUV
// gives every 4-vertex mesh from a transform down a copy whose 3D texture
// channel holds the transform's world position at each vertex.
// Frame-loop only.

#include <vector>

#include "assets/arenas/arena_scene_collection.h"
#include "platform/engine/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace front_end {

class ArenaStaticBatching final : public engine::Component, public assets::IArenaStaticBatching {
 public:
  void SetFlip(bool flip) override;
  void Bake();

  std::vector<engine::GameObject*> gameObjects;
  bool baked = false;

 protected:
  void Start() override { Bake(); }
};

class LocalSpaceToUV final : public engine::Component {
 public:
  static void ApplyRecursively(engine::Transform& t);
};

// Marks objects of the authoring scene; no behaviour.
class EditorSceneObject final : public engine::Component {};

}  // namespace front_end
