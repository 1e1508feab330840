/*
 * Fetches the device facts that belong to the given world.
 */
#include "platform/native/graphics_device.h"

#include "platform/engine/world.h"

namespace native {

GraphicsDevice& GraphicsDevice::Of(engine::World& world) { return world.PerWorld<GraphicsDevice>(); }

}  // namespace native
