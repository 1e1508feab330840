/*
 * Looks up the haptics recorder that belongs to the given world.
 */
#include "platform/native/haptics.h"

#include "platform/engine/world.h"

namespace native {

Haptics& Haptics::Of(engine::World& world) { return world.PerWorld<Haptics>(); }

}  // namespace native
