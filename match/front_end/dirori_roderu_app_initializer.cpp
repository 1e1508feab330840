/*
 * Hands the reset to the tuning store of the world this component lives in.
 */
#include "match/front_end/dirori_roderu_app_initializer.h"

#include "match/tuning/world_tuning.h"
#include "platform/engine/world.h"

namespace front_end {

void DiroriRoderuAppInitializer::InitializeLegacySettings() {
  tuning::CheatsMenuOf(GetWorld()).EnforceProductionSettings();
}

}  // namespace front_end
