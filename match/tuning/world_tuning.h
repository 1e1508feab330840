#pragma once

// The tuning store of one world: its CheatsMenu over the world's preferences
// and its UIUtils, made on first use and destroyed with the world after its
// objects. Every match object of a world reads the same store, so a value
// written by the debug panel or a preset is seen at once by the match. The
// store is not set up here: whoever creates a match enforces the production
// settings first. Frame-loop only.

#include "match/tuning/cheats_menu.h"
#include "match/tuning/ui_utils.h"

namespace engine {
class World;
}

namespace tuning {

CheatsMenu& CheatsMenuOf(engine::World& world);
UIUtils& UIUtilsOf(engine::World& world);

}  // namespace tuning
