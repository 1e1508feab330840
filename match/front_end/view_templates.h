#pragma once

// The match screen's entries of the built-in content, registered with the world by name as every screen library
// registers its builders: the builder of the match screen's own view (the view bundle's "LegacyGameplayView"), and,
// through the simulation's registration, the builder of the match's entities and the match objects scene, so that
// one call gives a world everything a match is built from. Frame-loop only.

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace front_end {

inline constexpr const char* kLegacyGameplayViewBuilder = "front_end.LegacyGameplayView";

// The match screen's view: a screen-space canvas with its raycaster and the DiroriRoderuGameplayView, whose
// background is the full-screen image "LegacyGameplayBackground", hidden until the match ends.
void BuildLegacyGameplayView(engine::GameObject& root);

// Registers the builder above, simulation::RegisterGameplayTemplates' entries, the match's presented entities and
// templates (RegisterMatchPresentation), the built-in arena scene (RegisterArenaScenes) and the input test bench's
// scene (RegisterInputTestScene); a later registration replaces them.
void RegisterViewBuilders(engine::World& world);

}  // namespace front_end
