/*
 * Gives callers in the same world one shared event hub.
 */
#include "match/front_end/presentation/game_events.h"

#include "platform/engine/world.h"

namespace front_end {

GameEvents& GameEvents::current(engine::World& world) { return world.PerWorld<GameEvents>(); }

}  // namespace front_end
