/*
 * Keeps the fog settings in the world's own per-type storage.
 */
#include "platform/engine/render_settings.h"

#include "platform/engine/world.h"

namespace engine {

RenderSettings& RenderSettings::Of(World& world) { return world.PerWorld<RenderSettings>(); }

}  // namespace engine
