#pragma once

// Framework holds, per world, the root scene: the scene the screens' view
// objects live in, whatever scene is active when they are made. Until set it
// is the scene that was active when it was first asked for. The client's
// initializer sets it to the scene named "GameScene". Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/world.h"

namespace framework {

class Framework {
 public:
  // The root scene of `world`; the active scene on first use.
  static engine::Scene* RootScene(engine::World& world);
  static void SetRootScene(engine::World& world, engine::Scene* scene);
};

// Moves the object into the root scene; does nothing when the root scene is
// no longer loaded. REQUIRES: the object is a root object.
void MoveToRootScene(engine::GameObject& object);
void MoveToRootScene(engine::Component& component);

}  // namespace framework
