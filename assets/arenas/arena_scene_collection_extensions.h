#pragma once

// ArenaSceneCollectionExtensions put a loaded arena into its menu or match
// look, mirror it, and load or unload its scenes beside the open ones. Only
// the scenes of the current quality level are handled, except by the unload,
// which asks for every scene. A scene without an arena root is skipped with
// an error line. Frame-loop only; loads and unloads end on later frames.

#include <stdexcept>

#include "assets/arenas/arena_scene_collection.h"

namespace engine {
class World;
}

namespace assets {

// A scene the arena needs is not open.
class ArenaNotLoadedError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace ArenaSceneCollectionExtensions {

// Base scenes reset their IArenaResource components; Lightmap scenes switch
// their IArenaLightResource components to the menu or match light. Throws
// ArenaNotLoadedError ("Arena " + name + " should be loaded!") at the first
// scene of the current level that is not open; the scenes before keep their new look.
void ResetVisuals(engine::World& world, const ArenaSceneCollection& collection, bool in_menu);
// Lightmap scenes set their light direction; every visited root sets its flip.
void SetFlipOnLoadedArenas(engine::World& world, const ArenaSceneCollection& collection, bool flip);
// Starts the additive loads side by side; the exactly-Lightmap scene becomes active once loaded.
void LoadArenaAdditive(engine::World& world, const ArenaSceneCollection& collection);
// Starts the unload of every scene; one that cannot start is logged and the next is handled.
void UnloadArenaAdditive(engine::World& world, const ArenaSceneCollection& collection);

}  // namespace ArenaSceneCollectionExtensions

}  // namespace assets
