/*
 * Stores the root scene in per-world state that is filled on first access, and moves root objects
 * into that scene.
 */
#include "ui/framework/framework.h"

#include <cassert>

namespace framework {
namespace {

struct RootSceneState {
  bool initialized = false;
  engine::Scene* scene = nullptr;
};

RootSceneState& State(engine::World& world) {
  RootSceneState& state = world.PerWorld<RootSceneState>();
  // A separate flag, because a null scene is a valid setting and must not be replaced by the
  // active scene on the next call.
  if (!state.initialized) {
    state.initialized = true;
    state.scene = world.ActiveScene();
  }
  return state;
}

}  // namespace

engine::Scene* Framework::RootScene(engine::World& world) { return State(world).scene; }

void Framework::SetRootScene(engine::World& world, engine::Scene* scene) { State(world).scene = scene; }

void MoveToRootScene(engine::GameObject& object) {
  assert(object.Parent() == nullptr);
  engine::World& world = object.GetWorld();
  engine::Scene* root_scene = Framework::RootScene(world);
  // The object then stays in its current scene.
  if (!root_scene || !root_scene->IsLoaded()) return;
  if (object.GetScene() != root_scene) world.MoveGameObjectToScene(&object, root_scene);
}

void MoveToRootScene(engine::Component& component) { MoveToRootScene(component.GetGameObject()); }

}  // namespace framework
