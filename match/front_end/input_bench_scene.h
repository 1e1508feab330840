#pragma once

// The input test bench's own scene, registered with the world by name: the swipe recognizer whose kick, dive and
// move reports go to the bench (SoccerInputModuleImpl), the kick's pivot, the flying ball avatar, the preview line
// and the goal marker. No match or metagame screen opens it; only loading the scene by its name reaches the bench.
// Frame-loop only.

#include "platform/engine/world.h"

namespace front_end {

inline constexpr const char* kInputTestScene = "InputTestScene";
// Points of the bench's flight preview.
inline constexpr int kInputTestPreviewPoints = 40;

void BuildInputTestScene(engine::World& world, engine::Scene& scene);

// Registers the scene above (a later registration replaces it).
void RegisterInputTestScene(engine::World& world);

}  // namespace front_end
