/*
 * Fills one slot per world on demand and answers both accessors from it; asking for the UIUtils
 * alone builds no menu.
 */
#include "match/tuning/world_tuning.h"

#include <memory>

#include "platform/engine/world.h"

namespace tuning {
namespace {

struct WorldTuningSlot {
  // Declared before menu, so it is destroyed after the menu built over it.
  UIUtils ui;
  std::unique_ptr<CheatsMenu> menu;
};

}  // namespace

CheatsMenu& CheatsMenuOf(engine::World& world) {
  WorldTuningSlot& slot = world.PerWorld<WorldTuningSlot>();
  if (!slot.menu) slot.menu = std::make_unique<CheatsMenu>(world.GetPreferences(), slot.ui);
  return *slot.menu;
}

UIUtils& UIUtilsOf(engine::World& world) { return world.PerWorld<WorldTuningSlot>().ui; }

}  // namespace tuning
