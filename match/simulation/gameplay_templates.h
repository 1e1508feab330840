#pragma once

// The match's own entries of the built-in content, registered with the world by name as every library registers
// its builders: the builders of the match's entities (the gameplay bundle's "LegacyGameplayEntities" and the
// tutorial's "ReducedLegacyGameplayEntities") and the empty scene the entities move into once a match is built
// (KestrumAdapter::kObjectsSceneName). The entities are the headless match's: the arena-40 pitch (or the reduced
// arena-25 one, with the tuning store's reduced bounds and camera) and a match host on its templates and on the
// production tuning, as BuildHeadlessHost builds them. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace simulation {

inline constexpr const char* kLegacyGameplayEntitiesBuilder = "simulation.LegacyGameplayEntities";
inline constexpr const char* kReducedLegacyGameplayEntitiesBuilder = "simulation.ReducedLegacyGameplayEntities";

// What BuildHeadlessHost builds, every object under `root` (the pitch's volumes and the host "KestrumAdapter"), so
// that the entities move, and go, with the root. The host shows its own overlay until SetHud.
void BuildLegacyGameplayEntities(engine::GameObject& root);
// The same on the reduced pitch; the tuning store takes the reduced pitch's bounds and camera.
void BuildReducedLegacyGameplayEntities(engine::GameObject& root);

// Registers the builders above and the objects scene (a later registration replaces them).
void RegisterGameplayTemplates(engine::World& world);

}  // namespace simulation
