#pragma once

// The arena scene the built-in content ships, registered with the world by name as every library registers its
// builders. Its root, tagged "GameplayArena", carries the arena's art: the static batching of its stands (mirrored
// for the second player), the colour corrector over its main light, the character lights, the fog, the planar
// shadow colour, the reflection box, the score displays (home, opponent, ball speed) and a spinning decoration;
// below it the crowd: stand sectors whose seats are laid out in rows, one spectator per seat, and the crowd's
// manager over all of them. The match binds the crowd and the displays to its goals and shots
// (MatchPresentationBindings). Frame-loop only.

#include "platform/engine/world.h"

namespace front_end {

// One scene of the base, lightmap and audience kinds, at every quality.
inline constexpr const char* kBuiltinArenaScene = "Arena40Scene";
// The crowd: sectors, rows per sector and seats per row.
inline constexpr int kArenaSectors = 3;
inline constexpr int kArenaRowsPerSector = 2;
inline constexpr int kArenaSeatsPerRow = 10;

void BuildArenaScene(engine::World& world, engine::Scene& scene);

// Registers the scene above (a later registration replaces it).
void RegisterArenaScenes(engine::World& world);

}  // namespace front_end
