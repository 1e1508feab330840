/*
 * Ties a Vibration to each world through the world's PerWorld storage.
 */
#include "platform/native/vibration.h"

#include "platform/engine/world.h"

namespace native {

Vibration& Vibration::Of(engine::World& world) { return world.PerWorld<Vibration>(); }

}  // namespace native
