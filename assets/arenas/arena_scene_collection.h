#pragma once

// The scenes of an arena: the type bits of an arena scene, the collection of
// them, and the interfaces the arena root's components answer to. The arena
// root is a scene's first root object tagged "GameplayArena"; the art puts
// the components there. Nothing here implements the interfaces: the arena
// art does. Frame-loop only.

#include <cstdint>

#include "assets/bundles/scene_collection.h"

namespace assets {

enum class ArenaSceneType : int32_t { kBase = 1, kLightmap = 2, kProps = 4, kAudience = 8 };
// Which arena ambience the audio collection factory loads.
enum class ArenaSize : int32_t { kSmall = 0, kMedium = 1, kLarge = 2, kCustom = 3 };

using ArenaSceneAsset = SceneAsset<ArenaSceneType>;
using ArenaSceneCollection = SceneCollection<ArenaSceneType>;

inline constexpr const char* kGameplayArenaTag = "GameplayArena";

// Puts an arena part back to its authored look.
class IArenaResource {
 public:
  virtual ~IArenaResource() = default;
  virtual void ResetVisuals() = 0;
};

// Switches an arena's lighting between the menus and the match.
class IArenaLightResource {
 public:
  virtual ~IArenaLightResource() = default;
  virtual void ToggleToMenuLight() = 0;
  virtual void ToggleToGameplayLight() = 0;
};

// Mirrors the arena's batched geometry: a half turn about the vertical axis
// when flip is true, no rotation when false.
class IArenaStaticBatching {
 public:
  virtual ~IArenaStaticBatching() = default;
  virtual void SetFlip(bool flip) = 0;
};

// Sets the arena's adjusted light direction, mirrored in depth for a flipped arena.
class IColorCorrector {
 public:
  virtual ~IColorCorrector() = default;
  virtual void SetupAdjustedLightDirection(bool flipped_arena) = 0;
};

}  // namespace assets
