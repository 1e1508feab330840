/*
 * Reapplies both settings on every update, so a value set elsewhere lasts only until this
 * component's next update.
 */
#include "assets/debug/fps_enforcer.h"

#include "platform/engine/application.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/world.h"

namespace debug {

void FPSEnforcer::Update() {
  engine::World& world = GetWorld();
  engine::QualitySettings::Of(world).SetVSyncCount(_enableVsync ? 1 : 0);
  world.GetApplication().SetTargetFrameRate(_framerate);
}

}  // namespace debug
