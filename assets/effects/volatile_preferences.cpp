/*
 * Leaves creation and lookup to the world, one instance for each.
 */
#include "assets/effects/volatile_preferences.h"

#include "platform/engine/world.h"

namespace assets {

VolatilePreferences& VolatilePreferences::Of(engine::World& world) { return world.PerWorld<VolatilePreferences>(); }

}  // namespace assets
